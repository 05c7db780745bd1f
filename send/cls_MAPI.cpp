/*
 * Hands a mail to the desktop mail program through lmMAPISendMail. of_Send checks the addresses
 * first, gives the mail program its own copy of any attachment, and packs the recipients with
 * of_PackRecipients into one NUL-separated buffer. It then fills the message and file descriptors,
 * makes the call and turns the result code into a user message and 0 or -1. The kept copy is
 * removed again only when the hand-off does not succeed.
 */
#include "send/cls_MAPI.h"

#include "lmLocale/lmLocale.h"
#include "platform/Messages.h"
#include "send/cls_CheckEmail.h"
#include "send/DesktopMail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QStringList>

QByteArray cls_MAPI::of_PackRecipients(const QString &to, const QString &cc, const QString &bcc,
                                       int &count) {
    QByteArray packed;
    count = 0;
    // The order of this array fixes the order in the buffer: every To record comes before any CC
    // record, and every CC record before any BCC record.
    const QPair<char, QString> lists[] = {{'1', to}, {'2', cc}, {'3', bcc}};
    for (const auto &[kind, list] : lists) {
        for (const QString &address : cls_CheckEmail::of_Split(list)) {
            // Example: if of_Split yields a@x and b@y from to and c@z from cc, the buffer holds
            // "1a@x\0", "1b@y\0" and "2c@z\0" back to back, and count ends at 3.
            packed += kind + address.toUtf8() + '\0';
            ++count;
        }
    }
    return packed;
}

int cls_MAPI::of_Send(const QString &subject, const QString &headerText, const QString &to,
                      const QString &cc, const QString &bcc, const QString &file,
                      const QString &fileDisplayName) {
    // The addresses become arguments of the mail program: each must be a bare mailbox.
    if (cls_CheckEmail::of_Check(QStringList{to, cc, bcc}.join(QLatin1Char(';')), false, true,
                                 nullptr, true) != 0)
        return -1;
    // The mail program may read the attachment only when the user sends, and the caller's
    // file is gone by then: it gets a copy of its own that is kept for days.
    QString kept;
    if (!file.isEmpty()) {
        QString error;
        // An empty path means the copy failed; error then holds the reason, which the message
        // shows next to the file name.
        kept = desktopmail::keepForMailProgram(file, error);
        if (kept.isEmpty()) {
            platform::showMessage(QStringLiteral("msg_FailedToCreateFile"), {file, error},
                                  platform::MsgIcon::Critical);
            return -1;
        }
    }
    // The whole folder holding the copy is removed, not just the file. It runs only on the failure
    // paths, so a mail the program took keeps its copy.
    const auto dropKept = [&kept] {
        if (!kept.isEmpty()) QDir(QFileInfo(kept).absolutePath()).removeRecursively();
    };
    int count = 0;
    const QByteArray recipients = of_PackRecipients(to, cc, bcc, count);
    const QByteArray subjectBytes = subject.toUtf8();
    // Three CR LF pairs always follow the header text, so note is never shorter than six bytes.
    const QByteArray note = (headerText + QStringLiteral("\r\n\r\n\r\n")).toUtf8();
    const QByteArray path = QFile::encodeName(kept);
    const QByteArray display = fileDisplayName.toUtf8();
    // The last field is 1 only when a file was given. This matches the attachment pointer, which
    // is null without a file.
    lmMapiMessage message{0,
                          subjectBytes.constData(),
                          note.constData(),
                          "",
                          "",
                          "",
                          count > 0 ? 1u : 0u,
                          uint32_t(count),
                          file.isEmpty() ? 0u : 1u};
    // The third field is the note's byte size minus one, held at zero or more. Example: header
    // text "Hi" gives an 8-byte note and 7 here.
    lmMapiFileDesc attachment{0,
                              0,
                              uint32_t(qMax<qsizetype>(0, note.size() - 1)),
                              path.constData(),
                              display.constData(),
                              nullptr};
    // The recipient buffer is passed as packed, with count records. No attachment descriptor is
    // passed when file is empty.
    const int result = lmMAPISendMail(0, 0, &message, recipients.constData(),
                                      file.isEmpty() ? nullptr : &attachment, 8, 0);
    if (result == LMMAPI_SUCCESS) {
        // The mail leaves only when the user sends it there, so it is not called sent.
        platform::showMessage(QStringLiteral("msg_MAPIHandedOver"),
                              {subject.isEmpty() ? fileDisplayName : subject},
                              platform::MsgIcon::Information);
        return 0;
    }
    dropKept();
    if (result == 1) return -1; // the user cancelled in the mail program
    // Codes of -990 and below are reported as the mail program no longer being available. Any
    // other failure is shown with its number, where code 3 is labelled a login failure and the
    // rest a send failure.
    if (result <= -990) {
        platform::showMessage(QStringLiteral("msg_MAPINoLongerAvailable"), {},
                              platform::MsgIcon::Critical);
        return -1;
    }
    platform::showMessage(QStringLiteral("msg_MAPIFailedToSend"),
                          {QString::number(result), result == 3 ? QStringLiteral("Login failed")
                                                                : QStringLiteral("Send failed")},
                          platform::MsgIcon::Critical);
    return -1;
}
