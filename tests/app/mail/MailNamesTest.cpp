/*
 * Tests the pure mail-name helpers and the template rules without a window. Reply names are built
 * from the source name with its old stamps removed, a stamp taken from a fixed time, and a reply
 * or forward marker. The mailbox tests use a temporary home, and the template test counts which
 * message boxes appear, in order.
 */
#include "app/mail/cls_MailTemplate.h"
#include "app/mail/MailBoxes.h"

#include "RecordingMessageBox.h"
#include "TempHome.h"

#include <gtest/gtest.h>

namespace {

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

// A fixed time, so that every expected name holds the same stamp of fourteen digits.
const QDateTime kNow(QDate(2026, 12, 13), QTime(9, 5, 7));

TEST(MailNamesTest, ReplyAndForwardKeepOneStamp) {
    struct Case {
        const char *file;
        bool forward;
        const char *expected;
    };
    // Any stamp-and-marker tail, even a chain of two, is stripped back to the bare name, so
    // exactly one new stamp is left.
    const Case cases[] = {
        {"/m/Hello.qlo", false, "/m/Hello20261213090507_RE_.qlo"},
        {"/m/Hello.qlo", true, "/m/Hello20261213090507_FW_.qlo"},
        // A reply of a reply, and a reply of a forward, start again from the first name.
        {"/m/Hello20250101010101_RE_.qlo", false, "/m/Hello20261213090507_RE_.qlo"},
        {"/m/Hello20250101010101_re_20250202020202_RE_.qlo", true,
         "/m/Hello20261213090507_FW_.qlo"},
        {"/m/Hello20250101010101_FW_.qlo", false, "/m/Hello20261213090507_RE_.qlo"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mailboxes::replyMailName(QString::fromUtf8(c.file), c.forward, kNow),
                  QString::fromUtf8(c.expected))
            << c.file;
}

TEST(MailNamesTest, LongFolderCutsTheNameOrLeavesNoRoom) {
    const QString stamp = QStringLiteral("20261213090507_RE_");
    const QString folder = QLatin1Char('/') + QString(200, QLatin1Char('f')) + QLatin1Char('/');
    // The folder is 202 characters. 202 plus the 18-character stamp plus ".qlo" leaves 31 of the
    // 80 name characters, which makes the path 255 characters long.
    const auto cut = mailboxes::replyMailName(
        folder + QString(80, QLatin1Char('n')) + QStringLiteral(".qlo"), false, kNow);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size() - 4, 251);
    EXPECT_TRUE(cut->endsWith(stamp + QStringLiteral(".qlo")));

    // A 242-character folder plus the stamp and extension is already past 255 characters, so no
    // name fits and no result comes back.
    const QString noRoom = QLatin1Char('/') + QString(240, QLatin1Char('f')) + QLatin1Char('/');
    EXPECT_FALSE(mailboxes::replyMailName(noRoom + QStringLiteral("a.qlo"), false, kNow));
}

TEST(MailNamesTest, MailBoxesAreComparedWithoutCase) {
    TempHome home(false);
    const QString outbox = mailboxes::folder(QStringLiteral("Outbox"));
    EXPECT_EQ(outbox, home.path() + QStringLiteral("User/Mail/Outbox/"));
    // A file directly in the box counts, whatever its case; a file in a subfolder or an empty path
    // does not.
    EXPECT_TRUE(mailboxes::liesIn(outbox + QStringLiteral("a.qlo"), QStringLiteral("Outbox")));
    EXPECT_TRUE(
        mailboxes::liesIn(outbox.toUpper() + QStringLiteral("a.qlo"), QStringLiteral("Outbox")));
    EXPECT_FALSE(mailboxes::liesIn(outbox + QStringLiteral("x/a.qlo"), QStringLiteral("Outbox")));
    EXPECT_FALSE(mailboxes::liesIn(QString(), QStringLiteral("Outbox")));
}

TEST(MailTemplateTest, TemplatesAreNeitherSentNorSavedElsewhere) {
    TempHome home(false);
    RecordingMessageBox boxes;
    const cls_MailTemplate templates;
    // The lowercase path still counts as the template folder.
    const QString inTemplates = home.path() + QStringLiteral("user/mail/template/Card.qlo");
    const QString inInbox = home.path() + QStringLiteral("User/Mail/Inbox/Card.qlo");
    EXPECT_TRUE(cls_MailTemplate::of_IsMailTemplate(inTemplates));
    EXPECT_FALSE(cls_MailTemplate::of_IsMailTemplate(inInbox));

    // The box keys show which calls raise a message. Sending a template is refused with one.
    // Saving within the same kind of folder passes silently. Saving a template elsewhere is
    // refused with one. Saving into the templates asks for confirmation and follows the queued
    // answer.
    EXPECT_EQ(templates.of_SendTemplate(inInbox), 0);
    EXPECT_EQ(templates.of_SendTemplate(inTemplates), -1);
    EXPECT_EQ(templates.of_SaveToTemplate(inInbox, inInbox), 0);
    EXPECT_EQ(templates.of_SaveToTemplate(inTemplates, inTemplates), 0);
    EXPECT_EQ(templates.of_SaveToTemplate(inTemplates, inInbox), -1);
    boxes.answer(platform::MsgNo);
    EXPECT_EQ(templates.of_SaveToTemplate(inInbox, inTemplates), -1);
    boxes.answer(platform::MsgYes);
    // An empty source still gets the confirmation, and Yes lets the save go through.
    EXPECT_EQ(templates.of_SaveToTemplate(QString(), inTemplates), 0);
    templates.of_ShowOpenMessage(inInbox);
    templates.of_ShowOpenMessage(inTemplates);

    EXPECT_EQ(boxes.keys(), QStringList({"msg_CanNotSendTemplate", "msg_SaveToTemplateFolder",
                                         "msg_SureToSaveTemplate", "msg_SureToSaveTemplate",
                                         "msg_OpenTemplateWarning"}));
    // Index 2 is the first confirmation, the one answered No.
    EXPECT_EQ(boxes.shown()[2].defaultButton, 2);
    EXPECT_EQ(boxes.shown()[4].icon, platform::MsgIcon::Information);
}

} // namespace
