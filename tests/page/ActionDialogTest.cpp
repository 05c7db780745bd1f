/*
 * Tests frm_ActionParm, the dialog that edits a mouse-click action registered on a page control.
 * The fixture's controller, owner, message boxes, work folder, sound files and clock belong to
 * ClickActionTestBase; each test opens a fresh dialog with open(), drives its buttons and fields,
 * then checks the dialog or the action. OK copies the fields into the action and marks the
 * controller changed, while Cancel and the test buttons leave the action as it was. The last two
 * tests switch the dialog with the shipped form catalogue and save screenshots.
 */
#include "ClickActionTest.h"

#include "controls/lmLabel.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/cls_LOCALSwitch.h"
#include "locale/MessageCatalogue.h"
#include "page/frm_ActionParm.h"
#include "page/MessageFrame.h"
#include "util/ProgramValues.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace page_test {
namespace {

class ActionDialogTest : public ClickActionTestBase {
protected:
    // The action starts bound to a label named lbl_ObjTitle; the flip-box test registers a message
    // frame instead to see the dialog react to the kind of object.
    ActionDialogTest() {
        title.setObjectName(QStringLiteral("lbl_ObjTitle"));
        action.of_Register(&title);
    }

    // Every call builds a new dialog over the same action, controller and work folder; the
    // unique_ptr destroys it when the test ends.
    std::unique_ptr<frm_ActionParm> open() {
        return std::make_unique<frm_ActionParm>(action, &controller, work());
    }

    lmLabel title;
    // The action is built with the base's controller, which already exists because base members
    // are constructed before these.
    cls_Action action{&controller};
};

TEST_F(ActionDialogTest, OpensWithTheActionAndCopiesTheFieldsBackOnOK) {
    action.setSound(wave(QStringLiteral("ding.wav"), 100));
    action.setSoundRepeat(4);
    action.setMessage(QStringLiteral("Hello"));
    action.setApplication(QStringLiteral("mailto:ann@example.com"));
    action.setFlipTopBottom(-1);
    auto dialog = open();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Mouse Click Action"));
    EXPECT_EQ(dialog->txt_Sound->text(), QStringLiteral("ding.wav"));
    EXPECT_EQ(dialog->lbl_SoundRepeat->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog->txt_Message->text(), QStringLiteral("Hello"));
    EXPECT_TRUE(dialog->cx_FlipTopBottom->isChecked());
    EXPECT_TRUE(dialog->cx_FlipTopBottom->isEnabled());
    // FlipTopBottom of -1 shows as a ticked box that stays enabled even though it is hidden.
    EXPECT_TRUE(dialog->cx_FlipTopBottom->isHidden());
    EXPECT_TRUE(dialog->cmd_OK->isDefault());

    // One click on the up button takes the repeat count from 4 to 5.
    dialog->spn_SoundRepeat_Up->click();
    dialog->txt_Message->setText(QStringLiteral("  Hi  "));
    dialog->txt_Application->setText(QStringLiteral("  WWW.example.com "));
    dialog->cmd_OK->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(action.Sound(), work() + QStringLiteral("ding.wav"));
    EXPECT_EQ(action.SoundRepeat(), 5);
    EXPECT_EQ(action.Message(), QStringLiteral("  Hi  ")) << "the message stays as typed";
    EXPECT_EQ(action.Application(), QStringLiteral("http://WWW.example.com"));
    EXPECT_EQ(action.FlipTopBottom(), -1);
    EXPECT_EQ(action.FlipLeftRight(), 0);
    EXPECT_TRUE(controller.changed);
}

TEST_F(ActionDialogTest, RemoveThenCancelLeavesTheActionUnchanged) {
    action.setMessage(QStringLiteral("Hello"));
    action.setSoundRepeat(3);
    auto dialog = open();
    // The recorded box answers No to the next question, so the first Remove changes nothing.
    boxes.answer(platform::MsgNo);
    dialog->cmd_Remove->click();
    EXPECT_EQ(dialog->txt_Message->text(), QStringLiteral("Hello")) << "No keeps the fields";
    boxes.answer(platform::MsgYes);
    dialog->cmd_Remove->click();
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[1].key, QStringLiteral("msg_SureToRemoveSetting"));
    EXPECT_EQ(boxes.shown()[1].icon, platform::MsgIcon::Question);
    // Button 2 is the default, the answer Enter would give.
    EXPECT_EQ(boxes.shown()[1].defaultButton, 2);
    EXPECT_TRUE(dialog->txt_Message->text().isEmpty());
    // A confirmed Remove clears the fields in the dialog only and resets the count to 1; Cancel
    // below discards this, so the action keeps its message and count.
    EXPECT_EQ(dialog->lbl_SoundRepeat->text(), QStringLiteral("1"));
    dialog->cmd_Cancel->click();
    EXPECT_EQ(action.Message(), QStringLiteral("Hello"));
    EXPECT_EQ(action.SoundRepeat(), 3);
    EXPECT_FALSE(controller.changed);
}

TEST_F(ActionDialogTest, AMessageObjectHasItsFlipBoxesDisabled) {
    MessageFrame frame;
    frame.setObjectName(QStringLiteral("pic_ObjMessage"));
    action.of_Register(&frame);
    auto dialog = open();
    EXPECT_FALSE(dialog->cx_FlipLeftRight->isEnabled());
    EXPECT_FALSE(dialog->cx_FlipTopBottom->isEnabled());
}

// The action keeps its sound by name in the work folder: a sound from elsewhere is
// copied there, so that it travels with the mail.
TEST_F(ActionDialogTest, ASoundFromOutsideTheMailIsCopiedIntoIt) {
    QTemporaryDir outside;
    const QString sound = outside.path() + QStringLiteral("/chime.wav");
    QFile file(sound);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF....WAVE");
    file.close();
    auto dialog = open();
    // The owner answers the next file choice with this path outside the work folder.
    owner.chosen = {sound};
    dialog->cmd_Sound_0->click();
    // Only the file name is shown, and the file's bytes are found copied into the work folder.
    EXPECT_EQ(dialog->txt_Sound->text(), QStringLiteral("chime.wav"));
    QFile copy(work() + QStringLiteral("chime.wav"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("RIFF....WAVE"));
}

TEST_F(ActionDialogTest, TheSoundIsChosenNeverTyped) {
    auto dialog = open();
    // The second answer is empty, standing for a cancelled choice, so the second click keeps
    // bell.wav.
    owner.chosen = {work() + QStringLiteral("bell.wav"), QString()};
    dialog->cmd_Sound_0->click();
    EXPECT_EQ(dialog->txt_Sound->text(), QStringLiteral("bell.wav"));
    EXPECT_TRUE(dialog->isEnabled());
    dialog->cmd_Sound_0->click(); // cancelled
    EXPECT_EQ(dialog->txt_Sound->text(), QStringLiteral("bell.wav"));
    // Each click asks the owner once for a Sound media choice, cancelled or not.
    EXPECT_EQ(owner.mediaRequests, QStringList({QStringLiteral("Sound"), QStringLiteral("Sound")}));

    // Typed letters are refused, Delete empties the field and Ctrl+Z brings the name back.
    QTest::keyClicks(dialog->txt_Sound, QStringLiteral("xyz"));
    EXPECT_EQ(dialog->txt_Sound->text(), QStringLiteral("bell.wav"));
    QTest::keyClick(dialog->txt_Sound, Qt::Key_Delete);
    EXPECT_TRUE(dialog->txt_Sound->text().isEmpty());
    QTest::keyClick(dialog->txt_Sound, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(dialog->txt_Sound->text(), QStringLiteral("bell.wav"));

    // A path put into the field keeps only its name.
    dialog->txt_Sound->setText(QStringLiteral("/elsewhere/gong.wav"));
    EXPECT_EQ(dialog->txt_Sound->text(), QStringLiteral("gong.wav"));
}

TEST_F(ActionDialogTest, TestsTryTheFieldsAndPutTheActionBack) {
    FakeOpener opener;
    controller.received = true; // the author's test asks nothing even so
    wave(QStringLiteral("ding.wav"), 100);
    auto dialog = open();
    dialog->txt_Sound->setText(QStringLiteral("ding.wav"));
    dialog->spn_SoundRepeat_Up->click();
    dialog->spn_SoundRepeat_Up->click();
    keepClockMoving();
    dialog->cmd_TestSound->click();
    stopClock();
    // Three plays: the repeat count starts at 1 and the two up clicks raise it to 3.
    EXPECT_EQ(plays(), 3);

    dialog->txt_Message->setText(QStringLiteral("  Try me "));
    dialog->cmd_TestMessage->click();
    ASSERT_EQ(boxes.shown().size(), 1);
    // The test message is shown trimmed, so "  Try me " appears as "Try me".
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Try me"));

    dialog->txt_Application->setText(QStringLiteral("/usr/bin/gedit"));
    dialog->cmd_TestApplication->click();
    // The opener is given the path followed by a line break, and no further box appears.
    EXPECT_EQ(opener.arguments(), QStringLiteral("/usr/bin/gedit\n"));
    EXPECT_EQ(boxes.shown().size(), 1);

    EXPECT_FALSE(action.of_HasParm()) << "tests leave the action as it was";
    EXPECT_EQ(action.SoundRepeat(), 1);
}

TEST_F(ActionDialogTest, ClosingDuringASoundTestStopsIt) {
    wave(QStringLiteral("ding.wav"), 100);
    action.setMessage(QStringLiteral("Own"));
    auto dialog = open();
    dialog->txt_Sound->setText(QStringLiteral("ding.wav"));
    dialog->lbl_SoundRepeat->setText(QStringLiteral("10"));
    keepClockMoving([&] {
        // Cancel is clicked once the first of ten plays has started, so the test stops after one
        // play.
        if (plays() == 1) dialog->cmd_Cancel->click();
    });
    dialog->cmd_TestSound->click();
    stopClock();
    EXPECT_EQ(plays(), 1);
    EXPECT_FALSE(action.IsPlayingSound());
    EXPECT_EQ(action.Message(), QStringLiteral("Own"));
    // The action keeps its own message and its empty sound after the cancelled test.
    EXPECT_TRUE(action.Sound().isEmpty());
}

TEST_F(ActionDialogTest, HelpOpensItsTopic) {
    auto dialog = open();
    dialog->cmd_Help->click();
    EXPECT_EQ(owner.helpTopics, QStringList{QStringLiteral("MouseClickAction")});
}

// The shipped catalogue names every caption and tool tip of the dialog and translates each.
TEST_F(ActionDialogTest, TheCatalogueCoversTheDialog) {
    auto dialog = open();
    // The form reads its catalogue before the count is filled in.
    dialog->lbl_SoundRepeat->clear();
    // The program's shared locale master is used, so the switch below follows the same language
    // index as the running program.
    cls_LOCALSwitch catalogue(localization::localeMaster());
    catalogue.setForm(dialog.get());
    EXPECT_EQ(catalogue.of_Load(testing_support::sourceResources() +
                                QStringLiteral("/Locale/frm_ActionParm.txt")),
              0);
    // Language 1 is Japanese and 0 is English, as in the catalogue's second and first text fields.
    catalogue.of_Switch(1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("マウスクリックの動作"));
    EXPECT_EQ(dialog->cmd_Remove->text(), QStringLiteral("削除(&R)"));
    EXPECT_EQ(dialog->txt_Message->toolTip(), QStringLiteral("メッセージを表示します"));
    dialog->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->grab().save(
        QStringLiteral(QUILLO_ACTION_DIALOG_SCREENSHOT).replace(".png", "_ja.png")));
    catalogue.of_Switch(0);
    EXPECT_EQ(dialog->cmd_Remove->text(), QStringLiteral("&Remove"));
}

TEST_F(ActionDialogTest, Screenshot) {
    action.setSound(wave(QStringLiteral("applause.wav"), 100));
    action.setSoundRepeat(3);
    action.setApplication(QStringLiteral("www.example.com"));
    auto dialog = open();
    dialog->show();
    QCoreApplication::processEvents();
    const QImage shot = dialog->grab().toImage();
    EXPECT_TRUE(shot.save(QStringLiteral(QUILLO_ACTION_DIALOG_SCREENSHOT)));
    // The visible controls sit inside the dialog, and none of the hidden ones show.
    const QList<QWidget *> shown = {dialog->txt_Sound, dialog->lbl_SoundRepeat, dialog->cmd_Help};
    // Each listed control must lie wholly inside the dialog's rectangle.
    for (QWidget *control : shown)
        EXPECT_TRUE(dialog->rect().contains(control->geometry()))
            << control->objectName().toStdString();
    // The second sound button and the flip test button are part of the form but must not show.
    EXPECT_FALSE(dialog->cmd_Sound_1->isVisible());
    EXPECT_FALSE(dialog->cmd_TestFlip->isVisible());
}

} // namespace
} // namespace page_test
