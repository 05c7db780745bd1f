/*
 * Checks that cls_DialUpConnections gathers mail setups from the files other mail programs keep in
 * the home folder, and that the connection form's chooser copies a picked setup into its boxes.
 * Each test points HOME (and for Evolution also XDG_CONFIG_HOME) at a temporary folder, writes the
 * programs' files there, builds the objects, and sets the variables back at the end. Modal dialogs
 * are answered by RecordingDialogs callbacks, so no window waits for a person. In the first test
 * the setups come in the order Thunderbird, msmtp accounts in file order, then git send-email.
 */
#include "locale/MessageCatalogue.h"
#include "send/cls_DialUpConnections.h"
#include "send/frm_MailConnectionParm.h"

#include "tests/support/RecordingDialogs.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

void write(const QString &path, const QByteArray &text) {
    // The config files sit in nested folders such as .thunderbird/x1.default, so the parent
    // folders are made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(SetupDiscovery, ThunderbirdMsmtpAndGitSetupsAreFound) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    {
        // Built before any file exists: an empty home gives no setup, and of_Get then returns -1.
        cls_DialUpConnections none;
        EXPECT_FALSE(none.of_Has());
        EXPECT_EQ(none.of_Get(), -1);
    }
    // The expected Email is the reply_to address, not useremail, so reply_to wins when both are
    // given.
    write(home.filePath(QStringLiteral(".thunderbird/x1.default/prefs.js")),
          "// Mozilla User Preferences\n"
          "user_pref(\"mail.identity.id1.fullname\", \"Ann Smith\");\n"
          "user_pref(\"mail.identity.id1.useremail\", \"ann@home.example\");\n"
          "user_pref(\"mail.identity.id1.reply_to\", \"replies@home.example\");\n"
          "user_pref(\"mail.smtpserver.smtp1.hostname\", \"smtp.home.example\");\n");
    // A second profile with an address but no SMTP server; the total of four below shows it adds
    // no setup.
    write(home.filePath(QStringLiteral(".thunderbird/x2.empty/prefs.js")),
          "user_pref(\"mail.identity.id1.useremail\", \"nobody@x.example\");\n");
    // "account other : work" is msmtp's form for an account based on another; the test checks only
    // that "other" gets its own host.
    write(home.filePath(QStringLiteral(".msmtprc")),
          "defaults\ntls on\naccount work\nhost mail.work.example\nfrom ann@work.example\n"
          "account other : work\nhost mail.other.example\n");
    write(home.filePath(QStringLiteral(".gitconfig")),
          "[user]\n\tname = Ann Git\n\temail = ann@git.example\n"
          "[sendemail]\n\tsmtpServer = smtp.git.example\n");
    cls_DialUpConnections found;
    // With four setups of_Get returns 3 here, the index of the last one.
    EXPECT_EQ(found.of_Get(), 3);
    const QList<cls_DialUpConnections::Setup> &s = found.setups();
    ASSERT_EQ(s.size(), 4);
    EXPECT_EQ(s[0].Account, QStringLiteral("[Thunderbird] Ann Smith"));
    EXPECT_EQ(s[0].Email, QStringLiteral("replies@home.example"));
    EXPECT_EQ(s[0].Server, QStringLiteral("smtp.home.example"));
    EXPECT_EQ(s[1].Account, QStringLiteral("[msmtp] work"));
    EXPECT_EQ(s[1].Email, QStringLiteral("ann@work.example"));
    EXPECT_EQ(s[2].Account, QStringLiteral("[msmtp] other"));
    EXPECT_EQ(s[2].Server, QStringLiteral("mail.other.example"));
    EXPECT_EQ(s[3].Account, QStringLiteral("[git send-email] Ann Git"));
    EXPECT_EQ(s[3].Email, QStringLiteral("ann@git.example"));
    EXPECT_EQ(s[3].Server, QStringLiteral("smtp.git.example"));
    qputenv("HOME", oldHome);
}

TEST(SetupDiscovery, TheChooserFillsTheConnectionBoxes) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    // Accounts are written b before a; the chooser still lists "[msmtp] a" first, and picking row
    // 1 therefore fills the form with b's host and address.
    write(home.filePath(QStringLiteral(".msmtprc")),
          "account b\nhost mail.b.example\nfrom b@b.example\n"
          "account a\nhost mail.a.example\nfrom a@a.example\n");
    ASSERT_TRUE(localization::installMessageCatalogue());
    testing_support::RecordingDialogs dialogs;
    QString shownFirst;
    // Runs in place of the modal chooser: it notes the first row, selects row 1, saves a picture
    // of the dialog into the working folder and accepts.
    dialogs.answerModal([&](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("lst_Connections"));
        shownFirst = list->item(0)->text();
        list->setCurrentRow(1);
        dialog.grab().save(QDir::currentPath() + QStringLiteral("/frm_MailConnections.png"));
        return int(QDialog::Accepted);
    });
    // An empty start record; the button for existing setups must be enabled because the home now
    // holds setups.
    cls_MailConnectionParm start;
    frm_MailConnectionParm form(start);
    auto *existing = form.findChild<QPushButton *>(QStringLiteral("cmd_GetExisting"));
    ASSERT_TRUE(existing && existing->isEnabled());
    // The checks right after rely on the click having run the chooser and filled the boxes by the
    // time it returns.
    existing->click();
    EXPECT_EQ(shownFirst, QStringLiteral("[msmtp] a"));
    form.grab().save(QDir::currentPath() + QStringLiteral("/frm_MailConnectionParm.png"));
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("txt_SMTPServer"))->text(),
              QStringLiteral("mail.b.example"));
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("txt_EMail"))->text(),
              QStringLiteral("b@b.example"));
    qputenv("HOME", oldHome);
}

// An Evolution account is an identity that names its SMTP transport; a transport of another
// kind, or an identity whose transport is missing, gives no setup.
TEST(SetupDiscovery, EvolutionAccountsAreFound) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    // Kept so XDG_CONFIG_HOME can be unset again if it was unset before.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    const QString sources = home.filePath(QStringLiteral("config/evolution/sources/"));
    // id1 names transport tr1, which is SMTP, so it gives the one setup; id2's transport is
    // sendmail and id3's transport file "gone" does not exist, so neither counts.
    write(sources + QStringLiteral("id1.source"),
          "[Data Source]\nDisplayName=ann@evo.example\n\n[Mail Identity]\n"
          "Address=ann@evo.example\nName=Ann Evo\nReplyTo=\n\n[Mail Submission]\n"
          "TransportUid=tr1\n");
    write(sources + QStringLiteral("tr1.source"),
          "[Data Source]\nDisplayName=ann@evo.example\n\n[Mail Transport]\nBackendName=smtp\n\n"
          "[Authentication]\nHost=smtp.evo.example\nPort=587\nUser=ann@evo.example\n");
    write(sources + QStringLiteral("id2.source"),
          "[Mail Identity]\nAddress=bob@evo.example\n\n[Mail Submission]\nTransportUid=tr2\n");
    write(sources + QStringLiteral("tr2.source"),
          "[Mail Transport]\nBackendName=sendmail\n\n[Authentication]\nHost=localhost\n");
    write(sources + QStringLiteral("id3.source"),
          "[Mail Identity]\nAddress=cy@evo.example\n\n[Mail Submission]\nTransportUid=gone\n");
    cls_DialUpConnections found;
    EXPECT_EQ(found.of_Get(), 0);
    ASSERT_EQ(found.setups().size(), 1);
    // ReplyTo is empty in id1, so the Email comes from Address.
    const cls_DialUpConnections::Setup &s = found.setups()[0];
    EXPECT_EQ(s.Account, QStringLiteral("[Evolution] Ann Evo"));
    EXPECT_EQ(s.Name, QStringLiteral("Ann Evo"));
    EXPECT_EQ(s.Email, QStringLiteral("ann@evo.example"));
    EXPECT_EQ(s.Server, QStringLiteral("smtp.evo.example"));
    // qgetenv gives a null array for an unset variable and an empty one for a set but empty
    // variable; the check keeps that difference when restoring.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    qputenv("HOME", oldHome);
}

// With no sender and no server yet, the chooser opens by itself the first time the
// connection dialog shows; a dialog that has them does not ask.
TEST(SetupDiscovery, TheChooserOpensByItselfForAnEmptyConnection) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    write(home.filePath(QStringLiteral(".msmtprc")),
          "account a\nhost mail.a.example\nfrom a@a.example\n");
    ASSERT_TRUE(localization::installMessageCatalogue());
    testing_support::RecordingDialogs dialogs;
    // Accepts without touching the list, so the chooser's first setup, the only one here, is
    // taken.
    dialogs.answerModal([](QDialog &) { return int(QDialog::Accepted); });
    {
        // A start record with a user name set counts as not empty, so showing its form opens no
        // chooser; the block destroys this form before the next one.
        cls_MailConnectionParm start;
        start.UserName = QStringLiteral("Ann");
        frm_MailConnectionParm form(start);
        form.show();
        // Lets any work that showing the form queued run before the modal count is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.modalsShown().isEmpty());
    }
    cls_MailConnectionParm start;
    frm_MailConnectionParm form(start);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.modalsShown(), QStringList{QStringLiteral("frm_MailConnections")});
    EXPECT_EQ(form.findChild<QLineEdit *>(QStringLiteral("txt_SMTPServer"))->text(),
              QStringLiteral("mail.a.example"));
    form.hide();
    // Hiding and showing again must not ask a second time: the chooser opens only on the first
    // show.
    form.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs.modalsShown().size(), 1);
    qputenv("HOME", oldHome);
}
