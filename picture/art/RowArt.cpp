// The pictures a row of the address book or the special days may carry, shipped in the
// program folder's "_symbol/" for the list editor's picture popup.
#include "ArtBook.h"
#include "Glyphs.h"
#include "Palette.h"
#include "Shapes.h"

#include <QtMath>

using namespace glyphs;

namespace {

// Row pictures are written only at scale 1, because main passes no "@2x" partner for them. Each
// .bmp row picture is therefore 32 by 32 pixels.
constexpr int kRowPicture = 32;

// The ten points alternate between the outer radius (even i) and the inner radius (odd i). They
// are 36 degrees apart, starting straight up. For the star at (16, 17) with radii 14 and 6, the
// top tip lands at (16, 3). The lowest tips, at 54 and 126 degrees, land near y 28.3, so the
// outline spans roughly the middle of the 32 square.
QPainterPath star(QPointF centre, qreal outer, qreal inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point = centre + QPointF(qCos(angle), qSin(angle)) * (i % 2 ? inner : outer);
        // The first point opens the subpath and each later point adds a side. closeSubpath then
        // joins the last inner point back to the top tip.
        i ? path.lineTo(point) : path.moveTo(point);
    }
    path.closeSubpath();
    return path;
}

} // namespace

ArtBook rowArtworks() {
    ArtBook book;
    // What "None" gives a row: nothing to see, so the row keeps its place.
    book.insert("_Blank.bmp", still(kRowPicture, [](Canvas &) {}));
    // Later calls paint over earlier ones. The red icing covers the top 4 units of the amber body
    // (y 15 to 19), and the plate line at y 28 lies on the body's bottom edge. Each candle stem
    // runs from y 8 to 14, with its flame at y 6 just above it.
    book.insert("cake.bmp", still(kRowPicture, [](Canvas &c) {
                    c.rect({5, 15, 22, 13}, 2, palette::amberLight);
                    c.rect({5, 15, 22, 4}, 2, palette::redLight);
                    c.line({5, 28}, {27, 28}, palette::inkSoft, 2);
                    for (const qreal x : {10.0, 16.0, 22.0}) {
                        c.line({x, 8}, {x, 14}, palette::blue, 2, Qt::FlatCap);
                        c.circle({x, 6}, 1.5, palette::amber);
                    }
                }));
    book.insert("gift.bmp", still(kRowPicture, [](Canvas &c) {
                    c.rect({5, 13, 22, 15}, 2, palette::red);
                    c.rect({4, 9, 24, 5}, 1, palette::redLight);
                    c.line({16, 9}, {16, 28}, palette::amber, 3, Qt::FlatCap);
                    c.ring({12.5, 6.5}, 3, palette::amber, 2);
                    c.ring({19.5, 6.5}, 3, palette::amber, 2);
                }));
    book.insert("heart.bmp", still(kRowPicture, [](Canvas &c) {
                    c.fill(shapes::heart({16, 16}, 24), palette::red);
                }));
    book.insert("star.bmp", still(kRowPicture, [](Canvas &c) {
                    c.fill(star({16, 17}, 14, 6), palette::amber);
                }));
    book.insert("person.bmp", still(kRowPicture, [](Canvas &c) {
                    c.circle({16, 10}, 6, palette::blue);
                    c.rect({6, 19, 20, 10}, 5, palette::blueLight);
                }));
    book.insert("house.bmp", still(kRowPicture, [](Canvas &c) {
                    // The roof's base is at y 15, exactly where the wall rectangle starts. The
                    // door is drawn last so it lies over the wall.
                    c.polygon({{4, 15}, {16, 4}, {28, 15}}, palette::red);
                    c.rect({7, 15, 18, 13}, 0, palette::amberLight);
                    c.rect({14, 20, 5, 8}, 0, palette::amberDark);
                }));
    book.insert("phone.bmp", still(kRowPicture, [](Canvas &c) {
                    c.framed({9, 3, 14, 26}, 3, palette::ink, palette::blueSoft, 2);
                    c.line({14, 7}, {18, 7}, palette::ink, 2);
                    c.circle({16, 24}, 1.5, palette::ink);
                }));
    return book;
}
