/*
 * Exercises fly, roam and explore animations on a loaded page, driving time by hand rather than by
 * the wall clock. Each test loads a one-title page through the fixture, whose ManualClock is
 * handed to the page's object list, so the page only moves when ticks() fires the page timer and
 * then advances that clock by one tick interval. Tests start a run with of_Go(-1, 0, 0) and end it
 * with of_Go(0, 0, 0), which the checks show puts objects back at their loaded geometry. Behaviour
 * keys are checked after saving through cls_Profile, and the explore path is followed through the
 * external data store by its address.
 */
#include "PageTestSupport.h"

#include "animation/AnimationClock.h"
#include "animation/ExploreRecorder.h"
#include "animation/frm_ExploreParm.h"
#include "controls/lmPic.h"
#include "controls/lmTgl.h"
#include "document/cls_IOExtData.h"
#include "document/cls_IOItem.h"
#include "document/cls_IOPage.h"
#include "document/cls_Profile.h"
#include "page/Twips.h"

#include <cmath>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

namespace page_test {
namespace {

// Time moves only when a test writes now, so every animation step is reproducible tick by tick.
class ManualClock : public IAnimationClock {
public:
    qint64 milliseconds() const override { return now; }
    qint64 now = 0;
};

// Separator used to build and split the multi-field keys written into page files, such as Fly,
// Explore and the point lists.
const QString D = cls_IOItem::DELIMITOR;

// Fixture whose helpers build pages from profile text written into the work folder and step them
// with the manual clock.
class AnimationOnPage : public PageTest {
protected:
    // A title at (1500, 1500) twips, 1500 x 600, with the given behaviour keys.
    std::unique_ptr<frm_Page> loadTitle(const QString &action, const QString &keys) {
        // Page text with one title control; the Text key holds an address in the external data
        // store rather than the text itself.
        const QString file =
            writeTestPage(QStringLiteral("Count=1\n[Control_0]\nObjType=lbl_ObjTitle\nAction=") +
                          action + QStringLiteral("\nObject=1500`~1500`~1500`~600\nText=") +
                          textAddress() + QStringLiteral("\n") + keys);
        auto page = newPage();
        // The clock is set before loading, so any animation built during the load already reads
        // the manual clock.
        page->icls_Objects.setClock(clock);
        // A failed load is only reported, and the page is still returned.
        EXPECT_EQ(page->of_Load(file), 0);
        return page;
    }
    // Stores the title text in the work folder's external data and returns the address the page
    // key refers to.
    QString textAddress() {
        cls_IOExtData extData;
        extData.of_Register(work());
        return extData.of_SetData(QStringLiteral("Hello"));
    }
    // Same store as textAddress, used for explore point lists built with the D separator.
    QString pathAddress(const QString &points) {
        cls_IOExtData extData;
        extData.of_Register(work());
        return extData.of_SetData(points);
    }
    // The timer fires at the current time and only then does the clock move on, so the first tick
    // after of_Go sees the time the run started at.
    void ticks(frm_Page &page, int count) {
        for (int i = 0; i < count; ++i) {
            page.tm_Timer_Timer();
            clock.now += cls_Fly::DefaultTickInterval;
        }
    }
    // The frontmost object, or null when the page has none.
    static QWidget *object(frm_Page &page) { return objectsFrontToBack(page).value(0); }
    // Saves into a fresh page file: its path.
    QString save(frm_Page &page) {
        // of_Create gives a new page file each call, so successive saves never overwrite each
        // other; a failed save is only reported and the path is still returned.
        const QString file = cls_IOPage().of_Create(work(), QString());
        EXPECT_EQ(page.of_Save(0, 0, file), 0);
        return file;
    }

    ManualClock clock;
};

// Fly, roam and explore keys come back from a save, and again from a save of the reloaded
// page; keys the object does not own are still carried.
TEST_F(AnimationOnPage, BehaviourKeysSurviveRepeatedSaves) {
    // Ten fly fields with one empty; the test only checks that the string is written back
    // unchanged.
    const QString fly =
        QStringList{"2", "50", "180", "1.5", "20", "", "25", "-90", "0", "0"}.join(D);
    // Four numbers give two x,y points, matching the count of 2 in the Explore key; the trailing
    // empty entry leaves a closing separator.
    const QString points = QStringList{"0.100", "0.200", "0.300", "0.400", ""}.join(D);
    auto page = loadTitle(QStringLiteral("-1`~-1`~-1`~0"),
                          QStringLiteral("Fly=") + fly + QStringLiteral("\nExplore=2`~") +
                              pathAddress(points) + QStringLiteral("`~3`~4`~0`~1\nSparkle=7\n"));
    cls_ObjData *data = page->icls_Objects.find(object(*page));
    // With the first three Action fields set, the loaded object carries all three kinds of
    // behaviour data.
    ASSERT_TRUE(data && data->fly() && data->roam() && data->explore());
    EXPECT_EQ(data->explore()->count(), 2);

    // The second round reloads the file saved in the first, so keys must survive a load and save
    // of a page that was itself saved.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QString file = save(*page);
        cls_Profile profile;
        profile.of_Register(file);
        const QString section = QStringLiteral("Control_0");
        EXPECT_EQ(profile.of_Read(section, QStringLiteral("Action")), "-1`~-1`~-1`~0");
        EXPECT_EQ(profile.of_Read(section, QStringLiteral("Fly")), fly);
        EXPECT_EQ(profile.of_Read(section, QStringLiteral("Sparkle")), "7");
        // The path address may differ between saves, so field 1 is compared through the data it
        // points to and the other fields directly.
        const QStringList explore = profile.of_Read(section, QStringLiteral("Explore")).split(D);
        ASSERT_EQ(explore.size(), 6);
        EXPECT_EQ(explore[0], "2");
        EXPECT_EQ(explore.mid(2), QStringList({"3", "4", "0", "1"}));
        cls_IOExtData extData;
        extData.of_Register(work());
        EXPECT_EQ(extData.of_GetData(explore[1]), points);
        // The reloaded page gets no manual clock; it is only saved again.
        page = newPage();
        ASSERT_EQ(page->of_Load(file), 0);
    }
}

// A fly-in from the left: the object starts outside, comes home in ten ticks and stays;
// stopping the page puts it home.
TEST_F(AnimationOnPage, FlyInRunsOnThePageClockAndStopReturnsHome) {
    auto page = loadTitle(QStringLiteral("-1`~0`~0`~0"),
                          QStringLiteral("Fly=1`~100`~180`~0`~0`~`~0`~0`~0`~0\n"));
    QWidget *title = object(*page);
    // Home geometry in twips; one pixel in twips is the tolerance below.
    const QRectF home = twips::geometry(title);
    const double perPixel = twips::perPixel(title);
    const QSizeF inner(twips::toTwips(page->width(), page.get()),
                       twips::toTwips(page->height(), page.get()));
    // The start offset is the object's half-diagonal plus the page's half-diagonal. The checks
    // show it shrinks by a tenth per tick: after tick 1 the left edge is home minus 0.9 of it,
    // after tick 5 minus 0.5, home after tick 10.
    const double distance = std::hypot(home.width() / 2, home.height() / 2) +
                            std::hypot(inner.width() / 2, inner.height() / 2);

    page->of_Go(-1, 0, 0);
    ticks(*page, 1);
    EXPECT_NEAR(twips::geometry(title).x(), home.x() - distance * 0.9, perPixel);
    // The offset is large enough that the whole object is left of the page at the first tick.
    EXPECT_LT(twips::geometry(title).right(), 0) << "starts outside the page";
    ticks(*page, 4);
    EXPECT_NEAR(twips::geometry(title).x(), home.x() - distance * 0.5, perPixel);
    EXPECT_NEAR(twips::geometry(title).y(), home.y(), perPixel);
    // Stopping mid-flight returns the object straight to home and leaves it visible.
    page->of_Go(0, 0, 0);
    EXPECT_EQ(twips::geometry(title), home);
    EXPECT_FALSE(title->isHidden());

    page->of_Go(-1, 0, 0);
    // Twelve ticks outlast the ten-tick flight, so the object must have stopped at home rather
    // than overshooting.
    ticks(*page, 12);
    EXPECT_EQ(twips::geometry(title).topLeft(), home.topLeft());
    page->of_Go(0, 0, 0);
}

// Toggles roaming through the title menu, which acts on ictl_Current.
TEST_F(AnimationOnPage, RoamMenuTurnsRoamingOnAndOff) {
    auto page = loadTitle(QStringLiteral("0`~0`~0`~0"), QString());
    QWidget *title = object(*page);
    page->ictl_Current = title;
    QAction *roam = page->menus().action(QStringLiteral("mn_Title_Roam"));
    roam->trigger();
    EXPECT_TRUE(page->icls_Objects.of_RandomMoveCanMove(title));
    // The menu check mark is refreshed by updateMenu, not by the trigger.
    page->updateMenu(PageMenus::Kind::Title);
    EXPECT_TRUE(roam->isChecked());

    const QRect home = title->geometry();
    page->of_Go(-1, 0, 0);
    bool moved = false;
    // Four hundred ticks, each checked to lie wholly inside the page, and at least one away from
    // home.
    for (int i = 0; i < 400; ++i) {
        ticks(*page, 1);
        const QRect at = title->geometry();
        moved = moved || at != home;
        ASSERT_TRUE(page->rect().contains(at)) << i;
    }
    EXPECT_TRUE(moved);
    page->of_Go(0, 0, 0);
    EXPECT_EQ(title->geometry(), home);

    // Set again before the second trigger, which turns roaming back off.
    page->ictl_Current = title;
    roam->trigger();
    EXPECT_FALSE(page->icls_Objects.of_RandomMoveCanMove(title));
}

// The dialog's controls follow the choices; Record takes them and the tracer records the
// drag, which then replays on the running page.
TEST_F(AnimationOnPage, ExploreDialogThenRecordingByDragThenReplay) {
    auto page = loadTitle(QStringLiteral("0`~0`~0`~0"), QString());
    page->show();
    QWidget *title = object(*page);
    page->ictl_Current = title;
    // Runs when the explore dialog opens modally and drives its controls; the returned result is
    // what the page receives.
    dialogs.answerModal([](QDialog &dialog) {
        auto &parm = dynamic_cast<frm_ExploreParm &>(dialog);
        EXPECT_EQ(parm.windowTitle(), "How To Explore");
        // OK, Remove and the repeat count stay disabled until a pattern is chosen on an object
        // with no explore data.
        EXPECT_FALSE(parm.cmd_OK->isEnabled());
        EXPECT_FALSE(parm.cmd_Remove->isEnabled());
        EXPECT_FALSE(parm.spn_Repeat->isEnabled());
        EXPECT_EQ(parm.spn_Repeat->text(), "For Ever");
        // Toggles use -1 for down and 0 for up.
        parm.tgl_Pattern[3]->setValue(-1);
        EXPECT_TRUE(parm.cmd_OK->isEnabled());
        EXPECT_TRUE(parm.spn_Repeat->isEnabled());
        EXPECT_FALSE(parm.tgl_AfterRepeat[0]->isEnabled()); // for ever: nothing after
        parm.spn_Repeat->setValue(2);
        EXPECT_TRUE(parm.tgl_AfterRepeat[1]->isEnabled());
        parm.tgl_AfterRepeat[1]->setValue(-1);
        // Choosing pattern 2 raises pattern 3, so only one pattern is ever down.
        parm.tgl_Pattern[2]->setValue(-1); // the group keeps one down
        EXPECT_EQ(parm.pattern(), 2);
        EXPECT_EQ(parm.tgl_Pattern[3]->Value(), 0);
        // Record takes the choices and opens the tracer, so the checks that follow see Pattern 2,
        // Repeat 2 and AfterRepeat 1.
        parm.pic_Record->click();
        return dialog.result();
    });
    page->menus().action(QStringLiteral("mn_Title_Explore"))->trigger();
    cls_ObjData *data = page->icls_Objects.find(title);
    ASSERT_TRUE(data && data->explore());
    EXPECT_EQ(data->explore()->Pattern(), 2);
    EXPECT_EQ(data->explore()->Repeat(), 2);
    EXPECT_EQ(data->explore()->AfterRepeat(), 1);

    auto *tracer = page->findChild<QLabel *>(QStringLiteral("pic_ExploreTracer"));
    ASSERT_TRUE(tracer && tracer->isVisible());
    EXPECT_FALSE(page->pic_Background->isEnabled()) << "the rest of the page waits";
    const QRect home = title->geometry();
    // Recording happens on the tracer label, not on the object.
    QTest::mousePress(tracer, Qt::LeftButton, {}, QPoint(5, 5));
    QPoint at(5, 5);
    // Each move goes 15 px right and 6 px down from the grab point, so the recorded path runs
    // right and down.
    for (int step = 0; step < 6; ++step) {
        at += QPoint(15, 6);
        // Built by hand so the move carries the held left button, which a plain mouse move from
        // QTest would not.
        QMouseEvent move(QEvent::MouseMove, QPointF(at), tracer->mapToGlobal(QPointF(at)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tracer, &move);
        at = QPoint(5, 5); // the tracer moved under the pointer
        QTest::qWait(130);
    }
    QTest::mouseRelease(tracer, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(tracer->isVisible());
    EXPECT_EQ(title->geometry(), home) << "the object goes back to its place";
    EXPECT_TRUE(page->pic_Background->isEnabled());
    // Points are fractions of the page's inner size, so x times inner width gives twips.
    const QList<QPointF> path = data->explore()->points();
    ASSERT_GE(path.size(), 4);
    EXPECT_GT(path.last().x(), path.first().x());
    EXPECT_GT(path.last().y(), path.first().y());

    // Replay: one recorded point per tick.
    page->of_Go(-1, 0, 0);
    const double innerWidth = twips::toTwips(page->width(), page.get());
    // Replay takes one recorded point per tick; with the point at 0.1 and a page 6000 twips wide,
    // the left edge lands within 15 twips of 600.
    for (int i = 0; i < 3; ++i) {
        ticks(*page, 1);
        EXPECT_NEAR(twips::geometry(title).x(), path[i].x() * innerWidth, 15) << i;
    }
    page->of_Go(0, 0, 0);
    EXPECT_EQ(title->geometry(), home);
}

// A stored count of passes already made does not shorten a run: it starts from none.
TEST_F(AnimationOnPage, ARunExploresAllItsPassesWhateverWasStored) {
    // Two x,y points, so one pass takes three ticks per the checks below.
    const QString points = QStringList{"0.100", "0.200", "0.300", "0.400", ""}.join(D);
    // Two points, keep coming twice, two passes stored as done, then leave.
    auto page = loadTitle(QStringLiteral("0`~0`~-1`~0"), QStringLiteral("Explore=2`~") +
                                                             pathAddress(points) +
                                                             QStringLiteral("`~2`~2`~2`~1\n"));
    QWidget *title = object(*page);
    page->show();
    page->of_Go(-1, 0, 0);
    // Had the stored two passes counted as done, the object would already have left after this
    // pass.
    ticks(*page, 3); // the first pass
    EXPECT_FALSE(title->isHidden()) << "one pass of two";
    ticks(*page, 3);
    EXPECT_TRUE(title->isHidden()) << "left after the second";
    page->of_Go(0, 0, 0);
}

TEST_F(AnimationOnPage, RemovingThePathDropsExplore) {
    const QString points = QStringList{"0.100", "0.200", "0.300", "0.400", ""}.join(D);
    // The last Explore field here is -1, and the opened dialog shows pattern 0 down.
    auto page = loadTitle(QStringLiteral("0`~0`~-1`~0"), QStringLiteral("Explore=2`~") +
                                                             pathAddress(points) +
                                                             QStringLiteral("`~0`~0`~0`~-1\n"));
    QWidget *title = object(*page);
    page->ictl_Current = title;
    // Answers the confirmation that Remove asks for.
    boxes.answer(platform::MsgYes);
    dialogs.answerModal([](QDialog &dialog) {
        auto &parm = dynamic_cast<frm_ExploreParm &>(dialog);
        EXPECT_EQ(parm.tgl_Pattern[0]->Value(), -1);
        EXPECT_TRUE(parm.cmd_Remove->isEnabled());
        parm.cmd_Remove->click();
        return dialog.result();
    });
    page->menus().action(QStringLiteral("mn_Title_Explore"))->trigger();
    EXPECT_EQ(boxes.keys(), QStringList{"msg_SureToStopExploration"});
    // Removal clears the explore data at once, before any save.
    EXPECT_FALSE(page->icls_Objects.of_ExploreCanExplore(title));
    cls_Profile profile;
    profile.of_Register(save(*page));
    // The third Action field, set on load, is cleared with the explore data, and the Explore key
    // is no longer written.
    EXPECT_EQ(profile.of_Read(QStringLiteral("Control_0"), QStringLiteral("Action")), "0`~0`~0`~0");
    EXPECT_TRUE(profile.of_Read(QStringLiteral("Control_0"), QStringLiteral("Explore")).isEmpty());
}

// A fly-in from the left and a zigzag explore path side by side, six moments of one run
// on a contact sheet for people to look at; and the explore dialog.
// A paused page's flight stands still and goes on from where it paused, without a jump.
TEST_F(AnimationOnPage, APausedFlightResumesWhereItPaused) {
    auto page = loadTitle(QStringLiteral("-1`~0`~0`~0"),
                          QStringLiteral("Fly=1`~100`~180`~0`~0`~`~0`~0`~0`~0\n"));
    QWidget *title = object(*page);
    const QRectF home = twips::geometry(title);
    const double perPixel = twips::perPixel(title);
    const QSizeF inner(twips::toTwips(page->width(), page.get()),
                       twips::toTwips(page->height(), page.get()));
    const double distance = std::hypot(home.width() / 2, home.height() / 2) +
                            std::hypot(inner.width() / 2, inner.height() / 2);

    // Same flight as the fly-in test: five ticks leave the object half way home.
    page->of_Go(-1, 0, 0);
    ticks(*page, 5);
    EXPECT_NEAR(twips::geometry(title).x(), home.x() - distance * 0.5, perPixel);
    page->of_SetPause(true);
    // While paused the timer keeps firing and the clock keeps moving, yet the position holds.
    ticks(*page, 80); // ten seconds go by
    EXPECT_NEAR(twips::geometry(title).x(), home.x() - distance * 0.5, perPixel);
    page->of_SetPause(false);
    ticks(*page, 1);
    // The first tick after resuming moves exactly one tenth on, from 0.5 to 0.4, so paused time is
    // not counted.
    EXPECT_NEAR(twips::geometry(title).x(), home.x() - distance * 0.4, perPixel);
    ticks(*page, 4);
    EXPECT_NEAR(twips::geometry(title).x(), home.x(), perPixel) << "home at the tenth step";
    page->of_Go(0, 0, 0);
}

TEST_F(AnimationOnPage, ContactSheetOfAFlyInAndAnExploreReplay) {
    QStringList zigzag;
    // Fourteen points stepping 0.035 in x from 0.45 to 0.905, with y alternating 0.55 on even
    // steps and 0.25 on odd ones.
    for (int i = 0; i < 14; ++i)
        zigzag << QString::number(0.45 + i * 0.035, 'f', 3)
               << QString::number(i % 2 ? 0.25 : 0.55, 'f', 3);
    zigzag << QString();
    const QString objects =
        QStringLiteral("Count=2\n[Control_0]\nObjType=lbl_ObjTitle\nAction=-1`~0`~0`~0\n"
                       "Object=600`~2400`~2400`~700\nText=") +
        textAddress() +
        QStringLiteral("\nFly=1`~100`~180`~0`~0`~`~0`~0`~0`~0\n"
                       "[Control_1]\nObjType=lbl_ObjTitle\nAction=0`~0`~-1`~0\n"
                       "Object=5400`~3300`~1500`~600\nText=") +
        textAddress() + QStringLiteral("\nExplore=14`~") + pathAddress(zigzag.join(D)) +
        QStringLiteral("`~0`~0`~0`~-1\n");
    auto page = newPage();
    page->icls_Objects.setClock(clock);
    ASSERT_EQ(page->of_Load(writeTestPage(objects)), 0);
    // A 640 x 440 page drawn into 320 x 220 cells appears at half size.
    page->resize(640, 440);
    page->show();
    QWidget *flyer = objectsFrontToBack(*page).value(0);
    QWidget *explorer = objectsFrontToBack(*page).value(1);
    ASSERT_TRUE(page->icls_Objects.of_FlyCanFly(flyer));
    ASSERT_TRUE(page->icls_Objects.of_ExploreCanExplore(explorer));

    const QSize cell(320, 220);
    // Three columns and two rows, each row with a 20-pixel caption band above its cell: 960 x 480
    // in all.
    QImage sheet(cell.width() * 3, (cell.height() + 20) * 2, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    page->of_Go(-1, 0, 0);
    int done = 0;
    int cellIndex = 0;
    QList<int> flyerLefts;
    // Cumulative tick counts; only the difference from the previous moment is run, so the sheet
    // shows one continuous run.
    for (int tick : {1, 2, 4, 7, 10, 14}) {
        ticks(*page, tick - done);
        done = tick;
        // Lets pending repaints happen before the page is grabbed.
        QCoreApplication::processEvents();
        flyerLefts << flyer->x();
        // Column is cellIndex % 3 and row cellIndex / 3: cell 4 is at (320, 240) and its picture
        // frame at (320, 260).
        const QPoint at((cellIndex % 3) * cell.width(), (cellIndex / 3) * (cell.height() + 20));
        const QRect frame(at + QPoint(0, 20), cell);
        painter.drawImage(frame, page->grab().toImage());
        painter.setPen(Qt::gray);
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        painter.drawText(QRect(at, QSize(cell.width(), 20)), Qt::AlignCenter,
                         QStringLiteral("tick %1").arg(tick));
        ++cellIndex;
    }
    painter.end();
    page->of_Go(0, 0, 0);
    EXPECT_TRUE(sheet.save(QStringLiteral(QUILLO_ANIMATION_SHEET)));
    // The flyer comes in from the left and is home from tick 10.
    for (int i = 1; i < 5; ++i)
        EXPECT_GT(flyerLefts[i], flyerLefts[i - 1]);
    EXPECT_EQ(flyerLefts[4], flyerLefts[5]);
    // The flyer ends at the 600-twip left edge of its Object key, converted to pixels.
    EXPECT_EQ(flyerLefts[5], twips::toPixels(600, flyer));

    // The dialog's pictures are drawn by the build into the program's folder.
    for (const QFileInfo &picture :
         QDir(QCoreApplication::applicationDirPath()).entryInfoList({"explore_*"}))
        QFile::copy(picture.filePath(), home.path() + picture.fileName());
    // An explore with three points and settings applied, so the dialog opens with a path and
    // Remove enabled.
    cls_Explore explore;
    explore.setPoints({{0.1, 0.1}, {0.2, 0.2}, {0.3, 0.1}});
    explore.of_Apply(3, 2, 1, false);
    frm_ExploreParm dialog(explore, nullptr, [] {});
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(QUILLO_EXPLORE_DIALOG_SCREENSHOT)));
    EXPECT_TRUE(dialog.cmd_Remove->isEnabled());
    EXPECT_TRUE(dialog.tgl_AfterRepeat[1]->isEnabled());
}

} // namespace
} // namespace page_test
