// The explore dialog's patterns, its record picture and the page window's tracer.
#include "ArtBook.h"
#include "Glyphs.h"
#include "Palette.h"

using namespace glyphs;

namespace {

// A dashed path with an arrow head at its end.
void route(Canvas &c, const QPainterPath &path, bool headAtStart = false) {
    c.dashed(path, palette::inkSoft, 2.5, 3, 2.5);
    // Each head is a triangle. A 6-unit line from the tip, at the path's tangent angle plus turn,
    // gives the base centre. Its perpendicular, scaled by 0.75, spreads the base 4.5 units to each
    // side.
    auto head = [&](qreal percent, qreal turn) {
        const QPointF tip = path.pointAtPercent(percent);
        QLineF back = QLineF::fromPolar(6, path.angleAtPercent(percent) + turn);
        back.translate(tip);
        const QPointF base = back.p2();
        const QPointF across = QPointF(-(base - tip).y(), (base - tip).x()) * 0.75;
        c.polygon({tip, base + across, base - across}, palette::ink);
    };
    // At the end the tangent is turned 180 degrees to point back into the path; at the start it
    // already points into the path. Either way the head faces outward.
    head(1, 180);
    if (headAtStart) head(0, 0);
}

} // namespace

void addExploreArt(ArtBook &book) {
    book.insert("explore_record_stay", still(32, [](Canvas &c) {
                    QPainterPath path(QPointF(3, 29));
                    path.cubicTo(3, 17, 13, 23, 17.5, 15);
                    route(c, path);
                    object(c, QRectF(19, 3, 10, 10));
                }));
    book.insert("explore_leave", still(32, [](Canvas &c) {
                    QPainterPath in(QPointF(2, 29));
                    in.cubicTo(2, 22, 7, 22, 10.5, 19.5);
                    route(c, in);
                    object(c, QRectF(12, 11, 10, 10));
                    QPainterPath out(QPointF(23.5, 9.5));
                    out.cubicTo(25, 6, 27, 5, 30, 3);
                    route(c, out);
                }));
    book.insert("explore_record_repeat", still(32, [](Canvas &c) {
                    QPainterPath loop;
                    // The start point is put on the circle at 100 degrees; the 300-degree sweep
                    // leaves a 60-degree gap where the loop ends with its head.
                    loop.arcMoveTo(QRectF(4, 4, 24, 24), 100);
                    loop.arcTo(QRectF(4, 4, 24, 24), 100, 300);
                    route(c, loop);
                    object(c, QRectF(11, 11, 10, 10));
                }));
    book.insert("explore_record_swing", still(32, [](Canvas &c) {
                    QPainterPath swing(QPointF(4, 20));
                    swing.quadTo(16, 0, 28, 20);
                    route(c, swing, true);
                    object(c, QRectF(11, 17, 10, 10));
                }));
    book.insert("explore_record_small", still(24, [](Canvas &c) { binoculars(c); }));
    book.insert("explore_record_big", still(48, [](Canvas &c) {
                    {
                        // Place maps the binoculars into a 40-unit box of the 48-unit picture and
                        // restores the painter when this block ends, so the badge below is drawn
                        // at full scale.
                        Place place(c, QRectF(0, 2, 40, 40));
                        binoculars(c);
                    }
                    // The cleared circle is 1.5 units wider than the red disc, leaving a
                    // transparent gap between the badge and the binoculars.
                    c.punch(Canvas::circlePath({37, 36}, 10.5));
                    c.circle({37, 36}, 9, palette::red);
                    c.circle({37, 36}, 3.5, palette::paper);
                }));
}
