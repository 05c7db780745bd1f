// The format pad's buttons.
#include "ArtBook.h"
#include "Glyphs.h"
#include "Palette.h"

using namespace glyphs;

namespace {

// Four lines of text; alignment -1 left, 0 centre, 1 right.
void aligned(Canvas &c, int alignment) {
    // Long and short lines alternate like ragged text. The left end is 3 for left alignment, 12
    // minus half the length when centred, and 21 minus the length for right; e.g. length 12
    // centred runs from 6 to 18.
    const qreal lengths[] = {18, 12, 18, 10};
    for (int i = 0; i < 4; ++i) {
        const qreal length = lengths[i];
        const qreal left = alignment < 0 ? 3 : alignment == 0 ? 12 - length / 2 : 21 - length;
        // Rows are 4.67 apart, so the four lines lie at about 5, 9.67, 14.33 and 19.
        const qreal y = 5 + 4.67 * i;
        c.line({left, y}, {left + length, y}, palette::ink, 2);
    }
}

// A shape and its mirror image across a dashed axis.
void flipped(Canvas &c, bool vertical) {
    QPainter &p = c.painter();
    p.save();
    // Rotating a quarter turn and then shifting 24 right maps the 24-unit square onto itself, with
    // (x, y) going to (24 - y, x), so the vertical axis at x 12 becomes a horizontal one at y 12.
    if (vertical) {
        p.translate(24, 0);
        p.rotate(90);
    }
    QPainterPath axis(QPointF(12, 1.5));
    axis.lineTo(12, 22.5);
    c.dashed(axis, palette::inkSoft, 1.5, 2, 1.5);
    // The original triangle is filled and widened by triangle()'s 2-unit edge. Its mirror across x
    // 12 is filled lighter with a separate 1.5 outline.
    triangle(c, {{9.5, 5}, {9.5, 19}, {2.5, 19}}, palette::blue);
    const QPainterPath mirror = Canvas::polygonPath({{14.5, 5}, {14.5, 19}, {21.5, 19}});
    c.fill(mirror, palette::blueSoft);
    c.stroke(mirror, palette::blue, 1.5);
    p.restore();
}

void stacked(Canvas &c, bool selectedInFront) {
    const QRectF back(2, 2, 13, 13);
    const QRectF front(9, 9, 13, 13);
    const QColor other = palette::shade;
    // The selected square is always blue and the other framed grey. True puts the blue one in
    // front at (9, 9); false puts it behind at (2, 2).
    if (selectedInFront) {
        c.framed(back, 2, palette::inkSoft, other);
        // The front square's area, grown by 1.5 on each side with radius 3, is cleared before the
        // front is drawn, leaving a transparent gap where it overlaps the back.
        c.punch(Canvas::rectPath(front.adjusted(-1.5, -1.5, 1.5, 1.5), 3));
        c.rect(front, 2, palette::blue);
    } else {
        c.rect(back, 2, palette::blue);
        c.punch(Canvas::rectPath(front.adjusted(-1.5, -1.5, 1.5, 1.5), 3));
        c.framed(front, 2, palette::inkSoft, other);
    }
}

} // namespace

void addFormatArt(ArtBook &book) {
    book.insert("text_button_alignleft", still(24, [](Canvas &c) { aligned(c, -1); }));
    book.insert("text_button_aligncenter", still(24, [](Canvas &c) { aligned(c, 0); }));
    book.insert("text_button_alignright", still(24, [](Canvas &c) { aligned(c, 1); }));
    book.insert("text_button_bullet", still(24, [](Canvas &c) {
                    // Three rows 6.5 apart, at 5.5, 12 and 18.5, each a blue dot at x 4.5 followed
                    // by a line from 10 to 21.
                    for (int i = 0; i < 3; ++i) {
                        const qreal y = 5.5 + 6.5 * i;
                        c.circle({4.5, y}, 2, palette::blue);
                        c.line({10, y}, {21, y}, palette::ink, 2);
                    }
                }));
    book.insert("text_button_fontcolor", still(24, [](Canvas &c) {
                    letterA(c, QRectF(5, 2, 14, 15), palette::ink, 2.6);
                    c.rect(QRectF(3, 19, 18, 3.5), 1, palette::red);
                }));
    book.insert("text_button_fontandcolor", still(24, [](Canvas &c) {
                    letterA(c, QRectF(1, 3, 13, 17), palette::ink, 2.6);
                    // A small "a" in colour beside it.
                    c.ring({17.5, 16}, 3.2, palette::violet, 2);
                    c.line({21.2, 11.5}, {21.2, 20}, palette::violet, 2, Qt::FlatCap);
                }));
    book.insert(
        "text_button_backgroundcolor", still(24, [](Canvas &c) {
            // A tipped paint pot over the colour it pours.
            QPainter &p = c.painter();
            p.save();
            // The pot is drawn around its own origin, then placed at (10, 9.5) and turned 35
            // degrees anticlockwise, so its corners need no rotated coordinates.
            p.translate(10, 9.5);
            p.rotate(-35);
            QPainterPath handle;
            handle.moveTo(-5, -3);
            handle.cubicTo(-5, -10, 5, -10, 5, -3);
            c.stroke(handle, palette::ink, 1.6);
            const QPainterPath pot = Canvas::polygonPath({{-6, -3}, {6, -3}, {5, 6}, {-5, 6}});
            c.fill(pot, palette::paper);
            c.stroke(pot, palette::ink, 1.6);
            p.restore();
            // Two cubics mirrored about x 18.5 form a drop pointed at the top and rounded at y 15,
            // above the amber bar.
            QPainterPath drop(QPointF(18.5, 8.5));
            drop.cubicTo(21.5, 12.5, 21.5, 15, 18.5, 15);
            drop.cubicTo(15.5, 15, 15.5, 12.5, 18.5, 8.5);
            c.fill(drop, palette::amber);
            c.rect(QRectF(3, 19, 18, 3.5), 1, palette::amber);
        }));
    book.insert(
        "text_button_click", still(24, [](Canvas &c) {
            // A pointer that clicks.
            const QPainterPath pointer = Canvas::polygonPath(
                {{8, 6}, {8, 21}, {11.5, 17.5}, {14, 22.5}, {16.5, 21.5}, {14, 16.5}, {19, 16.5}});
            c.fill(pointer, palette::paper);
            c.stroke(pointer, palette::ink, 1.5);
            // Four short amber strokes around the pointer's tip at (8, 6) mark the click.
            c.line({8, 1.5}, {8, 3.5}, palette::amber, 1.6);
            c.line({3, 3.5}, {4.5, 5}, palette::amber, 1.6);
            c.line({13, 3.5}, {11.5, 5}, palette::amber, 1.6);
            c.line({1.5, 8.5}, {3.5, 8.5}, palette::amber, 1.6);
        }));
    book.insert("text_button_flipleftright", still(24, [](Canvas &c) { flipped(c, false); }));
    book.insert("text_button_fliptopbottom", still(24, [](Canvas &c) { flipped(c, true); }));
    book.insert("text_button_help", still(24, [](Canvas &c) { help(c); }));
    book.insert(
        "text_button_showbackground", still(24, [](Canvas &c) {
            c.rect(QRectF(2, 3, 20, 18), 2, palette::amberLight);
            c.painter().save();
            // The stripes are clipped to the same rounded box. Each runs at 45 degrees and is
            // shifted 5 units from the last, and clipping trims their ends to the box.
            c.painter().setClipPath(Canvas::rectPath(QRectF(2, 3, 20, 18), 2));
            for (int i = -3; i < 6; ++i)
                c.line({2.0 + 5 * i, 21}, {20.0 + 5 * i, 3}, palette::amber, 1.5, Qt::FlatCap);
            c.painter().restore();
        }));
    book.insert("text_button_showborder", still(24, [](Canvas &c) {
                    c.stroke(Canvas::rectPath(QRectF(4, 5, 16, 14), 1.5), palette::ink, 2);
                    // A 4-unit blue handle is centred on each corner of the border.
                    for (const QPointF corner :
                         {QPointF(4, 5), QPointF(20, 5), QPointF(4, 19), QPointF(20, 19)})
                        c.rect(QRectF(corner - QPointF(2, 2), QSizeF(4, 4)), 0.5, palette::blue);
                }));
    book.insert("text_button_zordertofront", still(24, [](Canvas &c) { stacked(c, true); }));
    book.insert("text_button_zordertoback", still(24, [](Canvas &c) { stacked(c, false); }));
}
