/*
 * Tests lmPic with pictures each test writes into a temporary directory: stills through QImage and
 * GIFs through GifWriter. GifWriter makes frame sizes, delays, disposal and transparency known
 * exactly. makePic gives every control the fixture's ManualClock and a white back colour, so Play
 * is driven by advancing the clock and empty areas read White. Checks read the control's surface
 * through Image() or, where the page behind matters, grab a green parent page. Refused values are
 * expected to raise 380 and keep the old value.
 */
#include "GifWriter.h"
#include "ManualClock.h"
#include "MemoryBag.h"

#include "controls/ControlError.h"
#include "controls/lmPic.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// Fully saturated colours compare exactly, and White is also the back colour makePic sets.
const QRgb Red = qRgb(255, 0, 0), Green = qRgb(0, 255, 0), Blue = qRgb(0, 0, 255),
           Yellow = qRgb(255, 255, 0), White = qRgb(255, 255, 255), Magenta = qRgb(255, 0, 255);

// 0 when the call went through, else the error number it raised.
int errorOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const controls::InvalidPropertyValue &error) {
        return error.number;
    }
    return 0;
}

// Splits at width / 2 and height / 2. In a 40 by 30 picture, the right half starts at x 20 and the
// bottom half at y 15, giving red, green, blue and yellow quadrants.
QImage quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2, bottom = y >= height / 2;
            image.setPixel(x, y, bottom ? (right ? Yellow : Blue) : (right ? Green : Red));
        }
    return image;
}

class LmPicTest : public ::testing::Test {
protected:
    std::unique_ptr<lmPic> makePic(QSize size, QWidget *parent = nullptr) {
        // With a parent, the control is shown together with its page.
        auto pic = std::make_unique<lmPic>(parent);
        pic->setClock(&clock);
        pic->setBackColor(QColor(White));
        pic->resize(size);
        if (!parent) pic->show(); // a shown control renders at once when resized
        return pic;
    }
    QString saveImage(const QString &name, const QImage &image, const char *format = nullptr) {
        // With a null format, QImage::save picks one from the suffix. A failed save fails the test
        // but still returns the path.
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, format)) << qPrintable(name);
        return path;
    }
    QString saveGif(const QString &name, QSize screen, const QList<QRgb> &palette,
                    const QList<GifFrame> &frames) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(GifWriter::write(path, screen.width(), screen.height(), palette, frames));
        return path;
    }
    // Three frames covering the screen in red, green and blue, staying 0.25, 0.5 and
    // 0.75 seconds (times a test clock keeps exactly).
    QString threeFrameGif() {
        const QRect screen(0, 0, 4, 4);
        return saveGif("three.gif", screen.size(), {Red, Green, Blue},
                       {GifWriter::filled(screen, 0, 25), GifWriter::filled(screen, 1, 50),
                        GifWriter::filled(screen, 2, 75)});
    }
    static QRgb shown(const lmPic &pic, int x = 0, int y = 0) { return pic.Image().pixel(x, y); }

    // Removed with the fixture, together with every file the test wrote.
    QTemporaryDir dir;
    ManualClock clock;
};

TEST_F(LmPicTest, TileRepeatsFromTheCornerWhileStretchScalesOnce) {
    // A red cross along the picture's first row and column marks where each cell starts.
    QImage cell(300, 20, QImage::Format_RGB32);
    cell.fill(Blue);
    for (int x = 0; x < cell.width(); ++x)
        cell.setPixel(x, 0, Red);
    for (int y = 0; y < cell.height(); ++y)
        cell.setPixel(0, y, Red);
    const QString file = saveImage("cell.png", cell);

    struct Case {
        int style;
        QPoint at;
        QRgb expected;
    };
    // Style 1 tiles the 300 by 20 cell from the corner, so red starts each column at x 0, 300, 600
    // and 900, and each row at y 0, 20 and 40. Style 0 stretches the cell once over 1000 by 50, so
    // column 0 covers about 3 pixels and row 0 about 2.
    const Case cases[] = {{1, {0, 5}, Red},     {1, {300, 5}, Red},   {1, {600, 5}, Red},
                          {1, {900, 5}, Red},   {1, {299, 5}, Blue},  {1, {999, 5}, Blue},
                          {1, {150, 20}, Red},  {1, {150, 40}, Red},  {1, {150, 21}, Blue},
                          {0, {300, 30}, Blue}, {0, {600, 30}, Blue}, {0, {1, 30}, Red},
                          {0, {150, 1}, Red},   {0, {150, 20}, Blue}};
    auto pic = makePic({1000, 50});
    pic->setPictureFile(file);
    for (const Case &c : cases) {
        pic->setCopyStyle(c.style);
        EXPECT_EQ(QColor(shown(*pic, c.at.x(), c.at.y())), QColor(c.expected))
            << "style " << c.style << " at " << c.at.x() << "," << c.at.y();
    }
    // The screen shows the same surface.
    EXPECT_EQ(QColor(pic->grab().toImage().pixel(600, 5)), QColor(Blue));
}

TEST_F(LmPicTest, CentreMirrorsInPlaceAndShowsTheTopLeftOfALargerPicture) {
    const QString file = saveImage("quad.png", quadrants(40, 30));
    auto pic = makePic({100, 100});
    pic->setPictureFile(file);
    // Centring 40 by 30 in 100 by 100 puts the picture at x 30 to 69 and y 35 to 64, with white
    // outside.
    pic->setCopyStyle(2);
    EXPECT_EQ(shown(*pic, 30, 35), Red);
    EXPECT_EQ(shown(*pic, 69, 64), Yellow);
    EXPECT_EQ(shown(*pic, 29, 35), White);
    EXPECT_EQ(shown(*pic, 70, 64), White);

    pic->setFlipLeftRight(true);
    // Mirroring stays within the centred box, whose left edge now shows the green quadrant.
    EXPECT_EQ(shown(*pic, 30, 35), Green);
    EXPECT_EQ(shown(*pic, 69, 35), Red);
    EXPECT_EQ(shown(*pic, 29, 35), White);

    pic->setFlipLeftRight(false);
    // A control smaller than the picture shows the picture's top-left, not its middle. Pixels (15,
    // 0) and (0, 11) still lie in the red quadrant, which ends at x 20 and y 15.
    pic->resize(16, 12);
    EXPECT_EQ(shown(*pic, 15, 0), Red);
    EXPECT_EQ(shown(*pic, 0, 11), Red);
}

TEST_F(LmPicTest, FlipsAndInvertChangeTheCornerColour) {
    const QString file = saveImage("quad.bmp", quadrants(40, 30));
    struct Case {
        bool leftRight, topBottom, invert;
        QRgb topLeft;
    };
    // Both flips bring yellow to the corner. Inverting takes each channel from 255, so red becomes
    // (0, 255, 255) and yellow becomes (0, 0, 255).
    const Case cases[] = {{false, false, false, Red},
                          {true, false, false, Green},
                          {false, true, false, Blue},
                          {true, true, false, Yellow},
                          {false, false, true, qRgb(0, 255, 255)},
                          {true, true, true, qRgb(0, 0, 255)}};
    auto pic = makePic({40, 30});
    pic->setPictureFile(file);
    for (const Case &c : cases) {
        pic->setFlipLeftRight(c.leftRight);
        pic->setFlipTopBottom(c.topBottom);
        pic->setInvert(c.invert);
        EXPECT_EQ(QColor(shown(*pic)), QColor(c.topLeft)) << c.leftRight << c.topBottom << c.invert;
    }
}

TEST_F(LmPicTest, StillFormatsLoadAndAJpgPathShowsOneRowLess) {
    QImage picture(24, 30, QImage::Format_RGB32);
    picture.fill(Red);
    struct Case {
        const char *name;
        const char *format;
        int shownHeight;
    };
    // Only a path ending in .jpg, in either case, loses a row; .jpeg keeps all 30.
    const Case cases[] = {{"photo.jpg", "JPEG", 29},  {"PHOTO.JPG", "JPEG", 29},
                          {"photo.jpeg", "JPEG", 30}, {"photo.png", "PNG", 30},
                          {"photo.bmp", "BMP", 30},   {"photo.ico", "ICO", 30},
                          {"photo.webp", "WEBP", 30}};
    for (const Case &c : cases) {
        auto pic = makePic({5, 5});
        // AutoSize makes the control take the picture's size, which is how the shown height is
        // read.
        pic->setAutoSize(true);
        pic->setPictureFile(saveImage(c.name, picture, c.format));
        EXPECT_EQ(pic->PictureFile(), dir.filePath(c.name));
        EXPECT_EQ(pic->size(), QSize(24, c.shownHeight)) << c.name;
        // JPEG is lossy, so the centre only has to be nearly red.
        const QColor centre = pic->Image().pixelColor(12, 12);
        EXPECT_GT(centre.red(), 230) << c.name;
        EXPECT_LT(centre.green() + centre.blue(), 30) << c.name;
    }
}

TEST_F(LmPicTest, APictureThatDoesNotLoadLeavesTheOldOne) {
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Red);
    const QString good = saveImage("good.png", red);
    QFile bad(dir.filePath("bad.gif"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("GIF89a but nothing more");
    bad.close();
    // A PNG whose name holds ".Gif" is read as a GIF, which it is not.
    const QString misnamed = saveImage("picture.Gif.png", red, "PNG");

    auto pic = makePic({8, 8});
    pic->setPictureFile(good);
    // A missing file, a GIF cut off after its signature and a PNG named like a GIF are each
    // refused, leaving the good path and its red picture.
    for (const QString &file : {dir.filePath("missing.png"), bad.fileName(), misnamed}) {
        pic->setPictureFile(file);
        EXPECT_EQ(pic->PictureFile(), good) << qPrintable(file);
        EXPECT_EQ(shown(*pic), Red);
    }

    // A GIF that is playing keeps playing after a bad GIF was refused.
    const QString gif = threeFrameGif();
    // At speed 200, each Play moves on without the clock. The first Play draws frame 0 again and
    // the second draws green frame 1, so the refused file left the animation running.
    pic->setSpeed(200);
    pic->setPictureFile(gif);
    pic->setPictureFile(bad.fileName());
    EXPECT_EQ(pic->PictureFile(), gif);
    EXPECT_EQ(pic->Frames(), 3);
    pic->Play();
    pic->Play();
    EXPECT_EQ(shown(*pic), Green);
}

// A GIF's logical screen is two unsigned 16-bit numbers; wide ones are shown at their full
// size, and one too large for any canvas is refused like a picture that does not load.
TEST_F(LmPicTest, GifScreensWiderThan32767AreShownAndHugeOnesRefused) {
    const QString wide = saveGif("wide.gif", {40000, 2}, {Red, Green},
                                 {GifWriter::filled(QRect(39990, 0, 10, 2), 1)});
    auto pic = makePic({8, 8});
    pic->setAutoSize(true);
    pic->setPictureFile(wide);
    ASSERT_EQ(pic->PictureFile(), wide);
    EXPECT_EQ(pic->Frames(), 1);
    EXPECT_EQ(pic->size(), QSize(40000, 2));
    // The frame covers only the last 10 of 40000 columns, so column 39989 shows the back colour.
    EXPECT_EQ(shown(*pic, 39989, 1), White) << "the screen behind the frame";
    EXPECT_EQ(shown(*pic, 39990, 0), Green);
    EXPECT_EQ(shown(*pic, 39999, 1), Green);

    // 40000 x 40000 pixels would take 6.4 GB for one small frame.
    const QString huge = saveGif("huge.gif", {40000, 40000}, {Red, Green},
                                 {GifWriter::filled(QRect(0, 0, 1, 1), 1)});
    pic->setPictureFile(huge);
    // The refused file leaves the wide picture, its size and its pixels.
    EXPECT_EQ(pic->PictureFile(), wide);
    EXPECT_EQ(pic->size(), QSize(40000, 2));
    EXPECT_EQ(shown(*pic, 39990, 0), Green);
}

TEST_F(LmPicTest, AnyPathContainingGifIsReadThroughTheGifReader) {
    const QString gif = threeFrameGif();
    const QString renamed = dir.filePath("three.GIF.bak");
    ASSERT_TRUE(QFile::copy(gif, renamed));
    auto pic = makePic({4, 4});
    pic->setPictureFile(renamed);
    EXPECT_EQ(pic->PictureFile(), renamed);
    EXPECT_EQ(pic->Frames(), 3);
    EXPECT_EQ(shown(*pic), Red);
    // A GIF takes no mask colour, while the still at the end of the range test does.
    EXPECT_EQ(errorOf([&] { pic->setMaskColor(Qt::black); }), 380);
}

TEST_F(LmPicTest, SeeThroughPixelsOfAGifShowThePageBehind) {
    // Left half red, right half the transparent index (its palette colour is magenta).
    GifFrame frame;
    frame.rect = QRect(0, 0, 20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            frame.index.append(x < 10 ? 0 : 1);
    // Index 1 is transparent in this file only; the same frame is written again without
    // transparency.
    frame.transparent = 1;
    const QString transparent = saveGif("hole.gif", {20, 20}, {Red, Magenta}, {frame});
    frame.transparent = -1;
    // An opaque GIF whose right half happens to have the back colour.
    const QString opaque = saveGif("solid.gif", {20, 20}, {Red, White}, {frame});

    QWidget page;
    page.resize(60, 60);
    page.setAutoFillBackground(true);
    QPalette colors = page.palette();
    colors.setColor(QPalette::Window, QColor(Green));
    page.setPalette(colors);
    auto pic = makePic({20, 20}, &page);
    // At (10, 10) on the page, page pixel (15, 20) falls in the red left half, (25, 20) in the
    // right half, and (5, 5) on the page outside.
    pic->move(10, 10);
    page.show();

    struct Case {
        QString file;
        int backStyle;
        QRgb right;
    };
    // BackStyle 0 lets the transparent index show the green page, and BackStyle 1 fills it with
    // the white back colour. An opaque GIF's white pixels stay white even with BackStyle 0.
    const Case cases[] = {{transparent, 0, Green}, {transparent, 1, White}, {opaque, 0, White}};
    for (const Case &c : cases) {
        pic->setPictureFile(c.file);
        pic->setBackStyle(c.backStyle);
        const QImage screen = page.grab().toImage();
        EXPECT_EQ(QColor(screen.pixel(15, 20)), QColor(Red)) << c.backStyle;
        EXPECT_EQ(QColor(screen.pixel(25, 20)), QColor(c.right)) << c.backStyle;
        EXPECT_EQ(QColor(screen.pixel(5, 5)), QColor(Green));
    }
}

TEST_F(LmPicTest, MaskColourPixelsOfAStillAreSeeThroughOnlyWithBackStyle0) {
    // Left half red, right half blue; the bottom row is see-through in the file itself and
    // so shows the back colour, which is the mask colour read from a bag by default.
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(QColor(Red));
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            picture.setPixel(x, y, Blue);
    for (int x = 0; x < 20; ++x)
        picture.setPixel(x, 19, qRgba(0, 0, 0, 0));
    const QString file = saveImage("mask.png", picture);

    QWidget page;
    page.resize(40, 40);
    page.setAutoFillBackground(true);
    QPalette colors = page.palette();
    colors.setColor(QPalette::Window, QColor(Green));
    page.setPalette(colors);
    auto pic = makePic({20, 20}, &page);
    pic->setPictureFile(file);
    page.show();

    struct Case {
        int backStyle;
        QColor mask;
        QRgb right, bottom;
    };
    // With BackStyle 0, pixels of the mask colour show the page. A blue mask opens the right half.
    // A white mask opens the bottom row, which the file's own transparency had drawn in the white
    // back colour. With BackStyle 1 nothing shows through.
    const Case cases[] = {{0, QColor(Blue), Green, White},
                          {0, QColor(White), Blue, Green},
                          {1, QColor(Blue), Blue, White}};
    for (const Case &c : cases) {
        pic->setBackStyle(c.backStyle);
        pic->setMaskColor(c.mask);
        const QImage screen = page.grab().toImage();
        EXPECT_EQ(QColor(screen.pixel(5, 5)), QColor(Red));
        EXPECT_EQ(QColor(screen.pixel(15, 5)), QColor(c.right)) << c.backStyle;
        EXPECT_EQ(QColor(screen.pixel(5, 19)), QColor(c.bottom)) << c.backStyle;
    }
}

TEST_F(LmPicTest, FramesStepByTheirOwnDelaysOnTheClock) {
    auto pic = makePic({4, 4});
    pic->setPictureFile(threeFrameGif());
    EXPECT_EQ(pic->Frame(), 0);
    EXPECT_EQ(shown(*pic), Red);

    // Frame 0 is on the canvas after loading and is drawn once more when its time is up.
    struct Step {
        double advance;
        int frame;
        QRgb color;
    };
    // The timeline in seconds runs as follows. Frame 0, drawn at load, is drawn again at 0.25, and
    // Frame turns to 1. Green frame 1 is drawn at 0.5 and stays until 1.0, when blue frame 2 is
    // drawn. Frame 2 lasts its 0.75 seconds, until 1.75, when red frame 0 comes again. Frame names
    // the frame due next, while the surface shows the one drawn last.
    const Step steps[] = {{0, 0, Red},      {0.125, 0, Red}, {0.125, 1, Red},  {0.25, 2, Green},
                          {0.25, 2, Green}, {0.25, 0, Blue}, {0.625, 0, Blue}, {0.125, 1, Red}};
    int number = 0;
    for (const Step &step : steps) {
        clock.advance(step.advance);
        EXPECT_EQ(pic->Play(), 0);
        EXPECT_EQ(pic->Frame(), step.frame) << "step " << number;
        EXPECT_EQ(QColor(shown(*pic)), QColor(step.color)) << "step " << number;
        ++number;
    }

    pic->Reset();
    EXPECT_EQ(pic->Frame(), 0);
}

TEST_F(LmPicTest, AnimationKeepsItsOwnPaceWhenTheHostTicksOffBeat) {
    // Frames of 0.15 s and a host ticking every 0.125 s for 10 s: about 66 frames, each
    // the one after the last (a frame timed from the tick that drew the last would give 40).
    const QRect screen(0, 0, 4, 4);
    QList<GifFrame> frames;
    for (quint8 index : {0, 1, 2, 0, 1})
        frames.append(GifWriter::filled(screen, index, 15));
    auto pic = makePic({4, 4});
    pic->setPictureFile(saveGif("pace.gif", screen.size(), {Red, Green, Blue}, frames));

    int drawn = 0, skipped = 0, last = pic->Frame();
    for (int tick = 0; tick < 80; ++tick) {
        clock.advance(0.125);
        ASSERT_EQ(pic->Play(), 0);
        // A change of Frame means one frame was drawn, and skipped counts changes that did not
        // land on the frame after the last.
        if (pic->Frame() != last) {
            ++drawn;
            skipped += pic->Frame() != (last + 1) % 5;
            last = pic->Frame();
        }
    }
    EXPECT_GE(drawn, 64);
    EXPECT_LE(drawn, 67);
    EXPECT_EQ(skipped, 0);

    // After a long pause it goes on from the next frame and times anew.
    clock.advance(30);
    pic->Play();
    // The 30 seconds draw only one frame, and the next 0.125, less than a frame's 0.15, draw
    // nothing.
    EXPECT_EQ(pic->Frame(), (last + 1) % 5);
    clock.advance(0.125);
    pic->Play();
    EXPECT_EQ(pic->Frame(), (last + 1) % 5);
}

TEST_F(LmPicTest, SpeedScalesTheDelaysWithinItsRange) {
    auto pic = makePic({4, 4});
    pic->setPictureFile(threeFrameGif());

    // 4 and 501 lie just outside 5 to 500. Both are refused, and Speed keeps its default 100.
    for (int bad : {4, 501})
        EXPECT_EQ(errorOf([&] { pic->setSpeed(bad); }), 380) << bad;
    EXPECT_EQ(pic->Speed(), 100);
    for (int good : {5, 500}) {
        pic->setSpeed(good);
        EXPECT_EQ(pic->Speed(), good);
    }

    // 200 and above: no waiting at all.
    pic->setSpeed(200);
    // At 200, each Play draws the frame due without any clock advance: frame 0 and then green
    // frame 1, leaving Frame at 2.
    pic->Play();
    EXPECT_EQ(pic->Frame(), 1);
    pic->Play();
    EXPECT_EQ(pic->Frame(), 2);
    EXPECT_EQ(shown(*pic), Green);

    // 50: frame 1 (0.5 s) now stays 0.75 s.
    pic->setSpeed(50);
    // Frame 1 was drawn with the clock unchanged. At speed 50 its 0.5 seconds last 0.75, so it is
    // still shown after 0.5 and replaced by blue frame 2 at 0.75.
    clock.advance(0.5);
    pic->Play();
    EXPECT_EQ(pic->Frame(), 2);
    clock.advance(0.25);
    pic->Play();
    EXPECT_EQ(pic->Frame(), 0);
    EXPECT_EQ(shown(*pic), Blue);
}

TEST_F(LmPicTest, OutOfRangeValuesRaise380AndChangeNothing) {
    auto pic = makePic({4, 4});
    pic->setPictureFile(threeFrameGif());
    ASSERT_EQ(pic->Frames(), 3);

    EXPECT_EQ(errorOf([&] { pic->setFrame(3); }), 380);
    EXPECT_EQ(errorOf([&] { pic->setFrame(-1); }), 380);
    // For 3 frames only 0 to 2 are accepted, and setting frame 2 draws it at once.
    EXPECT_EQ(pic->Frame(), 0);
    pic->setFrame(2);
    EXPECT_EQ(shown(*pic), Blue);

    EXPECT_EQ(errorOf([&] { pic->setFrames(1); }), 380);
    EXPECT_EQ(errorOf([&] { pic->setCopyStyle(3); }), 380);
    EXPECT_EQ(errorOf([&] { pic->setCopyStyle(-1); }), 380);
    EXPECT_EQ(pic->CopyStyle(), 0);
    for (int style : {0, 1, 2}) {
        pic->setCopyStyle(style);
        EXPECT_EQ(pic->CopyStyle(), style);
    }
    EXPECT_EQ(errorOf([&] { pic->setBackStyle(2); }), 380);
    EXPECT_EQ(errorOf([&] { pic->ZOrder(2); }), 380);

    // A still picture has no frames to choose from; its mask colour may be set.
    QImage still(4, 4, QImage::Format_RGB32);
    still.fill(Red);
    pic->setPictureFile(saveImage("still.png", still));
    // A still reports 0 frames, so no frame number is valid.
    EXPECT_EQ(pic->Frames(), 0);
    EXPECT_EQ(errorOf([&] { pic->setFrame(0); }), 380);
    EXPECT_EQ(errorOf([&] { pic->setMaskColor(QColor(Red)); }), 0);
}

TEST_F(LmPicTest, DisposalRestoresTheBackgroundAndLaterFramesDrawTransparently) {
    // Frame 0 red everywhere; frame 1 a green corner that is cleared afterwards; frame 2
    // see-through (index 3) except for a blue bottom row.
    GifFrame corner = GifWriter::filled(QRect(0, 0, 4, 4), 1);
    // Disposal 2 has the corner cleared before the next frame is drawn, as the third Play checks.
    corner.disposal = 2;
    GifFrame overlay = GifWriter::filled(QRect(0, 0, 8, 8), 3);
    for (int x = 0; x < 8; ++x)
        overlay.index[7 * 8 + x] = 2;
    overlay.transparent = 3;
    overlay.disposal = 1;
    const QString file = saveGif("layers.gif", {8, 8}, {Red, Green, Blue, Magenta},
                                 {GifWriter::filled(QRect(0, 0, 8, 8), 0), corner, overlay});

    auto pic = makePic({8, 8});
    pic->setSpeed(200);
    pic->setPictureFile(file);
    pic->Play(); // frame 0 again
    pic->Play(); // frame 1
    EXPECT_EQ(shown(*pic, 0, 0), Green);
    EXPECT_EQ(shown(*pic, 5, 5), Red);
    pic->Play(); // frame 1 is cleared, frame 2 drawn over what is left
    // The cleared corner shows the white back colour rather than frame 0's red. The overlay's
    // transparent pixels leave (5, 5) red.
    EXPECT_EQ(shown(*pic, 0, 0), White);
    EXPECT_EQ(shown(*pic, 5, 5), Red);
    EXPECT_EQ(shown(*pic, 5, 7), Blue);
}

TEST_F(LmPicTest, AOneFrameGifIsPaintedOnlyOnTheFirstStep) {
    const QString file =
        saveGif("one.gif", {4, 4}, {Red, Green}, {GifWriter::filled(QRect(0, 0, 4, 4), 1)});
    auto pic = makePic({4, 4});
    pic->setPictureFile(file);
    // cacheKey changes when the image is changed, so an equal key means nothing was drawn.
    const qint64 loaded = pic->Image().cacheKey();
    EXPECT_EQ(pic->Play(), 0);
    const qint64 firstStep = pic->Image().cacheKey();
    EXPECT_NE(firstStep, loaded);
    for (int i = 0; i < 3; ++i) {
        clock.advance(1);
        EXPECT_EQ(pic->Play(), 0);
    }
    // Later Plays, even a second apart, leave the surface untouched.
    EXPECT_EQ(pic->Image().cacheKey(), firstStep);
    EXPECT_EQ(shown(*pic), Green);
}

TEST_F(LmPicTest, PaintPictureDrawsOnTheSurfaceWithItsRasterOperation) {
    // A 4x2 picture, left half red and right half blue, painted at pixel (2, 2).
    QPixmap picture(4, 2);
    picture.fill(QColor(Red));
    QPainter(&picture).fillRect(2, 0, 2, 2, QColor(Blue));
    struct Case {
        double width1;
        int opcode;
        QRgb atLeft, atRight; // pixels (2, 2) and (5, 2)
    };
    // Each case gives, on a white surface, the colours expected at the picture's left and right
    // halves. Two operations turn red and blue into cyan and yellow, and the others leave them
    // unchanged.
    const Case cases[] = {{qQNaN(), 0xCC0020, Red, Blue},
                          {-60, 0xCC0020, Blue, Red}, // mirrored
                          {qQNaN(), 0x330008, qRgb(0, 255, 255), Yellow},
                          {qQNaN(), 0x8800C6, Red, Blue}, // AND with white
                          {qQNaN(), 0x660046, qRgb(0, 255, 255), Yellow}};
    for (const Case &c : cases) {
        auto pic = makePic({10, 10});
        // A negative width mirrors the picture. Here x1 = 30 - (-60) = 90, and the box runs back
        // from there, so the same pixels show blue, then red.
        const double x1 = c.width1 < 0 ? 30 - c.width1 : 30; // a mirrored box ends at x1
        // With NaN sizes and a source corner of (0, 0), the whole 4 by 2 picture is drawn. The
        // test expects 30 to land on pixel 2, so the picture covers pixels 2 to 5 and pixel 6
        // stays white.
        pic->PaintPicture(picture, x1, 30, c.width1, qQNaN(), 0, 0, qQNaN(), qQNaN(), c.opcode);
        EXPECT_EQ(QColor(shown(*pic, 2, 2)), QColor(c.atLeft)) << c.opcode;
        EXPECT_EQ(QColor(shown(*pic, 5, 3)), QColor(c.atRight)) << c.opcode;
        EXPECT_EQ(QColor(shown(*pic, 6, 2)), QColor(White));
        EXPECT_EQ(QColor(pic->grab().toImage().pixel(2, 2)), QColor(c.atLeft));
    }
    auto pic = makePic({10, 10});
    EXPECT_EQ(errorOf([&] {
                  // An operation code outside those accepted raises 380.
                  pic->PaintPicture(picture, 0, 0, qQNaN(), qQNaN(), 0, 0, qQNaN(), qQNaN(),
                                    0x123456);
              }),
              380);
}

TEST_F(LmPicTest, PropertyBagKeepsTheStoredValuesInOrder) {
    const QString gif = threeFrameGif();
    auto pic = makePic({4, 4});
    pic->setAutoSize(true);
    pic->setBackColor(QColor(10, 20, 30));
    pic->setBackStyle(0);
    pic->setBorderStyle(1);
    pic->setPictureFile(gif);
    pic->setFlipTopBottom(true);
    pic->setSpeed(250);
    pic->setCopyStyle(1); // not stored

    MemoryBag bag;
    pic->WriteProperties(bag);
    // CopyStyle is not in the list, although it was set.
    EXPECT_EQ(bag.order, QStringList({"AutoSize", "BackColor", "MaskColor", "ForeColor", "Enabled",
                                      "Font", "BackStyle", "BorderStyle", "PictureFile",
                                      "FlipLeftRight", "FlipTopBottom", "Speed", "MouseIcon"}));
    // Blue is stored in the high byte, so (10, 20, 30) becomes 0x1E140A.
    EXPECT_EQ(bag.values["BackColor"].toUInt(), 0x1E140Au);
    // true is stored as -1.
    EXPECT_EQ(bag.values["FlipTopBottom"].toInt(), -1);

    auto copy = makePic({1, 1});
    copy->ReadProperties(bag);
    EXPECT_TRUE(copy->AutoSize());
    EXPECT_EQ(copy->BackColor(), QColor(10, 20, 30));
    EXPECT_EQ(copy->BackStyle(), 0);
    EXPECT_EQ(copy->BorderStyle(), 1);
    EXPECT_EQ(copy->PictureFile(), gif);
    EXPECT_EQ(copy->Frames(), 3);
    EXPECT_TRUE(copy->FlipTopBottom());
    EXPECT_EQ(copy->Speed(), 250);
    EXPECT_EQ(copy->CopyStyle(), 0);
    // AutoSize takes the 4 by 4 GIF, and border style 1 adds 2 in each direction.
    EXPECT_EQ(copy->size(), QSize(6, 6)); // the GIF and the border

    // Missing keys give the defaults; the mask colour follows the back colour just read.
    MemoryBag sparse;
    // With red in the low byte, 0x0000FF reads as pure red.
    sparse.values["BackColor"] = 0x0000FFu;
    auto fresh = makePic({1, 1});
    fresh->ReadProperties(sparse);
    EXPECT_EQ(fresh->BackColor(), QColor(Red));
    // The mask colour is missing from the bag, so it takes the back colour just read.
    EXPECT_EQ(fresh->MaskColor(), QColor(Red));
    EXPECT_EQ(fresh->BackStyle(), 1);
    EXPECT_EQ(fresh->Speed(), 100);
    EXPECT_TRUE(fresh->PictureFile().isEmpty());
}

} // namespace
