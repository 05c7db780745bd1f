#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>

// A picture being drawn: logical units (one pixel at 1x) on an image (or any paint device)
// of scale times the size, antialiased. Shapes on whole units and strokes of even widths
// centred on whole units stay crisp at both scales.
class Canvas {
public:
    Canvas(QPaintDevice &device, qreal scale);

    QPainter &painter() { return m_painter; }

    void fill(const QPainterPath &path, const QColor &color);
    void stroke(const QPainterPath &path, const QColor &color, qreal width,
                Qt::PenCapStyle cap = Qt::RoundCap);
    void dashed(const QPainterPath &path, const QColor &color, qreal width, qreal dash, qreal gap);
    void line(QPointF from, QPointF to, const QColor &color, qreal width,
              Qt::PenCapStyle cap = Qt::RoundCap);
    void polygon(std::initializer_list<QPointF> points, const QColor &color);
    void circle(QPointF centre, qreal radius, const QColor &color);
    void ring(QPointF centre, qreal radius, const QColor &color, qreal width);
    void rect(const QRectF &box, qreal radius, const QColor &color);
    // A rounded box with a border of the given width inside its edge.
    void framed(const QRectF &box, qreal radius, const QColor &border, const QColor &inside,
                qreal borderWidth = 1);
    // Makes the path transparent again (the gap around a badge).
    void punch(const QPainterPath &path);

    static QPainterPath polygonPath(std::initializer_list<QPointF> points);
    static QPainterPath circlePath(QPointF centre, qreal radius);
    static QPainterPath rectPath(const QRectF &box, qreal radius);

private:
    QPainter m_painter;
};
