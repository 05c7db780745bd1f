/*
 * Shared drawing pieces for the artwork files, in the caller's canvas units. Place scales a box to
 * a grid for its lifetime: it saves the painter when made and restores it when destroyed, so Place
 * objects nest in stack order. The rest are free functions built from Canvas fills, strokes and
 * punches. help, info, folder, printer, speaker, microphone and binoculars use fixed coordinates
 * within 24 units; the others take a box or centre.
 */
#include "Glyphs.h"

#include "Palette.h"

#include <QtMath>

namespace glyphs {

Place::Place(Canvas &canvas, const QRectF &box, qreal grid) : m_canvas(canvas) {
    QPainter &p = canvas.painter();
    p.save();
    p.translate(box.topLeft());
    // The grid is stretched over the box; e.g. a grid of 24 in a 40-unit box scales by 40/24,
    // about 1.67, so a drawing made for the grid fills the box.
    p.scale(box.width() / grid, box.height() / grid);
}

Place::~Place() {
    m_canvas.painter().restore();
}

void badge(Canvas &c, QPointF centre, qreal radius, const QColor &color, Mark mark) {
    // A ring 1.5 wider than the disc is cleared first, so the badge stands apart from whatever it
    // overlaps.
    c.punch(Canvas::circlePath(centre, radius + 1.5));
    c.circle(centre, radius, color);
    // Every mark is sized from s; e.g. radius 5.5 gives s 2.75, so the plus spans 5.5 units on a
    // disc 11 wide.
    const qreal s = radius * 0.5; // the mark's half size
    const QColor white = palette::paper;
    switch (mark) {
    case Mark::Plus:
        c.line(centre - QPointF(s, 0), centre + QPointF(s, 0), white, 2, Qt::FlatCap);
        c.line(centre - QPointF(0, s), centre + QPointF(0, s), white, 2, Qt::FlatCap);
        break;
    case Mark::Cross: {
        // The arm ends at (±0.85 s, ±0.85 s) lie about 1.2 s from the centre, inside the disc of
        // radius 2 s.
        const qreal d = s * 0.85;
        c.line(centre + QPointF(-d, -d), centre + QPointF(d, d), white, 2);
        c.line(centre + QPointF(-d, d), centre + QPointF(d, -d), white, 2);
        break;
    }
    case Mark::Play:
        // The triangle spans -0.7 s to 1.05 s across, which puts its centroid at about -0.12 s,
        // close to the disc's centre.
        c.polygon({centre + QPointF(-s * 0.7, -s), centre + QPointF(-s * 0.7, s),
                   centre + QPointF(s * 1.05, 0)},
                  white);
        break;
    case Mark::Arrow:
        arrow(c, centre - QPointF(s, 0), centre + QPointF(s, 0), white, 1.6, s * 0.9);
        break;
    case Mark::Info:
        // A dot above the centre and a flat stem from just above the centre down to s below it.
        c.circle(centre + QPointF(0, -s * 0.75), 1, white);
        c.line(centre + QPointF(0, -s * 0.05), centre + QPointF(0, s), white, 1.8, Qt::FlatCap);
        break;
    case Mark::Pencil: {
        // The stroke starts 0.9 units in from the tip along the diagonal, so its flat end meets
        // the small triangle that forms the point.
        const QPointF tip = centre + QPointF(-s, s);
        const QPointF end = centre + QPointF(s * 0.9, -s * 0.9);
        c.line(tip + QPointF(0.9, -0.9), end, white, 2.4, Qt::FlatCap);
        c.polygon({tip, tip + QPointF(0, -1.8), tip + QPointF(1.8, 0)}, white);
        break;
    }
    }
}

namespace {

void disc(Canvas &c, const QColor &color) {
    c.circle({12, 12}, 10, color);
}

} // namespace

void help(Canvas &c) {
    disc(c, palette::blue);
    QPainterPath hook;
    hook.moveTo(8.6, 9.4);
    // From the left of a 6.8-unit circle the arc sweeps 230 degrees clockwise over the top; the
    // curve then brings the hook down to (12, 13.6), above the dot at 17.4.
    hook.arcTo(QRectF(8.6, 5.6, 6.8, 6.8), 180, -230);
    hook.quadTo(12, 11.8, 12, 13.6);
    c.stroke(hook, palette::paper, 2.4);
    c.circle({12, 17.4}, 1.5, palette::paper);
}

void info(Canvas &c) {
    disc(c, palette::blue);
    c.circle({12, 7.4}, 1.6, palette::paper);
    c.rect(QRectF(10.8, 10.2, 2.4, 8.2), 1.2, palette::paper);
}

void document(Canvas &c, const QRectF &box, bool lines) {
    // The folded corner is 36% of the width, rounded to whole units; e.g. width 13 gives 4.68,
    // which rounds to 5.
    const qreal fold = qRound(box.width() * 0.36);
    const QPointF tl = box.topLeft();
    const QPointF tr = box.topRight();
    const QPointF br = box.bottomRight();
    const QPointF bl = box.bottomLeft();
    const QPainterPath outline =
        Canvas::polygonPath({tl, tr - QPointF(fold, 0), tr + QPointF(0, fold), br, bl});
    c.fill(outline, palette::inkSoft);
    // The paper is inset 1 from each straight side. The extra 0.41 makes the shift along each side
    // about 1.41, close to √2, which insets the 45-degree fold edge by 1 unit as well.
    const QPainterPath inner = Canvas::polygonPath(
        {tl + QPointF(1, 1), tr + QPointF(-fold - 0.41, 1), tr + QPointF(-1, fold + 0.41),
         br + QPointF(-1, -1), bl + QPointF(1, -1)});
    c.fill(inner, palette::paper);
    // The fold triangle is laid over the corner in the line colour.
    c.polygon({tr - QPointF(fold, 0), tr - QPointF(fold, -fold), tr + QPointF(0, fold)},
              palette::line);
    if (!lines) return;
    const qreal left = box.left() + 3;
    const qreal right = box.right() - 3;
    // Lines start 3 below the fold and repeat every 3 while they stay at least 3 above the bottom,
    // and the last is half width; e.g. box (8, 6, 13, 17) with fold 5 gives lines at 14, 17 and
    // 20, the last ending at 14.5.
    for (qreal y = box.top() + fold + 3; y <= box.bottom() - 3; y += 3) {
        const bool last = y + 3 > box.bottom() - 3;
        c.line({left, y}, {last ? (left + right) / 2 : right, y}, palette::line, 1, Qt::FlatCap);
    }
}

void envelope(Canvas &c, const QRectF &box, const QColor &color) {
    c.rect(box, 2, color);
    QPainterPath flap(box.topLeft() + QPointF(1.5, 1.5));
    // The flap's point sits on the centre line at 55% of the height.
    flap.lineTo(box.center().x(), box.top() + box.height() * 0.55);
    flap.lineTo(box.topRight() + QPointF(-1.5, 1.5));
    c.stroke(flap, palette::paper, 1.8);
}

void folder(Canvas &c) {
    c.fill(Canvas::polygonPath({{2, 6},
                                {2, 4.5},
                                {3, 3.5},
                                {8.5, 3.5},
                                {10.5, 5.5},
                                {20, 5.5},
                                {21, 6.5},
                                {21, 19},
                                {2, 19}}),
           palette::amberDark);
    // The front is a slanted shape, wider to the right at the top, over the darker back.
    QPainterPath front = Canvas::polygonPath({{5.5, 9}, {23, 9}, {19.5, 20}, {2, 20}});
    c.fill(front, palette::amber);
}

void printer(Canvas &c) {
    c.framed(QRectF(6, 2, 12, 8), 1, palette::inkSoft, palette::paper);
    c.rect(QRectF(2, 8, 20, 10), 2.5, palette::ink);
    c.circle({18, 11.5}, 1.2, palette::greenLight);
    // The lower sheet is drawn after the body, so it covers the body's lower part.
    c.framed(QRectF(6, 14, 12, 8), 1, palette::inkSoft, palette::paper);
    c.line({9, 17}, {15, 17}, palette::line, 1, Qt::FlatCap);
    c.line({9, 19.5}, {13, 19.5}, palette::line, 1, Qt::FlatCap);
}

void speaker(Canvas &c, const QColor &color, int waves, const QColor &waveColor) {
    c.rect(QRectF(2, 9, 5, 6), 1, color);
    triangle(c, {{6, 9}, {12, 4.5}, {12, 19.5}, {6, 15}}, color);
    for (int i = 0; i < waves; ++i) {
        // Each wave is a 90-degree arc on the right, centred on (12, 12), with radius 4, 7.5 and
        // 11 for waves 0, 1 and 2.
        const qreal r = 4 + 3.5 * i;
        QPainterPath arc;
        arc.arcMoveTo(QRectF(12 - r, 12 - r, 2 * r, 2 * r), 45);
        arc.arcTo(QRectF(12 - r, 12 - r, 2 * r, 2 * r), 45, -90);
        c.stroke(arc, waveColor, 2);
    }
}

void microphone(Canvas &c, const QColor &capsule, const QColor &stand) {
    c.rect(QRectF(8.5, 2, 7, 12), 3.5, capsule);
    QPainterPath holder;
    holder.moveTo(5.5, 10);
    // The sweep from 180 through 180 degrees draws the lower half circle under the capsule.
    holder.arcTo(QRectF(5.5, 4, 13, 13), 180, 180);
    c.stroke(holder, stand, 2);
    c.line({12, 17}, {12, 21}, stand, 2, Qt::FlatCap);
    c.line({8, 21}, {16, 21}, stand, 2);
}

void picture(Canvas &c, const QRectF &box) {
    c.framed(box, 2, palette::inkSoft, palette::blueSoft);
    c.painter().save();
    // Clipping to the inside of the frame lets the sun and hills run past the edges without
    // covering the border.
    c.painter().setClipPath(Canvas::rectPath(box.adjusted(1, 1, -1, -1), 1));
    const qreal w = box.width();
    const qreal h = box.height();
    const QPointF o = box.topLeft();
    c.circle(o + QPointF(w * 0.72, h * 0.3), h * 0.14, palette::amber);
    c.polygon({o + QPointF(0, h), o + QPointF(w * 0.36, h * 0.42), o + QPointF(w * 0.66, h)},
              palette::green);
    c.polygon({o + QPointF(w * 0.42, h), o + QPointF(w * 0.7, h * 0.6), o + QPointF(w, h * 0.9),
               o + QPointF(w, h)},
              palette::teal);
    c.painter().restore();
}

void globe(Canvas &c, QPointF centre, qreal radius) {
    c.circle(centre, radius, palette::blue);
    const QColor grid = palette::blueLight;
    QPainterPath meridian;
    // The meridian ellipse is 0.42 of the radius wide, and it and both axes stop 0.8 short of the
    // edge so the 1.3 strokes stay inside the disc.
    meridian.addEllipse(centre, radius * 0.42, radius - 0.8);
    c.stroke(meridian, grid, 1.3);
    c.line(centre - QPointF(0, radius - 0.8), centre + QPointF(0, radius - 0.8), grid, 1.3);
    c.line(centre - QPointF(radius - 0.8, 0), centre + QPointF(radius - 0.8, 0), grid, 1.3);
}

void bookmark(Canvas &c, const QRectF &box, const QColor &color) {
    const qreal mid = box.center().x();
    QPainterPath path =
        Canvas::polygonPath({box.topLeft(), box.topRight(), box.bottomRight(),
                             QPointF(mid, box.bottom() - box.width() * 0.45), box.bottomLeft()});
    c.fill(path, color);
    c.stroke(path, color, 1.5); // rounds the corners
}

void binoculars(Canvas &c) {
    c.rect(QRectF(4.5, 5, 5, 8), 1.5, palette::ink);
    c.rect(QRectF(14.5, 5, 5, 8), 1.5, palette::ink);
    c.rect(QRectF(9, 8, 6, 4), 1, palette::ink);
    c.circle({7, 15}, 5.5, palette::ink);
    c.circle({17, 15}, 5.5, palette::ink);
    c.circle({7, 15}, 3.5, palette::blueLight);
    c.circle({17, 15}, 3.5, palette::blueLight);
    c.circle({6, 14}, 1.1, palette::paper);
    c.circle({16, 14}, 1.1, palette::paper);
}

// Stroking the fill in the same colour at width 2 rounds its corners and grows it by 1 unit on
// each side.
void triangle(Canvas &c, std::initializer_list<QPointF> points, const QColor &color) {
    const QPainterPath path = Canvas::polygonPath(points);
    c.fill(path, color);
    c.stroke(path, color, 2);
}

void letterA(Canvas &c, const QRectF &box, const QColor &color, qreal weight) {
    // The legs are inset by half the weight, so the thick strokes stay inside the box.
    const qreal inset = weight / 2;
    QPainterPath legs(QPointF(box.left() + inset, box.bottom() - inset));
    legs.lineTo(box.center().x(), box.top() + inset);
    legs.lineTo(box.right() - inset, box.bottom() - inset);
    c.stroke(legs, color, weight);
    // The bar is at 64% of the height. Its half length dx follows the legs' slope at that depth,
    // and the ends are pulled in by the inset. E.g. box (5, 2, 14, 15): slope 7/15, bar at y 11.6,
    // dx 4.48.
    const qreal barY = box.top() + box.height() * 0.64;
    const qreal slope = box.width() / 2 / box.height();
    const qreal dx = (barY - box.top()) * slope;
    c.line({box.center().x() - dx + inset, barY}, {box.center().x() + dx - inset, barY}, color,
           weight * 0.8, Qt::FlatCap);
}

void arrow(Canvas &c, QPointF from, QPointF to, const QColor &color, qreal width, qreal head) {
    const QLineF shaft(from, to);
    // from and to must differ, since the direction is divided by the shaft's length; across is the
    // perpendicular unit vector.
    const QPointF along = (to - from) / shaft.length();
    const QPointF across(-along.y(), along.x());
    // The shaft stops 0.6 of the head short of the tip, so its flat end lies under the head. The
    // head is head long and 1.5 times head wide.
    c.line(from, to - along * head * 0.6, color, width, Qt::FlatCap);
    c.polygon(
        {to, to - along * head + across * head * 0.75, to - along * head - across * head * 0.75},
        color);
}

void chevron(Canvas &c, QPointF centre, qreal half, int direction, const QColor &color,
             qreal width) {
    // direction 1 points the V down and -1 up; e.g. half 4 runs from (-4, -2) through (0, 2) to
    // (4, -2) around the centre.
    QPainterPath path(centre + QPointF(-half, direction * -half / 2));
    path.lineTo(centre + QPointF(0, direction * half / 2));
    path.lineTo(centre + QPointF(half, direction * -half / 2));
    c.stroke(path, color, width);
}

// The flying object: a blue square with corners of radius 2.
void object(Canvas &c, const QRectF &box) {
    c.rect(box, 2, palette::blue);
}

} // namespace glyphs
