#pragma once

#include <QString>
#include <QStringList>

// The address check of the mail parameters and of the envelope.
class cls_CheckEmail {
public:
    // The addresses of a list separated by ";" or ",", white space and line breaks removed,
    // empty parts skipped.
    static QStringList of_Split(const QString &addresses);
    // True when the address holds "@" and the part after the first "@" holds a "." that is
    // not its first character.
    static bool of_IsValid(const QString &address);
    // 0 when every address is valid (and, with blankIsError, there is one); normalised gets
    // the addresses joined by "; ". -1 after a warning naming the invalid ones, or, with
    // blankIsError and warn, after asking for an address.
    static int of_Check(const QString &addresses, bool blankIsError, bool warn,
                        QString *normalised = nullptr);
};
