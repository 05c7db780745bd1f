#pragma once

#include "Canvas.h"

// Shapes several pictures share, drawn on a 24-unit grid. Place maps that grid onto
// another box, so the same shape serves at other sizes and positions.
namespace glyphs {

class Place {
public:
    Place(Canvas &canvas, const QRectF &box, qreal grid = 24);
    ~Place();
    Place(const Place &) = delete;
    Place &operator=(const Place &) = delete;

private:
    Canvas &m_canvas;
};

enum class Mark { Plus, Play, Arrow, Info, Pencil, Cross };

// A round badge with its mark, cut free from what lies under it by a transparent gap.
void badge(Canvas &c, QPointF centre, qreal radius, const QColor &color, Mark mark);

void help(Canvas &c); // "?" in a blue disc
void info(Canvas &c); // "i" in a blue disc
void document(Canvas &c, const QRectF &box, bool lines = true);
void envelope(Canvas &c, const QRectF &box, const QColor &color);
void folder(Canvas &c);
void printer(Canvas &c);
void speaker(Canvas &c, const QColor &color, int waves, const QColor &waveColor);
void microphone(Canvas &c, const QColor &capsule, const QColor &stand);
void picture(Canvas &c, const QRectF &box);
void globe(Canvas &c, QPointF centre, qreal radius);
void bookmark(Canvas &c, const QRectF &box, const QColor &color);
void binoculars(Canvas &c);
// A triangle with rounded corners.
void triangle(Canvas &c, std::initializer_list<QPointF> points, const QColor &color);
// The letter A as strokes in a box.
void letterA(Canvas &c, const QRectF &box, const QColor &color, qreal weight);
// An arrow from a point to a point, its head at the end.
void arrow(Canvas &c, QPointF from, QPointF to, const QColor &color, qreal width, qreal head);
// A chevron pointing up (direction -1) or down (+1) centred on a point.
void chevron(Canvas &c, QPointF centre, qreal half, int direction, const QColor &color,
             qreal width);
// The object being moved in the animation pictures.
void object(Canvas &c, const QRectF &box);

} // namespace glyphs
