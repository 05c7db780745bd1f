/*
 * Stores an object's home top-left and returns a fly distance; of_GetXY then places the top-left
 * at that distance along an angle from home.
 */
#include "animation/cls_VirtualXY.h"

#include "animation/cls_Math.h"

#include <cmath>

double cls_VirtualXY::of_Register(const QRectF &home, const QSizeF &container) {
    m_left = home.x();
    m_top = home.y();
    // For an object of 60x80 on a 600x800 page, the distance is 50 + 500 = 550.
    const double object = std::hypot(home.width() / 2, home.height() / 2);
    const double page = std::hypot(container.width() / 2, container.height() / 2);
    return object + page;
}

void cls_VirtualXY::of_GetXY(double angle, double distance, double &x, double &y) const {
    cls_Math::of_GetAngleDistXY(m_left, m_top, angle, distance, x, y);
}
