#pragma once

#include <QStringList>

// The few text routines the label control needs, its own copy so that its library stands
// alone. Byte lengths come from GetStringLen of the lmLocale library, bound by name on the
// first call.
class cls_string {
public:
    // The parts of text between the delimiters, in order; none at all for an empty text.
    static QStringList of_Split(const QString &text, const QString &delimiter);
    // The length in bytes of text as a C string (it ends at the first NUL byte); -1 when
    // the lmLocale library or its GetStringLen is missing.
    static int of_GetStringLen(const QByteArray &text);
};
