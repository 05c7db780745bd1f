/*
 * Checks the catalogue of interface pictures. Each loading method of cls_LoadPic must fill an
 * empty place on a fresh target, and the file it names must read with a 1x and a 2x variant, the
 * 2x exactly twice as large and the 1x more than a tenth opaque. A second test checks that bitmaps
 * keep their alpha and that the state GIFs are animated. A third paints every picture,
 * cursor_click's included, onto one contact sheet and saves it.
 */
#include "PictureTestSupport.h"

#include "controls/lmTgl.h"
#include "util/PictureSlot.h"
#include "util/PictureVariants.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QWidget>

using picturetest::builtProgramFolder;

namespace {

// A target with each kind of place: a toggle button's Picture and MouseIcon, a window's
// icon.
struct Targets {
    // Declared before the button, so it is built first and destroyed last; the button is destroyed
    // before the window, so the window never deletes a child whose member destructor still has to
    // run.
    QWidget window;
    lmTgl button{&window};

    // The Icon place is the window's; Picture and MouseIcon both go to the toggle button.
    QObject &forSlot(pictureslot::Slot slot) {
        return slot == pictureslot::Slot::Icon ? static_cast<QObject &>(window) : button;
    }
};

// Pixels not fully transparent: a picture that drew (almost) nothing has few.
int opaquePixels(const QImage &image) {
    // Converting gives qAlpha a real alpha value whatever the source format; a format without
    // alpha comes out fully opaque, so every pixel then counts.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            count += qAlpha(argb.pixel(x, y)) > 0;
    return count;
}

} // namespace

TEST(InterfacePictures, EveryPictureOfTheTableIsDrawnAndLoadsAtBothScales) {
    picturetest::BuiltHome home;
    auto methods = picturetest::pictureMethods();
    // The table's methods plus cursor_click make 87. cursor_click takes an extra argument and is
    // checked after the loop.
    ASSERT_EQ(methods.size() + 1, 87); // and cursor_click
    cls_LoadPic loader;
    for (const auto &method : methods) {
        SCOPED_TRACE(method.name);
        // Fresh targets each round, so the check before loading cannot see a place that an earlier
        // method filled.
        Targets targets;
        QObject &target = targets.forSlot(method.slot);
        ASSERT_FALSE(pictureslot::holdsPicture(target, method.slot));
        (loader.*method.load)(target);
        EXPECT_TRUE(pictureslot::holdsPicture(target, method.slot));

        const PictureVariants picture = PictureVariants::read(builtProgramFolder() + method.file);
        ASSERT_FALSE(picture.isNull());
        // Exactly the ratios 1.0 and 2.0, in that order: a base file and its 2x partner.
        EXPECT_EQ(picture.ratios(), QList<qreal>({1.0, 2.0}));
        const QImage one = picture.image(1);
        const QImage two = picture.image(2);
        EXPECT_EQ(two.size(), one.size() * 2);
        // More than a tenth of the pixels are opaque; a 24x24 picture, for example, needs more
        // than 57 of its 576.
        EXPECT_GT(opaquePixels(one), one.width() * one.height() / 10);
    }
    Targets targets;
    // With true, cursor_click fills the MouseIcon and leaves the Picture empty; the call without
    // it then fills the Picture on the same button.
    loader.cursor_click(targets.button, true);
    EXPECT_TRUE(pictureslot::holdsPicture(targets.button, pictureslot::Slot::MouseIcon));
    EXPECT_FALSE(pictureslot::holdsPicture(targets.button, pictureslot::Slot::Picture));
    loader.cursor_click(targets.button);
    EXPECT_TRUE(pictureslot::holdsPicture(targets.button, pictureslot::Slot::Picture));
}

TEST(InterfacePictures, BitmapsKeepTheirTransparencyAndGifsOfStatesMove) {
    // A bitmap reader that ignores alpha would show the corners black.
    const QImage bitmap(builtProgramFolder() + "toolpad_help.bmp");
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_TRUE(bitmap.hasAlphaChannel());
    // The corner is transparent while the point (12, 12) inside is opaque.
    EXPECT_EQ(qAlpha(bitmap.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(bitmap.pixel(12, 12)), 255);

    for (const char *file : {"sound_play.gif", "sound_record.gif"}) {
        SCOPED_TRACE(file);
        QImageReader reader(builtProgramFolder() + file);
        EXPECT_GT(reader.imageCount(), 1);
        // Asked before any read, this is the first frame's delay; a positive value means the
        // frames advance on their own.
        EXPECT_GT(reader.nextImageDelay(), 0);
        const QImage first = reader.read();
        EXPECT_EQ(qAlpha(first.pixel(0, 0)), 0); // the GIF's transparent colour
    }
}

// A contact sheet of every picture at 1x and 2x on a light and a dark face, for people
// to look at (written beside the build's program folder).
TEST(InterfacePictures, ContactSheet) {
    const auto methods = picturetest::pictureMethods();
    QList<QPair<QString, QString>> pictures;
    for (const auto &method : methods)
        pictures.append({QLatin1String(method.name), QLatin1String(method.file)});
    pictures.append({QStringLiteral("cursor_click"), QStringLiteral(QUILLO_CLICK_PICTURE_FILE)});

    constexpr int kColumns = 5;
    constexpr int kCellWidth = 250;
    constexpr int kCellHeight = 150;
    // Rounds up, so a part-filled last row still gets a row: 87 pictures in 5 columns give (87 +
    // 4) / 5 = 18 rows.
    const int rows = (pictures.size() + kColumns - 1) / kColumns;
    QImage sheet(kColumns * kCellWidth, rows * kCellHeight, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = 0; i < pictures.size(); ++i) {
        // The cell's top-left corner, filled row by row from the left.
        const QPoint cell((i % kColumns) * kCellWidth, (i / kColumns) * kCellHeight);
        const PictureVariants picture =
            PictureVariants::read(builtProgramFolder() + pictures[i].second);
        ASSERT_FALSE(picture.isNull()) << pictures[i].second.toStdString();
        const QImage one = picture.image(1);
        QImage two = picture.image(2);
        // With ratio 1, drawImage paints the 2x variant at its real pixel size instead of its
        // logical one, so it shows twice as large as the 1x.
        two.setDevicePixelRatio(1); // shown pixel for pixel
        // The light face is 160 wide and holds the 1x at x 8 and the 2x at x 60; the dark face is
        // 84 wide from x 162.
        painter.fillRect(QRect(cell + QPoint(2, 2), QSize(160, 126)), QColor(0xF0, 0xF0, 0xF0));
        painter.fillRect(QRect(cell + QPoint(162, 2), QSize(84, 126)), QColor(0x2B, 0x2F, 0x36));
        painter.drawImage(cell + QPoint(8, 8), one);
        painter.drawImage(cell + QPoint(60, 4), two);
        painter.drawImage(cell + QPoint(170, 8), one);
        // On the dark face, the 1x is followed 6 pixels below by a plain doubling of it, for
        // comparison with the real 2x on the light face.
        painter.drawImage(cell + QPoint(170, 8 + one.height() + 6), one.scaled(one.size() * 2));
        painter.setPen(Qt::black);
        painter.drawText(QRect(cell + QPoint(4, 130), QSize(kCellWidth - 8, 18)),
                         Qt::AlignLeft | Qt::AlignVCenter, pictures[i].first);
    }
    // The painter is ended before saving, so all painting is finished on the image.
    painter.end();
    const QString file = QStringLiteral(QUILLO_PICTURE_SHEET);
    ASSERT_TRUE(sheet.save(file));
    EXPECT_TRUE(QFileInfo(file).size() > 0);
}
