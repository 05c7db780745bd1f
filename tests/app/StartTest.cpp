/*
 * Tests the start procedure: how a start from the start-up file follows the Startup options of
 * User.INI, which other program parts it asks and in what order, and whether run returns that the
 * main window should show. It also tests the instance lock and the main window's placement. The
 * first test uses RecordingParts with a given special-days text and tray answer; the second uses
 * the real ProgramParts against a day file in a temporary home. No start may leave a top-level
 * window visible.
 */
#include "app/InstanceLock.h"
#include "app/ProgramParts.h"
#include "app/Placement.h"
#include "app/SpecialDays.h"
#include "app/StartProcedure.h"
#include "util/ProgramValues.h"

#include "AppFakes.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// True when any top-level widget is visible. The tests expect run only to decide about the main
// window and to show nothing itself.
bool anyWindowShown() {
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible()) return true;
    return false;
}

// The start-up file as the argument of run: a start with this path counts as a start from the
// start-up folder, unlike the ordinary paths further down.
const QString kStartUp = QStringLiteral("/home/me/.config/autostart/$QLO$_StartUp.qlo");

struct StartCase {
    const char *options; // the "Startup" section of the user settings
    QString dayDue;      // the special-days text, empty when none is due
    // The answer the recorded tray part gives. As the cases read, 1 lets the main window show and
    // -1 does not.
    int trayAnswer;
    bool showsMainWindow;
    QStringList parts; // what the other parts were asked, in order
};

TEST(StartTest, StartFromTheStartUpFolderFollowsTheOptions) {
    // AddToSystray=2 asks nobody and shows nothing. With 1 the special days are checked first, and
    // the tray is only asked when a day is due. With 0, or an empty section, the tray is asked at
    // once, and its answer decides the main window.
    const QList<StartCase> cases = {
        {"AddToSystray=2", "", 1, false, {}},
        {"AddToSystray=1", "", 1, false, {"runListEdit(specialDays,-1)"}},
        {"AddToSystray=1",
         "Ann's birthday",
         1,
         true,
         {"runListEdit(specialDays,-1)", "runSystray"}},
        {"AddToSystray=1",
         "Ann's birthday",
         -1,
         false,
         {"runListEdit(specialDays,-1)", "runSystray"}},
        {"AddToSystray=0", "", 1, true, {"runSystray"}},
        {"AddToSystray=0", "", -1, false, {"runSystray"}},
        {"", "", 1, true, {"runSystray"}},
    };
    for (const StartCase &c : cases) {
        testing_support::TempHome home;
        // Each case gets its own home, so no settings carry over from one case to the next.
        home.write("User/User.INI", QByteArray("[Startup]\n") + c.options + "\n");
        RecordingParts parts;
        parts.specialDaysText = c.dayDue;
        parts.trayAnswer = c.trayAnswer;

        EXPECT_EQ(StartProcedure(parts).run(kStartUp), c.showsMainWindow) << c.options;
        EXPECT_EQ(parts.calls, c.parts) << c.options;
        EXPECT_FALSE(anyWindowShown());
    }
}

// The program's own parts: the user's day file decides, and a desktop without a tray
// (as here) gets the main window with a word of why.
TEST(StartTest, TheProgramsPartsStartFromTheDayFileAndTheTray) {
    // Today's date in the day file's yyyy/MM/dd form, so the second and fourth cases have a day
    // due whenever the test runs.
    const QByteArray today = QDate::currentDate().toString("yyyy/MM/dd").toUtf8();
    const struct {
        const char *options;
        QByteArray days;
        bool showsMainWindow;
        // The number of message boxes expected. The first case has only a past day, so option 1
        // finds nothing due and shows nothing. Option 2 ignores even a due day.
        int boxes;
    } cases[] = {
        {"AddToSystray=1", "QLO\t1.01\r\nAncient\t1990/01/01\r\n", false, 0},
        {"AddToSystray=1", "QLO\t1.01\r\nAnn's birthday\t" + today + "\r\n", true, 1},
        {"AddToSystray=0", "QLO\t1.01\r\n", true, 1},
        {"AddToSystray=2", "QLO\t1.01\r\nAnn's birthday\t" + today + "\r\n", false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options);
        testing_support::TempHome home;
        testing_support::RecordingMessageBox boxes;
        home.write("User/User.INI", QByteArray("[Startup]\n") + c.options + "\n");
        home.write("_file/Private.day", c.days);
        ProgramParts parts;
        EXPECT_EQ(StartProcedure(parts).run(kStartUp), c.showsMainWindow);
        EXPECT_EQ(boxes.shown().size(), c.boxes);
        // Only for a day file holding today: the silent check reports the due entry with its tag,
        // a tab and the date.
        if (c.days.contains(today))
            EXPECT_EQ(specialdays::silentCheck(parts),
                      "[It's Today] Ann's birthday\t" + QString::fromUtf8(today));
    }
}

TEST(StartTest, OrdinaryStartShowsTheMainWindowWithoutAskingAnyone) {
    testing_support::TempHome home;
    home.write("User/User.INI", "[Startup]\nAddToSystray=2\n");
    RecordingParts parts;
    // Any other argument, a mail file or none at all, shows the main window even with
    // AddToSystray=2, and no part is asked.
    EXPECT_TRUE(StartProcedure(parts).run("/home/me/trip.qlo"));
    EXPECT_TRUE(StartProcedure(parts).run(""));
    EXPECT_TRUE(parts.calls.isEmpty());
}

TEST(StartTest, OnlyTheFirstInstanceHoldsTheLock) {
    QTemporaryDir dir;
    const QString file = dir.filePath("Quillo.lock");
    {
        // Both locks live in this block. The second, taken on the same file while the first still
        // holds it, is not the first instance.
        const InstanceLock first(file);
        EXPECT_TRUE(first.isFirstInstance());
        const InstanceLock second(file);
        EXPECT_FALSE(second.isFirstInstance());
    }
    // The first one ended: the next start is the first again.
    const InstanceLock again(file);
    EXPECT_TRUE(again.isFirstInstance());
}

TEST(StartTest, PlacementAtTheTopRight) {
    const QRect screen(0, 0, 1920, 1080);
    // Worked numbers: a window 424 wide on a 1920 screen with no margin sits at x = 1920-424-1 =
    // 1495, y = 1. On a screen at (100,30) that is 800 wide, with (10,20) as the third argument, x
    // = 100+800-400-10-1 = 489 and y = 30+20+1 = 51.
    EXPECT_EQ(placement::mainWindowPosition(screen, {424, 170}, {}), QPoint(1920 - 424 - 1, 1));
    EXPECT_EQ(placement::mainWindowPosition(QRect(100, 30, 800, 600), {400, 100}, {10, 20}),
              QPoint(100 + 800 - 400 - 10 - 1, 30 + 20 + 1));

    // A fixed seed gives the same 200 offsets on every run. For the argument 180, each coordinate
    // must lie between 30 and 60.
    QRandomGenerator random(7);
    for (int i = 0; i < 200; ++i) {
        const QPoint offset = placement::instanceOffset(180, random);
        for (const int value : {offset.x(), offset.y()}) {
            EXPECT_GE(value, 30);
            EXPECT_LE(value, 60);
        }
    }
}

} // namespace
