#pragma once

#include <QString>

// Base64 (RFC 2045 alphabet, "=" padding, no line breaks) of a text's bytes as the program
// stores them (UTF-8). In the localised interface half-width katakana are made full-width
// first.
class cls_LocalBase64Encode {
public:
    static QString of_Encode(const QString &text);
};
