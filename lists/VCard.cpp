/*
 * Reads contact cards from vCard bytes and writes them back as version 3.0. parse unfolds the
 * lines, splits each into name and value, and gathers the properties between BEGIN:VCARD and END
 * into a Contact. A card is kept only if it ends up with a name. write emits one card per contact,
 * every line escaped and folded.
 */
#include "lists/VCard.h"

#include "lists/ContentLines.h"
#include "util/FileText.h"
#include "util/PlainText.h"

#include <QByteArray>

namespace vcard {

using contentlines::escape;
using contentlines::fold;
using contentlines::unescape;
using contentlines::unfold;

namespace {

// A name from the structured N value (family;given;additional;prefix;suffix).
QString nameFromParts(const QString &value) {
    QStringList parts;
    QString current;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash is kept together with the character after it and unescaped only once the
        // part is whole, so an escaped ";" does not split a part.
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
    // Parts go in the order prefix, given, additional, family, suffix, blanks left out; e.g.
    // "Doe;Jane;;Dr.;" gives "Dr. Jane Doe".
    const QStringList ordered = {parts.value(3), parts.value(1), parts.value(2), parts.value(0),
                                 parts.value(4)};
    QStringList words;
    for (const QString &part : ordered)
        if (!part.trimmed().isEmpty()) words << part.trimmed();
    return words.join(QLatin1Char(' '));
}

} // namespace

QList<Contact> parse(const QString &text) {
    // The text goes in as UTF-8 bytes, so the encoding is then detected from those bytes.
    return parse(text.toUtf8());
}

QList<Contact> parse(const QByteArray &bytes) {
    // The file's encoding is found once and passed with every value.
    const plaintext::Encoding encoding = plaintext::detect(bytes);
    // The byte order mark is cut as three bytes, so it does not stick to the first line's property
    // name.
    const QByteArray body = bytes.startsWith(filetext::byteOrderMark) ? bytes.mid(3) : bytes;
    QList<Contact> contacts;
    Contact card;
    QString structuredName;
    bool inCard = false;
    // Each character stands for one byte until a value is decoded.
    for (const QString &text : unfold(QString::fromLatin1(body))) {
        const std::optional<contentlines::Line> line = contentlines::parseLine(text);
        if (!line) continue;
        const QString &property = line->name;
        if (property == QLatin1String("BEGIN") &&
            line->value.trimmed().compare(QLatin1String("VCARD"), Qt::CaseInsensitive) == 0) {
            // A new BEGIN starts afresh, so a card without an END, even one at the end of the
            // file, is dropped.
            card = {};
            structuredName.clear();
            inCard = true;
            continue;
        }
        // Lines outside a card are skipped.
        if (!inCard) continue;
        if (property == QLatin1String("END")) {
            // FN wins over N, and N over the first address; a card with none of them is left out.
            if (card.name.isEmpty()) card.name = structuredName;
            if (card.name.isEmpty() && !card.emails.isEmpty()) card.name = card.emails.first();
            if (!card.name.isEmpty()) contacts.append(card);
            inCard = false;
            continue;
        }
        const QString value = contentlines::valueText(*line, encoding);
        // A later FN replaces an earlier one.
        if (property == QLatin1String("FN"))
            card.name = unescape(value).trimmed();
        else if (property == QLatin1String("N"))
            structuredName = nameFromParts(value);
        else if (property == QLatin1String("EMAIL")) {
            QString address = unescape(value).trimmed();
            // A mailto: prefix is dropped so the box gets the bare address; 7 is the length of
            // "mailto:".
            if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
                address = address.mid(7);
            if (!address.isEmpty()) card.emails.append(address);
        } else if (property == QLatin1String("TEL") && card.phone.isEmpty()) {
            QString phone = unescape(value).trimmed();
            if (phone.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive)) phone = phone.mid(4);
            card.phone = phone;
        } else if (property == QLatin1String("NOTE")) {
            // The last NOTE wins.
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
        // Each address gets its own EMAIL line.
        for (const QString &email : contact.emails)
            out += fold(QStringLiteral("EMAIL;TYPE=INTERNET:") + escape(email));
        if (!contact.phone.isEmpty()) out += fold(QStringLiteral("TEL:") + escape(contact.phone));
        if (!contact.note.isEmpty()) out += fold(QStringLiteral("NOTE:") + escape(contact.note));
        out += QStringLiteral("END:VCARD\r\n");
    }
    return out;
}

} // namespace vcard
