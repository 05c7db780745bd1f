#pragma once

#include <QString>

// Small text routines: delimited values, replacing, quoting and byte lengths. Positions
// are 1-based; letter case is ignored unless a call asks for it.
class cls_string {
public:
    // The position of the first occurrence of find in text, 0 when absent.
    static int of_Find(const QString &text, const QString &find, bool caseSensitive);
    // of_GetNextTokenEx ignoring letter case.
    static QString of_GetNextToken(QString &text, const QString &delimiter);
    // The text before the first delimiter, text becoming what follows it; without a
    // delimiter (or with an empty one) the whole text, text becoming empty.
    static QString of_GetNextTokenEx(QString &text, const QString &delimiter, bool caseSensitive);
    // Every occurrence, from the left and without overlapping, replaced.
    static QString of_GlobalReplace(const QString &text, const QString &find,
                                    const QString &replacement, bool caseSensitive);
    // TABs become blanks; blanks at both ends are removed.
    static QString of_RemoveWhiteSpace(const QString &text);
    // A text both beginning and ending in a double quote loses both.
    static QString of_RemoveDoubleQuote(const QString &text);
    // Every character code moved by offset (wrapping within 16 bits, so a second call
    // with -offset gives the text back).
    static QString of_AddOffset(const QString &text, int offset);
    // The length in bytes of the text as the program stores it (UTF-8).
    static int of_GetStringLen(const QString &text);
};
