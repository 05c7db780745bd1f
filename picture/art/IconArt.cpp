// Window icons, mouse pointers and the default attachment picture (icon files). A pointer
// takes its hot spot at the centre, so pointers are drawn around the point of 16,16.
#include "ArtBook.h"
#include "Glyphs.h"
#include "Palette.h"

using namespace glyphs;

namespace {

// The program's mark: a mail that talks, with dots of its speech shown.
void logo(Canvas &c, const QColor &tile, const QColor &mail, const QColor &bubble,
          int dots = 3) {
    // The tile fills the 32-unit square but for a one-unit margin, with corners of radius 7;
    // everything after is drawn over it.
    c.rect(QRectF(1, 1, 30, 30), 7, tile);
    c.rect(QRectF(5, 11, 19, 14), 2.5, mail);
    // The flap is a V from 7,13 down to 14.5,19 and back up to 22,13, stroked in the tile colour
    // so it reads as a crease cut into the mail.
    QPainterPath flap(QPointF(7, 13));
    flap.lineTo(14.5, 19);
    flap.lineTo(22, 13);
    c.stroke(flap, tile, 2);
    // A circle of radius 6 and a tail pointing down toward the mail are united into one path, so
    // the gap stroke and the fill follow a single outline with no seam where they meet.
    const QPainterPath speech = Canvas::circlePath({23.5, 9.5}, 6)
                                    .united(Canvas::polygonPath({{19, 12}, {18, 17.5}, {23, 14}}));
    c.stroke(speech, tile, 3); // a gap to the mail beneath
    // Filling after the stroke covers the stroke's inner part, so only the band outside the
    // bubble's edge stays in the tile colour.
    c.fill(speech, bubble);
    // Dots sit 3 units apart from x 20.5: three dots land at 20.5, 23.5 and 26.5, the middle one
    // on the bubble's centre; zero draws none.
    for (int i = 0; i < dots; ++i)
        c.circle({20.5 + 3 * i, 9.5}, 1.1, tile);
}

// A pointer's shape: dark inside, a light edge that keeps it visible on any background.
void pointerShape(Canvas &c, const QPainterPath &shape) {
    // Order matters: the fill drawn second covers the inner half of the light stroke, so the light
    // rim shows only outside the dark shape.
    c.stroke(shape, palette::paper, 3);
    c.fill(shape, palette::night);
}

QPainterPath moveArrows() {
    // Two 2.5-wide bars cross at 16,16 (14.75 + 1.25), with a triangular head on each end; uniting
    // them gives one outline, so the pointer's rim runs round the whole cross rather than round
    // each piece.
    QPainterPath shape = Canvas::rectPath(QRectF(14.75, 7, 2.5, 18), 0);
    shape = shape.united(Canvas::rectPath(QRectF(7, 14.75, 18, 2.5), 0));
    shape = shape.united(Canvas::polygonPath({{16, 3}, {11, 8.5}, {21, 8.5}}));
    shape = shape.united(Canvas::polygonPath({{16, 29}, {11, 23.5}, {21, 23.5}}));
    shape = shape.united(Canvas::polygonPath({{3, 16}, {8.5, 11}, {8.5, 21}}));
    shape = shape.united(Canvas::polygonPath({{29, 16}, {23.5, 11}, {23.5, 21}}));
    return shape;
}

QPainterPath hand() {
    // The tip of the pointing finger is the hot spot.
    QPainterPath shape = Canvas::rectPath(QRectF(14.5, 15.5, 3.2, 11), 1.6);
    // Three fingers, each shorter and set lower than the last, stand to the right of the pointing
    // one.
    shape = shape.united(Canvas::rectPath(QRectF(17.5, 19.5, 3, 7), 1.5));
    shape = shape.united(Canvas::rectPath(QRectF(20.3, 20.3, 3, 6.5), 1.5));
    shape = shape.united(Canvas::rectPath(QRectF(23.1, 21.3, 2.8, 5.5), 1.4));
    // The palm joins the bottoms of all four fingers.
    shape = shape.united(Canvas::rectPath(QRectF(14.5, 23, 11.4, 7.5), 3));
    QPainterPath thumb;
    thumb.moveTo(14.8, 25.5);
    thumb.lineTo(11.5, 22.2);
    thumb.quadTo(10, 21.5, 9.8, 23);
    thumb.lineTo(14.5, 29.5);
    shape = shape.united(thumb);
    // simplified() merges the overlapping pieces into one outline, so the stroke in the click
    // pointer draws no lines inside the hand.
    return shape.simplified();
}

} // namespace

// Each entry pairs a name with a draw function for a square picture of the given size.
void addIconArt(ArtBook &book) {
    book.insert("cursor_main", still(32, [](Canvas &c) {
                    logo(c, palette::brand, palette::paper, palette::amber);
                }));
    // The splash: the mark at twice its size, its speech dots appearing one by one, then
    // held for a while before it starts again.
    book.insert("splash_animation", Artwork{64, 8, 10, [](Canvas &c, int frame) {
                    // One dot count per frame: frame 0 shows none, frames 1 and 2 add one each,
                    // and frames 3 to 7 hold all three, so the full mark stays for five of the
                    // eight frames; the frame index must stay below 8.
                    static constexpr int kDots[] = {0, 1, 2, 3, 3, 3, 3, 3};
                    // Scaling by 2 lets the logo, drawn in 32-unit coordinates, fill the 64-unit
                    // picture.
                    c.painter().scale(2, 2);
                    logo(c, palette::brand, palette::paper, palette::amber, kDots[frame]);
                }});
    book.insert("cursor_NoColor", still(32, [](Canvas &c) {
                    // In the colourless variant the mail and bubble are both paper, so only the
                    // flap and dots, in the night tile colour, mark them out inside.
                    logo(c, palette::night, palette::paper, palette::paper);
                }));
    book.insert("cursor_browse", still(32, [](Canvas &c) {
                    c.rect(QRectF(1, 1, 30, 30), 7, palette::teal);
                    triangle(c, {{12, 8.5}, {12, 23.5}, {24, 16}}, palette::paper);
                }));
    book.insert("cursor_busy", still(32, [](Canvas &c) {
                    // The glass narrows to a neck 3 units wide at y 16, between x 14.5 and 17.5.
                    const QPainterPath glass = Canvas::polygonPath({{10.5, 6},
                                                                    {21.5, 6},
                                                                    {21.5, 9},
                                                                    {17.5, 16},
                                                                    {21.5, 23},
                                                                    {21.5, 26},
                                                                    {10.5, 26},
                                                                    {10.5, 23},
                                                                    {14.5, 16},
                                                                    {10.5, 9}});
                    // The two caps are added so the light rim drawn next surrounds glass and caps
                    // as one outline.
                    QPainterPath whole = glass.united(Canvas::rectPath(QRectF(8, 3.5, 16, 3), 1));
                    whole = whole.united(Canvas::rectPath(QRectF(8, 25.5, 16, 3), 1));
                    c.stroke(whole, palette::paper, 3);
                    c.fill(glass, palette::paper);
                    c.stroke(glass, palette::night, 1.5);
                    // Sand in the top bulb points down to the neck, and sand in the bottom bulb
                    // rises to a heap at y 19.5.
                    c.polygon({{12.5, 9.5}, {19.5, 9.5}, {16, 14.5}}, palette::amber);
                    c.polygon({{11.5, 25}, {20.5, 25}, {16, 19.5}}, palette::amber);
                    // The caps are drawn last so they cover the glass's outlined ends.
                    c.rect(QRectF(8, 3.5, 16, 3), 1, palette::night);
                    c.rect(QRectF(8, 25.5, 16, 3), 1, palette::night);
                }));
    book.insert("cursor_move", still(32, [](Canvas &c) { pointerShape(c, moveArrows()); }));
    book.insert("cursor_click", still(32, [](Canvas &c) {
                    const QPainterPath shape = hand();
                    // The reverse of pointerShape: a dark stroke under a paper fill gives a light
                    // hand with a dark edge.
                    c.stroke(shape, palette::night, 2.6);
                    c.fill(shape, palette::paper);
                }));
    book.insert("cursor_addobject", still(32, [](Canvas &c) {
                    // A dashed 20-unit square with a plus at its centre 13,13, and a green plus
                    // badge over its lower-right corner.
                    c.dashed(Canvas::rectPath(QRectF(3, 3, 20, 20), 2), palette::blue, 2, 3, 2);
                    c.line({13, 8}, {13, 18}, palette::ink, 1.5);
                    c.line({8, 13}, {18, 13}, palette::ink, 1.5);
                    badge(c, {23.5, 23.5}, 7, palette::green, Mark::Plus);
                }));
    book.insert("Icon_DefaultAttachment", still(32, [](Canvas &c) {
                    document(c, QRectF(6, 2, 21, 28));
                    // One open path: a leg up from 14,9, a 5-wide bend over the top, the long leg
                    // down to a 7-wide bend at the bottom and back up to 16,8; arcTo sweeps
                    // counter-clockwise from angle 0 on the right or 180 on the left, so the top
                    // bend runs right to left and the bottom one left to right.
                    QPainterPath clip(QPointF(14, 9));
                    clip.lineTo(14, 5);
                    clip.arcTo(QRectF(9, 2.5, 5, 5), 0, 180);
                    clip.lineTo(9, 15);
                    clip.arcTo(QRectF(9, 12.5, 7, 7), 180, 180);
                    clip.lineTo(16, 8);
                    c.stroke(clip, palette::blue, 2);
                }));
}
