// Flying objects and the picture chooser's file pictures.
#include "ArtBook.h"
#include "Glyphs.h"
#include "Palette.h"

using namespace glyphs;

namespace {

// The page an object flies into or out of.
void pageFrame(Canvas &c, const QRectF &box) {
    // A 1.5-wide dashed rounded outline in soft ink; fly-in and fly-out use the same frame, moved
    // to either side.
    c.dashed(Canvas::rectPath(box, 2), palette::inkSoft, 1.5, 2.5, 2);
}

} // namespace

void addFileArt(ArtBook &book) {
    book.insert("button_flyin", still(24, [](Canvas &c) {
                    // The frame and object sit on the right; the arrow runs from the left edge to
                    // 12, just short of the object at 14.
                    pageFrame(c, QRectF(9.75, 2.75, 12.5, 18.5));
                    object(c, QRectF(14, 8, 8, 8));
                    arrow(c, {1, 12}, {12, 12}, palette::ink, 2, 4.5);
                }));
    book.insert("button_flyout", still(24, [](Canvas &c) {
                    // The mirror of button_flyin: frame and object on the left, the arrow leaving
                    // toward the right edge.
                    pageFrame(c, QRectF(1.75, 2.75, 12.5, 18.5));
                    object(c, QRectF(2, 8, 8, 8));
                    arrow(c, {12, 12}, {23, 12}, palette::ink, 2, 4.5);
                }));
    book.insert("fly_in", still(16, [](Canvas &c) {
                    arrow(c, {1, 8}, {8, 8}, palette::ink, 2, 3.5);
                    object(c, QRectF(9, 4, 6, 8));
                }));
    book.insert("fly_out", still(16, [](Canvas &c) {
                    object(c, QRectF(1, 4, 6, 8));
                    arrow(c, {8, 8}, {15, 8}, palette::ink, 2, 3.5);
                }));
    book.insert(
        "file_dragdrop", still(32, [](Canvas &c) {
            // Drag the chosen file from here onto the page.
            c.dashed(Canvas::rectPath(QRectF(2, 2, 28, 28), 4), palette::inkSoft, 2, 3, 2.5);
            document(c, QRectF(8, 6, 13, 17));
            // The pointer area is cleared first, so its antialiased edges blend with transparency
            // rather than with the document beneath. It is then filled with paper and outlined.
            const QPainterPath pointer = Canvas::polygonPath(
                {{17, 14}, {17, 27}, {20, 24}, {22.5, 29}, {24.5, 28}, {22, 23}, {26.5, 23}});
            c.punch(pointer);
            c.fill(pointer, palette::paper);
            c.stroke(pointer, palette::ink, 1.5);
        }));
    book.insert("file_info", still(24, [](Canvas &c) {
                    document(c, QRectF(4, 2, 15, 20));
                    // The badge at (18, 17.5) with radius 5.5 overlaps the document's lower right
                    // corner; badge clears a ring 1.5 wider to keep them apart.
                    badge(c, {18, 17.5}, 5.5, palette::blue, Mark::Info);
                }));
}
