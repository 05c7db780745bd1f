/*
 * Checks the mail parameters dialog, the sending dialogs around it and the pure reply and history
 * rules, using GoogleTest with real Qt widgets. The fixtures install the message catalogue once
 * and set TZ to nine hours east of UTC, so sent times format the same on every machine. Dialog
 * tests also write a User.INI into a temporary home before each case. FakeMail answers the
 * dialog's host queries, RecordingMessageBox and RecordingDialogs capture and answer prompts, and
 * DesktopTools decides whether a desktop mail program exists. Each test finds widgets by object
 * name, clicks OK or other buttons, then checks visibility, recorded prompts, the MailParameters
 * written back and the stored settings.
 */
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "send/cls_MailDestination.h"
#include "send/frm_MailActivity.h"
#include "send/frm_MailConnectionParm.h"
#include "send/frm_MailConnections.h"
#include "send/frm_MailDestination.h"
#include "send/frm_MailParm.h"
#include "send/IMailParmHost.h"
#include "send/MailParmRules.h"
#include "util/cls_Help.h"

#include "SendTestSupport.h"
#include "tests/support/FakeOpener.h"
#include "tests/support/FormCatalogueCheck.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <QTimer>

using testing_support::RecordingMessageBox;
using testing_support::TempHome;

// GoogleTest uses this overload when a QString comparison fails, so the failure message shows the
// text in quotes rather than as raw bytes.
inline void PrintTo(const QString &text, std::ostream *out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using send_test::DesktopTools;

// sentHistory joins its lines with CR LF, so tests split on this to compare whole line lists.
const QString CrLf = QStringLiteral("\r\n");

// The dialog asks this host for the page count and the sending state, and calls it to rename the
// mail on Reply or Forward; the public fields let each test steer those answers and read the calls
// back.
class FakeMail final : public IMailParmHost {
public:
    // Returned by of_PageUbound; setting it to 3 makes a Web-page mail raise the first-page-only
    // warning.
    int pages = 1;
    // When false, the dialog skips the empty-subject question (see
    // NoSubjectIsAskedAboutOnlyWhenSending).
    bool sending = true;
    QList<bool> renames; // is forward, per call
    int of_PageUbound() const override { return pages; }
    bool of_IsSending() const override { return sending; }
    // Records each call's flag so a test can check both the number of renames and whether each was
    // a forward; always reports 0.
    int of_SetReplyMailName(bool isForward) override {
        renames << isForward;
        return 0;
    }
    // Always returns -1 and leaves the parameters untouched.
    int of_SetSlideShow(MailParameters &) override { return -1; }
};

// Looks the widget up by object name. EXPECT_NE reports a missing widget together with its name
// and lets the test go on; the caller then receives nullptr.
template <typename T> T *child(QWidget &dialog, const char *name) {
    T *found = dialog.findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Keeps a picture of the dialog under the build folder for people to look at.
void keepScreen(QWidget &dialog) {
    // The folder comes from a build-time macro joined to a literal. mkpath creates any missing
    // levels, and the file is named after the dialog's objectName, so each dialog keeps one
    // picture that is overwritten on every run.
    const QString folder = QStringLiteral(QUILLO_BUILD_DIR "/screens/");
    QDir().mkpath(folder);
    EXPECT_TRUE(dialog.grab().save(folder + dialog.objectName() + QStringLiteral(".png")));
}

void clickOk(QWidget &dialog) {
    child<QPushButton>(dialog, "cmd_OK")->click();
}

// The function-local static runs the install once per process, and every later call only rechecks
// the stored result. ASSERT_TRUE inside this void helper records a fatal failure and returns from
// the helper.
void installCatalogue() {
    static const bool installed = localization::installMessageCatalogue();
    ASSERT_TRUE(installed);
}

// The reader's time zone for the sent times shown: nine hours east of UTC.
class ReaderZone {
public:
    // Both the old value and whether TZ was set at all are kept, because an empty TZ and an unset
    // TZ are restored differently. JST-9 is POSIX form for nine hours east of UTC. tzset makes the
    // C library reread the variable.
    ReaderZone() : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ")) {
        qputenv("TZ", "JST-9");
        tzset();
    }
    // Puts back the earlier TZ, or removes it if there was none, then calls tzset so later tests
    // see the original zone.
    ~ReaderZone() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

// A program folder whose user has chosen SMTP.
class MailParmDialog : public ::testing::Test {
protected:
    // SetUp runs after the constructor, so zone and home already exist when the catalogue is
    // installed.
    void SetUp() override { installCatalogue(); }
    ReaderZone zone;
    // Members are built in declaration order, zone then home, so home exists before this body
    // writes the file. These settings leave the dialog with SMTP checked, as
    // SmtpChecksSubjectAndAddresses expects.
    MailParmDialog() {
        home.write(QStringLiteral("User/User.INI"),
                   "[Main]\nSendType=0\n[Connection]\nDestination=0\n");
    }
    TempHome home;
};

// Works on the rule functions alone, so it needs no temporary home, only the catalogue and the
// fixed time zone.
class MailParmRules : public ::testing::Test {
protected:
    void SetUp() override { installCatalogue(); }
    ReaderZone zone;
};

// A received mail with every field filled in. The subject has a lowercase prefix and two spaces so
// that normalising is visible, and the message has two CR LF lines so that quoting is visible.
MailParameters received() {
    MailParameters p;
    p.UserName = QStringLiteral("Ann Lee");
    p.UserEMail = QStringLiteral("ann@example.com");
    p.SentDateTime = QStringLiteral("Sat, 12 Dec 2026 10:00:00 +0530");
    p.SendTo = QStringLiteral("bob@example.com");
    p.CCTo = QStringLiteral("cy@example.com");
    p.BCCTo = QStringLiteral("dee@example.com");
    p.Subject = QStringLiteral("re:  Picnic");
    p.Message = QStringLiteral("See you there\r\nBring fruit");
    return p;
}

} // namespace

// Traced cases: "re:  Picnic" as a reply loses the prefix and the extra space and becomes "RE:
// Picnic". A reply prefix on a forward is swapped to "FW:". "fw:Picnic" with no space is still
// recognised. "Reunion" starts with "Re" but has no colon, so it is kept whole. An empty forward
// still gets "FW: " with its trailing space.
TEST_F(MailParmRules, ReplyAndForwardSubjects) {
    const struct {
        const char *subject;
        bool forward;
        const char *expected;
    } cases[] = {
        {"re:  Picnic", false, "RE: Picnic"}, {"Re: Picnic", true, "FW: Picnic"},
        {"FW: Picnic", true, "FW: Picnic"},   {"fw:Picnic", false, "RE: Picnic"},
        {"Picnic", false, "RE: Picnic"},      {"", true, "FW: "},
        {"Reunion", false, "RE: Reunion"},
    };
    // Streaming the subject names the failing row, because the loop otherwise gives every failure
    // the same line.
    for (const auto &c : cases)
        EXPECT_EQ(mailparm::replySubject(QLatin1String(c.subject), c.forward),
                  QLatin1String(c.expected))
            << c.subject;
}

// The sent time is given at +05:30. 10:00 there is 04:30 UTC, which the reader zone shows as
// 13:30, that is 01:30:00 PM. The earlier history follows a blank line and a "* * * " separator,
// and each message line is quoted with "> ".
TEST_F(MailParmRules, HistoryQuotesTheMessageAndKeepsTheEarlierOne) {
    MailParameters p = received();
    p.SentHistory = QStringLiteral("From: Zed");
    const QStringList lines = mailparm::sentHistory(p).split(CrLf);
    EXPECT_EQ(lines, (QStringList{"From: Ann Lee [ann@example.com]",
                                  "Sent: Saturday, Dec 12 2026 01:30:00 PM", "To: bob@example.com",
                                  "CC: cy@example.com", "Subject: re:  Picnic", "Message: ",
                                  "> See you there", "> Bring fruit", "", "* * * ", "From: Zed"}));
    // With CC, message, history and sender name empty, their lines drop out and From falls back to
    // the address alone. A sent time that cannot be parsed is copied unchanged.
    p.CCTo.clear();
    p.Message.clear();
    p.SentHistory.clear();
    p.UserName.clear();
    p.SentDateTime = QStringLiteral("last Tuesday"); // no date: shown as it stands
    EXPECT_EQ(mailparm::sentHistory(p).split(CrLf),
              (QStringList{"From: ann@example.com", "Sent: last Tuesday", "To: bob@example.com",
                           "Subject: re:  Picnic"}));
}

// A reply goes to the original sender and keeps CC. A forward clears both To and CC. Both paths
// build the prefixed subject and the quoted history.
TEST_F(MailParmRules, ReplyGoesToTheSenderAndForwardToNobody) {
    MailParameters reply = received();
    mailparm::makeReply(reply, false);
    EXPECT_EQ(reply.SendTo, QStringLiteral("ann@example.com"));
    EXPECT_EQ(reply.CCTo, QStringLiteral("cy@example.com"));
    EXPECT_EQ(reply.Subject, QStringLiteral("RE: Picnic"));
    EXPECT_TRUE(reply.SentHistory.startsWith(QStringLiteral("From: Ann Lee [ann@example.com]")));
    // The loop iterates over copies of the fields, which is enough to check that each is empty.
    for (const QString &cleared :
         {reply.BCCTo, reply.Message, reply.UserName, reply.UserEMail, reply.SentDateTime})
        EXPECT_TRUE(cleared.isEmpty());
    MailParameters forward = received();
    mailparm::makeReply(forward, true);
    EXPECT_TRUE(forward.SendTo.isEmpty());
    EXPECT_TRUE(forward.CCTo.isEmpty());
    EXPECT_EQ(forward.Subject, QStringLiteral("FW: Picnic"));
}

// The second argument picks the desktop mail program (true) or SMTP (false). Only the attachment
// type sent through the program opens the attachment-only boxes and the program label. The
// WebPageOutlook type opens the tool list and fill-page instead, and the WebPageHotmail type over
// SMTP opens none of these.
TEST_F(MailParmRules, OnlyTheAttachmentTypeOpensTheHeaderRunnerAndVoiceBoxes) {
    using mailparm::enabling;
    const auto attachmentMapi = enabling(MailParameters::SendTypeAttachment, true);
    EXPECT_TRUE(attachmentMapi.attachmentOnly && attachmentMapi.programLabel);
    EXPECT_FALSE(attachmentMapi.toolList || attachmentMapi.fillPage);
    const auto outlookMapi = enabling(MailParameters::SendTypeWebPageOutlook, true);
    EXPECT_TRUE(outlookMapi.toolList && outlookMapi.fillPage);
    EXPECT_FALSE(outlookMapi.attachmentOnly || outlookMapi.programLabel);
    const auto webMailSmtp = enabling(MailParameters::SendTypeWebPageHotmail, false);
    EXPECT_FALSE(webMailSmtp.toolList || webMailSmtp.fillPage || webMailSmtp.programLabel);
}

// The SMTP checks: an empty subject is asked about, a bad address keeps the dialog open with
// the focus on its box, and good ones come back normalised.
TEST_F(MailParmDialog, SmtpChecksSubjectAndAddresses) {
    // With no desktop mail program, the MAPI option must be disabled.
    DesktopTools tools(false, false);
    RecordingMessageBox boxes;
    FakeMail mail;
    MailParameters p;
    // Marking the runner question as already answered leaves only the subject and address prompts
    // to be recorded.
    p.SendRunnerConfirmed = 1;
    frm_MailParm dialog(p, false, mail);
    dialog.show();
    EXPECT_TRUE(child<QRadioButton>(dialog, "opt_SMTP")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(dialog, "opt_MAPI")->isEnabled());
    child<QLineEdit>(dialog, "txt_SendTo")->setText(QStringLiteral("a@b.com,c@d.org"));
    child<QLineEdit>(dialog, "txt_CCTo")->setText(QStringLiteral("e@.org"));

    // Answering No to the empty-subject question keeps the dialog open, and no address check
    // follows in that click.
    boxes.answer(platform::MsgNo);
    clickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("This e-mail has no Subject.  Sure to send it?"));

    // The surrounding spaces are trimmed only when OK succeeds; see the Subject check at the end
    // of this test.
    child<QLineEdit>(dialog, "txt_Subject")->setText(QStringLiteral("  Hello "));
    boxes.clear();
    clickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes.shown().size(), 1);
    // The CC address has a domain that starts with a dot, so it is rejected and named in the
    // prompt.
    EXPECT_TRUE(boxes.shown()[0].text.contains(QStringLiteral("e@.org")));
    EXPECT_EQ(dialog.focusWidget(), child<QLineEdit>(dialog, "txt_CCTo"));
    // The To box is rewritten as "; "-separated even though OK failed, while p stays empty until
    // every check passes.
    EXPECT_EQ(child<QLineEdit>(dialog, "txt_SendTo")->text(), QStringLiteral("a@b.com; c@d.org"));
    EXPECT_TRUE(p.SendTo.isEmpty()); // nothing taken before OK succeeds

    child<QLineEdit>(dialog, "txt_CCTo")->setText(QStringLiteral("e@f.org"));
    boxes.clear();
    clickOk(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(p.SendTo, QStringLiteral("a@b.com; c@d.org"));
    EXPECT_EQ(p.CCTo, QStringLiteral("e@f.org"));
    EXPECT_EQ(p.Subject, QStringLiteral("Hello"));
}

// Web pages go through the SMTP server whatever the desktop has; the desktop's mail program
// takes them only when it also opens mail files. The types say what they send.
TEST_F(MailParmDialog, WebPageTypesAreOfferedWheneverAWayToSendThemExists) {
    struct Case {
        const char *desktop;
        bool mailProgram;
        const char *mimeScript;
        bool programTakesWebPages;
    };
    // This script prints a desktop entry only when its third argument is the mailto scheme handler
    // type, so the program registers for mailto links but not for mail files.
    const char *mailtoOnly = "#!/bin/sh\n[ \"$3\" = x-scheme-handler/mailto ] && "
                             "echo mailreader.desktop\nexit 0\n";
    for (const Case &c : {Case{"no mail program", false, nullptr, false},
                          Case{"a mail program for mailto only", true, mailtoOnly, false},
                          Case{"a mail program that opens mail files", true, nullptr, true}}) {
        // SCOPED_TRACE labels every failure inside this iteration with the case's description.
        SCOPED_TRACE(c.desktop);
        DesktopTools tools(c.mailProgram, true, c.mimeScript);
        FakeMail mail;
        MailParameters p;
        frm_MailParm dialog(p, false, mail);
        dialog.show();
        auto *types = child<QComboBox>(dialog, "cbo_SendType");
        auto *model = qobject_cast<QStandardItemModel *>(types->model());
        ASSERT_NE(model, nullptr);
        // findData returns -1 for a type with no row, so a type counts as offered only when its
        // row exists and its model item is enabled.
        const auto offered = [&](int type) {
            const int row = types->findData(type);
            return row >= 0 && model->item(row)->isEnabled();
        };
        auto *smtp = child<QRadioButton>(dialog, "opt_SMTP");
        auto *program = child<QRadioButton>(dialog, "opt_MAPI");
        EXPECT_EQ(program->isEnabled(), c.mailProgram);
        smtp->setChecked(true);
        // Under SMTP all three types are listed and enabled, and no row's text names a particular
        // mail product.
        ASSERT_EQ(types->count(), 3);
        for (int row = 0; row < types->count(); ++row) {
            EXPECT_TRUE(model->item(row)->isEnabled()) << row;
            for (const char *name : {"Outlook", "Hotmail", "Eudora"})
                EXPECT_FALSE(types->itemText(row).contains(QLatin1String(name)))
                    << types->itemText(row).toStdString();
        }
        // Selecting the WebPageHotmail type first lets the switch to the program show whether that
        // choice survives or falls back to the attachment type.
        types->setCurrentIndex(types->findData(MailParameters::SendTypeWebPageHotmail));
        if (program->isEnabled()) {
            program->setChecked(true);
            EXPECT_EQ(offered(MailParameters::SendTypeWebPageOutlook), c.programTakesWebPages);
            EXPECT_EQ(offered(MailParameters::SendTypeWebPageHotmail), c.programTakesWebPages);
            EXPECT_EQ(types->currentData().toInt(), c.programTakesWebPages
                                                        ? MailParameters::SendTypeWebPageHotmail
                                                        : MailParameters::SendTypeAttachment);
            // Going back to SMTP must enable the Web-page types again.
            smtp->setChecked(true);
            EXPECT_TRUE(offered(MailParameters::SendTypeWebPageHotmail));
        }
        // The header text is closed for a Web page: what it held is not sent.
        types->setCurrentIndex(types->findData(MailParameters::SendTypeWebPageOutlook));
        EXPECT_FALSE(child<QPlainTextEdit>(dialog, "txt_Message")->isEnabled());
    }
}

// A first mail goes as the user last chose, and as an attachment before any choice, though
// the Web-page types stand first in the list.
TEST_F(MailParmDialog, FirstMailTakesTheStoredTypeOrTheAttachment) {
    // The first case has no SendType and the second stores 2. The constructor's second argument is
    // true here, unlike in most other tests.
    DesktopTools tools(false, false);
    struct Case {
        const char *settings;
        int expected;
    };
    for (const Case &c : {Case{"[Connection]\nDestination=0\n", MailParameters::SendTypeAttachment},
                          Case{"[Main]\nSendType=2\n", MailParameters::SendTypeWebPageHotmail}}) {
        SCOPED_TRACE(c.settings);
        // The file is rewritten on each pass, so each case reads only its own settings.
        home.write(QStringLiteral("User/User.INI"), c.settings);
        FakeMail mail;
        MailParameters p;
        frm_MailParm dialog(p, true, mail);
        EXPECT_EQ(child<QComboBox>(dialog, "cbo_SendType")->currentData().toInt(), c.expected);
    }
}

// A missing subject is asked about only when the mail is about to be sent.
TEST_F(MailParmDialog, NoSubjectIsAskedAboutOnlyWhenSending) {
    // Yes answers any question that appears, and the confirmed runner flag stops the runner
    // question. The only prompt that differs between the two runs is the empty-subject one.
    DesktopTools tools(false, false);
    for (const bool sending : {true, false}) {
        SCOPED_TRACE(sending);
        RecordingMessageBox boxes;
        boxes.answer(platform::MsgYes);
        FakeMail mail;
        mail.sending = sending;
        MailParameters p;
        p.SendTo = QStringLiteral("a@b.com");
        p.SendRunnerConfirmed = 1;
        frm_MailParm dialog(p, false, mail);
        dialog.show();
        clickOk(dialog);
        EXPECT_FALSE(dialog.isVisible());
        QStringList asked;
        for (const auto &box : boxes.shown())
            asked << box.text;
        EXPECT_EQ(asked.contains(QStringLiteral("This e-mail has no Subject.  Sure to send it?")),
                  sending)
            << asked.join('|').toStdString();
    }
}

// The runner question comes once: Cancel stays, Yes ticks the box and remembers the answer.
TEST_F(MailParmDialog, RunnerQuestionIsAskedUntilAnswered) {
    // SendRunnerConfirmed is left at its default here, so the first OK asks the runner question.
    DesktopTools tools(false, false);
    RecordingMessageBox boxes;
    FakeMail mail;
    MailParameters p;
    p.SendTo = QStringLiteral("a@b.com");
    p.Subject = QStringLiteral("Hi");
    frm_MailParm dialog(p, false, mail);
    dialog.show();
    boxes.answer(platform::MsgCancel);
    clickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes.shown().size(), 1);
    // The runner prompt offers Yes, No and Cancel; Cancel keeps the dialog open and the box
    // unticked.
    EXPECT_EQ(boxes.shown()[0].buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_TRUE(
        boxes.shown()[0].text.startsWith(QStringLiteral("Include the runner") + CrLf + CrLf));
    EXPECT_TRUE(
        boxes.shown()[0].text.endsWith(platform::messageText(QStringLiteral("msg_SendRunner"))));
    EXPECT_FALSE(child<QCheckBox>(dialog, "chk_SendRunner")->isChecked());

    // Yes sets both SendRunner and SendRunnerConfirmed to 1, and the dialog closes.
    boxes.answer(platform::MsgYes);
    clickOk(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(p.SendRunner, 1);
    EXPECT_EQ(p.SendRunnerConfirmed, 1);

    boxes.clear();
    // Only SendRunner is reset. The second dialog asks nothing, which shows that
    // SendRunnerConfirmed alone suppresses the question.
    p.SendRunner = 0;
    frm_MailParm again(p, false, mail);
    again.show();
    clickOk(again);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(again.isVisible());
}

// A Web page carries one page: a three-page mail asks first, and No goes back to Send As.
TEST_F(MailParmDialog, WebPageOfSeveralPagesWarnsFirstPageOnly) {
    // The stored SendType and Destination open the dialog with the WebPageOutlook type and the
    // mail program chosen.
    home.write(QStringLiteral("User/User.INI"),
               "[Main]\nSendType=1\n[Connection]\nDestination=1\n");
    DesktopTools tools(true);
    RecordingMessageBox boxes;
    FakeMail mail;
    mail.pages = 3;
    MailParameters p;
    frm_MailParm dialog(p, true, mail);
    dialog.show();
    auto *types = child<QComboBox>(dialog, "cbo_SendType");
    ASSERT_EQ(types->count(), 3);
    EXPECT_EQ(types->currentData().toInt(), MailParameters::SendTypeWebPageOutlook);
    EXPECT_TRUE(child<QRadioButton>(dialog, "opt_MAPI")->isChecked());
    EXPECT_EQ(child<QLabel>(dialog, "lbl_EmailProgram")->text(), QStringLiteral("Mailreader"));
    EXPECT_TRUE(child<QComboBox>(dialog, "cbo_EmailTool")->isVisible());
    EXPECT_FALSE(child<QPlainTextEdit>(dialog, "txt_Message")->isEnabled());
    EXPECT_TRUE(child<QCheckBox>(dialog, "chk_FillPage")->isEnabled());

    // No to the several-pages warning keeps the dialog open and puts focus on the Send As list.
    boxes.answer(platform::MsgNo);
    clickOk(dialog);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_TRUE(boxes.shown()[0].text.endsWith(
        QStringLiteral("Do you want to continue without changing the Send As option?")));
    EXPECT_EQ(dialog.focusWidget(), types);

    // Choosing the attachment type enables the message box again and hides the tool list.
    types->setCurrentIndex(types->findData(MailParameters::SendTypeAttachment));
    EXPECT_TRUE(child<QPlainTextEdit>(dialog, "txt_Message")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(dialog, "cbo_EmailTool")->isVisible());
    boxes.clear();
    // The runner flag is unconfirmed, so OK now asks only the runner question.
    boxes.answer(platform::MsgNo); // the runner question
    clickOk(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(p.SendType, MailParameters::SendTypeAttachment);
    // The destination is saved as MAPI, and the settings file records SendType=0 for the
    // attachment type together with the chosen tool.
    EXPECT_EQ(cls_MailDestination().LoadValue(), cls_MailDestination::MAPI);
    QFile settings(home.path() + QStringLiteral("User/User.INI"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray stored = settings.readAll();
    EXPECT_TRUE(stored.contains("SendType=0")) << stored.constData();
    EXPECT_TRUE(stored.contains("EmailTool=Mailreader")) << stored.constData();
}

// A received mail shows its sender; Reply turns it into an answer and renames the mail.
TEST_F(MailParmDialog, ReceivedMailRepliesToTheSender) {
    // The sender line is "name [address]", then ten spaces, then "Sent" and the time in the reader
    // zone, traced as in HistoryQuotesTheMessageAndKeepsTheEarlierOne.
    DesktopTools tools(false, false);
    RecordingMessageBox boxes;
    FakeMail mail;
    MailParameters p = received();
    frm_MailParm dialog(p, false, mail);
    dialog.show();
    keepScreen(dialog);
    auto *from = child<QLabel>(dialog, "lbl_From");
    EXPECT_TRUE(from->isVisible());
    EXPECT_EQ(from->text(), QStringLiteral("Ann Lee [ann@example.com]") +
                                QString(10, QLatin1Char(' ')) +
                                QStringLiteral("Sent Saturday, Dec 12 2026 01:30:00 PM"));
    // Reply calls the host's rename once with false (not a forward) and hides the sender line and
    // the Forward button.
    child<QPushButton>(dialog, "cmd_Reply")->click();
    EXPECT_EQ(mail.renames, QList<bool>{false});
    EXPECT_FALSE(from->isVisible());
    EXPECT_FALSE(child<QPushButton>(dialog, "cmd_Forward")->isVisible());
    EXPECT_EQ(child<QLineEdit>(dialog, "txt_SendTo")->text(), QStringLiteral("ann@example.com"));
    EXPECT_EQ(child<QLineEdit>(dialog, "txt_Subject")->text(), QStringLiteral("RE: Picnic"));
    EXPECT_TRUE(child<QLineEdit>(dialog, "txt_BCCTo")->text().isEmpty());
    EXPECT_TRUE(child<QPlainTextEdit>(dialog, "txt_SentHistory")
                    ->toPlainText()
                    .contains(QStringLiteral("> Bring fruit")));
    // The runner question is the only prompt left, because the reply has both a subject and an
    // address.
    boxes.answer(platform::MsgNo); // the runner question
    clickOk(dialog);
    EXPECT_FALSE(dialog.isVisible());
    // After OK, p carries the cleared sender fields and the reply's addresses.
    EXPECT_TRUE(p.UserEMail.isEmpty());
    EXPECT_TRUE(p.SentDateTime.isEmpty());
    EXPECT_EQ(p.SendTo, QStringLiteral("ann@example.com"));
    EXPECT_EQ(p.CCTo, QStringLiteral("cy@example.com"));
}

// Add To Address Book opens the address book with a new row for the sender.
TEST_F(MailParmDialog, AddToAddressBookOffersTheSender) {
    DesktopTools tools(false, false);
    testing_support::RecordingDialogs dialogs;
    QString name, address;
    // Modal answers are used in the order queued. This first one pumps a local event loop for 20
    // ms before rejecting, so the address book is still open while the row dialog it starts is
    // shown and answered by the second.
    dialogs.answerModal([](QDialog &book) {
        // The new row's dialog opens once the book is up.
        QEventLoop wait;
        QTimer::singleShot(20, &wait, &QEventLoop::quit);
        wait.exec();
        return int(QDialog::Rejected);
    });
    dialogs.answerModal([&](QDialog &row) {
        name = row.findChild<QLineEdit *>(QStringLiteral("txt_Name"))->text();
        address = row.findChild<QLineEdit *>(QStringLiteral("txt_EMail"))->text();
        return int(QDialog::Rejected);
    });
    FakeMail mail;
    MailParameters p = received();
    frm_MailParm dialog(p, false, mail);
    dialog.show();
    child<QPushButton>(dialog, "cmd_AddToAddressBook")->click();
    // Only the first two modal dialogs are checked: the address book, then the row editor.
    EXPECT_EQ(dialogs.modalsShown().mid(0, 2),
              (QStringList{QStringLiteral("frm_ListEdit"), QStringLiteral("frm_NameEdit")}));
    EXPECT_EQ(name, QStringLiteral("Ann Lee"));
    EXPECT_EQ(address, QStringLiteral("ann@example.com"));
}

// Cancel leaves the mail's parameters as they were.
TEST_F(MailParmDialog, CancelChangesNothing) {
    // Forward changes the dialog's fields, and Cancel must keep those changes out of p.
    DesktopTools tools(false, false);
    FakeMail mail;
    MailParameters p = received();
    const MailParameters before = p;
    frm_MailParm dialog(p, false, mail);
    dialog.show();
    child<QPushButton>(dialog, "cmd_Forward")->click();
    child<QPushButton>(dialog, "cmd_Cancel")->click();
    EXPECT_EQ(p.Subject, before.Subject);
    EXPECT_EQ(p.SendTo, before.SendTo);
    EXPECT_EQ(p.UserEMail, before.UserEMail);
}

// Help and F1 (from any box) open the mail parameters' page of the shipped help; a dialog
// given no way to show help has no Help button.
TEST_F(MailParmDialog, HelpButtonAndF1OpenTheMailParametersPage) {
    DesktopTools tools(false, false);
    testing_support::FakeOpener opener(0);
    FakeMail mail;
    MailParameters p;
    // The fourth argument is the help callback. Here it shows the topic through cls_Help, and
    // FakeOpener records the path that gets opened.
    frm_MailParm dialog(p, false, mail,
                        [](const QString &topic) { cls_Help().of_ShowTopic(topic); });
    dialog.show();
    // Making the dialog the active window lets the F1 key press on the subject box reach the
    // dialog.
    QApplication::setActiveWindow(&dialog);
    keepScreen(dialog);
    child<QPushButton>(dialog, "cmd_Help")->click();
    QTest::keyClick(child<QLineEdit>(dialog, "txt_Subject"), Qt::Key_F1);
    const QString page = home.path() + QStringLiteral("help/en/frm_MailParm.htm");
    // The same page is expected twice, once from the button and once from F1.
    EXPECT_EQ(opener.opened(), QStringList({page, page}));
    EXPECT_TRUE(QFile::exists(page));

    // Without a help callback, the Help button is hidden.
    frm_MailParm withoutHelp(p, false, mail);
    EXPECT_TRUE(child<QPushButton>(withoutHelp, "cmd_Help")->isHidden());
}

// Without a desktop program that takes mails the choice is SMTP only, and a stored MAPI
// choice (not the first-run default) is warned about; a choice made here alone is kept.
TEST(MailDestinationDialog, OffersMapiOnlyWithAMailProgram) {
    // The inner block ends these DesktopTools and boxes before the second part builds its own.
    installCatalogue();
    TempHome home;
    {
        DesktopTools tools(false, false);
        RecordingMessageBox boxes;
        // With no User.INI yet, the first-run default raises no warning.
        frm_MailDestination first;
        EXPECT_TRUE(boxes.shown().isEmpty());
        home.write(QStringLiteral("User/User.INI"),
                   "[Main]\nSendType=0\n[Connection]\nDestination=1\n");
        frm_MailDestination dialog;
        EXPECT_FALSE(child<QRadioButton>(dialog, "opt_MAPI")->isEnabled());
        EXPECT_TRUE(child<QRadioButton>(dialog, "opt_SMTP")->isChecked());
        // A stored MAPI choice with no mail program gives exactly one warning, which begins with
        // the catalogue message followed by two spaces.
        EXPECT_EQ(boxes.keys().size(), 1);
        EXPECT_TRUE(boxes.shown().value(0).text.startsWith(
            platform::messageText(QStringLiteral("msg_MAPINoLongerAvailable")) +
            QStringLiteral("  ")));
        dialog.show();
        clickOk(dialog);
        // OK saves the forced SMTP choice over the stored MAPI one.
        EXPECT_EQ(cls_MailDestination().LoadValue(), cls_MailDestination::SMTP);
    }
    // Removing the settings gives a fresh start, so the MAPI choice below comes from this dialog
    // alone.
    QFile::remove(home.path() + QStringLiteral("User/User.INI"));
    DesktopTools tools(true);
    RecordingMessageBox boxes;
    frm_MailDestination dialog;
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(child<QLabel>(dialog, "lbl_MAPIProvider")->text(), QStringLiteral("Mailreader"));
    dialog.show();
    keepScreen(dialog);
    child<QRadioButton>(dialog, "opt_MAPI")->setChecked(true);
    clickOk(dialog);
    EXPECT_EQ(cls_MailDestination().LoadValue(), cls_MailDestination::MAPI);
}

// Each dialog of the sending set-up has its catalogue in both languages; the mail's and the
// desktop's own texts (sender, mail program, a setup's details) are filled in after it.
TEST(SendDialogs, EachHasItsCatalogueInBothLanguages) {
    installCatalogue();
    TempHome home;
    // With a mail program every send type is offered, and each is checked.
    DesktopTools tools(true, false);
    RecordingMessageBox boxes;
    FakeMail mail;
    MailParameters p;
    frm_MailParm parameters(p, false, mail, [](const QString &) {});
    testing_support::checkFormCatalogue(&parameters);
    frm_MailConnectionParm connection(cls_MailConnectionParm{});
    testing_support::checkFormCatalogue(&connection);
    frm_MailConnections setups({}, QString());
    testing_support::checkFormCatalogue(&setups);
    frm_MailDestination destination;
    testing_support::checkFormCatalogue(&destination);
    // The activity dialog is given one log line, so it has text to show while its catalogue is
    // checked.
    frm_MailActivity activity(QStringLiteral("[Dec 14, 2026 10:00:00] Server: 250 OK"));
    testing_support::checkFormCatalogue(&activity);
}
