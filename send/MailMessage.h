#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A file that travels inside an HTML mail, named by its content identifier.
struct RelatedPart {
    QString path;
    QString fileName;
    QString mediaType; // "type/subtype"
    QString contentId; // without angle brackets
};

// One outgoing mail as the SMTP sender gives it: the headers, the text part and the
// attached file, in that order in a multipart/mixed body. With html set it is a Web-page mail
// instead: a multipart/related body whose first part is a multipart/alternative of the
// text and the HTML, followed by the related parts.
struct MailMessage {
    QString fromName;
    QString fromAddress;
    QStringList to;
    QStringList cc;
    QStringList bcc; // envelope only; a draft names them in a BCC header for its program
    QString subject;
    QString date;                                // the Date header as it stands
    QList<QPair<QString, QString>> extraHeaders; // added at the end, in order
    QString boundary;
    QString attachmentPath;
    QString attachmentName;
    QString text;
    QString html;
    QList<RelatedPart> related;
    // An unsent draft for the desktop's mail program, which fills in a missing sender and
    // asks for missing recipients.
    bool draft = false;
    // Empty: the subject and text go as UTF-8. "iso-2022-jp" (the Japanese interface): as
    // the double-byte encoder makes them, for every field it can encode without loss.
    QString charset;

    // The attached file's media type: the program's own for a mail package.
    QString attachmentType() const;
    // Every envelope address: To, CC, then BCC.
    QStringList recipients() const { return to + cc + bcc; }
    // Empty when every header value and address is free of CR and LF and every address
    // passes the address check; else what is wrong.
    QString problem() const;
    // The RFC 5322 message with CR LF line ends; empty with the reason in error.
    QByteArray compose(QString &error) const;
};
