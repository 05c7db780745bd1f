/*
 * Checks that cls_PictureGetSize::of_Get gives a picture's natural size in twips and returns 0 for
 * every file, including a missing file, a file that is not a picture and a cut-off file, where
 * both sizes come back as 0. Real pictures are saved into a temporary folder in three formats, and
 * the broken files are written there as raw bytes.
 */
#include "picture/cls_PictureGetSize.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

TEST(PictureGetSize, NaturalSizeInTwipsOrZero) {
    QTemporaryDir dir;
    auto picture = [&](const char *name, int width, int height, const char *format) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format));
        return path;
    };
    auto bytes = [&](const char *name, const QByteArray &content) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    QByteArray truncated;
    {
        QFile whole(picture("whole.png", 40, 40, "PNG"));
        EXPECT_TRUE(whole.open(QIODevice::ReadOnly));
        // Only the first 60 bytes of a valid 40x40 PNG are kept, so the file begins like a PNG but
        // cannot be decoded.
        truncated = whole.readAll().left(60);
    }

    struct Case {
        QString file;
        qint16 width;
        qint16 height;
    };
    // Offscreen screens have 96 logical dots per inch: 15 twips per pixel.
    const Case cases[] = {
        {picture("wide.bmp", 30, 20, "BMP"), 450, 300},
        {picture("photo.jpg", 64, 48, "JPG"), 960, 720},
        {picture("huge.png", 3000, 10, "PNG"), 32767, 150}, // past the 16-bit range
        {dir.filePath("missing.gif"), 0, 0},
        {bytes("text.bmp", "not a picture at all"), 0, 0},
        {bytes("cut.png", truncated), 0, 0},
    };
    const cls_PictureGetSize sizes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Starting at -1 shows that of_Get writes both sizes, zeros included, instead of leaving
        // them untouched.
        qint16 width = -1;
        qint16 height = -1;
        // The 3000-pixel width would be 45000 twips, which does not fit in qint16, so the expected
        // width is 32767; the 10-pixel height gives 150.
        EXPECT_EQ(sizes.of_Get(c.file, width, height), 0);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}
