/*
 * Exercises a page's object model through its public members: the run clock driven by tm_Timer,
 * frame animation of titles, pausing, restoring places after a run, stacking of new objects, reuse
 * of element numbers and removal of message frames. Each test builds its own page with newPage()
 * from PageTest. Most tests call tm_Timer_Timer() directly to tick, so no real timer has to fire.
 * of_Go(-1, 0, 0) starts a run and of_Go(0, 0, 0) stops it, and several tests rely on that stop to
 * reset frames, places and sound.
 */
#include "PageTestSupport.h"

#include "controls/lmLabel.h"
#include "controls/lmPic.h"
#include "page/MessageFrame.h"
#include "page/Twips.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <QTimer>

namespace page_test {
namespace {

using ObjectModelTest = PageTest;

// One speed setting and the timer interval in milliseconds it should give, checked both on the
// running timer and through frm_Page::of_GetSpeed.
struct SpeedCase {
    int speed;
    int interval;
};

class RunClockTest : public PageTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(RunClockTest, TicksAtTheIntervalOfTheSpeed) {
    auto page = newPage();
    page->of_SetSpeed(GetParam().speed);
    EXPECT_FALSE(page->tm_Timer->isActive());
    page->of_Go(-1, 0, 0);
    EXPECT_TRUE(page->tm_Timer->isActive());
    EXPECT_EQ(page->tm_Timer->interval(), GetParam().interval);
    EXPECT_EQ(frm_Page::of_GetSpeed(GetParam().speed), GetParam().interval);
    // Stopping the run must switch the timer off again.
    page->of_Go(0, 0, 0);
    EXPECT_FALSE(page->tm_Timer->isActive());
}

// Speeds 100 and 250 both give 110 ms and speeds 5 and 1 both give 300 ms, so the table covers
// both ends as well as 50, which gives 120 ms.
INSTANTIATE_TEST_SUITE_P(ObjectModel, RunClockTest,
                         ::testing::Values(SpeedCase{50, 120}, SpeedCase{100, 110},
                                           SpeedCase{5, 300}, SpeedCase{1, 300},
                                           SpeedCase{250, 110}));

TEST_F(ObjectModelTest, ControlsAnimateAtTwiceTheRelativeSpeed) {
    auto page = newPage();
    auto *picture = qobject_cast<lmPic *>(page->icls_DragDrop.of_CreatePicture(
        writePicture(QStringLiteral("p.png"), Qt::green, QSize(10, 10)), 1000, 1000));
    ASSERT_TRUE(picture);
    // A new picture starts at speed 100; once the page speed is set to 80 it reads 160, twice the
    // page value.
    EXPECT_EQ(picture->Speed(), 100);
    page->of_SetSpeed(80);
    EXPECT_EQ(picture->Speed(), 160);
}

// A title with five frames shows each for ten ticks: frame 1 after ten, frame 0 again
// after fifty.
TEST_F(ObjectModelTest, FiveFrameTitleAdvancesEveryTenthTick) {
    auto page = newPage();
    auto *title = qobject_cast<lmLabel *>(page->icls_DragDrop.of_CreateTitle(
        QStringLiteral("one~ttwo~tthree~tfour~tfive"), 3000, 2000, false));
    ASSERT_TRUE(title);
    ASSERT_EQ(title->Frames(), 5);
    page->of_Go(-1, 0, 0);
    // Calls the tick handler count times in a row, as the timer would.
    auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i)
            page->tm_Timer_Timer();
    };
    // Nine ticks are not enough. The tenth moves to frame 1 and the twentieth to frame 2. After
    // fifty ticks each of the five frames has had ten, so the title is back at frame 0.
    ticks(9);
    EXPECT_EQ(title->Frame(), 0);
    ticks(1);
    EXPECT_EQ(title->Frame(), 1);
    ticks(10);
    EXPECT_EQ(title->Frame(), 2);
    ticks(30);
    EXPECT_EQ(title->Frame(), 0);
    ticks(10);
    EXPECT_EQ(title->Frame(), 1);
    // Stopping resets the title to its first frame even though it was on frame 1.
    page->of_Go(0, 0, 0);
    EXPECT_EQ(title->Frame(), 0);
}

TEST_F(ObjectModelTest, PausedPageDoesNotAdvance) {
    auto page = newPage();
    auto *title = qobject_cast<lmLabel *>(
        page->icls_DragDrop.of_CreateTitle(QStringLiteral("a~tb"), 3000, 2000, false));
    page->of_Go(-1, 0, 0);
    page->of_SetPause(true);
    // Twenty ticks while paused must neither change the frame nor count toward the next change,
    // since ten more unpaused ticks reach exactly frame 1.
    for (int i = 0; i < 20; ++i)
        page->tm_Timer_Timer();
    EXPECT_EQ(title->Frame(), 0);
    page->of_SetPause(false);
    for (int i = 0; i < 10; ++i)
        page->tm_Timer_Timer();
    EXPECT_EQ(title->Frame(), 1);
}

// Objects that animations moved or hid during a run are back at their places when it
// stops; an object moved by hand before the run goes back to where the user put it.
TEST_F(ObjectModelTest, StoppingReturnsMovedObjectsToTheirPlaces) {
    auto page = newPage();
    QWidget *title = page->icls_DragDrop.of_CreateTitle(QStringLiteral("Hi"), 3000, 2000, false);
    QWidget *frame = page->icls_DragDrop.of_CreateMessage(5000, 4000, true);
    twips::move(title, 600, 450); // by hand, before the run
    // The places to compare against are taken after the hand move, so stopping must restore that
    // place, not the place of creation.
    const QRectF titlePlace = twips::geometry(title);
    const QRectF framePlace = twips::geometry(frame);

    page->of_Go(-1, 0, 0);
    page->tm_Timer_Timer();
    // Between two ticks the test itself resizes and moves the title and moves and hides the frame,
    // as an animation would.
    twips::setGeometry(title, 4500, 3000, 1500, 300);
    twips::move(frame, 0, 0);
    frame->hide();
    page->tm_Timer_Timer();
    page->of_Go(0, 0, 0);

    EXPECT_EQ(twips::geometry(title), titlePlace);
    EXPECT_EQ(twips::geometry(frame), framePlace);
    EXPECT_FALSE(frame->isHidden());
    // Stopping the run also asks the controller to stop sound exactly once.
    EXPECT_EQ(controller.soundStops, 1);
}

TEST_F(ObjectModelTest, NewObjectIsCentredOnThePointInFrontOfTheOthers) {
    auto page = newPage();
    QWidget *first = page->icls_DragDrop.of_CreateMessage(3000, 3000, true);
    QWidget *second = page->icls_DragDrop.of_CreateTitle(QStringLiteral("x"), 4500, 1500, false);
    const QRectF place = twips::geometry(second);
    // The centre is checked to within 15 twips rather than exactly.
    EXPECT_NEAR(place.center().x(), 4500, 15);
    EXPECT_NEAR(place.center().y(), 1500, 15);
    // The object created last comes first in front-to-back order.
    EXPECT_EQ(objectsFrontToBack(*page), QList<QWidget *>({second, first}));
}

// Elements and object slots: a new object takes the lowest free number.
TEST_F(ObjectModelTest, RemovedElementNumberIsReused) {
    auto page = newPage();
    QList<QWidget *> titles;
    for (int i = 0; i < 3; ++i)
        titles.append(page->icls_DragDrop.of_CreateTitle(QString::number(i), 3000, 2000, false));
    // The three titles get Index 1, 2 and 3 and the same slot numbers.
    EXPECT_EQ(titles[2]->property("Index").toInt(), 3);
    EXPECT_EQ(page->icls_Objects.slotOf(titles[2]), 3);

    // Removing the second title frees number 2, and the next title takes it. The one after that
    // gets 4, because 1 to 3 are then all taken.
    page->icls_Objects.of_UnRegisterObject(titles[1]);
    EXPECT_EQ(page->icls_Objects.count(), 2);
    QWidget *again = page->icls_DragDrop.of_CreateTitle(QStringLiteral("new"), 3000, 2000, false);
    EXPECT_EQ(again->property("Index").toInt(), 2);
    EXPECT_EQ(page->icls_Objects.slotOf(again), 2);
    QWidget *fourth = page->icls_DragDrop.of_CreateTitle(QStringLiteral("4"), 3000, 2000, false);
    EXPECT_EQ(fourth->property("Index").toInt(), 4);
}

TEST_F(ObjectModelTest, RemovingAMessageAlsoRemovesItsText) {
    auto page = newPage();
    auto *frame =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(3000, 3000, true));
    // A QPointer becomes null when its object is destroyed, which lets the test see that both the
    // frame and its text edit are gone.
    QPointer<QTextEdit> text = frame->text();
    QPointer<QWidget> frameAlive = frame;
    page->icls_Objects.of_UnRegisterObject(frame);
    EXPECT_TRUE(objectsFrontToBack(*page).isEmpty());
    // Removal defers deletion, so pending deferred deletes are delivered here before checking.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frameAlive);
    EXPECT_FALSE(text);
}

TEST_F(ObjectModelTest, MessageTextStaysNinetyTwipsInsideItsFrame) {
    auto page = newPage();
    auto *frame =
        qobject_cast<MessageFrame *>(page->icls_DragDrop.of_CreateMessage(3000, 3000, true));
    // The page is shown and events are processed so that layout runs before the text edit's place
    // is read.
    page->show();
    twips::setGeometry(frame, 0, 0, 4500, 3000);
    QCoreApplication::processEvents();
    const QRectF inner = twips::geometry(frame->text());
    // A 4500 by 3000 frame gives a text area at 90,90 of 4320 by 2820 twips.
    EXPECT_EQ(inner, QRectF(90, 90, 4500 - 180, 3000 - 180));
}

} // namespace
} // namespace page_test
