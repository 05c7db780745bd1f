#pragma once

#include <QRectF>
#include <QSizeF>

// Places on a line through an object's home: far enough out (the object's half-diagonal
// plus the page's) that the object is wholly outside the page whatever the angle.
class cls_VirtualXY {
public:
    // The object's home place and the page's size; the fly distance.
    double of_Register(const QRectF &home, const QSizeF &container);
    // The object's left and top at the distance on the angle (degrees) from home.
    void of_GetXY(double angle, double distance, double &x, double &y) const;

private:
    double m_left = 0;
    double m_top = 0;
};
