/*
 * End-to-end tests of sending mail through cls_Mail against local SMTP listeners run by the
 * SmtpServer fixture. Each test puts a package in the Outbox with outboxPackage, points a cls_Mail
 * at a named listener with connect, and calls of_Send or of_Connect. It then reads what the server
 * received through arrived(), as JSON objects holding the envelope, headers and parts, and checks
 * the Outbox, Sent Items, recorded message boxes, status callbacks and activity log. Some tests
 * run the command-line tool as a child process instead. The WebPageMail fixture zips a web-page
 * mail whose HTML body must name only parts that arrived. The Japanese tests switch the shared
 * locale master and restore it through a scope guard.
 */
#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/FirstPagePicture.h"
#include "platform/Messages.h"
#include "PrivateKeyring.h"
#include "send/cls_Mail.h"
#include "send/IOutgoingFile.h"
#include "send/OutgoingPackage.h"
#include "send/PasswordStore.h"
#include "SendTestSupport.h"
#include "SmtpServerFixture.h"

#include "tests/support/FakeOpener.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>

#include <optional>

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

namespace {

using send_test::MailFileDesktop;
using send_test::Picture;
using send_test::Sender;
using send_test::SmtpServer;

// Shared parameters that exercise several hard cases in one mail: two To addresses, a Cc, a blind
// copy, a subject that needs header encoding, and a body line beginning with a dot, which SMTP
// transparency must double on the wire so it arrives as typed. Several tests compare against
// sample().Subject again, so changing a value here moves their expectations too.
MailParameters sample() {
    MailParameters p;
    p.SendTo = QStringLiteral("bob@example.com, carol@example.org");
    p.CCTo = QStringLiteral("dave@example.net");
    p.BCCTo = QStringLiteral("hidden@example.com");
    p.Subject = QStringLiteral("Café – 日本語のメール");
    p.Message = QStringLiteral("Grüße!\r\n.a line starting with a dot\r\nend");
    p.ConfirmReceived = 1;
    p.ConfirmRead = 1;
    return p;
}

// Collects a JSON array as strings; a value that is not an array yields an empty list, and a
// non-string element yields an empty string, so a missing field fails the comparison rather than
// crashing.
QStringList strings(const QJsonValue &array) {
    QStringList list;
    for (const QJsonValue &v : array.toArray())
        list << v.toString();
    return list;
}

// The description of the attached package, read as a reader would.
MailParameters attachedParameters(const QJsonObject &mail, QByteArray *picture) {
    // Part 1 is the attached package, after the text part at index 0. Its base64 is decoded into
    // a.qlo in a temporary directory and unzipped into x/. The picture bytes are handed back
    // through picture and the parsed description is returned. Everything on disk goes when dir
    // leaves scope, so only these copies survive.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.qlo"));
    QFile out(file);
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray::fromBase64(mail[QStringLiteral("parts")]
                                         .toArray()[1]
                                         .toObject()[QStringLiteral("base64")]
                                         .toString()
                                         .toLatin1()));
    out.close();
    const QString folder = dir.path() + QStringLiteral("/x/");
    // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // that return void.
    EXPECT_EQ(cls_Unzip().of_Unzip(file, folder), 0);
    QFile pic(folder + QStringLiteral("pic.bin"));
    pic.open(QIODevice::ReadOnly);
    *picture = pic.readAll();
    QFile data(folder + QStringLiteral("$QLO$_ExtData.dat"));
    data.open(QIODevice::ReadOnly);
    // The raw extra-data file is searched as well as the parsed BCCTo checked by callers, so a
    // blind copy hidden only from the parser still fails.
    EXPECT_FALSE(data.readAll().contains("hidden")) << "blind copies left in the extra data";
    return MailDescription::read(folder);
}

} // namespace

TEST_F(SmtpServer, OneMailCarriesHeadersPartsAndAnEnvelopeWithTheBlindCopy) {
    // outboxPackage returns the package path, which is kept to check later that a successful send
    // moves it out of the Outbox.
    const QString package = outboxPackage(sample());
    cls_Mail mail(asSaved);
    connect(mail);
    RecordingMessageBox boxes;
    // An empty name and false send what is in the Outbox; 0 means success, and on failure the
    // activity log is printed to explain why.
    ASSERT_EQ(mail.of_Send(QString(), false), 0) << mail.activityLog().Retrieve().toStdString();
    EXPECT_TRUE(boxes.shown().isEmpty());

    const QList<QJsonObject> mails = arrived();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject m = mails[0];
    // The fixture reports whether the session was encrypted and logged in; both must be true for
    // the default listener.
    EXPECT_TRUE(m[QStringLiteral("tls")].toBool());
    EXPECT_TRUE(m[QStringLiteral("authenticated")].toBool());
    EXPECT_EQ(m[QStringLiteral("mail_from")].toString(), Sender);
    // The envelope lists To, then Cc, then the blind copy, in that order; the blind copy appears
    // nowhere else in the headers below.
    EXPECT_EQ(
        strings(m[QStringLiteral("rcpt_tos")]),
        QStringList({QStringLiteral("bob@example.com"), QStringLiteral("carol@example.org"),
                     QStringLiteral("dave@example.net"), QStringLiteral("hidden@example.com")}));
    const QJsonObject headers = m[QStringLiteral("headers")].toObject();
    EXPECT_EQ(headers[QStringLiteral("From")].toString(),
              QStringLiteral("Ann Sender <ann@example.com>"));
    EXPECT_EQ(headers[QStringLiteral("To")].toString(),
              QStringLiteral("bob@example.com, carol@example.org"));
    EXPECT_EQ(headers[QStringLiteral("Cc")].toString(), QStringLiteral("dave@example.net"));
    EXPECT_EQ(headers[QStringLiteral("Subject")].toString(), sample().Subject);
    // The decoded Subject equals the typed one, while the raw header starts with "=?", the opening
    // of an RFC 2047 encoded word, so non-ASCII text went encoded rather than raw.
    EXPECT_TRUE(
        m[QStringLiteral("raw_subject")].toString().trimmed().startsWith(QStringLiteral("=?")));
    const QStringList names = strings(m[QStringLiteral("header_names")]);
    // header_names are lower-case; both receipt headers come from ConfirmReceived and ConfirmRead
    // being 1, and the receipt request must precede the reading confirmation.
    EXPECT_FALSE(names.contains(QStringLiteral("bcc")));
    EXPECT_LT(names.indexOf(QStringLiteral("return-receipt-to")),
              names.indexOf(QStringLiteral("x-confirm-reading-to")));
    EXPECT_EQ(headers[QStringLiteral("Return-receipt-to")].toString(), Sender);
    // RFC 5322 date form: three-letter day, two-digit day of month, three-letter month, four-digit
    // year, time with seconds, and a signed four-digit zone offset.
    EXPECT_TRUE(headers[QStringLiteral("Date")].toString().contains(QRegularExpression(
        QStringLiteral("^\\w{3}, \\d\\d \\w{3} \\d{4} \\d\\d:\\d\\d:\\d\\d [+-]\\d{4}$"))));

    // The text comes first, then the package under the program's own type.
    const QJsonArray parts = m[QStringLiteral("parts")].toArray();
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(parts[1].toObject()[QStringLiteral("filename")].toString(), QStringLiteral("m.qlo"));
    EXPECT_EQ(parts[1].toObject()[QStringLiteral("type")].toString(),
              QStringLiteral("application/x-quillo-mail"));
    const QJsonObject text = parts[0].toObject();
    EXPECT_EQ(text[QStringLiteral("type")].toString(), QStringLiteral("text/plain"));
    EXPECT_EQ(text[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
    // Carriage returns are dropped before comparing so the line-ending form does not matter. The
    // dot line must arrive with one dot. The message is followed by a blank line, the "* * *"
    // separator and another blank line.
    EXPECT_TRUE(
        text[QStringLiteral("text")]
            .toString()
            .remove(QLatin1Char('\r'))
            .startsWith(QStringLiteral("Grüße!\n.a line starting with a dot\nend\n\n* * *\n\n")))
        << text[QStringLiteral("text")].toString().toStdString();

    QByteArray picture;
    // The attached copy must carry the picture unchanged, the sender's address and the same date
    // as the Date header, but no blind copies.
    const MailParameters attached = attachedParameters(m, &picture);
    EXPECT_EQ(picture, Picture);
    EXPECT_EQ(attached.BCCTo, QString());
    EXPECT_EQ(attached.UserEMail, Sender);
    EXPECT_EQ(attached.SentDateTime, headers[QStringLiteral("Date")].toString());

    // Sent Items holds the package with its sender; the blind copies stay the author's.
    EXPECT_FALSE(QFile::exists(package));
    // The Sent Items copy keeps the package's own name.
    const QString sent = cls_Mail::sentItemsFolder() + QStringLiteral("m.qlo");
    ASSERT_TRUE(QFile::exists(sent));
    QTemporaryDir check;
    ASSERT_EQ(cls_Unzip().of_Unzip(sent, check.path() + QLatin1Char('/')), 0);
    const MailParameters kept = MailDescription::read(check.path() + QLatin1Char('/'));
    EXPECT_EQ(kept.BCCTo, QStringLiteral("hidden@example.com"));
    EXPECT_EQ(kept.UserEMail, Sender);

    // The log names the file and the To line, and the login password never appears in it.
    const QString log = mail.activityLog().Retrieve();
    EXPECT_TRUE(log.contains(QStringLiteral("Sent m.qlo To bob@example.com, carol@example.org")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("secret")));
}

// In the Japanese interface the subject goes as ISO-2022-JP encoded words and the body as
// JIS; a reader decodes both back to the typed text, half-width katakana made full-width.
TEST_F(SmtpServer, JapaneseSubjectAndBodyGoAsEncodedWordsAndJis) {
    // Index 1 with localization on selects the Japanese interface; the guard puts back index 0 and
    // unlocalized on every exit, including a failed ASSERT, because the master is shared by later
    // tests.
    cls_LOCALMaster &master = localization::localeMaster();
    master.setLocalized(true);
    master.setLocaleIndex(1);
    const auto english = qScopeGuard([&master] {
        master.setLocaleIndex(0);
        master.setLocalized(false);
    });
    MailParameters p = sample();
    // Mixes full-width text, half-width katakana and ASCII; the raw header below is compared byte
    // for byte, and the decoded Subject shows the half-width katakana made full-width.
    p.Subject = QStringLiteral("日本語のメール ｶﾞｲﾄﾞ 2026");
    const QString longRun = QStringLiteral(
        "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよ");
    p.Message = QStringLiteral("こんにちは、Bob!\r\n") + longRun;
    outboxPackage(p);
    cls_Mail mail(asSaved);
    connect(mail);
    RecordingMessageBox boxes;
    ASSERT_EQ(mail.of_Send(QString(), false), 0) << mail.activityLog().Retrieve().toStdString();

    const QList<QJsonObject> mails = arrived();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject m = mails[0];
    EXPECT_EQ(m[QStringLiteral("raw_subject")].toString().trimmed(),
              QStringLiteral("=?iso-2022-jp?B?GyRCRnxLXDhsJE4lYSE8JWsbKEIg?="
                             "=?iso-2022-jp?B?GyRCJSwlJCVJGyhC?= 2026"));
    // The decoded subject must match the typed one with only the half-width letters changed.
    EXPECT_EQ(m[QStringLiteral("headers")].toObject()[QStringLiteral("Subject")].toString(),
              QStringLiteral("日本語のメール ガイド 2026"));

    const QJsonObject text = m[QStringLiteral("parts")].toArray()[0].toObject();
    EXPECT_EQ(text[QStringLiteral("charset")].toString(), QStringLiteral("iso-2022-jp"));
    // 7bit is enough because ISO-2022-JP text stays within 7-bit bytes, shifting with escape
    // sequences.
    EXPECT_EQ(text[QStringLiteral("cte")].toString(), QStringLiteral("7bit"));
    // The raw body bytes are checked rather than the decoded text, since only they show where the
    // escape sequences fall.
    const QByteArray raw =
        QByteArray::fromBase64(text[QStringLiteral("base64")].toString().toLatin1());
    // The 38-character run is cut into pieces of 35 and 3 (やゆよ), each in its own escapes.
    EXPECT_TRUE(raw.startsWith("\x1B$B"));
    // ESC ( B returns to ASCII and ESC $ B switches to the two-byte set, so this sequence shows
    // one piece closed and the three-character piece opened and closed by its own escapes.
    EXPECT_TRUE(raw.contains("\x1B(B\x1B$B$d$f$h\x1B(B")) << raw.toStdString();
    // The decoded body must still read as typed, followed by a line end.
    EXPECT_TRUE(
        text[QStringLiteral("text")]
            .toString()
            .remove(QLatin1Char('\r'))
            .startsWith(QStringLiteral("こんにちは、Bob!\n") + longRun + QStringLiteral("\n")))
        << text[QStringLiteral("text")].toString().toStdString();
}

// A character the Japanese code page lacks keeps the field in UTF-8 rather than lose it.
TEST_F(SmtpServer, JapaneseInterfaceKeepsTextTheCodePageLacks) {
    // Same locale switch and guard as the test above.
    cls_LOCALMaster &master = localization::localeMaster();
    master.setLocalized(true);
    master.setLocaleIndex(1);
    const auto english = qScopeGuard([&master] {
        master.setLocaleIndex(0);
        master.setLocalized(false);
    });
    outboxPackage(sample()); // "Café – 日本語のメール", "Grüße!"
    cls_Mail mail(asSaved);
    connect(mail);
    RecordingMessageBox boxes;
    ASSERT_EQ(mail.of_Send(QString(), false), 0) << mail.activityLog().Retrieve().toStdString();
    const QList<QJsonObject> mails = arrived();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(mails[0][QStringLiteral("headers")].toObject()[QStringLiteral("Subject")].toString(),
              sample().Subject);
    const QJsonObject text = mails[0][QStringLiteral("parts")].toArray()[0].toObject();
    // The body falls back to UTF-8 and keeps the umlaut.
    EXPECT_EQ(text[QStringLiteral("charset")].toString(), QStringLiteral("utf-8"));
    EXPECT_TRUE(text[QStringLiteral("text")].toString().startsWith(QStringLiteral("Grüße!")));
}

TEST_F(SmtpServer, PersonalMailGoesOncePerRecipientOverOneConnection) {
    MailParameters p = sample();
    // Separators ';' and ',' are mixed to show both split the list into three recipients.
    p.SendTo = QStringLiteral("bob@example.com; carol@example.org, erin@example.com");
    p.SendPersonal = 1;
    outboxPackage(p);
    // A second, ordinary package goes in the same run: three personal mails plus one gives the
    // four arrivals below.
    outboxPackage(sample(), QStringLiteral("n.qlo"));
    cls_Mail mail(asSaved);
    connect(mail);
    RecordingMessageBox boxes;
    ASSERT_EQ(mail.of_Send(QString(), false), 0);
    const QList<QJsonObject> mails = arrived();
    ASSERT_EQ(mails.size(), 4);
    const QStringList expected = {QStringLiteral("bob@example.com"),
                                  QStringLiteral("carol@example.org"),
                                  QStringLiteral("erin@example.com")};
    // The personal mails come first, one per recipient in typed order; only the first carries the
    // Cc header and the blind copy in its envelope.
    for (int i = 0; i < 3; ++i) {
        const QJsonObject headers = mails[i][QStringLiteral("headers")].toObject();
        EXPECT_EQ(headers[QStringLiteral("To")].toString(), expected[i]);
        EXPECT_EQ(headers.contains(QStringLiteral("Cc")), i == 0);
        EXPECT_EQ(strings(mails[i][QStringLiteral("rcpt_tos")])
                      .contains(QStringLiteral("hidden@example.com")),
                  i == 0);
    }
    // peer is the client's address as the server saw it; the same value for all four mails means
    // one connection served them all.
    for (const QJsonObject &m : mails)
        EXPECT_EQ(m[QStringLiteral("peer")], mails[0][QStringLiteral("peer")])
            << "a new connection";
    // Both packages, personal and ordinary, end in Sent Items, one file each.
    EXPECT_EQ(QDir(cls_Mail::sentItemsFolder()).entryList(QDir::Files).size(), 2);
}

TEST_F(SmtpServer, AFailedSendKeepsTheMailInTheOutbox) {
    // Binding to any free port and closing it again gives a port number with no listener, stored
    // under "absent" so connect can use it like a fixture listener.
    QTcpServer unused;
    ASSERT_TRUE(unused.listen(QHostAddress::LocalHost));
    const int absent = unused.serverPort();
    unused.close();
    s_ports[QStringLiteral("absent")] = absent;
    // Each kind of failure says what failed and what to do.
    const struct {
        const char *listener;
        bool trusted;
        const char *says;
    } cases[] = {
        {"refuse", true, "refused the login"},
        {"drop", true, "was dropped part-way"},
        {"absent", true, "was refused: nothing answers at that port"},
        {"normal", false, "The certificate of 127.0.0.1:"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.listener);
        // A fresh package for each case; a failed send leaves the earlier one in place, so the
        // same path is reused.
        const QString package = outboxPackage(sample());
        cls_Mail mail(asSaved);
        connect(mail, QString::fromLatin1(c.listener));
        if (!c.trusted) mail.connection.CAFile.clear();
        RecordingMessageBox boxes;
        // -1 is the failure result, and each check below holds for every case: package kept,
        // nothing in Sent Items, nothing received, exactly one box.
        EXPECT_EQ(mail.of_Send(QString(), false), -1);
        EXPECT_TRUE(QFile::exists(package));
        EXPECT_FALSE(QFile::exists(cls_Mail::sentItemsFolder() + QStringLiteral("m.qlo")));
        EXPECT_TRUE(arrived().isEmpty());
        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_TRUE(boxes.shown()[0].text.startsWith(QStringLiteral("Failed to send the mail")))
            << boxes.shown()[0].text.toStdString();
        EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("Host: 127.0.0.1")));
        EXPECT_TRUE(boxes.shown()[0].text.contains(QString::fromLatin1(c.says)))
            << boxes.shown()[0].text.toStdString();
        // None of these failures concern recipients, so the box must not point the user at the
        // addresses.
        EXPECT_FALSE(boxes.shown()[0].text.contains(QStringLiteral("check the e-mail addresses")));
        const QString log = mail.activityLog().Retrieve();
        // Both the error and the connection details reach the log, each after a bracketed stamp.
        EXPECT_TRUE(log.contains(QStringLiteral("] Error: Failed to send the mail")));
        EXPECT_TRUE(log.contains(QStringLiteral("] Status:  Authentication Type: ")));
        EXPECT_FALSE(log.contains(QStringLiteral("secret")));
    }
}

TEST_F(SmtpServer, PersonalMailWithoutRecipientsStaysInTheOutbox) {
    MailParameters p = sample();
    // " ; " splits into entries that are all blank, so a personal mail has no one to go to.
    p.SendTo = QStringLiteral(" ; ");
    p.CCTo.clear();
    p.BCCTo.clear();
    p.SendPersonal = 1;
    const QString package = outboxPackage(p);
    cls_Mail mail(asSaved);
    connect(mail);
    RecordingMessageBox boxes;
    // The send fails before connecting: nothing arrives, the package stays, and one box says there
    // is no recipient.
    EXPECT_EQ(mail.of_Send(QString(), false), -1);
    EXPECT_TRUE(QFile::exists(package));
    EXPECT_TRUE(arrived().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("no recipient")));
}

TEST_F(SmtpServer, NoPasswordWithoutEncryption) {
    const QString package = outboxPackage(sample());
    cls_Mail mail(asSaved);
    connect(mail);
    // With security "none" the password would travel in clear, so of_Send refuses with -1 and a
    // box, and no mail arrives.
    mail.connection.Security = QStringLiteral("none");
    RecordingMessageBox boxes;
    EXPECT_EQ(mail.of_Send(QString(), false), -1);
    EXPECT_TRUE(arrived().isEmpty());
    EXPECT_TRUE(QFile::exists(package));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("without encryption")));
}

TEST_F(SmtpServer, QloToolSendsWithTheUserSettings) {
    const QString package = outboxPackage(sample());
    // The tool reads its connection from User.INI in the fixture's temporary home: the fixture's
    // normal port, STARTTLS and its CA file.
    home.write(QStringLiteral("User/User.INI"),
               QStringLiteral("[Connection]\nUserName=Ann\nUserEMail=ann@example.com\n"
                              "MailHost=127.0.0.1\nSMTPPort=%1\nSecurity=starttls\nCAFile=%2\n")
                   .arg(s_ports[QStringLiteral("normal")])
                   .arg(s_cert)
                   .toUtf8());
    QTemporaryDir dir;
    const QString passwordFile = dir.filePath(QStringLiteral("pw"));
    // The tool takes the password from the file named by QUILLO_SMTP_PASSWORD_FILE, so no terminal
    // prompt is needed.
    QFile pw(passwordFile);
    ASSERT_TRUE(pw.open(QIODevice::WriteOnly));
    pw.write("secret\n");
    pw.close();
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUILLO_SMTP_PASSWORD_FILE"), passwordFile);
    tool.setProcessEnvironment(env);
    tool.start(QStringLiteral(QLOTOOL_PATH),
               {QStringLiteral("send"), package, QStringLiteral("--to"),
                QStringLiteral("zed@example.com")});
    // Sixty seconds for the tool to finish; the log lines come on standard error.
    ASSERT_TRUE(tool.waitForFinished(60000));
    const QString err = QString::fromUtf8(tool.readAllStandardError());
    EXPECT_EQ(tool.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Sent m.qlo To zed@example.com")));
    const QList<QJsonObject> mails = arrived();
    ASSERT_EQ(mails.size(), 1);
    EXPECT_EQ(strings(mails[0][QStringLiteral("rcpt_tos")]),
              QStringList{QStringLiteral("zed@example.com")});

    // The same process and environment are reused, so only the file's content changes: a wrong
    // password makes the login fail.
    pw.open(QIODevice::WriteOnly | QIODevice::Truncate);
    pw.write("wrong\n");
    pw.close();
    const QString second = outboxPackage(sample(), QStringLiteral("again.qlo"));
    tool.start(QStringLiteral(QLOTOOL_PATH), {QStringLiteral("send"), second});
    ASSERT_TRUE(tool.waitForFinished(60000));
    // Exit code 2 for a failed send, with the package left in the Outbox and an error line on
    // standard error.
    EXPECT_EQ(tool.exitCode(), 2);
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_TRUE(tool.readAllStandardError().contains("Error: "));
}

// A password remembered in the keyring is the one the tool logs in with; without "remember
// password" the tool asks for it, and with no terminal to ask on it sends without logging in.
TEST_F(SmtpServer, QloToolSendsWithTheRememberedPassword) {
    // The keyring lives on a private session bus; an empty address means it did not start and
    // nothing below could reach it.
    const send_test::PrivateKeyring &keyring = send_test::PrivateKeyring::shared();
    ASSERT_FALSE(keyring.address.isEmpty()) << "the private session bus did not start";
    const send_test::SessionBus bus(keyring.address);
    // The password is stored under the key made from the sender and the host, the same pair the
    // tool looks up.
    ASSERT_EQ(passwordstore::save(passwordstore::keyFor(Sender, QStringLiteral("127.0.0.1")),
                                  QStringLiteral("secret")),
              passwordstore::Result::Done);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removing the variable keeps the tool from reading a password file, so the keyring or a
    // prompt is its only source.
    env.remove(QStringLiteral("QUILLO_SMTP_PASSWORD_FILE"));
    // Remember on first, then off; each pass writes its own User.INI and package name.
    for (const int remember : {1, 0}) {
        SCOPED_TRACE(remember);
        home.write(QStringLiteral("User/User.INI"),
                   QStringLiteral("[Connection]\nUserName=Ann\nUserEMail=%1\n"
                                  "MailHost=127.0.0.1\nSMTPPort=%2\nSecurity=starttls\n"
                                  "CAFile=%3\nRememberPassword=%4\n")
                       .arg(Sender)
                       .arg(s_ports[QStringLiteral("normal")])
                       .arg(s_cert)
                       .arg(remember)
                       .toUtf8());
        const QString package = outboxPackage(sample(), QStringLiteral("kept%1.qlo").arg(remember));
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral(QLOTOOL_PATH), {QStringLiteral("send"), package});
        // Closing standard input makes any password prompt read end of input at once instead of
        // waiting.
        tool.closeWriteChannel();
        ASSERT_TRUE(tool.waitForFinished(60000));
        const QByteArray output = tool.readAllStandardOutput() + tool.readAllStandardError();
        EXPECT_FALSE(output.contains("secret")) << output.constData();
        EXPECT_EQ(tool.exitCode(), 0) << output.constData();
        const QList<QJsonObject> mails = arrived();
        // arrived() returns every mail received so far, so the pass with remember 1 sees one and
        // the pass with 0 sees two; last() is the newest.
        ASSERT_EQ(mails.size(), 2 - remember);
        // Only the remembered password logs in; without it the mail goes unauthenticated, and the
        // exit code is still 0.
        EXPECT_EQ(mails.last()[QStringLiteral("authenticated")].toBool(), bool(remember));
    }
}

// A mail that goes with the runner is sent as the runner file made from the package: the
// runner program with the package appended.
TEST_F(SmtpServer, AMailWithTheRunnerGoesAsTheRunnerFile) {
    MailParameters p = sample();
    p.SendRunner = 1;
    outboxPackage(p);
    // An OutgoingPackageFile is passed in place of asSaved, which is what turns the runner setting
    // into a runner attachment.
    OutgoingPackageFile outgoing;
    cls_Mail mail(outgoing);
    connect(mail);
    RecordingMessageBox boxes;
    ASSERT_EQ(mail.of_Send(QString(), false), 0) << mail.activityLog().Retrieve().toStdString();
    EXPECT_TRUE(boxes.shown().isEmpty());

    const QList<QJsonObject> mails = arrived();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject part = mails[0][QStringLiteral("parts")].toArray()[1].toObject();
    EXPECT_EQ(part[QStringLiteral("filename")].toString(), QStringLiteral("m.run"));
    // A runner is a program, not a mail package.
    EXPECT_EQ(part[QStringLiteral("type")].toString(), QStringLiteral("application/octet-stream"));
    const QByteArray runner =
        QByteArray::fromBase64(part[QStringLiteral("base64")].toString().toLatin1());
    // RUNQLO_PROGRAM is the runner program's path; the attachment must begin with exactly its
    // bytes.
    QFile program(QStringLiteral(RUNQLO_PROGRAM));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    const QByteArray runnerProgram = program.readAll();
    EXPECT_TRUE(runner.startsWith(runnerProgram));
    // The package follows the program: a ZIP archive holding the mail's files.
    const QByteArray appended = runner.mid(runnerProgram.size());
    EXPECT_TRUE(appended.startsWith("PK\x03\x04"));
    EXPECT_TRUE(appended.contains("pic.bin"));
    // Sent Items still keeps the package as m.qlo, not the .run file that went out.
    EXPECT_TRUE(QFile::exists(cls_Mail::sentItemsFolder() + QStringLiteral("m.qlo")));
}

// Connecting goes as far as the login: a refused password or a missing server fails it with
// msg_FailedToConnect, and the status line is put back either way.
TEST_F(SmtpServer, ConnectLogsInOrSaysWhyNot) {
    QTcpServer unused;
    ASSERT_TRUE(unused.listen(QHostAddress::LocalHost));
    // Same trick as above: a port freed just now, with nothing listening on it.
    s_ports[QStringLiteral("absent")] = unused.serverPort();
    unused.close();
    for (const char *listener : {"normal", "drop", "refuse", "absent"}) {
        SCOPED_TRACE(listener);
        // "drop" counts as reachable because connecting stops after the login, which that listener
        // accepts.
        const bool reachable = QByteArray(listener) == "normal" || QByteArray(listener) == "drop";
        cls_Mail mail(asSaved);
        connect(mail, QString::fromLatin1(listener));
        QStringList statuses;
        // Every status text is recorded: the connecting message first, then an empty string that
        // clears the line, whatever the outcome.
        mail.onStatus = [&](const QString &text) { statuses << text; };
        RecordingMessageBox boxes;
        EXPECT_EQ(mail.of_Connect(), reachable ? 0 : -1);
        EXPECT_EQ(statuses,
                  (QStringList{platform::messageText(QStringLiteral("msg_ConnectingToMailServer")),
                               QString()}));
        // keys() lists the message keys of the boxes shown; none on success, one
        // msg_FailedToConnect on failure.
        EXPECT_EQ(boxes.keys(),
                  reachable ? QStringList() : QStringList{QStringLiteral("msg_FailedToConnect")});
        if (!reachable) {
            const QString text = boxes.shown()[0].text;
            EXPECT_TRUE(text.contains(QStringLiteral("127.0.0.1")));
            // A refused login and a missing server give different explanations, each with the
            // host.
            EXPECT_TRUE(text.contains(QByteArray(listener) == "refuse"
                                          ? QStringLiteral("refused the login")
                                          : QStringLiteral("nothing answers at that port")))
                << text.toStdString();
        }
        EXPECT_FALSE(mail.activityLog().Retrieve().contains(QStringLiteral("secret")));
    }
    // Connecting alone never sends, whatever the listener.
    EXPECT_TRUE(arrived().isEmpty());
}

// The status line names each mail while it goes out and comes back afterwards, also when
// the server fails it.
// The activity log is for people: the server's replies rather than the library's trace, in
// a window that fits the screen and scrolls inside, however long the log.
TEST_F(SmtpServer, ActivityLogShowsTheServersRepliesInAWindowThatFitsTheScreen) {
    outboxPackage(sample());
    cls_Mail mail(asSaved);
    connect(mail);
    RecordingMessageBox boxes;
    // A real send first, so the log holds the server's replies.
    ASSERT_EQ(mail.of_Send(QString(), false), 0) << mail.activityLog().Retrieve().toStdString();
    // Forty extra lines make the log long enough to need scrolling; "Note 39" being shown proves
    // none were cut.
    for (int i = 0; i < 40; ++i)
        mail.of_MailDebugEvent(QStringLiteral("Note %1").arg(i));
    testing_support::RecordingDialogs dialogs;
    QString shown;
    QSize size;
    QRect room;
    int scrolls = 0;
    // The callback stands in for the modal run: it reads the log widget, the window's frame size,
    // the screen's available area and the scroll range, then rejects. Without the widget it
    // returns early and the later checks fail on the defaults.
    dialogs.answerModal([&](QDialog &window) {
        const auto *log = window.findChild<QPlainTextEdit *>(QStringLiteral("txt_Log"));
        EXPECT_NE(log, nullptr);
        if (!log) return int(QDialog::Rejected);
        shown = log->toPlainText();
        size = window.frameGeometry().size();
        room = window.screen()->availableGeometry();
        scrolls = log->verticalScrollBar()->maximum();
        return int(QDialog::Rejected);
    });
    // of_ShowStatus must open frm_MailActivity as its only modal dialog and show no message box.
    mail.of_ShowStatus();
    EXPECT_EQ(dialogs.modalsShown(), QStringList{QStringLiteral("frm_MailActivity")});
    EXPECT_TRUE(boxes.shown().isEmpty());
    // Server replies are logged with a "] Server: " prefix and their reply code, such as 250.
    EXPECT_TRUE(shown.contains(QStringLiteral("] Server: 250"))) << shown.toStdString();
    // The library's own notes ("Trying 127.0.0.1:...", "Connected to ...") stay out.
    EXPECT_FALSE(shown.contains(QStringLiteral("Trying "))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("secret")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Note 39")));
    EXPECT_LE(size.height(), room.height());
    EXPECT_LE(size.width(), room.width());
    EXPECT_GT(scrolls, 0) << "the log does not scroll inside its window";
}

TEST_F(SmtpServer, StatusLineShowsTheMailBeingSent) {
    // Checked on success and on a refused login alike, so the status line is cleared on both
    // paths.
    for (const char *listener : {"normal", "refuse"}) {
        SCOPED_TRACE(listener);
        const QString package = outboxPackage(sample());
        cls_Mail mail(asSaved);
        connect(mail, QString::fromLatin1(listener));
        QStringList statuses;
        mail.onStatus = [&](const QString &text) { statuses << text; };
        RecordingMessageBox boxes;
        // The result is not checked, since the refuse case fails by design.
        mail.of_Send(package, false);
        // The expected prefix stops at the first recipient, so the rest of the To line may follow.
        const QString sending = platform::messageText(QStringLiteral("msg_Sending")) +
                                QStringLiteral(" 'm.qlo' To bob@example.com");
        ASSERT_FALSE(statuses.isEmpty());
        EXPECT_TRUE(statuses.first().startsWith(sending)) << statuses.first().toStdString();
        EXPECT_EQ(statuses.last(), QString());
        // Removing both copies lets the next pass start from an empty Outbox and Sent Items,
        // whatever this pass did.
        QFile::remove(package);
        QFile::remove(cls_Mail::sentItemsFolder() + QStringLiteral("m.qlo"));
    }
}

namespace {

// Every "cid:" address of an HTML text.
QSet<QString> cidsIn(const QString &html) {
    // Captures after "cid:" up to a quote, apostrophe, space, ')' or '>', so src="cid:a",
    // src='cid:a' and url(cid:a) all yield a; the set drops repeats.
    QSet<QString> cids;
    const QRegularExpression cid(QStringLiteral("cid:([^\"' )>]*)"));
    for (auto match = cid.globalMatch(html); match.hasNext();)
        cids << match.next().captured(1);
    return cids;
}

// The received parts that are files, by content identifier (without the angle brackets).
QMap<QString, QJsonObject> filesById(const QJsonObject &mail) {
    // Parts without a content_id, such as the text bodies, are skipped. "<x@gif>" is stored as
    // x@gif so it matches cidsIn's results. QMap keeps keys sorted, so first() is the smallest
    // identifier.
    QMap<QString, QJsonObject> files;
    for (const QJsonValue &value : mail[QStringLiteral("parts")].toArray()) {
        const QJsonObject part = value.toObject();
        QString id = part[QStringLiteral("content_id")].toString();
        if (id.isEmpty()) continue;
        EXPECT_TRUE(id.startsWith('<') && id.endsWith('>')) << id.toStdString();
        id = id.mid(1, id.size() - 2);
        EXPECT_FALSE(files.contains(id)) << "two parts share " << id.toStdString();
        files[id] = part;
    }
    return files;
}

// The first text/html part's text, or an empty string when the mail has none, which then makes the
// cid checks find nothing.
QString htmlOf(const QJsonObject &mail) {
    for (const QJsonValue &value : mail[QStringLiteral("parts")].toArray())
        if (value.toObject()[QStringLiteral("type")].toString() == QStringLiteral("text/html"))
            return value.toObject()[QStringLiteral("text")].toString();
    return {};
}

// Sorted, so comparisons do not depend on the order of the identifiers.
QStringList fileNames(const QMap<QString, QJsonObject> &files) {
    QStringList names;
    for (const QJsonObject &part : files)
        names << part[QStringLiteral("filename")].toString();
    names.sort();
    return names;
}

} // namespace

// Adds a builder for web-page packages on top of the SMTP fixture; every package it makes is
// web.qlo in the Outbox.
class WebPageMail : public SmtpServer {
protected:
    // redPage: the page is red all over, without its background picture.
    QString webPagePackage(const MailParameters &p, qsizetype voiceBytes = 4000,
                           bool redPage = false) {
        QTemporaryDir work;
        // voiceBytes sets the size of the voice file written with the page, which decides whether
        // it counts as a voice.
        send_test::writeWebPageMail(work.path(), p, voiceBytes);
        if (redPage) {
            QFile page(work.filePath(QStringLiteral("$QLO$_PG1.INI")));
            EXPECT_TRUE(page.open(QIODevice::ReadWrite));
            QByteArray text = page.readAll();
            // Guards the replacement: if the generator stops writing this exact text, replace
            // would do nothing and the page would keep its picture.
            EXPECT_TRUE(text.contains("16777215\nPicture=back.jpg\n"));
            text.replace("16777215\nPicture=back.jpg\n", "255\nPicture=\n");
            // The file is truncated before the edited text goes in, so no tail of the old, longer
            // text is left behind.
            page.resize(0);
            page.write(text);
        }
        const QString package = cls_Mail::outboxFolder() + QStringLiteral("web.qlo");
        EXPECT_EQ(cls_Zip().of_Zip(work.path() + QStringLiteral("/*.*"), package, true), 0);
        return package;
    }
};

TEST_F(WebPageMail, FullPageTravelsAsRelatedPartsWithEveryCidResolved) {
    MailParameters p = sample();
    // The first web-page send type is the one that puts the live page into the HTML body.
    p.SendType = MailParameters::SendTypeWebPageOutlook;
    const QString package = webPagePackage(p);
    cls_Mail mail(asSaved);
    connect(mail);
    RecordingMessageBox boxes;
    ASSERT_EQ(mail.of_Send(package, false), 0) << mail.activityLog().Retrieve().toStdString();
    EXPECT_TRUE(boxes.shown().isEmpty());
    const QList<QJsonObject> mails = arrived();
    ASSERT_EQ(mails.size(), 1);
    const QJsonObject &m = mails[0];

    const QStringList structure = strings(m[QStringLiteral("structure")]);
    ASSERT_GE(structure.size(), 4);
    // Outer related part, then the alternative between plain text and HTML; every remaining entry
    // is a file part.
    EXPECT_EQ(structure.mid(0, 4), QStringList({"multipart/related", "multipart/alternative",
                                                "text/plain", "text/html"}));
    // One part per distinct file: the picture two objects share goes once.
    const QMap<QString, QJsonObject> files = filesById(m);
    // Each file part has a content id, so the structure is the four containers and bodies plus
    // exactly one entry per file.
    EXPECT_EQ(structure.size(), 4 + files.size());
    EXPECT_EQ(fileNames(files), QStringList({"$QLO$_SpeakerOFF.gif", "$QLO$_SpeakerON.gif",
                                             "$QLO$_mouse.gif", "back.jpg", "click.wav",
                                             "my pic.gif", "snd1.wav", "tile.gif", "tune.mid"}));
    // The top-level MIME type must match the extension: image for .gif and .jpg, audio for the
    // sounds.
    for (const QJsonObject &part : files)
        EXPECT_EQ(part[QStringLiteral("type")].toString().section('/', 0, 0),
                  part[QStringLiteral("filename")].toString().endsWith(".gif") ||
                          part[QStringLiteral("filename")].toString().endsWith(".jpg")
                      ? QStringLiteral("image")
                      : QStringLiteral("audio"));
    // The lowest-numbered file part must decode to the written file's bytes, which start with
    // "bytes ".
    EXPECT_EQ(QByteArray::fromBase64(files.first()[QStringLiteral("base64")].toString().toLatin1())
                  .left(6),
              QByteArray("bytes "));

    const QString html = htmlOf(m);
    const QSet<QString> cids = cidsIn(html);
    EXPECT_FALSE(cids.isEmpty());
    // Every cid the HTML uses must name a part that arrived.
    for (const QString &cid : cids)
        EXPECT_TRUE(files.contains(cid)) << "unresolved cid:" << cid.toStdString();
    // Both objects of the shared picture name its one part.
    EXPECT_EQ(html.count(QRegularExpression(QStringLiteral("<img src=\"cid:[^\"]*mypic@gif\""))), 2)
        << html.toStdString();

    // Page 1 only, scripts inline, files by identifier only.
    EXPECT_FALSE(html.contains(QStringLiteral("$QLO$_next.gif")));
    EXPECT_FALSE(html.contains(QStringLiteral("<script src")));
    EXPECT_TRUE(html.contains(QStringLiteral("var from_main_js = 1;")));
    EXPECT_TRUE(html.contains(QStringLiteral("var from_Music_js = 1;")));
    EXPECT_TRUE(html.contains(
        QStringLiteral("\tif(aiControlIndex == 1){fvPlayMusic(sndControlSound_1); return;}")));
    // The background picture is named by identifier, and the plain file names must no longer
    // appear anywhere in the HTML.
    EXPECT_TRUE(html.contains(QRegularExpression(
        QStringLiteral("<BODY BGCOLOR='#FFFFFF' BACKGROUND=\"cid:\\d{14}back@jpg\">"))))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("ibInOutlook=true")));
    EXPECT_FALSE(html.contains(QStringLiteral("back.jpg")));
    EXPECT_FALSE(html.contains(QStringLiteral("tile.gif'")));
    EXPECT_TRUE(html.contains(QStringLiteral("<p>Happy birthday<br>from Ann</p>")));

    // The blind copy travels in the envelope only.
    EXPECT_FALSE(strings(m[QStringLiteral("header_names")]).contains(QStringLiteral("bcc")));
    EXPECT_TRUE(
        strings(m[QStringLiteral("rcpt_tos")]).contains(QStringLiteral("hidden@example.com")));
    // Sent Items keeps who sent it and when, as for an attachment.
    EXPECT_FALSE(QFile::exists(package));
    // The sent copy records the sender's name and address and the Date header value, and keeps the
    // blind copy.
    const QString sent = cls_Mail::sentItemsFolder() + QStringLiteral("web.qlo");
    ASSERT_TRUE(QFile::exists(sent));
    QTemporaryDir check;
    ASSERT_EQ(cls_Unzip().of_Unzip(sent, check.path() + QLatin1Char('/')), 0);
    const MailParameters kept = MailDescription::read(check.path() + QLatin1Char('/'));
    EXPECT_EQ(kept.UserName, QStringLiteral("Ann Sender"));
    EXPECT_EQ(kept.UserEMail, Sender);
    EXPECT_EQ(kept.SentDateTime,
              m[QStringLiteral("headers")].toObject()[QStringLiteral("Date")].toString());
    EXPECT_EQ(kept.BCCTo, QStringLiteral("hidden@example.com"));
}

// Both bodies show the first page as the page window draws it: one picture part that each
// body names, with the page's words for readers that show no pictures. A scripting reader
// still gets the page itself.
TEST_F(WebPageMail, BothBodiesShowThePageAsThePageWindowDrawsIt) {
    // One drawer serves both send types; it is handed to each mail through pagePicture.
    FirstPagePicture drawer;
    for (int type :
         {MailParameters::SendTypeWebPageOutlook, MailParameters::SendTypeWebPageHotmail}) {
        SCOPED_TRACE(type);
        MailParameters p = sample();
        p.SendType = type;
        // The red page without a background makes the drawn picture testable by colour.
        const QString package = webPagePackage(p, 4000, true);
        cls_Mail mail(asSaved);
        connect(mail);
        mail.pagePicture = &drawer;
        RecordingMessageBox boxes;
        ASSERT_EQ(mail.of_Send(package, false), 0) << mail.activityLog().Retrieve().toStdString();
        const QList<QJsonObject> mails = arrived();
        ASSERT_EQ(mails.size(), 1);
        const QMap<QString, QJsonObject> files = filesById(mails[0]);
        const QString html = htmlOf(mails[0]);
        for (const QString &cid : cidsIn(html))
            EXPECT_TRUE(files.contains(cid)) << "unresolved cid:" << cid.toStdString();

        // Exactly one file named page1.* must arrive, and it must be a PNG.
        const QStringList pictures = fileNames(files).filter(QRegularExpression("^page1\\."));
        ASSERT_EQ(pictures, QStringList({"page1.png"})) << fileNames(files).join(',').toStdString();
        QString id;
        // The identifier is found by file name, since it is made at send time.
        for (auto it = files.cbegin(); it != files.cend(); ++it)
            if (it.value()[QStringLiteral("filename")].toString() == pictures[0]) id = it.key();
        EXPECT_EQ(files[id][QStringLiteral("type")].toString(), QStringLiteral("image/png"));
        const QImage picture = QImage::fromData(
            QByteArray::fromBase64(files[id][QStringLiteral("base64")].toString().toLatin1()));
        ASSERT_FALSE(picture.isNull());
        // The page is 9000 by 6000 twips, and red where no object covers it.
        EXPECT_NEAR(double(picture.width()) / picture.height(), 1.5, 0.05);
        // A pixel counts as red when red is above 220 and green and blue are below 40; over 60%
        // must be, for example more than 36000 of a 300 by 200 picture.
        qsizetype red = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                red += c.red() > 220 && c.green() < 40 && c.blue() < 40;
            }
        EXPECT_GT(double(red) / (qsizetype(picture.width()) * picture.height()), 0.6);

        // The alt text carries the page's words for readers that show no pictures; the element
        // must appear once.
        const QString element = QStringLiteral("<img src=\"cid:") + id +
                                QStringLiteral("\" alt=\"Happy birthday from Ann\"");
        EXPECT_EQ(html.count(element), 1) << html.toStdString();
        // Only this send type hides the live page in a div right after the picture.
        if (type == MailParameters::SendTypeWebPageOutlook) {
            EXPECT_TRUE(html.contains(QRegularExpression(
                QRegularExpression::escape(element) +
                QStringLiteral("[^>]*>\n<div id=qloLivePage style='display:none'>"))))
                << html.toStdString();
            EXPECT_TRUE(html.contains(QStringLiteral("ibInOutlook=true")));
        }
        // Clearing the received files lets the next pass's arrived() see only its own mail.
        QDir in(s_dir->filePath(QStringLiteral("in")));
        for (const QString &name : in.entryList(QDir::Files))
            in.remove(name);
        QFile::remove(cls_Mail::sentItemsFolder() + QStringLiteral("web.qlo"));
    }
}

namespace {

// A mail file as Python's email package reads it.
QJsonObject parsedMailFile(const QString &file) {
    // Runs python3 with the email package's default policy: header values as decoded strings,
    // content types in walk order, and the count of defects on the top message. On failure the
    // output is not JSON and an empty object comes back.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import email, email.policy, json, sys\n"
                                 "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), "
                                 "policy=email.policy.default)\n"
                                 "print(json.dumps({'headers': {k: str(v) for k, v in m.items()},\n"
                                 " 'structure': [p.get_content_type() for p in m.walk()],\n"
                                 " 'defects': len(m.defects)}))\n"),
                  file});
    EXPECT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace

TEST_F(WebPageMail, DesktopMailProgramGetsAnUnsentDraftOnce) {
    MailFileDesktop desktop(true);
    // Drafts of earlier runs: a day old ones go, a recent one the program may still read.
    ASSERT_TRUE(QDir().mkpath(cls_Mail::mailFileFolder()));
    const QDateTime now = QDateTime::currentDateTime();
    const QString stale = cls_Mail::mailFileFolder() + QStringLiteral("20000101000000.eml");
    const QString recent = cls_Mail::mailFileFolder() + QStringLiteral("20000101000001.eml");
    for (const auto &[file, age] :
         {std::pair{stale, now.addSecs(-25 * 3600)}, std::pair{recent, now.addSecs(-23 * 3600)}}) {
        QFile draft(file);
        ASSERT_TRUE(draft.open(QIODevice::WriteOnly));
        draft.write("X-Unsent: 1\r\n\r\nold\r\n");
        ASSERT_TRUE(draft.flush());
        ASSERT_TRUE(draft.setFileTime(age, QFileDevice::FileModificationTime));
    }
    MailParameters p = sample();
    p.SendType = MailParameters::SendTypeWebPageOutlook;
    const QString first = webPagePackage(p);
    cls_Mail mail(asSaved);
    // viaMapi hands the mail to the desktop as a draft file instead of sending it over SMTP, so
    // nothing arrives.
    mail.viaMapi = true;
    RecordingMessageBox boxes;
    ASSERT_EQ(mail.of_Send(first, false), 0) << mail.activityLog().Retrieve().toStdString();
    // A personal mail gives one draft per recipient.
    p.SendTo = QStringLiteral("erin@example.com; frank@example.com");
    p.SendPersonal = 1;
    ASSERT_EQ(mail.of_Send(webPagePackage(p), false), 0);
    EXPECT_TRUE(arrived().isEmpty());

    // The information comes once per send run.
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.startsWith(
        QStringLiteral("This e-mail is to be sent to your Outlook Express.")));
    const QStringList opened = desktop.opened();
    ASSERT_EQ(opened.size(), 3);
    // Three distinct paths, so no draft replaced another written in the same run.
    EXPECT_EQ(QSet<QString>(opened.begin(), opened.end()).size(), 3)
        << "a later draft overwrote an earlier one";
    const QStringList to = {"bob@example.com, carol@example.org", "erin@example.com",
                            "frank@example.com"};
    for (qsizetype i = 0; i < opened.size(); ++i) {
        const QString &file = opened[i];
        EXPECT_TRUE(file.startsWith(cls_Mail::mailFileFolder()) && file.endsWith(".eml"))
            << file.toStdString();
        const QJsonObject m = parsedMailFile(file);
        const QJsonObject headers = m[QStringLiteral("headers")].toObject();
        EXPECT_EQ(headers[QStringLiteral("X-Unsent")].toString(), QStringLiteral("1"));
        EXPECT_EQ(headers[QStringLiteral("To")].toString(), to[i]);
        // Blind copies go with the first draft of a mail only.
        EXPECT_EQ(headers[QStringLiteral("BCC")].toString(),
                  i < 2 ? QStringLiteral("hidden@example.com") : QString());
        EXPECT_EQ(headers[QStringLiteral("Subject")].toString(), p.Subject);
        // No defects means the draft is well-formed enough for a standard parser.
        EXPECT_EQ(m[QStringLiteral("defects")].toInt(), 0);
        EXPECT_EQ(
            strings(m[QStringLiteral("structure")]).mid(0, 4),
            QStringList({"multipart/related", "multipart/alternative", "text/plain", "text/html"}));
    }
    EXPECT_FALSE(QFile::exists(stale));
    EXPECT_TRUE(QFile::exists(recent));
    for (const QString &file : opened)
        EXPECT_TRUE(QFile::exists(file)) << "a draft just written was removed";
}

TEST_F(WebPageMail, WithoutAProgramForMailFilesTheDraftIsKeptAndNamed) {
    // With no program for mail files, the draft is written but opened by nothing.
    MailFileDesktop desktop(false);
    MailParameters p = sample();
    p.SendType = MailParameters::SendTypeWebPageHotmail;
    const QString package = webPagePackage(p);
    cls_Mail mail(asSaved);
    mail.viaMapi = true;
    RecordingMessageBox boxes;
    EXPECT_EQ(mail.of_Send(package, false), -1);
    EXPECT_TRUE(desktop.opened().isEmpty());
    ASSERT_EQ(boxes.shown().size(), 1);
    // One exclamation box that names the draft file, so the user can find it.
    EXPECT_EQ(boxes.shown()[0].icon, platform::MsgIcon::Exclamation);
    const QStringList drafts =
        QDir(cls_Mail::mailFileFolder()).entryList({QStringLiteral("*.eml")}, QDir::Files);
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.contains(drafts[0]));
    // An undelivered mail stays in the Outbox for a later try.
    EXPECT_TRUE(QFile::exists(package)) << "an undelivered mail left the Outbox";
}

// The Web-mail body without a page picture: the first picture object, the message's words,
// the voice when it is long enough to be one, and nothing that points at a missing part.
TEST_F(WebPageMail, WebMailBodyCarriesPictureMessageAndOnlyARealVoice) {
    // voiceBytes is the voice file's size, files the expected attached names, and talks whether
    // the voice text and links must appear.
    struct Case {
        qsizetype voiceBytes;
        QStringList files;
        bool talks;
    };
    for (const Case &c :
         {Case{4000, {"my pic.gif", "snd1.wav"}, true}, Case{999, {"my pic.gif"}, false}}) {
        SCOPED_TRACE(c.voiceBytes);
        MailParameters p = sample();
        p.SendType = MailParameters::SendTypeWebPageHotmail;
        const QString package = webPagePackage(p, c.voiceBytes);
        cls_Mail mail(asSaved);
        connect(mail);
        RecordingMessageBox boxes;
        ASSERT_EQ(mail.of_Send(package, false), 0) << mail.activityLog().Retrieve().toStdString();
        EXPECT_TRUE(boxes.shown().isEmpty());
        const QList<QJsonObject> mails = arrived();
        ASSERT_EQ(mails.size(), 1);
        const QMap<QString, QJsonObject> files = filesById(mails[0]);
        EXPECT_EQ(fileNames(files), c.files);
        const QString html = htmlOf(mails[0]);
        for (const QString &cid : cidsIn(html))
            EXPECT_TRUE(files.contains(cid)) << "unresolved cid:" << cid.toStdString();
        EXPECT_EQ(html.contains(QStringLiteral("This e-mail talks.")), c.talks);
        EXPECT_FALSE(html.contains(QStringLiteral("BGSOUND")));
        // The voice appears as both a link and an audio player, both by identifier, or neither.
        EXPECT_EQ(html.contains(QRegularExpression(
                      QStringLiteral("<a href=\"cid:\\d{14}snd1@wav\">Play the voice</a>"))),
                  c.talks);
        EXPECT_EQ(html.contains(QRegularExpression(
                      QStringLiteral("<audio controls src=\"cid:\\d{14}snd1@wav\"></audio>"))),
                  c.talks);
        // This send type carries no scripts and no background sound.
        EXPECT_FALSE(html.contains(QStringLiteral("<script")));
        EXPECT_TRUE(html.contains(QStringLiteral("Happy birthday<br>from Ann")))
            << html.toStdString();
        // The first picture object leads, with the message's words as its alt text.
        EXPECT_TRUE(html.contains(QRegularExpression(QStringLiteral(
            "<p><img src=\"cid:\\d{14}mypic@gif\" alt=\"Happy birthday from Ann\"></p>"))))
            << html.toStdString();
        // Clearing the received files leaves the next case's arrived() with only its own mail.
        QDir in(s_dir->filePath(QStringLiteral("in")));
        for (const QString &name : in.entryList(QDir::Files))
            in.remove(name);
    }
}
