#pragma once

#include <QString>

// Whether a title's text reads as a link: a Web address, an e-mail address or a reference
// into a help file.
class cls_TitleToWebEMailOnlineHelp {
public:
    // "www.", "http:" or "ftp:" anywhere, in any letter case.
    static bool of_IsWeb(const QString &text);
    // Begins with "mailto:" once trimmed, or is one bare address ("someone@example.org").
    static bool of_IsEMail(const QString &text);
    // ".hlp" at the end or followed by a blank.
    static bool of_IsOnlineHelp(const QString &text);
    static bool of_IsWebOrEmailOrOnlineHelp(const QString &text);
    // What the click action starts for the text: a bare e-mail address gets "mailto:".
    static QString of_LinkTarget(const QString &text);
};
