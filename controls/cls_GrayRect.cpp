/*
 * Covers a box with a half-density brush pattern in the face colour.
 */
#include "controls/cls_GrayRect.h"

#include <QPainter>

void cls_GrayRect::of_Draw(QPainter &painter, const QRect &box, const QColor &faceColor) {
    painter.fillRect(box, QBrush(faceColor, Qt::Dense4Pattern));
}
