/*
 * Drives the picture chooser and the Manage Files window together through queued modal answers.
 * SetUp wires the chooser's Manage Files button to frm_ManageFile::run, and TearDown puts the
 * earlier partners back. The answers are used in the order the modals open. The chooser's answer
 * selects a mail and clicks Manage Files; that click opens the second modal, whose answer deletes
 * the mail and returns. Only then does the chooser's answer check its list.
 */
#include "ChooserTestSupport.h"
#include "picture/ChoosePicture.h"
#include "picture/frm_ManageFile.h"
#include "picture/frm_Picture.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

class ManageFileWindowTest : public choosertest::ChooserTest {
protected:
    void SetUp() override {
        qputenv("QUILLO_AUDIO", "null");
        ChooserTest::SetUp();
        ChooserPartners partners;
        partners.manageFiles = [](frm_Picture &chooser) {
            frm_ManageFile::run(chooser, {QStringLiteral("run"), {}});
        };
        // The earlier partners are kept so TearDown can restore them for other tests.
        m_previous = setChooserPartners(std::move(partners));
    }
    void TearDown() override {
        setChooserPartners(std::move(m_previous));
        ChooserTest::TearDown();
    }

    ChooserPartners m_previous;
};

// The texts of a list's rows, in order.
QStringList rows(const QListWidget *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// From the chooser's Manage Files button a user deletes the chosen mail; the window then
// offers only what fits a folder without a current mail, and the chooser lists it no more.
TEST_F(ManageFileWindowTest, DeletingTheChosenMailUpdatesBothWindows) {
    choosertest::writeFile(user("Mail/Inbox/Note.qlo"), "a mail");
    choosertest::writeFile(user("Mail/Inbox/Old.qlo"), "another mail");

    dialogs.answerModal([this](QDialog &chooser) {
        auto *files = chooser.findChild<QListWidget *>("lst_FileList");
        const QList<QListWidgetItem *> note = files->findItems("Note.qlo", Qt::MatchExactly);
        EXPECT_EQ(note.size(), 1);
        // Returns early so note[0] is never read from an empty result.
        if (note.isEmpty()) return int(QDialog::Rejected);
        // Clicks the item's centre on the viewport, selecting it as a user's click would.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                          files->visualItemRect(note[0]).center());
        auto *manage = chooser.findChild<QPushButton *>("cmd_File");
        EXPECT_TRUE(manage->isVisible());
        QTest::mouseClick(manage, Qt::LeftButton);
        // Checked after the Manage Files window has returned, so the deletion is already done.
        EXPECT_EQ(rows(files), QStringList({"Old.qlo"}));
        return int(QDialog::Rejected);
    });
    dialogs.answerModal([this](QDialog &window) {
        EXPECT_EQ(window.windowTitle(), "Manage Files");
        auto *file = window.findChild<QLabel *>("lbl_CurrentFile");
        EXPECT_EQ(file->text(), "Note.qlo");
        EXPECT_EQ(window.findChild<QLabel *>("lbl_CurrentPath")->text(), user("Mail/Inbox/"));
        for (const char *name : {"cmd_Runner", "cmd_WebPage", "cmd_Copy", "cmd_Delete"})
            EXPECT_TRUE(window.findChild<QPushButton *>(name)->isEnabled()) << name;
        // Copy All is hidden here, and Cancel is the default button.
        EXPECT_FALSE(window.findChild<QPushButton *>("cmd_CopyAll")->isVisible());
        EXPECT_TRUE(window.findChild<QPushButton *>("cmd_Cancel")->isDefault());
        window.grab().save(QStringLiteral(QUILLO_MANAGE_FILES_SHOT));

        // Yes answers the delete confirmation; the success message follows, so two keys are
        // recorded.
        boxes.answer(platform::MsgYes);
        QTest::mouseClick(window.findChild<QPushButton *>("cmd_Delete"), Qt::LeftButton);
        EXPECT_EQ(boxes.keys(), QStringList({"msg_SureToDeleteFile", "msg_DeleteSuccessful"}));
        // With no current file left, every button that needs one is disabled.
        EXPECT_TRUE(file->text().isEmpty());
        for (const char *name : {"cmd_Runner", "cmd_WebPage", "cmd_Copy", "cmd_Delete"})
            EXPECT_FALSE(window.findChild<QPushButton *>(name)->isEnabled()) << name;
        return int(QDialog::Rejected);
    });
    choosePicture("MailInbox", workFolder(), false);
    EXPECT_FALSE(QFileInfo::exists(user("Mail/Inbox/Note.qlo")));
    EXPECT_EQ(dialogs.modalsShown(), QStringList({"frm_Picture", "frm_ManageFile"}));
}

} // namespace
