#pragma once

#include <QByteArray>
#include <QString>

// Hands a mail to the desktop's mail program, which shows it for the user to send.
class cls_MAPI {
public:
    // To, then CC, then BCC: each address as its class digit ("1", "2", "3"), the address
    // and a NUL. Lists split as cls_CheckEmail::of_Split splits them.
    static QByteArray of_PackRecipients(const QString &to, const QString &cc, const QString &bcc,
                                        int &count);
    // 0 when the mail program took the mail, which the user is told was handed over (it
    // is not sent until the user sends it there); the mail program is not waited for and
    // reads a copy of file kept for days. -1 when an address is not valid (the mail
    // program is not started), it is missing, failed or the user cancelled (no message for
    // a cancel).
    int of_Send(const QString &subject, const QString &headerText, const QString &to,
                const QString &cc, const QString &bcc, const QString &file,
                const QString &fileDisplayName);
};
