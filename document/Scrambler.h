#pragma once

#include <QString>

// Makes a text unreadable at a glance, as the mail format requires for values that
// travel to every recipient (the blind-copy list). It has no key: this is obfuscation,
// not protection, and any reader of the format can undo it.
class Scrambler {
public:
    // totalLength asks for padding up to that many characters (at most 255); 0 pads nothing.
    static QString scramble(const QString &text, int totalLength = 0);
    // Empty for an empty or damaged text.
    static QString restore(const QString &text);
};
