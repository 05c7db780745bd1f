#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// vCard files (RFC 2426 version 3.0, RFC 6350 version 4.0, and the common 2.1 forms),
// the way desktop address books and phones exchange contacts.
namespace vcard {

struct Contact {
    QString name;
    QStringList emails;
    QString phone;
    QString note;
};

// Every card of the text that has a name or an address. Lines are unfolded, values
// unescaped, and quoted-printable values of older cards decoded.
QList<Contact> parse(const QString &text);

// Version 3.0 cards, lines ended by CR LF and folded after 75 octets.
QString write(const QList<Contact> &contacts);

} // namespace vcard
