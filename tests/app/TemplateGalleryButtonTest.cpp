/*
 * Tests the template chooser's web button in two rounds. The first round has no gallery address
 * set. The second has a local HTTP server serving an index and one template package. The callbacks
 * given to answerModal play the user in the modal dialogs. clickWebChoice presses the web button
 * and keeps the chooser's file text in chosenAfterGallery. downloadFirst picks the only listed
 * template, waits for its download and closes the gallery.
 */
#include "app/ProgramParts.h"
#include "document/cls_IOMail.h"
#include "locale/MessageCatalogue.h"
#include "LocalHttpServer.h"
#include "picture/ChoosePicture.h"
#include "RecordingDialogs.h"
#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Written inside the chooser's callback after the click returns, so the test body can check the
// chooser's file field once choosePicture has returned.
QString chosenAfterGallery;

void clickWebChoice(QDialog &chooser) {
    auto *button = chooser.findChild<QPushButton *>(QStringLiteral("cmd_WebChoice"));
    // An ASSERT in a void helper only leaves the helper, so the test fails on the expectations
    // that follow it.
    ASSERT_TRUE(button && button->isVisibleTo(&chooser));
    button->click();
    chosenAfterGallery = chooser.findChild<QLineEdit *>(QStringLiteral("txt_File"))->text();
}

void downloadFirst(QDialog &gallery) {
    auto *list = gallery.findChild<QListWidget *>(QStringLiteral("lst_Templates"));
    auto *status = gallery.findChild<QLabel *>(QStringLiteral("lbl_Status"));
    // The list fills from the server while events run, hence up to 10 s of waiting for the single
    // entry.
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, 10000);
    list->setCurrentRow(0);
    gallery.findChild<QPushButton *>(QStringLiteral("cmd_Download"))->click();
    // The download counts as done when the status names the template and the download button is
    // enabled.
    QTRY_VERIFY_WITH_TIMEOUT(
        status->text().contains(QStringLiteral("Birthday")) &&
            gallery.findChild<QPushButton *>(QStringLiteral("cmd_Download"))->isEnabled(),
        10000);
    gallery.findChild<QPushButton *>(QStringLiteral("cmd_Close"))->click();
}

// The template chooser's "Download More From Web" opens the program's own gallery: with
// none set it says so, with one set the template downloaded there is the chooser's choice.
TEST(TemplateGalleryButton, OpensTheGalleryAndChoosesWhatItDownloaded) {
    ASSERT_TRUE(localization::installMessageCatalogue());
    testing_support::TempHome home;
    testing_support::RecordingMessageBox boxes;
    testing_support::RecordingDialogs dialogs;
    ProgramParts parts;
    const auto chooser = [](QDialog &dialog) {
        clickWebChoice(dialog);
        // The chooser is rejected after the click. What it chose is read from its file field, not
        // from its result.
        return int(QDialog::Rejected);
    };
    dialogs.answerModal(chooser);
    choosePicture(QStringLiteral("TEMPLATELIFE"), QString(), false);
    // Without a gallery address the click shows the msg_NoTemplateGallery box, and no modal opens
    // beyond the chooser.
    EXPECT_EQ(boxes.keys(), QStringList{QStringLiteral("msg_NoTemplateGallery")});
    EXPECT_EQ(dialogs.modalsShown(), QStringList{QStringLiteral("frm_Picture")});

    QTemporaryDir site;
    cls_IOMail mail;
    // An empty mail saved as Birthday.qlo gives the server a package to hand out; the test takes a
    // return of 0 from of_Save as success.
    const QString work = mail.of_Create();
    QString package = site.filePath(QStringLiteral("Birthday.qlo"));
    ASSERT_EQ(mail.of_Save(work, package, MailParameters(), {}), 0);
    mail.of_Close(work);
    QFile index(site.filePath(QStringLiteral("index.json")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write(R"({"templates": [{"name": "Birthday", "package": "Birthday.qlo"}]})");
    index.close();
    testing_support::LocalHttpServer server(site.path());
    ASSERT_GT(server.port(), 0);
    // The gallery address goes in the temporary home's User.INI under [Gallery], pointing at the
    // served index.
    home.write(
        QStringLiteral("User/User.INI"),
        ("[Gallery]\r\nAddress=" + server.address(QStringLiteral("index.json")) + "\r\n").toUtf8());
    // Drops the first round's box so the second round is checked on its own; modalsShown is not
    // cleared and still lists the first round's chooser.
    boxes.clear();
    dialogs.answerModal(chooser);
    // The gallery opened from the chooser's button shows up as frm_WebChoice in modalsShown, after
    // the two choosers.
    dialogs.answerModal([](QDialog &gallery) {
        downloadFirst(gallery);
        return gallery.result();
    });
    choosePicture(QStringLiteral("TEMPLATELIFE"), QString(), false);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(dialogs.modalsShown(), QStringList({"frm_Picture", "frm_Picture", "frm_WebChoice"}));
    // The downloaded package lands under User/Mail/Template in the home, and the chooser's file
    // field holds that path.
    EXPECT_EQ(chosenAfterGallery, home.path() + QStringLiteral("User/Mail/Template/Birthday.qlo"));
}

} // namespace
