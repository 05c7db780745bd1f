#include "lists/ContentLines.h"

namespace contentlines {

QStringList unfold(const QString &text) {
    QStringList lines;
    QString normal = text;
    normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString &line : normal.split(QLatin1Char('\n'))) {
        if ((line.startsWith(QLatin1Char(' ')) || line.startsWith(QLatin1Char('\t'))) &&
            !lines.isEmpty()) {
            lines.last() += line.mid(1);
        } else if (!lines.isEmpty() && lines.last().endsWith(QLatin1Char('=')) &&
                   lines.last().contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive)) {
            // A soft line break of a quoted-printable value.
            lines.last().chop(1);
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
        int size = c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 ? 2 : 3;
        if (c.isHighSurrogate()) size = 4;
        if (c.isLowSurrogate()) size = 0;
        if (octets + size > 75) {
            out += QStringLiteral("\r\n ");
            octets = 1;
        }
        out += c;
        octets += size;
    }
    return out + QStringLiteral("\r\n");
}

} // namespace contentlines
