#pragma once

#include <cstdint>
#include <QString>
#include <QStringList>

// Character codes of the double-byte code page (Shift-JIS): one byte for a single-byte
// character, lead byte * 256 + trail byte as a signed 16-bit value for a double-byte one.
// Text inside the program is Unicode; codes are computed through the code-page converter.
class cls_LocalDoubleByte {
public:
    static bool of_IsDoubleByte(int value, bool singleByteInput);
    // Returns the high byte; lowByte receives the low byte.
    static int of_DoubleByteToSingleByte(int code, int &lowByte);
    static int16_t of_SingleByteToDoubleByte(int high, int low);
    // "8140" -> 0x8140 as a signed value; unreadable parts count as 0.
    static int16_t of_SingleByteStrToDoubleByte(const QString &text);
    static bool of_HasHighByte(int value);
    static bool of_StringHasHighByte(const QString &text);

    // The code of one character (a code point) in the code page; '?' when it has none.
    static int16_t of_CharCode(const QString &character);
    // The text split into characters (code points), surrogate pairs kept together.
    static QStringList of_Characters(const QString &text);
};
