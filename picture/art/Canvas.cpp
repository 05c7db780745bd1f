/*
 * Wraps a QPainter with shape helpers that work in logical units. The constructor turns on
 * antialiasing and applies the scale once, so every later call draws in the artwork's own grid
 * whatever the device's pixel size. The higher helpers build paths with the static path makers and
 * pass them to fill or stroke. punch clears pixels instead of painting them.
 */
#include "Canvas.h"

Canvas::Canvas(QPaintDevice &device, qreal scale) : m_painter(&device) {
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.scale(scale, scale);
}

void Canvas::fill(const QPainterPath &path, const QColor &color) {
    m_painter.fillPath(path, color);
}

void Canvas::stroke(const QPainterPath &path, const QColor &color, qreal width,
                    Qt::PenCapStyle cap) {
    m_painter.strokePath(path, QPen(color, width, Qt::SolidLine, cap, Qt::RoundJoin));
}

void Canvas::dashed(const QPainterPath &path, const QColor &color, qreal width, qreal dash,
                    qreal gap) {
    QPen pen(color, width, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    // Qt measures dash patterns in multiples of the pen width, so both lengths are divided by it;
    // e.g. width 2, dash 3, gap 2.5 gives a pattern of 1.5 and 1.25.
    pen.setDashPattern({dash / width, gap / width});
    m_painter.strokePath(path, pen);
}

void Canvas::line(QPointF from, QPointF to, const QColor &color, qreal width, Qt::PenCapStyle cap) {
    QPainterPath path(from);
    path.lineTo(to);
    stroke(path, color, width, cap);
}

void Canvas::polygon(std::initializer_list<QPointF> points, const QColor &color) {
    fill(polygonPath(points), color);
}

void Canvas::circle(QPointF centre, qreal radius, const QColor &color) {
    fill(circlePath(centre, radius), color);
}

void Canvas::ring(QPointF centre, qreal radius, const QColor &color, qreal width) {
    stroke(circlePath(centre, radius), color, width);
}

void Canvas::rect(const QRectF &box, qreal radius, const QColor &color) {
    fill(rectPath(box, radius), color);
}

void Canvas::framed(const QRectF &box, qreal radius, const QColor &border, const QColor &inside,
                    qreal borderWidth) {
    rect(box, radius, border);
    // The inside is shrunk by the border width on every side and its radius by the same amount,
    // clamped at 0, so the border keeps an even width around the curve; e.g. radius 2 with border
    // 1 leaves radius 1 inside.
    const QRectF inner = box.adjusted(borderWidth, borderWidth, -borderWidth, -borderWidth);
    rect(inner, qMax<qreal>(0, radius - borderWidth), inside);
}

void Canvas::punch(const QPainterPath &path) {
    m_painter.save();
    m_painter.setCompositionMode(QPainter::CompositionMode_Clear);
    m_painter.fillPath(path, Qt::black);
    m_painter.restore();
}

QPainterPath Canvas::polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath Canvas::circlePath(QPointF centre, qreal radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath Canvas::rectPath(const QRectF &box, qreal radius) {
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(box, radius, radius);
    else
        path.addRect(box);
    return path;
}
