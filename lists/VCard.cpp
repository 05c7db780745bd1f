#include "lists/VCard.h"

#include "lists/ContentLines.h"
#include "lists/PlainText.h"

#include <QByteArray>

namespace vcard {

using contentlines::escape;
using contentlines::fold;
using contentlines::unescape;
using contentlines::unfold;

namespace {

// Quoted-printable of version 2.1 cards: "=XX" bytes, "=" at a line end joins lines.
QString fromQuotedPrintable(const QString &value) {
    QByteArray bytes;
    const QByteArray in = value.toLatin1();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int code = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                bytes += char(code);
                i += 2;
                continue;
            }
        }
        bytes += in[i];
    }
    return plaintext::decode(bytes);
}

// A name from the structured N value (family;given;additional;prefix;suffix).
QString nameFromParts(const QString &value) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            current += value[i];
            current += value[++i];
        } else if (value[i] == QLatin1Char(';')) {
            parts << unescape(current);
            current.clear();
        } else {
            current += value[i];
        }
    }
    parts << unescape(current);
    const QStringList ordered = {parts.value(3), parts.value(1), parts.value(2), parts.value(0),
                                 parts.value(4)};
    QStringList words;
    for (const QString &part : ordered)
        if (!part.trimmed().isEmpty()) words << part.trimmed();
    return words.join(QLatin1Char(' '));
}

} // namespace

QList<Contact> parse(const QString &text) {
    QList<Contact> contacts;
    Contact card;
    QString structuredName;
    bool inCard = false;
    for (const QString &line : unfold(text)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) continue;
        QStringList head = line.left(colon).split(QLatin1Char(';'));
        // A group prefix ("item1.EMAIL") does not change what the property is.
        QString property = head.first().section(QLatin1Char('.'), -1).trimmed().toUpper();
        const QStringList parameters = head.mid(1);
        QString value = line.mid(colon + 1);
        if (property == QLatin1String("BEGIN") &&
            value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            card = {};
            structuredName.clear();
            inCard = true;
            continue;
        }
        if (!inCard) continue;
        if (property == QLatin1String("END")) {
            if (card.name.isEmpty()) card.name = structuredName;
            if (card.name.isEmpty() && !card.emails.isEmpty()) card.name = card.emails.first();
            if (!card.name.isEmpty()) contacts.append(card);
            inCard = false;
            continue;
        }
        for (const QString &parameter : parameters)
            if (parameter.contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive))
                value = fromQuotedPrintable(value);
        if (property == QLatin1String("FN"))
            card.name = unescape(value).trimmed();
        else if (property == QLatin1String("N"))
            structuredName = nameFromParts(value);
        else if (property == QLatin1String("EMAIL")) {
            QString address = unescape(value).trimmed();
            if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
                address = address.mid(7);
            if (!address.isEmpty()) card.emails.append(address);
        } else if (property == QLatin1String("TEL") && card.phone.isEmpty()) {
            QString phone = unescape(value).trimmed();
            if (phone.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) phone = phone.mid(4);
            card.phone = phone;
        } else if (property == QLatin1String("NOTE")) {
            card.note = unescape(value);
        }
    }
    return contacts;
}

QString write(const QList<Contact> &contacts) {
    QString out;
    for (const Contact &contact : contacts) {
        out += QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\n");
        out += fold(QStringLiteral("FN:") + escape(contact.name));
        // Version 3.0 requires N; the whole name goes in as the family name.
        out += fold(QStringLiteral("N:") + escape(contact.name) + QStringLiteral(";;;;"));
        for (const QString &email : contact.emails)
            out += fold(QStringLiteral("EMAIL;TYPE=INTERNET:") + escape(email));
        if (!contact.phone.isEmpty()) out += fold(QStringLiteral("TEL:") + escape(contact.phone));
        if (!contact.note.isEmpty()) out += fold(QStringLiteral("NOTE:") + escape(contact.note));
        out += QStringLiteral("END:VCARD\r\n");
    }
    return out;
}

} // namespace vcard
