#include "util/FileText.h"

#include <array>
#include <QStringDecoder>

namespace filetext {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five unassigned codes
// keep the control character of the same value.
constexpr std::array<char16_t, 32> kHighCodes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray &bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = (byte >= 0x80 && byte <= 0x9F) ? QChar(kHighCodes[byte - 0x80]) : QChar(byte);
    }
    return text;
}

} // namespace

Encoding detect(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    // The decoder works only when its result is taken.
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? Encoding::Windows1252 : Encoding::Utf8;
}

QString decode(const QByteArray &bytes, Encoding encoding) {
    return encoding == Encoding::Utf8 ? QString::fromUtf8(bytes) : fromWindows1252(bytes);
}

QString decode(const QByteArray &bytes) {
    const Encoding encoding = detect(bytes);
    if (encoding == Encoding::Utf8 && bytes.startsWith(byteOrderMark))
        return decode(bytes.mid(3), encoding);
    return decode(bytes, encoding);
}

} // namespace filetext
