/*
 * Shifts a moving point sideways by a random amount with a random sign. Travel within 45 degrees
 * of 0 or 180 shifts y using the object's height; any other angle shifts x using the width.
 */
#include "animation/cls_Shake.h"

#include <algorithm>
#include <cmath>

cls_Shake::cls_Shake() : m_random(makeRandomSource()) {}

void cls_Shake::of_Shake(const QSizeF &object, double angle, double rate, double &x, double &y) {
    if (!(rate > 0)) return;
    // The angle is brought into 0..360, so -90 becomes 270 and counts as vertical travel. The
    // exact angles 45, 135, 225 and 315 also count as vertical.
    angle = std::fmod(angle, 360.0);
    if (angle < 0) angle += 360.0;
    const double r1 = m_random();
    const bool horizontal = angle > 315 || angle < 45 || (angle > 135 && angle < 225);
    const double base = (horizontal ? object.height() : object.width()) * 3;
    const double amplitude = base / 2 * std::min(rate, 100.0) * 0.001 * r1;
    const double signed_ = m_random() <= 0.5 ? amplitude : -amplitude;
    if (horizontal)
        y += signed_;
    else
        x += signed_;
}
