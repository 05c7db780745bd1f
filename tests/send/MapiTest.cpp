/*
 * Tests the hand-off of an Outbox mail package to the desktop mail program. It checks how
 * recipient lists are packed for that hand-off, and that the package leaves the Outbox only when
 * the mail program succeeds. A shell script placed first on PATH records its arguments and exits
 * with a chosen code. TMPDIR points at a test folder so the attachment copy made for the mail
 * program can be found and checked.
 */
#include "document/cls_Zip.h"
#include "document/MailDescription.h"
#include "send/cls_Mail.h"
#include "send/cls_MAPI.h"
#include "send/IOutgoingFile.h"

#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

// Each address gets a one-byte kind prefix and a NUL terminator: "1" for To and "3" for Bcc, as
// the expected bytes show. Three 7-character addresses give 3 × (1 + 7 + 1) = 27 bytes. Spaces
// around entries are trimmed, and empty entries between separators are dropped.
TEST(MAPI, RecipientsArePackedToThenCcThenBcc) {
    // Starting at -1 shows that the call overwrites the count rather than adding to it.
    int count = -1;
    EXPECT_EQ(cls_MAPI::of_PackRecipients(QStringLiteral("a@x.com; b@y.com"), QString(),
                                          QStringLiteral(" c@z.com ,"), count),
              QByteArray("1a@x.com\0"
                         "1b@y.com\0"
                         "3c@z.com\0",
                         27));
    EXPECT_EQ(count, 3);
    // A list made only of blanks and separators packs to nothing and resets the count to 0.
    EXPECT_TRUE(
        cls_MAPI::of_PackRecipients(QString(), QStringLiteral(" ; "), QString(), count).isEmpty());
    EXPECT_EQ(count, 0);
}

// The desktop's mail program is out of a test's reach: a script on PATH stands in for
// xdg-email and answers with the given exit code.
TEST(MAPI, TheOutboxGoesToTheMailProgramAndStaysWhenItFails) {
    TempHome home;
    QTemporaryDir bin;
    const QByteArray oldPath = qgetenv("PATH");
    auto mailer = [&](int exitCode) {
        QFile script(bin.filePath(QStringLiteral("xdg-email")));
        script.open(QIODevice::WriteOnly | QIODevice::Truncate);
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/args'\nexit %2\n")
                         .arg(bin.path())
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    qputenv("PATH", QFile::encodeName(bin.path()) + ":/usr/bin:/bin");
    // What is kept for the mail program goes with the test.
    QTemporaryDir temp;
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // Returns the line after "--attach" in the recorded arguments, that is, the file handed to the
    // mail program. It returns an empty string when the script has not run or passed no
    // attachment.
    const auto attached = [&bin] {
        QFile args(bin.filePath(QStringLiteral("args")));
        const QList<QByteArray> lines =
            args.open(QIODevice::ReadOnly) ? args.readAll().split('\n') : QList<QByteArray>();
        const qsizetype option = lines.indexOf("--attach");
        return option < 0 ? QString() : QFile::decodeName(lines.value(option + 1));
    };

    QTemporaryDir work;
    MailParameters p;
    p.SendTo = QStringLiteral("bob@example.com");
    p.BCCTo = QStringLiteral("hidden@example.com");
    p.Subject = QStringLiteral("Hello");
    // Writes the mail description into the work folder; 0 means success. The folder is passed with
    // a trailing separator.
    ASSERT_EQ(MailDescription::write(work.path() + QLatin1Char('/'), p, {}), 0);
    QDir().mkpath(cls_Mail::outboxFolder());
    const QString package = cls_Mail::outboxFolder() + QStringLiteral("m.qlo");
    // Packs every file of the work folder into the Outbox package that of_Send picks up.
    ASSERT_EQ(cls_Zip().of_Zip(work.path() + QStringLiteral("/*.*"), package, true), 0);

    PackageAsSaved asSaved;
    RecordingMessageBox boxes;
    // A non-zero exit makes the mail program's answer a refusal.
    mailer(3);
    {
        cls_Mail mail(asSaved);
        mail.viaMapi = true;
        EXPECT_EQ(mail.of_Send(QString(), false), -1);
        EXPECT_TRUE(QFile::exists(package));
        EXPECT_FALSE(boxes.shown().isEmpty());
        // The copy kept for a mail program that refused goes at once.
        ASSERT_FALSE(attached().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(attached()));
    }
    // Exit code 0 is a success: the package moves to Sent Items, and the attached copy is left for
    // the mail program to read.
    mailer(0);
    {
        cls_Mail mail(asSaved);
        mail.viaMapi = true;
        EXPECT_EQ(mail.of_Send(QString(), false), 0) << mail.activityLog().Retrieve().toStdString();
        EXPECT_FALSE(QFile::exists(package));
        EXPECT_TRUE(QFile::exists(cls_Mail::sentItemsFolder() + QStringLiteral("m.qlo")));
        EXPECT_TRUE(QFileInfo::exists(attached()));
    }
    // The arguments of the last, successful run must name the To and Bcc addresses and the
    // package.
    QFile args(bin.filePath(QStringLiteral("args")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    const QByteArray handed = args.readAll();
    EXPECT_TRUE(handed.contains("bob@example.com"));
    EXPECT_TRUE(handed.contains("hidden@example.com"));
    EXPECT_TRUE(handed.contains("m.qlo"));
    qputenv("PATH", oldPath);
    qputenv("TMPDIR", oldTemp);
}
