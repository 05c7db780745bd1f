#include "text/RtfText.h"

#include "util/FileText.h"

#include <QByteArray>
#include <QSet>

namespace {

// Destinations whose text is no part of what the reader sees.
const QSet<QString> &hiddenDestinations() {
    static const QSet<QString> names = [] {
        const QStringList list =
            QStringLiteral("fonttbl colortbl stylesheet info pict object header headerl headerr "
                           "headerf footer footerl footerr footerf footnote fldinst listtable "
                           "listoverridetable rsidtbl generator xmlnstbl themedata datastore "
                           "latentstyles colorschememapping filetbl revtbl pn pntext listtext")
                .split(QLatin1Char(' '));
        return QSet<QString>(list.cbegin(), list.cend());
    }();
    return names;
}

// Control words that stand for a character of the running text.
QChar characterOf(const QString &word) {
    if (word == QLatin1String("par") || word == QLatin1String("line") ||
        word == QLatin1String("sect") || word == QLatin1String("page") ||
        word == QLatin1String("row"))
        return QLatin1Char('\n');
    if (word == QLatin1String("tab") || word == QLatin1String("cell")) return QLatin1Char('\t');
    if (word == QLatin1String("emdash")) return QChar(0x2014);
    if (word == QLatin1String("endash")) return QChar(0x2013);
    if (word == QLatin1String("lquote")) return QChar(0x2018);
    if (word == QLatin1String("rquote")) return QChar(0x2019);
    if (word == QLatin1String("ldblquote")) return QChar(0x201C);
    if (word == QLatin1String("rdblquote")) return QChar(0x201D);
    if (word == QLatin1String("bullet")) return QChar(0x2022);
    return QChar();
}

bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexValue(QChar c) {
    const int v = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
    return v;
}

} // namespace

RtfText::RtfText(const QString &rtf) : m_rtf(rtf) {
    parse();
}

bool RtfText::isRtf(const QString &text) {
    return text.startsWith(QLatin1String("{\\rtf"), Qt::CaseInsensitive);
}

void RtfText::parse() {
    m_plain.clear();
    m_spans.clear();
    struct State {
        bool hidden = false;
        int fallback = 1; // characters that follow a Unicode escape for older readers
    };
    QList<State> stack{State{}};
    bool groupStart = false;    // the next control word may name a destination
    qsizetype bareWordEnd = -1; // where the last control word without a blank ended
    int skipFallback = 0;       // fallback characters still to drop after a Unicode escape
    Span escapeSpan{-1, -1, false};
    QChar escaped;

    const auto append = [&](QChar c, Span span) {
        if (stack.last().hidden) return;
        m_plain.append(c);
        m_spans.append(span);
    };
    // A character of the running text, or one of an escape's fallback characters.
    const auto put = [&](QChar c, qsizetype from, qsizetype to) {
        if (skipFallback > 0) {
            escapeSpan.to = to;
            if (--skipFallback == 0) append(escaped, escapeSpan);
            return;
        }
        append(c, Span{from, to, from == bareWordEnd});
    };
    // An escape whose fallback is cut short by a group still counts.
    const auto flushEscape = [&] {
        if (skipFallback > 0) append(escaped, escapeSpan);
        skipFallback = 0;
    };

    const QString &s = m_rtf;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char('}')) {
            flushEscape();
            if (c == QLatin1Char('{'))
                stack.append(stack.last());
            else if (stack.size() > 1)
                stack.removeLast();
            groupStart = c == QLatin1Char('{');
            ++i;
            continue;
        }
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            ++i;
            continue;
        }
        if (c != QLatin1Char('\\')) {
            groupStart = false;
            put(c, i, i + 1);
            ++i;
            continue;
        }
        if (i + 1 >= n) break;

        // A control word: letters, an optional number, and a blank that only ends it.
        const qsizetype from = i;
        const QChar next = s.at(i + 1);
        if (isAsciiLetter(next)) {
            qsizetype j = i + 1;
            while (j < n && isAsciiLetter(s.at(j)))
                ++j;
            const QString word = s.mid(i + 1, j - i - 1);
            const qsizetype paramFrom = j;
            if (j < n && s.at(j) == QLatin1Char('-')) ++j;
            while (j < n && isAsciiDigit(s.at(j)))
                ++j;
            const bool hasParam = j > paramFrom && isAsciiDigit(s.at(j - 1));
            if (!hasParam) j = paramFrom;
            const int param = hasParam ? s.mid(paramFrom, j - paramFrom).toInt() : 0;
            const bool delimited = j < n && s.at(j) == QLatin1Char(' ');
            i = delimited ? j + 1 : j;

            if (groupStart && hiddenDestinations().contains(word)) stack.last().hidden = true;
            groupStart = false;
            if (word == QLatin1String("bin")) {
                i = qMin(n, i + qMax(param, 0));
            } else if (word == QLatin1String("uc")) {
                stack.last().fallback = qMax(param, 0);
            } else if (word == QLatin1String("u") && hasParam) {
                flushEscape();
                escaped = QChar(char16_t(param < 0 ? param + 65536 : param));
                escapeSpan = Span{from, i, from == bareWordEnd};
                skipFallback = stack.last().fallback;
                if (skipFallback == 0) append(escaped, escapeSpan);
            } else if (const QChar ch = characterOf(word); !ch.isNull()) {
                flushEscape();
                put(ch, from, i);
            }
            bareWordEnd = delimited ? -1 : j;
            continue;
        }

        // A control symbol: a backslash and one character ("\'" with two hex digits).
        if (next == QLatin1Char('*')) {
            if (groupStart) stack.last().hidden = true;
            i += 2;
            continue;
        }
        groupStart = false;
        if (next == QLatin1Char('\'')) {
            const int high = i + 2 < n ? hexValue(s.at(i + 2)) : -1;
            const int low = i + 3 < n ? hexValue(s.at(i + 3)) : -1;
            if (high < 0 || low < 0) {
                i += 2;
                continue;
            }
            const QByteArray byte(1, char(high * 16 + low));
            const QString decoded = filetext::decode(byte, filetext::Encoding::Windows1252);
            i += 4;
            put(decoded.isEmpty() ? QChar(0xFFFD) : decoded.at(0), from, i);
            continue;
        }
        i += 2;
        if (next == QLatin1Char('\\') || next == QLatin1Char('{') || next == QLatin1Char('}'))
            put(next, from, i);
        else if (next == QLatin1Char('~'))
            put(QChar(0x00A0), from, i);
        else if (next == QLatin1Char('_'))
            put(QChar(0x2011), from, i);
        else if (next == QLatin1Char('\r') || next == QLatin1Char('\n'))
            put(QLatin1Char('\n'), from, i);
        // "\-" (optional hyphen) and unknown symbols stand for nothing.
    }
    flushEscape();
}

QString RtfText::escape(const QString &text) {
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            out += QLatin1Char('\\');
            out += c;
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\\par ");
        } else if (c == QLatin1Char('\t')) {
            out += QLatin1String("\\tab ");
        } else if (u >= 0x20 && u < 0x7F) {
            out += c;
        } else {
            // In a group of its own, so that one fallback character is right whatever
            // the text around it declared.
            out += QStringLiteral("{\\uc1\\u%1?}").arg(qint16(u));
        }
    }
    return out;
}

void RtfText::replace(qsizetype start, qsizetype length, const QString &text) {
    if (start < 0 || length < 0 || start + length > m_spans.size()) return;
    QString escapedText = escape(text);
    if (length == 0) {
        // Inserted before the character at start, or at the end of the last one.
        const qsizetype at = start < m_spans.size() ? m_spans[start].from
                             : m_spans.isEmpty()    ? m_rtf.lastIndexOf(QLatin1Char('}'))
                                                    : m_spans.last().to;
        if (at < 0) return;
        m_rtf.insert(at, escapedText);
        parse();
        return;
    }
    bool contiguous = true;
    for (qsizetype k = start; k + 1 < start + length; ++k)
        contiguous = contiguous && m_spans[k].to == m_spans[k + 1].from;
    const Span first = m_spans[start];
    const Span last = m_spans[start + length - 1];
    // A control word just before the new text must keep its end: a blank delimits it.
    if (first.afterWord && !escapedText.isEmpty()) {
        const QChar lead = escapedText.at(0);
        if (isAsciiLetter(lead) || isAsciiDigit(lead) || lead == QLatin1Char(' '))
            escapedText.prepend(QLatin1Char(' '));
    }
    if (contiguous) {
        m_rtf.replace(first.from, last.to - first.from, escapedText);
    } else {
        // From the back, so the places still to change keep their offsets.
        for (qsizetype k = start + length - 1; k > start; --k)
            m_rtf.remove(m_spans[k].from, m_spans[k].to - m_spans[k].from);
        m_rtf.replace(first.from, first.to - first.from, escapedText);
    }
    parse();
}
