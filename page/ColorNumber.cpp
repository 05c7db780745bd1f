/*
 * Packs a colour into the number 0x00BBGGRR and back, and writes or reads that number as decimal
 * text.
 */
#include "page/ColorNumber.h"

namespace colornumber {

quint32 fromColor(const QColor &color) {
    const QColor rgb = color.toRgb();
    // Example: red 255, green 128, blue 0 gives 0x80FF, written as "33023".
    return quint32(rgb.red()) | quint32(rgb.green()) << 8 | quint32(rgb.blue()) << 16;
}

QColor toColor(quint32 number) {
    return QColor(int(number & 0xFF), int(number >> 8 & 0xFF), int(number >> 16 & 0xFF));
}

QString toText(const QColor &color) {
    return QString::number(fromColor(color));
}

QColor fromText(const QString &text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok);
    // Negative, too large or non-numeric text gives an invalid QColor.
    if (!ok || value < 0 || value > 0xFFFFFF) return {};
    return toColor(quint32(value));
}

} // namespace colornumber
