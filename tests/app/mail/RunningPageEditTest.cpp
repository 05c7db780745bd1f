/*
 * Runs a roaming title until it leaves its place, then types Delete and Ctrl+Z with real focus on
 * it and opens the background menu. It checks that the title, the undo stack, dialogs and message
 * boxes are untouched. Stopping the run must bring the title home and enable Undo again, and the
 * title must still be near home after save and reopen.
 */
#include "MailFixture.h"

#include "controls/lmLabel.h"
#include "platform/Messages.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

namespace {

using RunningPageEditTest = MailFixture;

// While a page runs its objects stand where the run took them. Delete and Ctrl+Z typed then
// (with real focus on the page), and Undo in the background menu, change nothing: when the
// run stops the title is back at home, and the saved and reopened mail has it there.
TEST_F(RunningPageEditTest, EditsWaitUntilThePageStandsStill) {
    makeMail({QStringLiteral("Fly")});
    answerText(QStringLiteral("Away we go"));
    command("mn_object_Title_Click");
    ASSERT_EQ(page(0)->titles().elements().size(), 1);
    QWidget *title = page(0)->titles().elements().first();
    // The Roam menu action works on the current object, so the title is made current before the
    // action is triggered.
    page(0)->ictl_Current = title;
    page(0)->menus().action(QStringLiteral("mn_Title_Roam"))->trigger();
    const QPoint home = title->pos();
    // The undo stack's size and position before the run; keys typed while running must leave both
    // unchanged.
    const int steps = page(0)->undoStack().count();
    const int index = page(0)->undoStack().index();
    QAction *undo = page(0)->findChild<QAction *>(QStringLiteral("mn_Edit_Undo"));
    ASSERT_TRUE(undo);

    command("mn_Page_Run_Click");
    ASSERT_TRUE(page(0)->of_IsRunning());
    // Ticks the page timer by hand, at most 40 times, until the title leaves home, so the test
    // does not depend on real time.
    for (int i = 0; i < 40 && title->pos() == home; ++i)
        page(0)->tm_Timer_Timer();
    ASSERT_NE(title->pos(), home) << "the roaming title moved";
    const QPoint away = title->pos();
    const QStringList modals = dialogs.modalsShown();
    const QStringList boxesShown = boxes.keys();

    page(0)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page(0)));
    // The title is made current and given the focus so that Delete and Ctrl+Z would act on it if
    // editing were allowed. Yes is queued for any delete confirmation, and the unchanged box list
    // shows none appeared.
    page(0)->ictl_Current = title;
    title->setFocus();
    boxes.answer(platform::MsgYes);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Delete);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Z, Qt::ControlModifier);
    // Rebuilds the background menu so Undo's enabled state matches the running page.
    page(0)->updateMenu(PageMenus::Kind::Background);
    EXPECT_TRUE(page(0)->menus().menu(PageMenus::Kind::Background)->actions().contains(undo));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(page(0)->titles().elements().size(), 1);
    EXPECT_EQ(boxes.keys(), boxesShown);
    EXPECT_EQ(page(0)->undoStack().count(), steps);
    EXPECT_EQ(page(0)->undoStack().index(), index);
    EXPECT_EQ(title->pos(), away);
    EXPECT_EQ(dialogs.modalsShown(), modals);

    command("mn_Page_Run_Click");
    ASSERT_FALSE(page(0)->of_IsRunning());
    // Stopping the run puts the title back home, and once the page stands still Undo is enabled
    // again.
    EXPECT_EQ(title->pos(), home);
    page(0)->updateMenu(PageMenus::Kind::Background);
    EXPECT_TRUE(undo->isEnabled());

    const QString file = box("Inbox") + QStringLiteral("Fly.qlo");
    answerChooser(file);
    command("mn_file_Save_Click");
    command("mn_file_Close_Click");
    answerChooser(file);
    command("mn_file_OpenInbox_Click");
    ASSERT_EQ(page(0)->titles().elements().size(), 1);
    QWidget *reopened = page(0)->titles().elements().first();
    EXPECT_EQ(static_cast<lmLabel *>(reopened)->Caption(), QStringLiteral("Away we go"));
    // Allows up to two pixels between the reopened position and home.
    EXPECT_LE((reopened->pos() - home).manhattanLength(), 2);
}

} // namespace
