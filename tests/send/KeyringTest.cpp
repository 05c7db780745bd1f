#include "send/cls_MailConnectionParm.h"
#include "send/PasswordStore.h"

#include "locale/MessageCatalogue.h"
#include "PrivateKeyring.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using send_test::PrivateKeyring;
using send_test::SessionBus;
using testing_support::RecordingDialogs;
using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

cls_MailConnectionParm account() {
    cls_MailConnectionParm p;
    p.UserName = QStringLiteral("Ann");
    p.UserEMail = QStringLiteral("ann@example.com");
    p.MailHost = QStringLiteral("smtp.example.com");
    p.Password = QStringLiteral("s3cret-pw");
    p.RememberPassword = true;
    return p;
}

QByteArray settingsText() {
    QFile file(cls_MailConnectionParm::settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// (First: a bus that was once reached stays in use for the process.)
// Without a keyring the user is told, and the password is not remembered anywhere.
TEST(RememberPassword, WithoutAKeyringSaysSoAndForgets) {
    QTemporaryDir nowhere;
    const SessionBus bus("unix:path=" + nowhere.filePath(QStringLiteral("no-bus")).toUtf8());
    localization::installMessageCatalogue();
    TempHome home;
    RecordingMessageBox boxes;
    cls_MailConnectionParm p = account();
    ASSERT_EQ(p.of_Save(), 0);
    EXPECT_FALSE(p.RememberPassword);
    ASSERT_EQ(boxes.keys(), QStringList{QStringLiteral("msg_PasswordNotRemembered")});
    EXPECT_TRUE(
        boxes.shown()[0].text.startsWith(QStringLiteral("The password cannot be remembered (")))
        << boxes.shown()[0].text.toStdString();
    EXPECT_FALSE(settingsText().contains("s3cret"));
    EXPECT_TRUE(settingsText().contains("RememberPassword=0"));
    EXPECT_EQ(p.Password, QStringLiteral("s3cret-pw")); // still there for this run
}

// The password goes to the keyring and comes back from it; the settings file only says
// that it is remembered. Unticking takes it out of the keyring.
TEST(RememberPassword, KeptInTheKeyringNeverInTheSettings) {
    const PrivateKeyring &keyring = PrivateKeyring::shared();
    ASSERT_FALSE(keyring.address.isEmpty()) << "the private session bus did not start";
    const SessionBus bus(keyring.address);
    TempHome home;
    RecordingMessageBox boxes;
    cls_MailConnectionParm p = account();
    ASSERT_EQ(p.of_Save(), 0);
    EXPECT_TRUE(boxes.shown().isEmpty()) << boxes.shown().value(0).text.toStdString();
    EXPECT_TRUE(p.RememberPassword);
    EXPECT_FALSE(settingsText().contains("s3cret")) << settingsText().constData();
    EXPECT_TRUE(settingsText().contains("RememberPassword=1"));

    cls_MailConnectionParm read;
    ASSERT_EQ(read.of_Load(), 0);
    EXPECT_TRUE(read.RememberPassword);
    EXPECT_EQ(read.Password, QStringLiteral("s3cret-pw"));

    // Moving to another server takes the password along and leaves nothing behind.
    RecordingDialogs dialogs;
    dialogs.answerModal([](QDialog &dialog) {
        dialog.findChild<QLineEdit *>(QStringLiteral("txt_SMTPServer"))
            ->setText(QStringLiteral("smtp2.example.com"));
        return int(QDialog::Accepted);
    });
    ASSERT_EQ(read.of_Edit(), 0);
    QString left;
    EXPECT_EQ(passwordstore::load(passwordstore::keyFor(p.UserEMail, p.MailHost), left),
              passwordstore::Result::NotFound);
    EXPECT_EQ(passwordstore::load(passwordstore::keyFor(p.UserEMail, read.MailHost), left),
              passwordstore::Result::Done);
    EXPECT_EQ(left, QStringLiteral("s3cret-pw"));

    read.RememberPassword = false;
    ASSERT_EQ(read.of_Save(), 0);
    EXPECT_EQ(passwordstore::load(passwordstore::keyFor(p.UserEMail, read.MailHost), left),
              passwordstore::Result::NotFound);
    cls_MailConnectionParm again;
    ASSERT_EQ(again.of_Load(), 0);
    EXPECT_FALSE(again.RememberPassword);
    EXPECT_TRUE(again.Password.isEmpty());
}
