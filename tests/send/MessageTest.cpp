/*
 * Tests the pieces a mail is built from. These are address checking and normalising, the RFC-style
 * date with its numeric zone offset, the bounded activity log, and composing the MIME text of a
 * message. Message boxes go to a recorder, so each refusal's text can be checked without a window.
 * MailMessage::compose either returns the whole message or returns nothing and fills an error
 * string.
 */
#include "send/cls_CheckEmail.h"
#include "send/cls_FIFO.h"
#include "send/cls_TimeZone.h"
#include "send/MailMessage.h"

#include "tests/support/RecordingMessageBox.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimeZone>

using testing_support::RecordingMessageBox;

// A valid list is split on commas, semicolons and line breaks, trimmed, and joined with "; ". Each
// bad address is refused with -1, and the box shown names that address.
TEST(CheckEmail, NormalisesAndRefuses) {
    RecordingMessageBox boxes;
    QString normal;
    EXPECT_EQ(
        cls_CheckEmail::of_Check(QStringLiteral(" a@b.com ,c@d.org\r\n;"), true, true, &normal), 0);
    EXPECT_EQ(normal, QStringLiteral("a@b.com; c@d.org"));
    for (const char *bad : {"a@bcom", "a@.b.com", "ab.com"}) {
        EXPECT_EQ(cls_CheckEmail::of_Check(QString::fromLatin1(bad), false, true), -1) << bad;
        EXPECT_TRUE(boxes.shown().last().text.contains(QString::fromLatin1(bad)));
    }
    boxes.clear();
    // With the second argument true, a list holding no address is refused with a prompt to enter
    // one. With it false, as in the last call, an empty string passes.
    EXPECT_EQ(cls_CheckEmail::of_Check(QStringLiteral(" ; "), true, true), -1);
    EXPECT_TRUE(boxes.shown().last().text.contains(QStringLiteral("Please enter")));
    EXPECT_EQ(cls_CheckEmail::of_Check(QString(), false, true), 0);
}

// The apostrophe is a real address's (o'brien@...), but the mail program's hand-off quotes
// address lists with it, so only that path refuses it.
TEST(CheckEmail, AnApostropheGoesToTheServerButNotToTheMailProgram) {
    RecordingMessageBox boxes;
    const QString address = QStringLiteral("o'brien@example.com");
    EXPECT_EQ(cls_CheckEmail::of_Check(address, true, true), 0);
    // The fifth argument selects the mail-program path, where the apostrophe is refused. Only this
    // refusal shows a box, so three calls leave one entry.
    EXPECT_EQ(cls_CheckEmail::of_Check(address, true, true, nullptr, true), -1);
    EXPECT_EQ(cls_CheckEmail::of_Check(QStringLiteral("ann@example.com"), true, true, nullptr, true),
              0);
    EXPECT_EQ(boxes.shown().size(), 1);
}

// Half-hour zones check that minutes are kept. 19800 s is 5 h 30 min, giving +0530, and -34200 s
// is 9 h 30 min west, giving -0930.
TEST(TimeZone, OffsetExactToTheMinute) {
    const QDate day(2026, 1, 5);
    const QTime time(9, 7, 3);
    struct Case {
        int seconds;
        const char *expected;
    };
    for (const Case &c : {Case{5 * 3600, "Mon, 05 Jan 2026 09:07:03 +0500"},
                          Case{-10 * 3600, "Mon, 05 Jan 2026 09:07:03 -1000"},
                          Case{19800, "Mon, 05 Jan 2026 09:07:03 +0530"},
                          Case{-34200, "Mon, 05 Jan 2026 09:07:03 -0930"}}) {
        const QDateTime when(day, time, QTimeZone(c.seconds));
        EXPECT_EQ(cls_TimeZone::of_Get(when), QString::fromLatin1(c.expected));
        // Parsing the formatted date back must give the same instant, compared in UTC because the
        // zone object may differ.
        EXPECT_EQ(cls_TimeZone::of_Restore(cls_TimeZone::of_Get(when)).toUTC(), when.toUTC());
    }
}

// An empty log retrieves an empty string. A limit of 0 is refused and the default of 50 stays.
TEST(FIFO, KeepsTheLatestInOrder) {
    cls_FIFO log;
    EXPECT_EQ(log.Retrieve(), QString());
    EXPECT_FALSE(log.setMaxToken(0));
    EXPECT_EQ(log.MaxToken(), 50);
    log.AddTimeStamp = false;
    // With room for two entries, adding a third drops the oldest. Retrieve starts with CRLF and
    // ends every entry with CRLF.
    ASSERT_TRUE(log.setMaxToken(2));
    log.Add(QStringLiteral("one"));
    log.Add(QStringLiteral("two"));
    log.Add(QStringLiteral("three"));
    EXPECT_EQ(log.Retrieve(), QStringLiteral("\r\ntwo\r\nthree\r\n"));
    log.AddTimeStamp = true;
    log.Add(QStringLiteral("four"));
    // A timestamp is "[Mon d, yyyy hh:mm:ss] " before the text, as in "[Jan 5, 2026 09:07:03]
    // four".
    EXPECT_TRUE(log.Retrieve().contains(QRegularExpression(QStringLiteral(
        "\\r\\n\\[[A-Z][a-z]{2} \\d{1,2}, \\d{4} \\d\\d:\\d\\d:\\d\\d\\] four\\r\\n$"))));
}

namespace {
// A minimal valid message with one To and one Bcc recipient; each test changes one field of it.
MailMessage sample() {
    MailMessage m;
    m.fromName = QStringLiteral("Ann");
    m.fromAddress = QStringLiteral("ann@example.com");
    m.to = {QStringLiteral("bob@example.com")};
    m.bcc = {QStringLiteral("hidden@example.com")};
    m.subject = QStringLiteral("Hello");
    m.text = QStringLiteral("Hi");
    return m;
}
} // namespace

// A CR or LF in any header value could start a new header, so compose returns nothing. A subject
// error names "Subject", and an address error says "not valid".
TEST(MailMessage, LineBreaksInHeadersAreRefused) {
    QString error;
    MailMessage subject = sample();
    subject.subject = QStringLiteral("Hi\r\nBcc: victim@example.com");
    EXPECT_TRUE(subject.compose(error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("Subject")));
    MailMessage name = sample();
    name.fromName = QStringLiteral("Ann\nX-Evil: 1");
    EXPECT_TRUE(name.compose(error).isEmpty());
    MailMessage address = sample();
    address.to = {QStringLiteral("bob@example.com\r\nRCPT TO:<x@y.z>")};
    EXPECT_TRUE(address.compose(error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("not valid")));
    MailMessage header = sample();
    header.extraHeaders = {{QStringLiteral("Return-receipt-to:"), QStringLiteral("a@b.c\nX: y")}};
    EXPECT_TRUE(header.compose(error).isEmpty());
}

// The attachment starts with a zip signature. The boundary and date are fixed so the output can be
// matched exactly.
TEST(MailMessage, EncodedWordsQuotedPrintableAndNoBcc) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.qlo"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04 binary");
    f.close();
    MailMessage m = sample();
    m.fromName = QStringLiteral("Zoë");
    m.subject = QStringLiteral("Café 日本語");
    m.text = QStringLiteral("Grüße\r\n.dot line");
    m.attachmentPath = file;
    m.attachmentName = QStringLiteral("x.qlo");
    m.boundary = QStringLiteral("123_Boundary");
    m.date = QStringLiteral("Mon, 05 Jan 2026 09:07:03 +0530");
    QString error;
    const QByteArray out = m.compose(error);
    ASSERT_FALSE(out.isEmpty()) << error.toStdString();
    // Bcc recipients are left out of the composed text entirely, address and header both.
    EXPECT_FALSE(out.contains("hidden@example.com"));
    EXPECT_FALSE(out.toLower().contains("\nbcc:"));
    EXPECT_TRUE(out.contains("Subject: =?"));
    EXPECT_TRUE(out.contains("From: =?"));
    EXPECT_TRUE(out.contains("Content-Transfer-Encoding: quoted-printable"));
    EXPECT_TRUE(out.contains("text/plain; charset=utf-8"));
    // ü and ß are two UTF-8 bytes each, so quoted-printable writes ü as =C3=BC and ß as =C3=9F.
    EXPECT_TRUE(out.contains("Gr=C3=BC=C3=9Fe"));
    EXPECT_TRUE(out.contains("boundary=123_Boundary"));
    EXPECT_TRUE(out.contains("Date: Mon, 05 Jan 2026 09:07:03 +0530"));
    // The text first, and a mail package under the program's own type.
    EXPECT_LT(out.indexOf("text/plain"), out.indexOf("application/x-quillo-mail"));
    EXPECT_FALSE(out.contains("application/octet-stream"));
    // Every line break in the composed message must be CRLF.
    for (qsizetype i = out.indexOf('\n'); i >= 0; i = out.indexOf('\n', i + 1))
        ASSERT_EQ(out[i - 1], '\r');
}
