#pragma once

// Plane geometry of the animations: degrees, screen y downwards.
namespace cls_Math {

double of_GetDistance(double x1, double y1, double x2, double y2);
double of_DegreeToRadian(double degree);
void of_GetAngleDistXY(double x0, double y0, double degree, double distance, double &x, double &y);

} // namespace cls_Math
