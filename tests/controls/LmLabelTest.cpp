/*
 * Exercises lmLabel by rendering it to images and checking pixels. makeLabel gives each label the
 * fixture's ManualClock and a 16-pixel unantialiased font in red on grey, so every text pixel is
 * exactly red. The helpers turn a grab into point sets, ink boxes or rightmost ink columns, and
 * errorOf turns a refused value into its error number. The fade tests hook the clock's onWait to
 * sample the label while a fade runs, and the last test round-trips properties through a
 * MemoryBag.
 */
#include "ManualClock.h"
#include "MemoryBag.h"

#include "controls/cls_Fade.h"
#include "controls/ControlError.h"
#include "controls/lmLabel.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// Grey has equal red and green, which the stretch test uses to tell blended text edges from the
// background.
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);

// Any other exception type passes through to the test.
int errorOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const controls::InvalidPropertyValue &error) {
        return error.number;
    }
    return 0;
}

// Points are compared as x * 10000 + y.
QSet<int> pixelsOf(const QImage &image, const QColor &color, QPoint shift = {}) {
    QSet<int> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color)
                points.insert((x + shift.x()) * 10000 + y + shift.y());
    return points;
}

QRect inkBox(const QImage &image, const QColor &ink) {
    // Uniting a null QRect with a pixel gives that pixel, so the box stays null when no pixel has
    // the ink colour.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == ink) box |= QRect(x, y, 1, 1);
    return box;
}

// The rightmost ink column within the rows top..bottom, -1 when there is none.
int rightmostInk(const QImage &image, const QColor &ink, int top, int bottom) {
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = top; y <= bottom; ++y)
            if (image.pixelColor(x, y) == ink) return x;
    return -1;
}

class LmLabelTest : public ::testing::Test {
protected:
    std::unique_ptr<lmLabel> makeLabel(QSize size, const QString &caption) {
        // The clock is set before anything that could fade, and showing the label lets grab render
        // it at its size.
        auto label = std::make_unique<lmLabel>();
        label->setClock(&clock);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(16);
        font.setStyleStrategy(QFont::NoAntialias);
        label->setFont(font);
        label->setBackColor(Grey);
        label->setForeColor(Red);
        label->resize(size);
        label->setCaption(caption);
        label->show();
        return label;
    }
    static QImage screen(lmLabel &label) { return label.grab().toImage(); }

    ManualClock clock;
};

// "~t" separates frames and "~n" becomes a carriage return inside a frame, giving "Hi" and
// "One\rTwo".
TEST_F(LmLabelTest, CaptionSplitsIntoFramesWithLineBreaks) {
    auto label = makeLabel({120, 60}, QStringLiteral("Hi~tOne~nTwo"));
    EXPECT_EQ(label->FrameCount(), 2);
    EXPECT_EQ(label->Frames(), 2);
    EXPECT_EQ(label->FrameCaption(0), QStringLiteral("Hi"));
    EXPECT_EQ(label->FrameCaption(1), QStringLiteral("One\rTwo"));

    const int oneLine = inkBox(screen(*label), Red).height();
    label->setFrame(1);
    const QRect twoLines = inkBox(screen(*label), Red);
    // Two lines must be taller than one by more than half a line of the font.
    EXPECT_GT(twoLines.height(), oneLine + QFontMetrics(label->font()).height() / 2);

    // Frame -1 draws no caption, and the refused calls that follow leave Frame at -1.
    label->setFrame(-1);
    EXPECT_TRUE(inkBox(screen(*label), Red).isNull());
    EXPECT_EQ(errorOf([&] { label->setFrame(2); }), 380);
    EXPECT_EQ(errorOf([&] { label->setFrame(-2); }), 380);
    EXPECT_EQ(errorOf([&] { label->setFrames(1); }), 380);
    EXPECT_EQ(errorOf([&] { (void)label->FrameCaption(2); }), 380);
    EXPECT_EQ(label->Frame(), -1);

    // With no caption there are no frames: Frame reads 0, and even frame 0 is refused.
    label->setCaption(QString());
    EXPECT_EQ(label->FrameCount(), 0);
    EXPECT_EQ(label->Frame(), 0);
    EXPECT_EQ(errorOf([&] { label->setFrame(0); }), 380);
}

TEST_F(LmLabelTest, ThreeDPassesAreOnePixelApart) {
    auto label = makeLabel({120, 30}, QStringLiteral("HIT"));
    const QImage flat = screen(*label);
    const QSet<int> ink = pixelsOf(flat, Red);
    ASSERT_GT(ink.size(), 20);
    const QSet<int> shifted = pixelsOf(flat, Red, {1, 1});

    label->setFont3D(1); // white highlight above-left of the text moved one pixel
    const QImage highlight = screen(*label);
    // With Font3D 1 the red text moves to the shifted place, and white shows only where the
    // original ink is not covered by it.
    EXPECT_EQ(pixelsOf(highlight, Red), shifted);
    EXPECT_EQ(pixelsOf(highlight, Qt::white), QSet<int>(ink).subtract(shifted));

    label->setFont3D(2); // black shadow one pixel below-right
    const QImage shadow = screen(*label);
    // With Font3D 2 the text stays put, and black shows only where the shifted copy is not
    // covered.
    EXPECT_EQ(pixelsOf(shadow, Red), ink);
    EXPECT_EQ(pixelsOf(shadow, Qt::black), QSet<int>(shifted).subtract(ink));

    EXPECT_EQ(errorOf([&] { label->setFont3D(3); }), 380);
    EXPECT_EQ(label->Font3D(), 2);
}

TEST_F(LmLabelTest, RightAlignedLinesKeepOneSpaceFromTheEdge) {
    auto label = makeLabel({200, 60}, QStringLiteral("AB~nCD"));
    label->setAlignment(1);
    const QFontMetrics metrics(label->font());
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    // Each line takes lineSpacing rows, so the first line is in rows 0 to line - 1 and the second
    // in the band below.
    const int line = metrics.lineSpacing();
    const QImage image = screen(*label);
    const int lines[] = {rightmostInk(image, Red, 0, line - 1),
                         rightmostInk(image, Red, line, 2 * line - 1)};
    for (int right : lines) {
        // The label's last column is 199, so the gap must be at least a space's advance and at
        // most 3 pixels more.
        const int gap = 199 - right;
        EXPECT_GE(gap, space);
        EXPECT_LE(gap, space + 3);
    }

    label->setRightBorder(5);
    const QImage narrowed = screen(*label);
    EXPECT_EQ(rightmostInk(narrowed, Red, 0, line - 1), lines[0] - 5);
    EXPECT_EQ(rightmostInk(narrowed, Red, line, 2 * line - 1), lines[1] - 5);
}

TEST_F(LmLabelTest, CentredTextSitsInTheMiddle) {
    auto label = makeLabel({200, 30}, QStringLiteral("MMM"));
    label->setAlignment(2);
    const QRect ink = inkBox(screen(*label), Red);
    // The margins to the left and right of the ink may differ by 2 pixels at most.
    EXPECT_LE(std::abs(ink.left() - (199 - ink.right())), 2);
    EXPECT_EQ(errorOf([&] { label->setAlignment(3); }), 380);
    EXPECT_EQ(label->Alignment(), 2);
}

TEST_F(LmLabelTest, WriteAreaWrapsTheCaptionAndStretchFillsTheControlWithIt) {
    auto label = makeLabel({200, 60}, QStringLiteral("MM MM"));
    const QRect oneLine = inkBox(screen(*label), Red);
    label->setLockSize(true);
    // At 15 twips a pixel, 600 twips make a write area 40 pixels wide. With LockSize on, the area
    // no longer follows the control and the caption wraps inside it.
    label->setWriteWidth(40 * 15.0); // twips at 96 dots per inch
    label->setWriteHeight(60 * 15.0);
    const QRect wrapped = inkBox(screen(*label), Red);
    EXPECT_LT(wrapped.right(), 40);
    EXPECT_GT(wrapped.height(), oneLine.height() + 8);

    label->setStretch(true);
    // Scaling blends the edges of the strokes with the background.
    const QImage scaled = screen(*label);
    QRect stretched;
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            if (scaled.pixelColor(x, y).red() - scaled.pixelColor(x, y).green() > 60)
                stretched |= QRect(x, y, 1, 1);
    // The 40-pixel area is stretched over the 200-pixel control, five times wider, so the ink
    // reaches past 120.
    EXPECT_GT(stretched.right(), 120); // five times as wide
    // The write area is 60 pixels high, like the control, so the height does not change.
    EXPECT_EQ(stretched.height(), wrapped.height());

    // Without LockSize a resize makes the write area the control's size again.
    label->setLockSize(false);
    label->resize(300, 60);
    // 300 pixels times 15 twips.
    EXPECT_DOUBLE_EQ(label->WriteWidth(), 300 * 15.0);
}

TEST_F(LmLabelTest, FlipsMirrorTheCaption) {
    auto label = makeLabel({100, 40}, QStringLiteral("L"));
    const QRect plain = inkBox(screen(*label), Red);
    label->setFlipLeftRight(true);
    const QRect mirrored = inkBox(screen(*label), Red);
    // In a label 100 pixels wide, column x mirrors to 99 - x, so the mirrored left edge is the
    // mirror of the plain right edge.
    EXPECT_EQ(mirrored.left(), 99 - plain.right());
    EXPECT_EQ(mirrored.top(), plain.top());
    label->setFlipLeftRight(false);
    label->setFlipTopBottom(true);
    const QRect upsideDown = inkBox(screen(*label), Red);
    EXPECT_EQ(upsideDown.top(), 39 - plain.bottom());
    EXPECT_EQ(upsideDown.left(), plain.left());
}

TEST_F(LmLabelTest, FadeOrdersFollowTheirPatterns) {
    using Order = QList<QPoint>;
    struct Case {
        int pattern;
        Order order;
    };
    const Case cases[] = {
        {cls_Fade::Rows, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {2, 1}, {1, 1}, {0, 1}}},
        {cls_Fade::Columns, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 0}}},
        {cls_Fade::Checkerboard, {{0, 0}, {2, 0}, {1, 1}, {3, 1}, {1, 0}, {3, 0}, {0, 1}, {2, 1}}}};
    // Points are (column, row). Rows runs the second row backwards, and Columns goes down the
    // first column and up the second. Checkerboard takes the cells with an even column + row
    // first, then the odd ones, each row by row.
    for (const Case &c : cases)
        EXPECT_EQ(cls_Fade::cellOrder(c.pattern, 2, 4), c.order) << c.pattern;

    // Random: every cell once.
    Order random = cls_Fade::cellOrder(cls_Fade::Random, 3, 5);
    Order rowByRow;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            rowByRow.append({column, row});
    // The key y * 100 + x is unique for under 100 columns, so matching the row-major list shows
    // each of the 15 cells comes once.
    std::sort(random.begin(), random.end(),
              [](QPoint a, QPoint b) { return a.y() * 100 + a.x() < b.y() * 100 + b.x(); });
    EXPECT_EQ(random, rowByRow);
}

TEST_F(LmLabelTest, FadePaintsCellByCellOnTheClock) {
    auto label = makeLabel({40, 20}, QStringLiteral("x"));
    label->setFadeColor(QColor(0, 0, 255));
    // A 40 by 20 label in cells of 10 by 10 gives 8 cells of 100 pixels.
    label->setFadeStyle(2); // 2 rows of 10 pixels, 4 columns
    label->setFadeSpeed(4);
    // These calls throw nothing; the values are ignored and the getters keep 4, 0 and 2.
    label->setFadeSpeed(11);   // refused
    label->setFadePattern(-3); // refused
    label->setFadeStyle(101);  // refused
    EXPECT_EQ(label->FadeSpeed(), 4);
    EXPECT_EQ(label->FadePattern(), 0);
    EXPECT_EQ(label->FadeStyle(), 2);

    QList<int> painted;
    clock.onWait = [&] { painted.append(pixelsOf(screen(*label), QColor(0, 0, 255)).size()); };
    label->Fade();
    // 8 cells need 7 waits between them, each of 125 at fade speed 4, and after the last cell all
    // 800 pixels are blue.
    EXPECT_EQ(clock.waits, QList<int>(7, 125));
    EXPECT_EQ(painted, QList<int>({100, 200, 300, 400, 500, 600, 700}));
    // The second row runs back from the right.
    EXPECT_EQ(pixelsOf(screen(*label), QColor(0, 0, 255)).size(), 800);
}

TEST_F(LmLabelTest, FadeStopsWhenTheLabelGoesAway) {
    auto label = makeLabel({40, 20}, QString());
    label->setFadeStyle(1);
    // Destroys the label during the first wait. Fade is expected to return without waiting again.
    clock.onWait = [&] { label.reset(); };
    label->Fade();
    EXPECT_EQ(clock.waits.size(), 1);
}

TEST_F(LmLabelTest, PropertyBagRoundTrip) {
    auto label = makeLabel({120, 40}, QStringLiteral("One~tTwo"));
    label->setObjectName(QStringLiteral("lbl_ObjTitle"));
    label->setAlignment(2);
    label->setFont3D(1);
    label->setRightBorder(3);
    label->setFadeSpeed(7);
    label->setFadePattern(-2);
    label->setFrame(1);
    label->setLockSize(true);

    MemoryBag bag;
    label->WriteProperties(bag);
    EXPECT_EQ(bag.order.first(), QStringLiteral("BackColor"));
    EXPECT_EQ(bag.order.last(), QStringLiteral("FadeStyle"));
    // 12 = 16 * 72 / 96.
    EXPECT_EQ(bag.values["FontSize"].toInt(), 12); // 16 pixels at 96 dots per inch

    auto copy = std::make_unique<lmLabel>();
    copy->ReadProperties(bag);
    EXPECT_EQ(copy->Caption(), QStringLiteral("One~tTwo"));
    EXPECT_EQ(copy->Frame(), 1);
    EXPECT_EQ(copy->Alignment(), 2);
    EXPECT_EQ(copy->Font3D(), 1);
    EXPECT_EQ(copy->RightBorder(), 3);
    EXPECT_EQ(copy->FadeSpeed(), 7);
    EXPECT_EQ(copy->FadePattern(), -2);
    EXPECT_TRUE(copy->LockSize());
    EXPECT_EQ(copy->BackColor(), Grey);
    EXPECT_EQ(copy->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(copy->WriteWidth(), label->WriteWidth());

    // A bag with nothing in it: the defaults, the caption is the control's name.
    auto fresh = std::make_unique<lmLabel>();
    fresh->setObjectName(QStringLiteral("lbl_Note"));
    fresh->ReadProperties(MemoryBag());
    // With an empty bag, the caption falls back to the object name.
    EXPECT_EQ(fresh->Caption(), QStringLiteral("lbl_Note"));
    EXPECT_EQ(fresh->FadeSpeed(), 1);
    EXPECT_TRUE(fresh->CanPaint());
    EXPECT_EQ(fresh->font().pointSize(), 8);
    EXPECT_EQ(fresh->FadeColor(), fresh->BackColor());
}

} // namespace
