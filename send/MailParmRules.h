#pragma once

#include "document/MailParameters.h"

#include <QString>

// The rules of the mail parameters dialog that need no window: the sender line, replies and
// forwards, and which boxes a send type leaves open.
namespace mailparm {

// A stored sent time as the reader sees it: in local time, "dddd, MMM dd yyyy hh:mm:ss AP";
// a text that is no date stays as it is.
QString shownSentTime(const QString &sentDateTime);
// "Name [address]", or the address alone when there is no name.
QString senderName(const QString &userName, const QString &userEMail);
// The "From:" line of a received mail: the sender, ten blanks, msg_Sent and the date.
QString senderLine(const MailParameters &p);
// The subject without a leading "RE:" or "FW:" (any case), with "RE: " or "FW: " in front.
QString replySubject(const QString &subject, bool forward);
// The earlier mail as history text, lines joined by CR LF; an earlier history follows it.
QString sentHistory(const MailParameters &p);
// Turns a received mail into a reply or a forward of it: history, recipients, subject; the
// sender and sent date are cleared.
void makeReply(MailParameters &p, bool forward);

struct Enabling {
    bool attachmentOnly = false; // header text, runner and compress-audio boxes
    bool programLabel = false;   // the desktop mail program that takes the attachment
    bool toolList = false;       // the mail program for a Web page
    bool fillPage = false;
};
Enabling enabling(int sendType, bool viaMapi);

// Whether the dialog must warn that a Web page carries the first page only.
inline bool warnFirstPageOnly(int sendType, int pageCount) {
    return sendType != MailParameters::SendTypeAttachment && pageCount > 1;
}

} // namespace mailparm
