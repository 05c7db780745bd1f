// The main window's tool strip.
#include "ArtBook.h"
#include "Glyphs.h"
#include "Palette.h"

using namespace glyphs;

namespace {

// The page sits at x 4 to 19, left of the centre, leaving room for a badge. Both toolpad_page and
// toolpad_runpage use it.
void page(Canvas &c) {
    document(c, QRectF(4, 2, 15, 20));
}
// The envelope (x 1 to 21, y 5 to 19) is shared by toolpad_new and toolpad_runmail. Each of those
// adds its own badge.
void mail(Canvas &c) {
    envelope(c, QRectF(1, 5, 20, 14), palette::blue);
}

} // namespace

void addToolpadArt(ArtBook &book) {
    book.insert("toolpad_new", still(24, [](Canvas &c) {
                    mail(c);
                    // Every badge here uses the same place: centre (18, 17.5) and radius 5.5. That
                    // covers x 12.5 to 23.5 and y 12 to 23, so badged pictures differ only in the
                    // base and the mark.
                    badge(c, {18, 17.5}, 5.5, palette::green, Mark::Plus);
                }));
    book.insert("toolpad_open", still(24, [](Canvas &c) { folder(c); }));
    book.insert("toolpad_save", still(24, [](Canvas &c) {
                    // Each rectangle paints over the last. The shutter (x 7 to 17, y 3 to 9) sits
                    // on the body, the blue slot inside the shutter, and the paper label at the
                    // bottom with two ruled lines.
                    c.rect(QRectF(3, 3, 18, 18), 2.5, palette::blue);
                    c.rect(QRectF(7, 3, 10, 6), 1, palette::blueSoft);
                    c.rect(QRectF(13, 4, 2, 4), 0, palette::blue);
                    c.rect(QRectF(6, 12, 12, 9), 1, palette::paper);
                    c.line({8, 15}, {16, 15}, palette::line, 1, Qt::FlatCap);
                    c.line({8, 18}, {16, 18}, palette::line, 1, Qt::FlatCap);
                }));
    book.insert("toolpad_send", still(24, [](Canvas &c) {
                    // The three pieces share the corner (10.5, 14), and the first two also share
                    // the tip (22, 2.5). The dark fold is drawn last so it lies over the light and
                    // mid wings.
                    c.polygon({{2, 11}, {22, 2.5}, {10.5, 14}}, palette::blueLight);
                    c.polygon({{10.5, 14}, {22, 2.5}, {16, 21.5}}, palette::blue);
                    c.polygon({{10.5, 14}, {16, 16.5}, {10.5, 21}}, palette::blueDark);
                }));
    book.insert("toolpad_print", still(24, [](Canvas &c) { printer(c); }));
    book.insert("toolpad_page", still(24, [](Canvas &c) {
                    page(c);
                    badge(c, {18, 17.5}, 5.5, palette::green, Mark::Plus);
                }));
    book.insert("toolpad_picture", still(24, [](Canvas &c) { picture(c, QRectF(2, 4, 20, 16)); }));
    book.insert("toolpad_title", still(24, [](Canvas &c) {
                    // A letter T with depth: the title object writes in three dimensions.
                    auto tee = [&](QPointF at, const QColor &color) {
                        // The stem is centred under the bar: the bar's centre is at 3 plus 7.5,
                        // and the stem's at 8.25 plus 2.25, both x 10.5 from the offset.
                        c.rect(QRectF(at + QPointF(3, 3), QSizeF(15, 4.5)), 1, color);
                        c.rect(QRectF(at + QPointF(8.25, 3), QSizeF(4.5, 16)), 1, color);
                    };
                    // The copies step one unit up and left each time and are drawn back to front.
                    // The lighter front T at (0.5, 0) is therefore painted last and stays whole.
                    // The rearmost T still ends inside the square, its bar at x 20.5 and its stem
                    // at y 21.
                    tee({2.5, 2}, palette::violetDark);
                    tee({1.5, 1}, palette::violetDark);
                    tee({0.5, 0}, palette::violet);
                }));
    book.insert("toolpad_message", still(24, [](Canvas &c) {
                    c.framed(QRectF(2, 3, 20, 18), 2, palette::inkSoft, palette::paper);
                    // The violet line stands for a heading. The three thinner lines under it are
                    // text, with the last one shorter.
                    c.line({6, 8}, {15, 8}, palette::violet, 2);
                    c.line({6, 12}, {18, 12}, palette::line, 1.5);
                    c.line({6, 15}, {18, 15}, palette::line, 1.5);
                    c.line({6, 18}, {13, 18}, palette::line, 1.5);
                }));
    book.insert("toolpad_runpage", still(24, [](Canvas &c) {
                    page(c);
                    badge(c, {18, 17.5}, 5.5, palette::green, Mark::Play);
                }));
    book.insert("toolpad_runmail", still(24, [](Canvas &c) {
                    mail(c);
                    badge(c, {18, 17.5}, 5.5, palette::green, Mark::Play);
                }));
    book.insert("toolpad_runhtml", still(24, [](Canvas &c) {
                    globe(c, {10.5, 10.5}, 9);
                    badge(c, {18, 17.5}, 5.5, palette::green, Mark::Play);
                }));
    book.insert("toolpad_connect", still(24, [](Canvas &c) {
                    // A plug on its way into a socket.
                    c.line({9, 2}, {9, 6}, palette::ink, 2, Qt::FlatCap);
                    c.line({15, 2}, {15, 6}, palette::ink, 2, Qt::FlatCap);
                    c.rect(QRectF(5, 6, 14, 7), 2, palette::teal);
                    // The taper narrows from 10 wide at y 12 to 5 wide at y 16. The cable starts
                    // at (12, 16), the middle of the taper's narrow end.
                    c.polygon({{7, 12}, {17, 12}, {14.5, 16}, {9.5, 16}}, palette::teal);
                    QPainterPath cable(QPointF(12, 16));
                    cable.cubicTo(12, 21, 6, 19, 4, 22.5);
                    c.stroke(cable, palette::ink, 2);
                }));
    book.insert("toolpad_audiopad",
                still(24, [](Canvas &c) { microphone(c, palette::red, palette::ink); }));
    book.insert("toolpad_formatpad", still(24, [](Canvas &c) {
                    // A painter's palette: the pad sets fonts and colours.
                    QPainterPath board;
                    board.moveTo(12, 2);
                    board.cubicTo(20, 2, 23, 8, 22, 13);
                    board.cubicTo(21, 17, 17, 15, 15.5, 17.5);
                    board.cubicTo(14, 20, 16, 22, 12, 22);
                    board.cubicTo(5, 22, 2, 17, 2, 12);
                    // The last curve ends exactly at the starting point (12, 2), so the outline
                    // closes without a closeSubpath. The dent near (15.5, 17.5) is the thumb hole.
                    board.cubicTo(2, 6, 6, 2, 12, 2);
                    c.fill(board, palette::amberLight);
                    c.stroke(board, palette::amberDark, 1.2);
                    c.circle({7.5, 9}, 2, palette::red);
                    c.circle({12.5, 6.5}, 2, palette::blue);
                    c.circle({17.5, 9}, 2, palette::green);
                    c.circle({7, 15}, 2, palette::violet);
                }));
    book.insert("toolpad_help", still(24, [](Canvas &c) { help(c); }));
    book.insert("toolpad_close", still(24, [](Canvas &c) {
                    // The cross runs from 8 to 16 on both axes, centred on the disc at (12, 12).
                    // It is drawn in paper over the red so it shows as a cut-out.
                    c.circle({12, 12}, 10, palette::red);
                    c.line({8, 8}, {16, 16}, palette::paper, 2.4);
                    c.line({8, 16}, {16, 8}, palette::paper, 2.4);
                }));
}
