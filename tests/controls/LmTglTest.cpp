/*
 * Exercises the lmTgl toggle through Qt's test helpers: presses and Value writes, the raised,
 * sunken and disabled looks, the scaled drawing methods, drops in manual drop mode, and the
 * property-bag round trip. Each test starts from makeToggle, a shown 24×24 toggle holding a 6×6
 * red picture. EventLog turns the MouseDown, MouseUp and Click signals into strings, so a test can
 * check a whole sequence in one comparison. The pixel helpers find the picture in a grabbed image
 * by its exact red. MemoryBag takes what WriteProperties writes and hands it to ReadProperties on
 * a second toggle.
 */
#include "MemoryBag.h"

#include "controls/ControlError.h"
#include "controls/lmTgl.h"

#include <gtest/gtest.h>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QColor Red(255, 0, 0);

// The signals a toggle raised, in order.
class EventLog {
public:
    // Connect before the first click so the log holds every signal of the test.
    explicit EventLog(lmTgl &toggle) {
        QObject::connect(
            &toggle, &lmTgl::MouseDown, [this, &toggle](int button, int, float, float) {
                // Value() is read while MouseDown is being handled, so the entry shows whether the
                // press has already flipped the state.
                events.append(QStringLiteral("MouseDown%1:%2").arg(button).arg(toggle.Value()));
            });
        QObject::connect(&toggle, &lmTgl::MouseUp, [this](int button, int, float, float) {
            events.append(QStringLiteral("MouseUp%1").arg(button));
        });
        QObject::connect(&toggle, &lmTgl::Click,
                         [this] { events.append(QStringLiteral("Click")); });
    }
    QStringList events;
};

// The toggle is shown so that grab() paints it and QTest mouse events reach it. The 24×24 size
// makes (0,0) and (23,23) the corners of the frame, and the 6×6 picture gives the 36 red pixels
// used as the upper bound for the greyed check.
std::unique_ptr<lmTgl> makeToggle() {
    auto toggle = std::make_unique<lmTgl>();
    QPixmap picture(6, 6);
    picture.fill(Red);
    toggle->setPicture(picture);
    toggle->resize(24, 24);
    toggle->show();
    return toggle;
}

// Unites a 1×1 rectangle for each exactly red pixel into a bounding box. With no red pixels the
// box stays an empty QRect.
QRect redBox(const QImage &image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == Red) box |= QRect(x, y, 1, 1);
    return box;
}

// The comparison adds 1 for each pixel that is exactly red and 0 for any other.
int redCount(const QImage &image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == Red;
    return count;
}

// The state flips on the press, before MouseDown: the first left press already logs
// "MouseDown1:-1" and the third logs "MouseDown1:0". A right press logs MouseDown2 and MouseUp2
// but no Click and leaves the value as it was.
TEST(LmTglTest, EachLeftPressFlipsTheValue) {
    auto toggle = makeToggle();
    EventLog log(*toggle);
    QTest::mouseClick(toggle.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NE(toggle->Value(), 0);
    QTest::mouseClick(toggle.get(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_NE(toggle->Value(), 0);
    QTest::mouseClick(toggle.get(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(toggle->Value(), 0);
    EXPECT_EQ(log.events, QStringList({"MouseDown1:-1", "MouseUp1", "Click", "MouseDown2:-1",
                                       "MouseUp2", "MouseDown1:0", "MouseUp1", "Click"}));
}

// Writing 1 to an up toggle raises the same button-1 sequence as a left click, and Value then
// reads -1, not 1. Writing -1 to a toggle that is already down raises nothing, so any nonzero
// value counts as down.
TEST(LmTglTest, WritingAnotherStateActsAsAClick) {
    auto toggle = makeToggle();
    EventLog log(*toggle);
    toggle->setValue(1);
    EXPECT_NE(toggle->Value(), 0);
    toggle->setValue(-1); // down already: nothing happens
    toggle->setValue(0);
    EXPECT_EQ(toggle->Value(), 0);
    EXPECT_EQ(log.events, QStringList({"MouseDown1:-1", "MouseUp1", "Click", "MouseDown1:0",
                                       "MouseUp1", "Click"}));
}

TEST(LmTglTest, DownIsSunkenWithThePictureMovedAndDisabledIsGreyed) {
    auto toggle = makeToggle();
    const QPalette colors = toggle->palette();
    const QImage up = toggle->grab().toImage();
    toggle->setValue(1);
    const QImage down = toggle->grab().toImage();
    const QRgb light = colors.color(QPalette::Light).rgb();
    const QRgb shadow = colors.color(QPalette::Shadow).rgb();
    // Raised: light top-left, shadow bottom-right; sunken the other way round.
    EXPECT_EQ(up.pixel(0, 0), light);
    EXPECT_EQ(up.pixel(23, 23), shadow);
    EXPECT_EQ(down.pixel(0, 0), shadow);
    EXPECT_EQ(down.pixel(23, 23), light);
    EXPECT_EQ(redBox(up).size(), QSize(6, 6));
    // Sunken moves the picture one pixel right and one down. The 6×6 box at (x,y) becomes
    // (x+1,y+1).
    EXPECT_EQ(redBox(down), redBox(up).translated(1, 1));

    // Greyed drawing turns some of the 36 red pixels into other colours but leaves at least one
    // red, so the count falls strictly between 0 and 36.
    toggle->setEnabled(false);
    const int greyed = redCount(toggle->grab().toImage());
    EXPECT_GT(greyed, 0);
    EXPECT_LT(greyed, 36);
}

TEST(LmTglTest, DrawingMethodsUseTheScale) {
    auto toggle = makeToggle();
    // With the default scale, 15 twips make a pixel, so 150/15 = 10.
    toggle->PSet(150, 150, QColor(0, 0, 255)); // twips: pixel (10, 10)
    // Point packs the colour with blue in the high byte, so pure blue reads back as 0xFF0000.
    EXPECT_EQ(toggle->Point(150, 150), 0xFF0000);
    EXPECT_EQ(toggle->grab().toImage().pixelColor(10, 10), QColor(0, 0, 255));
    // −15 twips is one pixel left of the control, and Point returns −1 for points outside it.
    EXPECT_EQ(toggle->Point(-15, 0), -1);

    // A 12-unit scale over 24 pixels gives 2 pixels a unit, so the line from (1,1) to (3,3) covers
    // pixels (2,2) to (6,6), and (4,4) lies on it.
    toggle->Scale(0, 0, 12, 12); // two pixels a unit
    toggle->Line(1, 1, 3, 3, QColor(0, 255, 0), 2);
    EXPECT_EQ(toggle->grab().toImage().pixelColor(4, 4), QColor(0, 255, 0));
    // The line leaves the current position at its end point, 3 in user units.
    EXPECT_EQ(toggle->CurrentX(), 3);
    // One user unit (scale 0) converted to pixels (scale 3) is 1 × 2 = 2.
    EXPECT_DOUBLE_EQ(toggle->ScaleX(1, 0, 3), 2);

    // A draw width of 0 and scale mode 8 are rejected with InvalidPropertyValue rather than being
    // clamped.
    EXPECT_THROW(toggle->setDrawWidth(0), controls::InvalidPropertyValue);
    EXPECT_THROW(toggle->setScaleMode(8), controls::InvalidPropertyValue);
    toggle->Cls();
    EXPECT_EQ(toggle->grab().toImage().pixelColor(4, 4), toggle->BackColor());
}

TEST(LmTglTest, DropsReachTheHostOnlyInManualDropMode) {
    auto toggle = makeToggle();
    QMimeData data;
    data.setText(QStringLiteral("page 2"));
    QStringList seen;
    int answer = 1; // what the host answers for Effect
    QObject::connect(toggle.get(), &lmTgl::OLEDragOver,
                     [&](const QMimeData *over, int *effect, int, int, float x, float, int state) {
                         seen.append(QStringLiteral("over%1:%2:%3:%4")
                                         .arg(state)
                                         .arg(over ? over->text() : QString())
                                         .arg(*effect)
                                         .arg(x));
                         *effect = answer;
                     });
    QObject::connect(toggle.get(), &lmTgl::OLEDragDrop,
                     [&](const QMimeData *dropped, int *effect, int, int, float, float) {
                         seen.append(QStringLiteral("drop:") + dropped->text());
                         *effect = answer;
                     });
    // A DragEnter has to be a QDragEnterEvent, because Qt's widget dispatch treats an event of
    // that type as one.
    const auto drag = [&](QEvent::Type type) {
        std::unique_ptr<QDropEvent> event;
        if (type == QEvent::DragEnter)
            event = std::make_unique<QDragEnterEvent>(QPoint(2, 3), Qt::CopyAction | Qt::MoveAction,
                                                      &data, Qt::LeftButton, Qt::NoModifier);
        else
            event = std::make_unique<QDropEvent>(QPointF(2, 3), Qt::CopyAction | Qt::MoveAction,
                                                 &data, Qt::LeftButton, Qt::NoModifier, type);
        QCoreApplication::sendEvent(toggle.get(), event.get());
        // An event the control did not accept counts as a refusal, whatever drop action it still
        // holds.
        return event->isAccepted() ? event->dropAction() : Qt::IgnoreAction;
    };

    EXPECT_FALSE(toggle->acceptDrops());
    EXPECT_THROW(toggle->setOLEDropMode(2), controls::InvalidPropertyValue);
    toggle->setOLEDropMode(1);
    EXPECT_TRUE(toggle->acceptDrops());
    EXPECT_EQ(drag(QEvent::DragEnter), Qt::CopyAction);
    EXPECT_EQ(drag(QEvent::Drop), Qt::CopyAction);
    // The host's effect decides the action: 1 gives CopyAction, 2 gives MoveAction, and 0 leaves
    // the event refused.
    answer = 2;
    EXPECT_EQ(drag(QEvent::DragEnter), Qt::MoveAction);
    answer = 0; // the host refuses
    EXPECT_EQ(drag(QEvent::Drop), Qt::IgnoreAction);
    EXPECT_EQ(seen, QStringList(
                        {"over0:page 2:3:30", "drop:page 2", "over0:page 2:3:30", "drop:page 2"}));

    // The drop mode is stored in the bag, and reading it back turns acceptDrops on again.
    MemoryBag bag;
    toggle->WriteProperties(bag);
    lmTgl copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.OLEDropMode(), 1);
    EXPECT_TRUE(copy.acceptDrops());
}

TEST(LmTglTest, PropertyBagRoundTrip) {
    auto toggle = makeToggle();
    toggle->setBackColor(QColor(1, 2, 3));
    toggle->setDrawWidth(3);
    toggle->setScaleMode(3);
    toggle->setValue(1); // not stored
    MemoryBag bag;
    toggle->WriteProperties(bag);
    // In scale mode 3 the stored ScaleWidth equals the control's 24-pixel width.
    EXPECT_EQ(bag.values["ScaleWidth"].toDouble(), 24);
    // Value is never written, so a toggle read from the bag starts up, with 0.
    EXPECT_FALSE(bag.values.contains("Value"));

    lmTgl copy;
    copy.ReadProperties(bag);
    EXPECT_EQ(copy.BackColor(), QColor(1, 2, 3));
    EXPECT_EQ(copy.DrawWidth(), 3);
    EXPECT_EQ(copy.ScaleMode(), 3);
    EXPECT_EQ(copy.Value(), 0);
    EXPECT_EQ(copy.Picture().size(), QSize(6, 6));

    // An empty bag makes ReadProperties fall back to its defaults for every property.
    lmTgl fresh;
    fresh.ReadProperties(MemoryBag());
    EXPECT_EQ(fresh.DrawMode(), 13);
    EXPECT_EQ(fresh.ScaleMode(), 1);
    EXPECT_EQ(fresh.ScaleWidth(), 4800);
}

} // namespace
