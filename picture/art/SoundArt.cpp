// The audio pad: its buttons and the three pictures of its state.
#include "ArtBook.h"
#include "Glyphs.h"
#include "Palette.h"

using namespace glyphs;

namespace {

// The dot covers 3 to 19 on both axes of the 24 square, sitting up and to the left. This leaves
// most of the lower right corner to the badge the record buttons draw at (18, 17.5).
void recordDot(Canvas &c) {
    c.circle({11, 11}, 8, palette::red);
}

// The two directions mirror each other across x 12: each x becomes 24 minus x. The forward
// triangle runs from x 4 to its tip at 15, with the bar from 17 to 20. Backward, the bar runs from
// 4 to 7 and the triangle from 20 to its tip at 9.
void skip(Canvas &c, bool forward) {
    if (forward) {
        triangle(c, {{4, 5.5}, {4, 18.5}, {15, 12}}, palette::blue);
        c.rect(QRectF(17, 5, 3, 14), 1, palette::blue);
    } else {
        c.rect(QRectF(4, 5, 3, 14), 1, palette::blue);
        triangle(c, {{20, 5.5}, {20, 18.5}, {9, 12}}, palette::blue);
    }
}

// The bookmark is placed up and to the left (x 3.5 to 13.5, y 2 to 19) so the set and use buttons
// can add their badge in the lower right. The show button draws its own bookmark centred instead.
void ribbon(Canvas &c) {
    bookmark(c, QRectF(3.5, 2, 10, 17), palette::amber);
}

} // namespace

void addSoundArt(ArtBook &book) {
    book.insert("sound_button_play", still(24, [](Canvas &c) {
                    // The triangle spans x 6.5 to 19.5 and y 4 to 20 of the 24 square, pointing
                    // right.
                    triangle(c, {{6.5, 4}, {6.5, 20}, {19.5, 12}}, palette::green);
                }));
    book.insert("sound_button_stop",
                still(24, [](Canvas &c) { c.rect(QRectF(5, 5, 14, 14), 2.5, palette::ink); }));
    // The two record buttons share the red dot. They differ only in the badge: a green plus for
    // inserting, an amber-dark pencil for overwriting.
    book.insert("sound_button_recordinsert", still(24, [](Canvas &c) {
                    recordDot(c);
                    badge(c, {18, 17.5}, 5.5, palette::green, Mark::Plus);
                }));
    book.insert("sound_button_recordoverwrite", still(24, [](Canvas &c) {
                    recordDot(c);
                    badge(c, {18, 17.5}, 5.5, palette::amberDark, Mark::Pencil);
                }));
    book.insert("sound_button_next", still(24, [](Canvas &c) { skip(c, true); }));
    book.insert("sound_button_previous", still(24, [](Canvas &c) { skip(c, false); }));
    book.insert("sound_button_cut", still(24, [](Canvas &c) {
                    c.line({7, 3}, {16, 16}, palette::ink, 2);
                    c.line({17, 3}, {8, 16}, palette::ink, 2);
                    c.ring({6.5, 18}, 3, palette::red, 2);
                    c.ring({17.5, 18}, 3, palette::red, 2);
                }));
    // The same path is filled and then stroked in ink, so the outline's width adds to the key's
    // edge. The two paper-coloured strokes come last, so the cross shows on top of the key.
    book.insert("sound_button_deleteleft", still(24, [](Canvas &c) {
                    const QPainterPath key =
                        Canvas::polygonPath({{2, 12}, {8, 5}, {22, 5}, {22, 19}, {8, 19}});
                    c.fill(key, palette::ink);
                    c.stroke(key, palette::ink, 2);
                    c.line({11.5, 9}, {17.5, 15}, palette::paper, 2);
                    c.line({11.5, 15}, {17.5, 9}, palette::paper, 2);
                }));
    book.insert(
        "sound_button_compress", still(24, [](Canvas &c) {
            // The sound pushed closer together.
            arrow(c, {0.5, 12}, {7, 12}, palette::blue, 2.5, 5);
            // The arrows come in from both edges and stop at x 7 and 17. The bars fit in the gap
            // between them.
            arrow(c, {23.5, 12}, {17, 12}, palette::blue, 2.5, 5);
            const qreal heights[] = {8, 16, 8};
            for (int i = 0; i < 3; ++i) {
                // For i from 0 to 2, x is 9.5, 12 and 14.5, so the tallest bar (16 high, y 4 to
                // 20) stands at the square's centre. The 8-high bars (y 8 to 16) stand on either
                // side of it.
                const qreal x = 9.5 + 2.5 * i;
                c.line({x, 12 - heights[i] / 2}, {x, 12 + heights[i] / 2}, palette::teal, 2);
            }
        }));
    // This draws the same help picture as the tool strip's help button.
    book.insert("sound_button_help", still(24, [](Canvas &c) { help(c); }));
    book.insert("sound_button_setbookmark", still(24, [](Canvas &c) {
                    ribbon(c);
                    badge(c, {18, 17.5}, 5.5, palette::green, Mark::Plus);
                }));
    book.insert("sound_button_showbookmark", still(24, [](Canvas &c) {
                    bookmark(c, QRectF(7, 2.5, 10, 18), palette::amber);
                    // Unlike the set and use buttons, this one has no badge: a centred bookmark
                    // with a line drawn under it at y 22.
                    c.line({3, 22}, {21, 22}, palette::line, 2);
                }));
    book.insert("sound_button_usebookmark", still(24, [](Canvas &c) {
                    ribbon(c);
                    badge(c, {18, 17.5}, 5.5, palette::blue, Mark::Arrow);
                }));

    // The state pictures: waiting, playing (the waves go out), recording (the light pulses).
    book.insert("sound_ready", still(32, [](Canvas &c) {
                    Place place(c, QRectF(4, 4, 24, 24));
                    microphone(c, palette::inkSoft, palette::ink);
                }));
    book.insert("sound_play", {32, 3, 25, [](Canvas &c, int frame) {
                                   Place place(c, QRectF(3, 4, 24, 24));
                                   // The frame number indexes this array, so it needs one entry
                                   // for each frame from 0 to 2. Frame 0 shows three waves, frame
                                   // 1 one wave, and frame 2 two.
                                   const int waves[] = {3, 1, 2};
                                   speaker(c, palette::green, waves[frame], palette::green);
                               }});
    book.insert("sound_record", {32, 4, 20, [](Canvas &c, int frame) {
                                     // The halo radius per frame is 13, 11, none, 11. The zero in
                                     // frame 2 skips the halo entirely, so the light shrinks away
                                     // and grows back around the steady dot.
                                     const qreal halo[] = {13, 11, 0, 11};
                                     if (halo[frame] > 0)
                                         c.circle({16, 16}, halo[frame], palette::redLight);
                                     // The red dot is drawn after the halo so it always lies on
                                     // top.
                                     c.circle({16, 16}, 8.5, palette::red);
                                 }});
}
