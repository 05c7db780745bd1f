#pragma once

#include <QString>

// Base64 (RFC 2045 alphabet, "=" padding, no line breaks) of a text's bytes as the program
// stores them (UTF-8).
// Not yet done: in a localised interface, half-width katakana are to be made full-width
// first; that conversion belongs to the double-byte tables and comes with them.
class cls_LocalBase64Encode {
public:
    static QString of_Encode(const QString &text);
};
