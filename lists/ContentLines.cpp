/*
 * Reads and writes the line syntax that vCard and iCalendar share. A file's text goes through
 * unfold into logical lines; parseLine splits each line into name, parameters and raw value;
 * valueText turns the raw value into text; and unescape resolves its backslashes. Writing goes the
 * other way, through escape and fold. valueText expects the line to have been read one byte per
 * character, as fromLatin1 does.
 */
#include "lists/ContentLines.h"

namespace contentlines {

QStringList unfold(const QString &text) {
    QStringList lines;
    QString normal = text;
    // Line ends are unified first, so a file with CR LF, LF or a bare CR unfolds the same way.
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : normal.split(QLatin1Char('\n'))) {
        if ((line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))) &&
            !lines.isEmpty()) {
            // Exactly one leading blank is dropped: "NOTE:ab" followed by " cd" gives "NOTE:abcd".
            lines.last() += line.mid(1);
        } else if (!lines.isEmpty() && lines.last().endsWith(QLatin1Char('=')) &&
                   lines.last().contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive)) {
            // A soft line break of a quoted-printable value.
            lines.last().chop(1);
            // The test looks for QUOTED-PRINTABLE anywhere in the line joined so far, whether in a
            // parameter or in the value.
            lines.last() += line;
        } else
            lines.append(line);
    }
    return lines;
}

QString unescape(const QString &value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar next = value[++i];
            // Any escaped character stands for itself except n or N, so "a\,b\nc" gives "a,b", a
            // line break and "c". A lone backslash at the end stays.
            out += next == QLatin1Char('n') || next == QLatin1Char('N') ? QChar(u'\n') : next;
        } else {
            out += c;
        }
    }
    return out;
}

QString escape(const QString &value) {
    QString out;
    for (const QChar c : value) {
        // The mirror of unescape: "a;b" with CR LF and "c" becomes "a\;b\nc", with the CR dropped.
        if (c == QLatin1Char('\\') || c == QLatin1Char(',') || c == QLatin1Char(';'))
            out += QLatin1Char('\\');
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c != QLatin1Char('\r'))
            out += c;
    }
    return out;
}

// 75 octets a line; a continuation starts with a blank. UTF-8 sequences stay whole.
QString fold(const QString &line) {
    QString out;
    int octets = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // Octets are counted from UTF-16 units. A high surrogate counts all 4 bytes of its pair
        // and the low one counts 0, so a break never falls between them.
        int size = c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        if (c.isHighSurrogate()) size = 4;
        if (c.isLowSurrogate()) size = 0;
        if (octets + size > 75) {
            out += QStringLiteral("\r\n ");
            // The continuation's leading blank is its first octet: 80 ASCII characters give 75 on
            // the first line and 1 + 5 on the second.
            octets = 1;
        }
        out += c;
        octets += size;
    }
    return out + QStringLiteral("\r\n");
}

QString Line::parameter(const QString &wanted) const {
    // Keys are compared exactly, so wanted must be upper case to match the stored names.
    for (const auto &[key, value] : parameters)
        if (key == wanted) return value;
    return {};
}

bool Line::isQuotedPrintable() const {
    for (const auto &[key, value] : parameters)
        if ((key.isEmpty() || key == QLatin1String("ENCODING")) &&
            value.compare(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

std::optional<Line> parseLine(const QString &text) {
    Line line;
    qsizetype at = 0;
    const auto token = [&] {
        const qsizetype begin = at;
        while (at < text.size() && text[at] != QLatin1Char(';') && text[at] != QLatin1Char(':') &&
               text[at] != QLatin1Char('=') && text[at] != QLatin1Char('"'))
            ++at;
        return text.mid(begin, at - begin).trimmed();
    };
    // Only the text after the last '.' names the line: "item1.EMAIL" gives EMAIL.
    line.name = token().section(QLatin1Char('.'), -1).toUpper();
    if (line.name.isEmpty()) return std::nullopt;
    while (at < text.size() && text[at] == QLatin1Char(';')) {
        ++at;
        QString key = token().toUpper();
        QStringList values;
        if (at < text.size() && text[at] == QLatin1Char('=')) {
            // One or more values joined by ",", each quoted or bare.
            do {
                ++at;
                if (at < text.size() && text[at] == QLatin1Char('"')) {
                    const qsizetype close = text.indexOf(QLatin1Char('"'), at + 1);
                    // An unclosed quote makes the whole line unreadable.
                    if (close < 0) return std::nullopt;
                    values << text.mid(at + 1, close - at - 1);
                    at = close + 1;
                } else {
                    const qsizetype begin = at;
                    while (at < text.size() && text[at] != QLatin1Char(';') &&
                           text[at] != QLatin1Char(':') && text[at] != QLatin1Char(','))
                        ++at;
                    values << text.mid(begin, at - begin).trimmed();
                }
            } while (at < text.size() && text[at] == QLatin1Char(','));
        } else {
            // The bare name, already upper-cased, becomes the value under an empty key.
            values << key;
            key.clear();
        }
        for (const QString &value : values)
            line.parameters.append({key, value});
    }
    if (at >= text.size() || text[at] != QLatin1Char(':')) return std::nullopt;
    // The value runs to the end of the line and may hold more colons.
    line.value = text.mid(at + 1);
    return line;
}

QString valueText(const Line &line, plaintext::Encoding fileEncoding) {
    // Back to the original bytes, since the line was read one byte per character.
    QByteArray bytes = line.value.toLatin1();
    if (line.isQuotedPrintable()) bytes = fromQuotedPrintable(bytes);
    const QString charset = line.parameter(QStringLiteral("CHARSET"));
    if (!charset.isEmpty())
        if (const auto text = plaintext::decodeCharset(bytes, charset)) return *text;
    return plaintext::decode(bytes, fileEncoding);
}

QByteArray fromQuotedPrintable(const QByteArray &value) {
    QByteArray bytes;
    bytes.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size()) {
            bool ok = false;
            // Two hex digits must follow: "caf=C3=A9" gives the bytes of "caf" and then 0xC3 0xA9.
            // "=ZZ", or an "=" in the last two places, stays as written.
            const int code = value.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                bytes += char(code);
                i += 2;
                continue;
            }
        }
        bytes += value[i];
    }
    return bytes;
}

} // namespace contentlines
