#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One outgoing mail as the SMTP sender gives it: the headers, the attached file and the
// text part, in that order in a multipart/mixed body.
struct MailMessage {
    QString fromName;
    QString fromAddress;
    QStringList to;
    QStringList cc;
    QStringList bcc; // envelope only, never a header
    QString subject;
    QString date;                                // the Date header as it stands
    QList<QPair<QString, QString>> extraHeaders; // added at the end, in order
    QString boundary;
    QString attachmentPath;
    QString attachmentName;
    QString text;
    // Empty: the subject and text go as UTF-8. "iso-2022-jp" (the Japanese interface): as
    // the double-byte encoder makes them, for every field it can encode without loss.
    QString charset;

    // Every envelope address: To, CC, then BCC.
    QStringList recipients() const { return to + cc + bcc; }
    // Empty when every header value and address is free of CR and LF and every address
    // passes the address check; else what is wrong.
    QString problem() const;
    // The RFC 5322 message with CR LF line ends; empty with the reason in error.
    QByteArray compose(QString &error) const;
};
