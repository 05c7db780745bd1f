// The player window's buttons.
#include "ArtBook.h"
#include "Glyphs.h"
#include "Palette.h"

using namespace glyphs;

// Each button is drawn on a 24-unit square around 12,12.
void addPlayerArt(ArtBook &book) {
    book.insert("run_button_run", still(24, [](Canvas &c) {
                    c.circle({12, 12}, 10, palette::green);
                    // The triangle's corners average to x (9.5 + 9.5 + 17) / 3 = 12, so it sits
                    // centred on the disc.
                    triangle(c, {{9.5, 7}, {9.5, 17}, {17, 12}}, palette::paper);
                }));
    book.insert("run_button_Slide", still(24, [](Canvas &c) {
                    // Pictures one after another.
                    c.framed(QRectF(7, 2, 15, 11), 2, palette::line, palette::shade);
                    // The front picture overlaps the back one, and the play badge overlaps the
                    // front one's corner.
                    picture(c, QRectF(2, 6, 16, 12));
                    badge(c, {18, 17.5}, 5.5, palette::green, Mark::Play);
                }));
    book.insert("run_button_about", still(24, [](Canvas &c) { info(c); }));
    book.insert("run_button_help", still(24, [](Canvas &c) { help(c); }));
    book.insert("run_button_firstpage", still(24, [](Canvas &c) {
                    // First and last page mirror each other about x 12: the bar spans 4 to 7
                    // against 17 to 20, and the triangles' tips sit at 9.5 and 14.5.
                    c.rect(QRectF(4, 5, 3, 14), 1, palette::blue);
                    triangle(c, {{19, 5.5}, {19, 18.5}, {9.5, 12}}, palette::blue);
                }));
    book.insert("run_button_lastpage", still(24, [](Canvas &c) {
                    c.rect(QRectF(17, 5, 3, 14), 1, palette::blue);
                    triangle(c, {{5, 5.5}, {5, 18.5}, {14.5, 12}}, palette::blue);
                }));
    book.insert("run_button_previouspage", still(24, [](Canvas &c) {
                    // Previous and next also mirror about x 12: backs at 16.5 and 7.5, tips at 7
                    // and 17.
                    triangle(c, {{16.5, 5.5}, {16.5, 18.5}, {7, 12}}, palette::blue);
                }));
    book.insert("run_button_nextpage", still(24, [](Canvas &c) {
                    triangle(c, {{7.5, 5.5}, {7.5, 18.5}, {17, 12}}, palette::blue);
                }));
    book.insert("run_button_muteaudio", still(24, [](Canvas &c) {
                    // A speaker with no waves, crossed out in red where the waves would be.
                    speaker(c, palette::ink, 0, palette::ink);
                    c.line({15, 9}, {21, 15}, palette::red, 2.2);
                    c.line({15, 15}, {21, 9}, palette::red, 2.2);
                }));
    book.insert("run_button_open", still(24, [](Canvas &c) { folder(c); }));
    book.insert("run_button_print", still(24, [](Canvas &c) { printer(c); }));
    book.insert("run_button_return", still(24, [](Canvas &c) {
                    // Back to where the mail was being made.
                    QPainterPath bend(QPointF(19, 20));
                    bend.lineTo(19, 13);
                    bend.quadTo(19, 8, 14, 8);
                    bend.lineTo(9, 8);
                    c.stroke(bend, palette::blue, 3, Qt::FlatCap);
                    triangle(c, {{9.5, 3}, {9.5, 13}, {3, 8}}, palette::blue);
                }));
    book.insert("run_button_showaudiopad",
                still(24, [](Canvas &c) { speaker(c, palette::ink, 2, palette::blue); }));
}
