/*
 * Builds the texts and switches of the mail parameters dialog from a MailParameters value: the
 * shown sent time, the sender line, the reply or forward subject and the quoted history of the
 * earlier mail. makeReply chains these helpers. It first writes the history from the received
 * fields, then clears or replaces those same fields, so the order of its steps matters. Labels
 * come from the message table through text(), so they follow the interface language.
 */
#include "send/MailParmRules.h"

#include "platform/Messages.h"
#include "send/cls_TimeZone.h"

#include <QLocale>

#include <QRegularExpression>
#include <QStringList>

namespace mailparm {

namespace {
// Line end used to join the history lines, and to turn a stored CR LF message into single LF
// before it is split.
const QString CrLf = QStringLiteral("\r\n");

QString text(const char *key) {
    return platform::messageText(QLatin1String(key));
}
} // namespace

QString shownSentTime(const QString &sentDateTime) {
    const QDateTime local = cls_TimeZone::of_Restore(sentDateTime);
    // A stored time that does not parse is shown exactly as it was stored.
    if (!local.isValid()) return sentDateTime;
    // QLocale::c() keeps the day names, month names and AM/PM in English whatever the system
    // locale is.
    return QLocale::c().toString(local, QStringLiteral("dddd, MMM dd yyyy hh:mm:ss AP"));
}

QString senderName(const QString &userName, const QString &userEMail) {
    // A blank or whitespace-only name gives the bare address; a name that is not blank is kept
    // untrimmed.
    if (userName.trimmed().isEmpty()) return userEMail;
    return userName + QStringLiteral(" [") + userEMail + QLatin1Char(']');
}

QString senderLine(const MailParameters &p) {
    return senderName(p.UserName, p.UserEMail) + QString(10, QLatin1Char(' ')) + text("msg_Sent") +
           QLatin1Char(' ') + shownSentTime(p.SentDateTime);
}

QString replySubject(const QString &subject, bool forward) {
    // Static, so the pattern is compiled once. Only one leading prefix is stripped: forwarding
    // "RE: FW: x" leaves "FW: x" after the match and gives "FW: FW: x".
    static const QRegularExpression earlier(QStringLiteral("^\\s*(RE|FW):"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString rest = subject.trimmed();
    const QRegularExpressionMatch match = earlier.match(rest);
    if (match.hasMatch()) rest = rest.mid(match.capturedEnd()).trimmed();
    return (forward ? QStringLiteral("FW: ") : QStringLiteral("RE: ")) + rest;
}

QString sentHistory(const MailParameters &p) {
    QStringList lines;
    lines << text("msg_From") + QStringLiteral(": ") + senderName(p.UserName, p.UserEMail);
    lines << text("msg_Sent") + QStringLiteral(": ") + shownSentTime(p.SentDateTime);
    lines << text("msg_To") + QStringLiteral(": ") + p.SendTo;
    if (!p.CCTo.isEmpty()) lines << text("msg_CC") + QStringLiteral(": ") + p.CCTo;
    lines << text("msg_Subject") + QStringLiteral(": ") + p.Subject;
    if (!p.Message.isEmpty()) {
        lines << text("msg_Message") + QStringLiteral(": ");
        QString message = p.Message;
        // Normalising first keeps a stray CR from ending each quoted line.
        message.replace(CrLf, QStringLiteral("\n"));
        for (const QString &line : message.split(QLatin1Char('\n')))
            lines << QStringLiteral("> ") + line;
    }
    // An earlier history follows a blank line and a separator, so repeated replies carry the whole
    // thread.
    if (!p.SentHistory.isEmpty()) lines << QString() << QStringLiteral("* * * ") << p.SentHistory;
    return lines.join(CrLf);
}

void makeReply(MailParameters &p, bool forward) {
    // Must come first: it reads the sender, time, recipients and message that the following lines
    // clear.
    p.SentHistory = sentHistory(p);
    p.Message.clear();
    p.BCCTo.clear();
    if (forward) {
        p.SendTo.clear();
        p.CCTo.clear();
    } else {
        // A reply goes to the received mail's sender address, and its CC list stays as it was.
        p.SendTo = p.UserEMail;
    }
    p.Subject = replySubject(p.Subject, forward);
    p.UserName.clear();
    p.UserEMail.clear();
    p.SentDateTime.clear();
}

Enabling enabling(int sendType, bool viaMapi) {
    const bool attachment = sendType == MailParameters::SendTypeAttachment;
    // Fields in order attachmentOnly, programLabel, toolList, fillPage. For example, an attachment
    // sent via MAPI gives true, true, false, false.
    return {attachment, attachment && viaMapi, !attachment && viaMapi,
            sendType == MailParameters::SendTypeWebPageOutlook};
}

} // namespace mailparm
