/*
 * Converts degrees to radians, measures straight-line distances, and finds the point at a given
 * angle and distance from a start point, with angle 0 along +x.
 */
#include "animation/cls_Math.h"

#include <cmath>

namespace cls_Math {

double of_GetDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

double of_DegreeToRadian(double degree) {
    return degree / 180.0 * 3.14159265358979;
}

// With y downwards, 90 degrees lands below the start: (10,10) at 90 degrees and distance 5 gives
// about (10,15).
void of_GetAngleDistXY(double x0, double y0, double degree, double distance, double &x, double &y) {
    const double a = of_DegreeToRadian(degree);
    x = x0 + std::cos(a) * distance;
    y = y0 + std::sin(a) * distance;
}

} // namespace cls_Math
