/*
 * Paints a resize handle as a white square, then a dark navy square inset by one pixel, which
 * leaves a one-pixel white edge.
 */
#include "page/IndicatorHandle.h"

#include <QPainter>

IndicatorHandle::IndicatorHandle(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void IndicatorHandle::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), QColor(0, 0, 128));
}
