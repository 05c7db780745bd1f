// The buttons beside ordered lists.
#include "ArtBook.h"
#include "Glyphs.h"
#include "Palette.h"

using namespace glyphs;

// Each button is drawn on a 16-unit square around its centre 8,8, with 2.5-wide strokes.
void addListArt(ArtBook &book) {
    book.insert("list_button_add", still(16, [](Canvas &c) {
                    c.line({8, 2.5}, {8, 13.5}, palette::green, 2.5);
                    c.line({2.5, 8}, {13.5, 8}, palette::green, 2.5);
                }));
    book.insert("list_button_delete", still(16, [](Canvas &c) {
                    c.line({3.5, 3.5}, {12.5, 12.5}, palette::red, 2.5);
                    c.line({3.5, 12.5}, {12.5, 3.5}, palette::red, 2.5);
                }));
    book.insert("list_button_up", still(16, [](Canvas &c) {
                    // A direction of -1 points the chevron up and +1 points it down, each reaching
                    // 5 units from the centre.
                    chevron(c, {8, 8}, 5, -1, palette::blue, 2.5);
                }));
    book.insert("list_button_down", still(16, [](Canvas &c) {
                    chevron(c, {8, 8}, 5, 1, palette::blue, 2.5);
                }));
    book.insert("list_button_totop", still(16, [](Canvas &c) {
                    // The bar sits at y 3 and the chevron moves down to y 10 so the two don't
                    // touch; the to-bottom button mirrors this about y 8.
                    c.line({3, 3}, {13, 3}, palette::blue, 2.5);
                    chevron(c, {8, 10}, 5, -1, palette::blue, 2.5);
                }));
    book.insert("list_button_tobottom", still(16, [](Canvas &c) {
                    chevron(c, {8, 6}, 5, 1, palette::blue, 2.5);
                    c.line({3, 13}, {13, 13}, palette::blue, 2.5);
                }));
}
