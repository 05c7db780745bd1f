#pragma once

#include <QByteArray>
#include <QString>

// Mail text for the double-byte language: runs of double-byte characters (and half-width
// katakana) cut into pieces of at most 35 characters; in a subject each piece becomes an
// "=?iso-2022-jp?B?...?=" encoded word, in a body it is JIS enclosed in ESC "$B" and
// ESC "(B". Single-byte runs stay as they are.
class cls_LocalEMailEncode {
public:
    static constexpr const char *Charset = "iso-2022-jp";

    // False when some character has no code in the code page (it would be lost).
    static bool of_CanEncode(const QString &text);
    static QByteArray of_Encode(const QString &text, bool isSubject);
};
