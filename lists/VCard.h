#pragma once

#include <QByteArray>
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

// Every card of the file's bytes that has a name or an address. Lines are unfolded,
// values unescaped, quoted-printable values of older cards decoded, and each value read
// in its CHARSET, or else in the file's own encoding (UTF-8, Windows-31J, Windows-1252).
QList<Contact> parse(const QByteArray &bytes);
QList<Contact> parse(const QString &text);

// Version 3.0 cards, lines ended by CR LF and folded after 75 octets.
QString write(const QList<Contact> &contacts);

} // namespace vcard
