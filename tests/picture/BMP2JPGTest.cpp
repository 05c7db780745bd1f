/*
 * Tests cls_BMP2JPG, which writes a control's picture or a bitmap file out as a JPEG. Each test
 * gets a temporary home folder, a message-box recorder that captures boxes and supplies answers,
 * and the catalogue from installCatalogue, so message keys can be compared. The checked return
 * codes are 0 for success, -1 when a write fails or replacing is refused, and -2 when the source
 * bitmap cannot be read. The tests also check that of_SaveControl keeps the bitmap beside the
 * JPEG, and that a failed conversion leaves no JPEG behind.
 */
#include "PictureTestSupport.h"

#include "picture/cls_BMP2JPG.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>

namespace {

class BMP2JPG : public ::testing::Test {
protected:
    void SetUp() override { picturetest::installCatalogue(); }
    QString path(const QString &name) const { return home.path() + name; }
    QByteArray contents(const QString &name) const {
        QFile file(path(name));
        // A missing or unreadable file gives an empty array, so the comparison fails instead of
        // the test stopping.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    cls_BMP2JPG converter;
};

QColor colorAt(const QString &file, int x, int y) {
    return QImageReader(file).read().pixelColor(x, y);
}

// JPEG is lossy, so each channel may differ by up to 11. A red of 200 read back as 195 passes;
// read back as 188 (a difference of 12) it fails.
bool near(const QColor &a, const QColor &b) {
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12 &&
           qAbs(a.blue() - b.blue()) < 12;
}

} // namespace

TEST_F(BMP2JPG, SavesTheControlsPictureAsJpegAndKeepsTheBitmap) {
    QPixmap pixmap(40, 30);
    pixmap.fill(QColor(200, 30, 30));
    QLabel control;
    control.setPixmap(pixmap);
    home.write("shot.jpg", "an older picture");

    EXPECT_EQ(converter.of_SaveControl(control, path("shot.jpg")), 0);
    EXPECT_EQ(QImageReader(path("shot.jpg")).format(), "jpeg");
    EXPECT_EQ(QImageReader(path("shot.jpg")).size(), QSize(40, 30));
    EXPECT_TRUE(near(colorAt(path("shot.jpg"), 20, 15), QColor(200, 30, 30)));
    // The bitmap written on the way is kept, under the JPEG's name with .bmp in place of .jpg.
    EXPECT_EQ(QImageReader(path("shot.bmp")).size(), QSize(40, 30));
    EXPECT_TRUE(boxes.shown().isEmpty()); // replacing needs no confirmation here
}

TEST_F(BMP2JPG, ConfirmedOverwriteAsksAndNoKeepsTheOldFile) {
    QImage bitmap(8, 8, QImage::Format_RGB32);
    bitmap.fill(Qt::darkBlue);
    ASSERT_TRUE(bitmap.save(path("in.bmp")));
    home.write("out.jpg", "keep me");

    // The same call is made twice. With No it returns -1 and leaves the old contents; with Yes it
    // returns 0 and writes a real JPEG.
    boxes.answer(platform::MsgNo);
    EXPECT_EQ(converter.of_SaveFile(path("in.bmp"), path("out.jpg"), true), -1);
    EXPECT_EQ(contents("out.jpg"), QByteArray("keep me"));
    EXPECT_EQ(boxes.keys(), QStringList({"msg_SureToDeleteFile"}));

    boxes.answer(platform::MsgYes);
    EXPECT_EQ(converter.of_SaveFile(path("in.bmp"), path("out.jpg"), true), 0);
    EXPECT_EQ(QImageReader(path("out.jpg")).format(), "jpeg");
}

TEST_F(BMP2JPG, NoJpegFromADamagedBitmap) {
    home.write("bad.bmp", "BM but nothing after");
    home.write("bad.jpg", "old");
    // Both a truncated bitmap and a missing one give -2. The existing bad.jpg is gone afterwards,
    // so the old target does not survive the failed conversion.
    EXPECT_EQ(converter.of_SaveFile(path("bad.bmp"), path("bad.jpg"), false), -2);
    EXPECT_FALSE(QFileInfo::exists(path("bad.jpg")));
    EXPECT_EQ(converter.of_SaveFile(path("none.bmp"), path("none.jpg"), false), -2);
    EXPECT_FALSE(QFileInfo::exists(path("none.jpg")));
}

TEST_F(BMP2JPG, ABitmapThatCannotBeWrittenIsReported) {
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::green);
    QLabel control;
    control.setPixmap(pixmap);
    const QString jpeg = path("no such folder/shot.jpg");
    EXPECT_EQ(converter.of_SaveControl(control, jpeg), -1);

    QLabel empty;
    // A label with no pixmap also returns -1, with the same message key, and leaves no JPEG.
    EXPECT_EQ(converter.of_SaveControl(empty, path("empty.jpg")), -1);
    ASSERT_EQ(boxes.keys(),
              QStringList({"msg_FailedToSaveForAttachment", "msg_FailedToSaveForAttachment"}));
    EXPECT_TRUE(boxes.shown()[0].text.contains(path("no such folder/shot.bmp")));
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Exclamation);
    EXPECT_FALSE(QFileInfo::exists(path("empty.jpg")));
}

TEST_F(BMP2JPG, SeeThroughPartsBecomeWhite) {
    // An interface picture: a bitmap with transparent corners.
    const QString bitmap = picturetest::builtProgramFolder() + "toolpad_help.bmp";
    EXPECT_EQ(converter.of_SaveFile(bitmap, path("help.jpg"), false), 0);
    // Dropping the transparency would show them black (their colour values are 0).
    EXPECT_GT(colorAt(path("help.jpg"), 0, 0).lightness(), 220);
}
