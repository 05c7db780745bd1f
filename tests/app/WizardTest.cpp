/*
 * Tests the wizard in two layers. cls_Wizard alone keeps the current step within the registered
 * count and gives each step's square a colour: current, visited, last visited or not visited.
 * frm_Wizard is opened from the main window fixture; it shows its steps as frames with numbered
 * squares and moves between them by keys, clicks and of_GoTo. Keys pressed in the wizard are
 * checked to reach the main window as well, and F2 there brings a closed wizard back at the same
 * step. The last test checks that every step's heading fits, in both languages and at two font
 * sizes.
 */
#include "app/cls_Wizard.h"
#include "app/frm_Wizard.h"
#include "app/MainMenus.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"

#include "MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

namespace {

class WizardTest : public MainWindowFixture {
protected:
    frm_Wizard *wizard = nullptr;

    // Starts the main window through the fixture and takes its wizard, which must already be
    // shown. Every wizard test calls this first.
    void open() {
        start();
        wizard = window->wizard();
        ASSERT_TRUE(wizard);
        ASSERT_TRUE(wizard->isVisible());
    }
    // The colour is read from the square's palette, Window role, so it compares directly with
    // cls_Wizard's colour constants.
    QColor squareColor(int step) const {
        return wizard->square(step)->palette().color(QPalette::Window);
    }
    void key(Qt::Key key) { QTest::keyClick(wizard, key); }
};

TEST(WizardStepsTest, ColoursOfLeftCurrentAndLastSteps) {
    cls_Wizard steps;
    // Four steps, numbered 0 to 3.
    steps.of_Register(4);
    EXPECT_EQ(steps.current(), 0);
    EXPECT_EQ(steps.squareColor(0), cls_Wizard::Current);
    EXPECT_EQ(steps.squareColor(1), cls_Wizard::NotVisited);

    // Previous at step 0 stays at 0. Five calls to Next from 0 stop at the last step, 3.
    steps.of_Previous();
    EXPECT_EQ(steps.current(), 0);
    for (int i = 0; i < 5; ++i)
        steps.of_Next();
    EXPECT_EQ(steps.current(), 3);
    EXPECT_EQ(steps.squareColor(0), cls_Wizard::Visited);
    EXPECT_EQ(steps.squareColor(2), cls_Wizard::Visited);

    // Going back one step marks the step left as LastVisited. Only the current step's frame is
    // visible.
    steps.of_Previous();
    EXPECT_EQ(steps.current(), 2);
    EXPECT_EQ(steps.squareColor(3), cls_Wizard::LastVisited);
    EXPECT_EQ(steps.squareColor(2), cls_Wizard::Current);
    EXPECT_TRUE(steps.frameVisible(2));
    EXPECT_FALSE(steps.frameVisible(3));
    // The VB-style colour values of the squares.
    EXPECT_EQ(cls_Wizard::Visited, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(cls_Wizard::LastVisited, QColor(0xFF, 0, 0));
    EXPECT_EQ(cls_Wizard::Current, QColor(0x80, 0xFF, 0x80));
}

TEST_F(WizardTest, LaysOutBelowTheMainWindowWithTheFirstStep) {
    open();
    EXPECT_EQ(wizard->windowTitle(), "Quillo Wizard");
    EXPECT_EQ(wizard->x(), window->x());
    // The wizard sits below the main window, at the same x.
    EXPECT_GT(wizard->y(), window->y() + window->height());
    EXPECT_TRUE(wizard->frame(0)->isVisible());
    for (int i = 1; i < frm_Wizard::StepCount; ++i)
        EXPECT_FALSE(wizard->frame(i)->isVisible());
    EXPECT_EQ(squareColor(0), cls_Wizard::Current);
    // Square 3 shows "3", so squares are numbered from 0 like the steps.
    EXPECT_EQ(wizard->square(3)->text(), "3");
    EXPECT_EQ(wizard->findChild<QLabel *>("lbl_Button_8")->text(), "Finish");
}

TEST_F(WizardTest, KeysMoveBetweenStepsWithinBounds) {
    open();
    // Left, Up and Comma each go back, so at step 0 all three leave it there. Right, Down and
    // Period each go forward, taking it from 0 to 3.
    key(Qt::Key_Left);
    key(Qt::Key_Up);
    key(Qt::Key_Comma);
    EXPECT_EQ(wizard->steps().current(), 0);

    key(Qt::Key_Right);
    key(Qt::Key_Down);
    key(Qt::Key_Period);
    EXPECT_EQ(wizard->steps().current(), 3);
    EXPECT_TRUE(wizard->frame(3)->isVisible());
    EXPECT_FALSE(wizard->frame(2)->isVisible());

    // Ten more Rights stop at the last step.
    for (int i = 0; i < 10; ++i)
        key(Qt::Key_Right);
    EXPECT_EQ(wizard->steps().current(), frm_Wizard::StepCount - 1);

    // One step back from the last: the last square becomes LastVisited, and steps passed on the
    // way stay Visited.
    key(Qt::Key_Left);
    EXPECT_EQ(squareColor(frm_Wizard::StepCount - 1), cls_Wizard::LastVisited);
    EXPECT_EQ(squareColor(frm_Wizard::StepCount - 2), cls_Wizard::Current);
    EXPECT_EQ(squareColor(3), cls_Wizard::Visited);
}

TEST_F(WizardTest, StepKeysWorkWhileAStepButtonHasTheFocus) {
    open();
    const struct {
        Qt::Key key;
        int step; // where the key leads from step 3
    } cases[] = {{Qt::Key_Right, 4}, {Qt::Key_Down, 4}, {Qt::Key_Period, 4},
                 {Qt::Key_Left, 2},  {Qt::Key_Up, 2},   {Qt::Key_Comma, 2}};
    // The wizard itself is the active window, as after a click on it.
    wizard->activateWindow();
    // Waits until the wizard is the active window, so the key clicks below are handled as in real
    // use.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == wizard; }));
    for (const auto &c : cases) {
        // Each case starts again from step 3, so every key is checked on its own.
        wizard->of_GoTo(3);
        // A button of the step shown has the focus, as after a click on it or a Tab.
        auto *button = wizard->findChild<QToolButton *>("cmd_Title");
        button->setFocus();
        ASSERT_TRUE(button->hasFocus());
        QTest::keyClick(button, c.key);
        EXPECT_EQ(wizard->steps().current(), c.step) << c.key;
        // The key went on to the main window's keyboard table as well.
        EXPECT_EQ(window->lastKey(), c.key) << c.key;
    }
    wizard->of_GoTo(3);
    auto *button = wizard->findChild<QToolButton *>("cmd_Title");
    button->setFocus();
    // Escape from a focused step button closes the wizard.
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(WizardTest, ClickingALabelGoesToItsStep) {
    open();
    QTest::mouseClick(wizard->findChild<QLabel *>("lbl_Button_5"), Qt::LeftButton);
    EXPECT_EQ(wizard->steps().current(), 5);
    QTest::mouseClick(wizard->square(2), Qt::LeftButton);
    EXPECT_EQ(wizard->steps().current(), 2);
    EXPECT_EQ(squareColor(5), cls_Wizard::Visited);
}

TEST_F(WizardTest, ClosedWizardComesBackWithF2AtTheSameStep) {
    open();
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    wizard->close();
    EXPECT_FALSE(wizard->isVisible());
    // F2 to the main window shows the wizard again at step 2, where the two Rights had left it.
    QTest::keyClick(window.get(), Qt::Key_F2);
    EXPECT_TRUE(wizard->isVisible());
    EXPECT_EQ(wizard->steps().current(), 2);

    key(Qt::Key_Escape);
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(WizardTest, KeysAndButtonsReachTheMainWindow) {
    open();
    // F2 pressed in the wizard goes on to the main window, which hides the wizard.
    key(Qt::Key_F2);
    EXPECT_FALSE(wizard->isVisible());
    wizard->show();

    // Before each save the mail is marked changed and a mail file sits in the home, so each Ctrl+S
    // or Save click is expected to add one of_MailSave(0) call.
    MarkMailChanged();
    pages.mailFile = home.write("Mine/trip.qlo", "PK");
    QTest::keyClick(wizard, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(pages.calls.count("of_MailSave(0)"), 1);

    // Step 6 has a Save button and step 1 a New button. New opens the main window's create-mail
    // menu, which is closed again afterwards.
    wizard->of_GoTo(6);
    MarkMailChanged();
    wizard->findChild<QToolButton *>("cmd_Save")->click();
    EXPECT_EQ(pages.calls.count("of_MailSave(0)"), 2);
    wizard->of_GoTo(1);
    wizard->findChild<QToolButton *>("cmd_New")->click();
    EXPECT_TRUE(window->menus().mn_file_CreateMail->isVisible());
    window->menus().mn_file_CreateMail->close();
}

// Each step's heading shows whole inside the wizard at its real size, in both languages,
// with the desktop's font and with a larger one a user may have chosen.
TEST_F(WizardTest, EveryHeadingShowsWholeInBothLanguages) {
    const QFont desktop = QApplication::font();
    // The guard puts the desktop font back however the test ends, even after a failed ASSERT.
    const auto restore = qScopeGuard([&desktop] { QApplication::setFont(desktop); });
    cls_LOCALMaster &master = localization::localeMaster();
    for (double scale : {1.0, 1.4}) {
        QFont font = desktop;
        font.setPointSizeF(desktop.pointSizeF() * scale);
        QApplication::setFont(font);
        // open runs once for each scale. window.reset at the end of the loop drops the window, so
        // the next open builds it under the larger font.
        open();
        ASSERT_TRUE(master.Localized());
        for (int language : {0, 1}) {
            // Toggles only when the current index differs, so both 0 and 1 are visited whatever
            // index open left.
            if (master.LocaleIndex() != language)
                ASSERT_TRUE(master.of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey()));
            for (int step = 0; step < frm_Wizard::StepCount; ++step) {
                // Clicking the square shows that step, and processEvents lets the layout settle
                // before measuring.
                QTest::mouseClick(wizard->square(step), Qt::LeftButton);
                QApplication::processEvents();
                auto *heading = wizard->frame(step)->findChild<QLabel *>(
                    QStringLiteral("lbl_Heading_%1").arg(step));
                ASSERT_TRUE(heading && heading->isVisible()) << step;
                const QRect room = heading->contentsRect();
                // The word-wrapped text, measured within the label's contents rect, must fit that
                // rect in width and height. The rect mapped into the wizard must also lie inside
                // the wizard.
                const QRect needed = heading->fontMetrics().boundingRect(
                    room, int(heading->alignment()) | Qt::TextWordWrap, heading->text());
                const QRect shown(heading->mapTo(wizard, room.topLeft()), room.size());
                SCOPED_TRACE(heading->text().toStdString() + " at " + std::to_string(scale));
                EXPECT_LE(needed.width(), room.width());
                EXPECT_LE(needed.height(), room.height());
                EXPECT_TRUE(wizard->rect().contains(shown));
            }
        }
        // After the language loop the index is 1. One toggle brings it back to 0 for the next
        // scale and for later tests.
        ASSERT_TRUE(master.of_ToggleLocaleIndex(cls_LOCALMaster::LocaleKey()));
        EXPECT_EQ(master.LocaleIndex(), 0);
        window.reset();
    }
}

} // namespace
