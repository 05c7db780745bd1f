/*
 * Converts between Shift_JIS codes held as signed 16-bit values and their high and low bytes. A
 * two-byte code is high*256+low wrapped into int16_t, so codes from 0x8000 up come out negative,
 * and callers mask them with 0xFFFF.
 */
#include "locale/cls_LocalDoubleByte.h"

#include <QStringEncoder>
#include <QStringList>

namespace {
constexpr const char *CodePage = "Shift_JIS";
}

bool cls_LocalDoubleByte::of_IsDoubleByte(int value, bool singleByteInput) {
    int byte = value;
    if (!singleByteInput) {
        int low = 0;
        byte = of_DoubleByteToSingleByte(value, low);
    }
    // These are the lead-byte ranges of Shift_JIS; with singleByteInput false, the high byte of a
    // full code is tested.
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

int cls_LocalDoubleByte::of_DoubleByteToSingleByte(int code, int &lowByte) {
    // Codes 1 to 127 give high byte 0. Negative codes are unwrapped first: -32448 becomes 33088,
    // which gives high byte 129 and low byte 64.
    if (code >= 1 && code <= 127) {
        lowByte = code;
        return 0;
    }
    if (code < 0) code += 65536;
    lowByte = code % 256;
    return code / 256;
}

// The inverse: 129 and 64 give 33088, which wraps to -32448.
int16_t cls_LocalDoubleByte::of_SingleByteToDoubleByte(int high, int low) {
    const int code = high * 256 + low;
    return int16_t(code >= 32768 ? code - 65536 : code);
}

int16_t cls_LocalDoubleByte::of_SingleByteStrToDoubleByte(const QString &text) {
    bool ok = false;
    // The first two hex digits are the high byte and the rest the low byte; an unparsable part
    // counts as 0, so "8140" gives -32448.
    int high = text.left(2).toInt(&ok, 16);
    if (!ok) high = 0;
    int low = text.mid(2).toInt(&ok, 16);
    if (!ok) low = 0;
    return of_SingleByteToDoubleByte(high, low);
}

bool cls_LocalDoubleByte::of_HasHighByte(int value) {
    return (value & 0xFFFF) > 127;
}

bool cls_LocalDoubleByte::of_StringHasHighByte(const QString &text) {
    for (const QString &character : of_Characters(text))
        if (of_HasHighByte(of_CharCode(character))) return true;
    return false;
}

int16_t cls_LocalDoubleByte::of_CharCode(const QString &character) {
    // A fresh encoder each time: an encoder's error state is sticky.
    QStringEncoder encoder(CodePage);
    const QByteArray bytes = encoder.encode(character);
    // A character the code page cannot encode, or one that needs more than two bytes, gives '?'.
    if (encoder.hasError() || bytes.isEmpty() || bytes.size() > 2) return '?';
    if (bytes.size() == 1) return int16_t(uchar(bytes[0]));
    return of_SingleByteToDoubleByte(uchar(bytes[0]), uchar(bytes[1]));
}

QStringList cls_LocalDoubleByte::of_Characters(const QString &text) {
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair stays one element; a lone surrogate becomes an element of its own.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        characters.append(text.mid(i, length));
        i += length - 1;
    }
    return characters;
}
