/*
 * Tests how the send side picks and keeps its way out: the destination default, the first Connect
 * with no mail program, the Outbox reminder, the saved connection settings and the connection
 * dialog. Each test runs in its own TempHome, so settings written by one do not reach the next.
 * RecordingMessageBox and RecordingDialogs collect what was shown for the checks.
 */
#include "send/cls_MailConnectionParm.h"
#include "send/cls_MailDestination.h"
#include "send/frm_MailConnectionParm.h"
#include "send/SendParts.h"
#include "send/SmtpTransport.h"

#include "SendTestSupport.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

// Until a send type was chosen, and for a stored value that is no choice, the desktop's mail
// program sends when there is one, else the SMTP server.
TEST(MailDestination, DesktopProgramOrSmtpUntilASendTypeWasChosen) {
    TempHome home;
    struct Case {
        const char *settings;
        int withProgram;
        int withoutProgram;
    };
    const int Mapi = cls_MailDestination::MAPI, Smtp = cls_MailDestination::SMTP;
    // Without SendType, or with a Destination outside 0 and 1, the desktop decides: MAPI when a
    // mail program exists, else SMTP. With SendType present, a stored 0 stays SMTP and a stored 1
    // stays MAPI either way. Destination=7 is the value that is no choice.
    for (const Case &c : {Case{"", Mapi, Smtp}, Case{"[Connection]\nDestination=0\n", Mapi, Smtp},
                          Case{"[Main]\nSendType=0\n[Connection]\nDestination=0\n", Smtp, Smtp},
                          Case{"[Main]\nSendType=0\n[Connection]\nDestination=1\n", Mapi, Mapi},
                          Case{"[Main]\nSendType=0\n[Connection]\nDestination=7\n", Mapi, Smtp},
                          Case{"[Main]\nSendType=0\n", Mapi, Smtp}}) {
        home.write(QStringLiteral("User/User.INI"), c.settings);
        for (const bool program : {true, false}) {
            // Each case runs twice, with and without a mail program. The tools object lasts only
            // for that pass.
            send_test::DesktopTools tools(program, program);
            EXPECT_EQ(cls_MailDestination().LoadValue(), program ? c.withProgram : c.withoutProgram)
                << c.settings << (program ? " with" : " without") << " a mail program";
        }
    }
    cls_MailDestination destination;
    // An SMTP choice saved now must hold even on a desktop that does have a mail program.
    ASSERT_EQ(destination.SaveValue(cls_MailDestination::SMTP), 0);
    EXPECT_FALSE(destination.IsMAPI());
    send_test::DesktopTools tools(true);
    EXPECT_EQ(cls_MailDestination().LoadValue(), cls_MailDestination::SMTP);
}

// On a desktop without a mail program the first Connect asks how to reach the SMTP server
// rather than "connect" to a program that is not there.
TEST(SendParts, FirstConnectWithoutAMailProgramOpensTheConnectionDialog) {
    TempHome home;
    send_test::DesktopTools tools(false, false);
    testing_support::RecordingDialogs dialogs;
    RecordingMessageBox boxes;
    SendParts parts;
    // setConnected returns false when the connection dialog closes without OK, and the parts stay
    // unconnected.
    EXPECT_FALSE(parts.setConnected(true)); // the dialog was cancelled
    EXPECT_EQ(dialogs.modalsShown(), QStringList{QStringLiteral("frm_MailConnectionParm")});
    EXPECT_FALSE(parts.isConnected());
}

// Mail left in the Outbox says so on the status line each time, and in a message once.
TEST(SendParts, MailInTheOutboxSaysThatItWaits) {
    TempHome home;
    RecordingMessageBox boxes;
    SendParts parts;
    QStringList lines;
    parts.setStatusLine([&lines](const QString &text) { lines << text; });
    // With nothing in the Outbox, neither a status line nor a message appears.
    parts.tellMailWaits();
    EXPECT_TRUE(lines.isEmpty()) << "an empty Outbox has nothing waiting";
    ASSERT_TRUE(QDir().mkpath(cls_Mail::outboxFolder()));
    // Two empty .qlo files are enough, and they give the count of 2 in the text.
    for (const char *name : {"a.qlo", "b.qlo"}) {
        QFile mail(cls_Mail::outboxFolder() + QLatin1String(name));
        ASSERT_TRUE(mail.open(QIODevice::WriteOnly));
    }
    // Called twice: the status line gets the text each time, but the message box appears only the
    // first time.
    parts.tellMailWaits();
    parts.tellMailWaits();
    const QString says =
        QStringLiteral("Not sent yet: 2 mail(s) wait in the Outbox. Click Connect to send them.");
    EXPECT_EQ(lines, QStringList({says, says}));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, says);
}

TEST(MailConnectionParm, ItemsRoundTripAndThePasswordStaysInMemory) {
    TempHome home;
    cls_MailConnectionParm p;
    p.UserName = QStringLiteral("Ann");
    p.UserEMail = QStringLiteral("ann@example.com");
    p.MailHost = QStringLiteral("smtp.example.com");
    p.SMTPPort = QStringLiteral("587");
    p.Security = QStringLiteral("starttls");
    p.Password = QStringLiteral("secret");
    // of_Save and of_Load return 0 on success.
    ASSERT_EQ(p.of_Save(), 0);
    cls_MailConnectionParm read;
    ASSERT_EQ(read.of_Load(), 0);
    EXPECT_EQ(read.UserName, p.UserName);
    EXPECT_EQ(read.MailHost, p.MailHost);
    EXPECT_EQ(read.SMTPPort, p.SMTPPort);
    EXPECT_EQ(read.Security, p.Security);
    // The password is not written: a fresh load reads it as empty, and the file holds no trace of
    // it.
    EXPECT_TRUE(read.Password.isEmpty());
    QFile settings(cls_MailConnectionParm::settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("secret"));
}

TEST(MailConnectionDialog, RequiresNameAddressServerAndMendsThePort) {
    TempHome home;
    RecordingMessageBox boxes;
    cls_MailConnectionParm start;
    start.UserName = QStringLiteral("Ann");
    start.UserEMail = QStringLiteral("ann@example.com");
    frm_MailConnectionParm dialog(start);
    auto *server = dialog.findChild<QLineEdit *>(QStringLiteral("txt_SMTPServer"));
    auto *port = dialog.findChild<QLineEdit *>(QStringLiteral("txt_SMTPPort"));
    ASSERT_TRUE(server && port);
    // Blank spaces count as no server, and abc is no port.
    server->setText(QStringLiteral("   "));
    port->setText(QStringLiteral("abc"));
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
    // OK with missing input keeps the dialog open, shows one input-required message, mends the
    // port to 587 and puts focus on the server box.
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes.keys(), QStringList{QStringLiteral("msg_InputRequired")});
    EXPECT_EQ(port->text(), QStringLiteral("587"));
    EXPECT_EQ(dialog.focusWidget(), server);
    server->setText(QStringLiteral("smtp.example.com"));
    // Index 2 of the security box is tls, so its usual port 465 replaces the mended 587.
    dialog.findChild<QComboBox *>(QStringLiteral("cbo_Security"))->setCurrentIndex(2);
    dialog.findChild<QPushButton *>(QStringLiteral("cmd_OK"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.parameters().MailHost, QStringLiteral("smtp.example.com"));
    EXPECT_EQ(dialog.parameters().Security, QStringLiteral("tls"));
    EXPECT_EQ(dialog.parameters().SMTPPort, QStringLiteral("465"));
    // Saves a picture of the dialog to the working folder.
    dialog.grab().save(QDir::currentPath() + QStringLiteral("/frm_MailConnectionParm.png"));
}

// The port box shows the port the connection will use: the usual one of the security chosen
// until the user types another, which then stays whatever security is chosen; the sender
// reaches the port the box shows.
TEST(MailConnectionDialog, ThePortFollowsTheSecurityUntilTyped) {
    TempHome home;
    const struct {
        const char *security;
        const char *stored;
        const char *shown;
    } cases[] = {{"auto", "0", "587"},
                 {"starttls", "", "587"},
                 {"tls", "0", "465"},
                 {"none", "0", "25"},
                 {"tls", "2525", "2525"}};
    // A stored port of 0 or empty means none. In that case the dialog uses the usual port of the
    // security: 587 for auto and starttls, 465 for tls, 25 for none. A real stored port such as
    // 2525 wins.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.security);
        cls_MailConnectionParm start;
        start.Security = QLatin1String(c.security);
        start.SMTPPort = QLatin1String(c.stored);
        frm_MailConnectionParm dialog(start);
        EXPECT_EQ(dialog.findChild<QLineEdit *>(QStringLiteral("txt_SMTPPort"))->text(),
                  QLatin1String(c.shown));
        EXPECT_EQ(dialog.parameters().SMTPPort, QLatin1String(c.shown));
        start.MailHost = QStringLiteral("smtp.example.com");
        // MailHost is set only so SmtpTransport can build a URL, which must end in the same port
        // the box shows.
        EXPECT_TRUE(SmtpTransport(start).url().endsWith(QLatin1Char(':') + QLatin1String(c.shown)))
            << SmtpTransport(start).url().toStdString();
    }
    // A default dialog stepped through the choices shows each usual port in turn.
    frm_MailConnectionParm dialog{cls_MailConnectionParm{}};
    auto *security = dialog.findChild<QComboBox *>(QStringLiteral("cbo_Security"));
    auto *port = dialog.findChild<QLineEdit *>(QStringLiteral("txt_SMTPPort"));
    const QList<QPair<const char *, const char *>> steps = {
        {"tls", "465"}, {"none", "25"}, {"starttls", "587"}, {"auto", "587"}};
    for (const auto &[choice, shown] : steps) {
        security->setCurrentIndex(security->findData(QLatin1String(choice)));
        EXPECT_EQ(port->text(), QLatin1String(shown)) << choice;
    }
    // Once the box holds a port the user set, a later choice of security keeps it, both on screen
    // and in parameters().
    port->setText(QStringLiteral("2525"));
    security->setCurrentIndex(security->findData(QStringLiteral("tls")));
    EXPECT_EQ(port->text(), QStringLiteral("2525"));
    EXPECT_EQ(dialog.parameters().SMTPPort, QStringLiteral("2525"));
}
