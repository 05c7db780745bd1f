#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The greyed look of a disabled button: every second pixel of the box in the face colour,
// so the picture shows through half hidden.
class cls_GrayRect {
public:
    static void of_Draw(QPainter &painter, const QRect &box, const QColor &faceColor);
};
