/*
 * Wraps QString searching, splitting, trimming and character shifting. Case-insensitivity comes
 * from one helper that maps a flag to Qt::CaseSensitivity, and positions are turned from 0-based
 * into 1-based for callers.
 */
#include "util/cls_string.h"

#include <utility>

namespace {

Qt::CaseSensitivity sensitivity(bool caseSensitive) {
    return caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

int cls_string::of_Find(const QString &text, const QString &find, bool caseSensitive) {
    // indexOf gives -1 when absent, so adding 1 yields 0; a match at the start yields 1.
    return int(text.indexOf(find, 0, sensitivity(caseSensitive))) + 1;
}

QString cls_string::of_GetNextToken(QString &text, const QString &delimiter) {
    return of_GetNextTokenEx(text, delimiter, false);
}

QString cls_string::of_GetNextTokenEx(QString &text, const QString &delimiter, bool caseSensitive) {
    // An empty delimiter "occurs" everywhere without consuming anything; taken as such,
    // a caller's token loop would never end.
    const qsizetype at =
        delimiter.isEmpty() ? -1 : text.indexOf(delimiter, 0, sensitivity(caseSensitive));
    // Returns the whole remaining text and leaves the caller's text empty, which ends a token
    // loop.
    if (at < 0) return std::exchange(text, QString());
    const QString token = text.left(at);
    // The delimiter itself is consumed along with the token.
    text.remove(0, at + delimiter.size());
    return token;
}

QString cls_string::of_GlobalReplace(const QString &text, const QString &find,
                                     const QString &replacement, bool caseSensitive) {
    // An empty find returns the text unchanged.
    if (text.isEmpty() || find.isEmpty()) return text;
    QString result = text;
    return result.replace(find, replacement, sensitivity(caseSensitive));
}

QString cls_string::of_RemoveWhiteSpace(const QString &text) {
    QString result = text;
    result.replace(QLatin1Char('\t'), QLatin1Char(' '));
    qsizetype start = 0;
    qsizetype end = result.size();
    // Only blanks are trimmed, so a newline at either end stays.
    while (start < end && result[start] == QLatin1Char(' '))
        ++start;
    while (end > start && result[end - 1] == QLatin1Char(' '))
        --end;
    return result.mid(start, end - start);
}

QString cls_string::of_RemoveDoubleQuote(const QString &text) {
    // A lone quote both begins and ends the text but encloses nothing: it stays.
    if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        return text.mid(1, text.size() - 2);
    return text;
}

QString cls_string::of_AddOffset(const QString &text, int offset) {
    QString result = text;
    for (QChar &c : result)
        c = QChar(char16_t(c.unicode() + offset));
    return result;
}

int cls_string::of_GetStringLen(const QString &text) {
    // A character outside ASCII counts as more than one byte; "é" gives 2.
    return int(text.toUtf8().size());
}
