/*
 * Tests the splash window: which keys close it and what choice each leaves in gv_DialogResult,
 * that its picture label cycles through the animation file's frames, and that the label is hidden
 * when the temporary home has no such file. SetUp installs the message catalogue once per process.
 * TearDown calls ResetDialogExchange so a choice left by one test does not reach the next.
 */
#include "app/frm_Splash.h"
#include "util/ProgramValues.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include "locale/MessageCatalogue.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class SplashTest : public ::testing::Test {
protected:
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;

    void SetUp() override {
        // The static local runs the install only on the first SetUp in the process; later tests
        // assert the same stored result.
        static const bool catalogue = localization::installMessageCatalogue();
        ASSERT_TRUE(catalogue);
    }
    // Runs after every test, so a value written to gv_DialogResult here cannot leak into another
    // test.
    void TearDown() override { ResetDialogExchange(); }
};

TEST_F(SplashTest, KeysCloseAsStartWhileLearnHasTheFocus) {
    struct Case {
        Qt::Key key;
        int choice;
    };
    // Return, Enter and Escape must close with choice 0 even though Learn has the focus. Only
    // Space, which clicks the focused button, gives 1.
    const Case cases[] = {
        {Qt::Key_Return, 0},
        {Qt::Key_Enter, 0},
        {Qt::Key_Escape, 0},
        {Qt::Key_Space, 1}, // pressing the focused button itself
    };
    for (const Case &c : cases) {
        // A fresh splash for each case, since every key closes the window of the case before.
        frm_Splash splash;
        splash.show();
        // The window must be exposed and then active before the focus check, or focusWidget may
        // not yet be the Learn button.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
        splash.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&splash));
        ASSERT_EQ(QApplication::focusWidget(), splash.learnButton());
        // 7 is a value no case expects, so a key that closes the window without setting the result
        // fails the check below.
        gv_DialogResult = 7;

        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_FALSE(splash.isVisible()) << c.key;
        EXPECT_EQ(gv_DialogResult.toInt(), c.choice) << c.key;
    }
}

TEST_F(SplashTest, PlaysTheBuiltAnimationFrameByFrame) {
    // The animation file as the build places it is copied into the temporary home, where the
    // splash reads it, as the next test shows by removing it there.
    QFile built(QStringLiteral(QUILLO_PROGRAM_FOLDER "/Do You Quillo.gif"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    home.write("Do You Quillo.gif", built.readAll());

    frm_Splash splash;
    splash.show();
    auto *picture = splash.findChild<QLabel *>("pic_Animation");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->isVisible());
    const QImage first = picture->pixmap().toImage();
    ASSERT_FALSE(first.isNull());
    // The frames differ, and after the last one the first comes again.
    bool changed = false;
    bool cameBack = false;
    // At most 40 waits of 110 ms, about 4.4 s in all. The loop ends early once the first frame
    // comes back after a change.
    for (int tick = 0; tick < 40 && !cameBack; ++tick) {
        QTest::qWait(110);
        const QImage now = picture->pixmap().toImage();
        if (now != first)
            changed = true;
        else if (changed)
            cameBack = true;
    }
    EXPECT_TRUE(changed);
    EXPECT_TRUE(cameBack);
}

TEST_F(SplashTest, WithoutTheAnimationFileThePictureIsLeftOut) {
    // With the file gone the picture label is hidden, yet the start button must still be visible.
    QFile::remove(home.path() + "Do You Quillo.gif");
    frm_Splash splash;
    splash.show();
    EXPECT_FALSE(splash.findChild<QLabel *>("pic_Animation")->isVisible());
    EXPECT_TRUE(splash.startButton()->isVisible());
}

} // namespace
