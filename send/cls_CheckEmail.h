#pragma once

#include <QString>
#include <QStringList>

// The address check of the mail parameters and of the envelope.
class cls_CheckEmail {
public:
    // The addresses of a list separated by ";" or ",", white space and line breaks removed,
    // empty parts skipped.
    static QStringList of_Split(const QString &addresses);
    // True for a bare mailbox: a local part of letters, digits and the symbols
    // !#$%&'*+-/=?^_`{|}~ in dot-separated runs, "@", and a domain of two or more labels of
    // letters, digits and inner hyphens. Quoted local parts, address literals, white space
    // and controls are refused, so no address can carry anything else.
    static bool of_IsValid(const QString &address);
    // The address as a message may show it: at most 80 characters, controls as blanks.
    static QString of_Shown(const QString &address);
    // 0 when every address is valid (and, with blankIsError, there is one); normalised gets
    // the addresses joined by "; ". -1 after a warning naming the invalid ones, or, with
    // blankIsError and warn, after asking for an address. forMailProgram also refuses the
    // apostrophe, which the desktop's mail program hand-off cannot carry safely.
    static int of_Check(const QString &addresses, bool blankIsError, bool warn,
                        QString *normalised = nullptr, bool forMailProgram = false);
};
