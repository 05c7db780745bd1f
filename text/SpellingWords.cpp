#include "text/SpellingWords.h"

namespace spellingwords {
namespace {

bool isApostrophe(QChar c) {
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

bool isSpace(QChar c) {
    return c.isSpace();
}

// A stretch between blanks that is an address as a whole: its words are not checked.
bool isAddress(QStringView chunk) {
    return chunk.contains(QLatin1Char('@')) || chunk.contains(QLatin1String("://")) ||
           chunk.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

// A run of letters, digits and apostrophes from i; its end.
qsizetype runEnd(const QString &text, qsizetype i) {
    while (i < text.size() &&
           (text.at(i).isLetterOrNumber() || isApostrophe(text.at(i)) || text.at(i).isMark()))
        ++i;
    return i;
}

} // namespace

std::optional<Word> next(const QString &text, qsizetype from) {
    qsizetype i = qMax<qsizetype>(from, 0);
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (isSpace(c)) {
            ++i;
            continue;
        }
        // Only the first character of a stretch decides whether it is an address.
        if (i == 0 || isSpace(text.at(i - 1))) {
            qsizetype end = i;
            while (end < text.size() && !isSpace(text.at(end)))
                ++end;
            if (isAddress(QStringView(text).mid(i, end - i))) {
                i = end;
                continue;
            }
        }
        if (c == QLatin1Char('~') && i + 1 < text.size() && text.at(i + 1).isLetter()) {
            i += 2;
            continue;
        }
        if (!c.isLetterOrNumber()) {
            ++i;
            continue;
        }
        qsizetype end = runEnd(text, i);
        // Apostrophes at the end are quotation marks, not part of the word.
        qsizetype wordEnd = end;
        while (wordEnd > i && isApostrophe(text.at(wordEnd - 1)))
            --wordEnd;
        bool hasDigit = false;
        for (qsizetype k = i; k < wordEnd; ++k)
            hasDigit = hasDigit || text.at(k).isDigit();
        if (!hasDigit && wordEnd > i) return Word{i, wordEnd - i};
        i = end;
    }
    return std::nullopt;
}

Excerpt around(const QString &text, Word word, qsizetype maxLength) {
    qsizetype start = word.start;
    while (start > 0 && text.at(start - 1) != QLatin1Char('\n') &&
           text.at(start - 1) != QLatin1Char('\r'))
        --start;
    qsizetype end = word.start + word.length;
    while (end < text.size() && text.at(end) != QLatin1Char('\n') &&
           text.at(end) != QLatin1Char('\r'))
        ++end;
    // A long line is cut to a window round the word, at blanks where possible.
    const qsizetype room = qMax<qsizetype>(maxLength - word.length, 0);
    if (end - start > maxLength) {
        const qsizetype before = qMin(word.start - start, room / 2);
        const qsizetype newStart = word.start - before;
        const qsizetype newEnd = qMin(end, word.start + word.length + (room - before));
        start = newStart;
        end = newEnd;
    }
    return Excerpt{text.mid(start, end - start), start};
}

} // namespace spellingwords
