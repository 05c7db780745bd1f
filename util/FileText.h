#pragma once

#include <QByteArray>
#include <QString>

// How text files are read: UTF-8, or Windows-1252 when the bytes are not valid UTF-8, so
// that files written by older systems still open. Text is always written as UTF-8.
namespace filetext {

enum class Encoding { Utf8, Windows1252 };

Encoding detect(const QByteArray &bytes);

QString decode(const QByteArray &bytes, Encoding encoding);

// detect() and decode() together, a leading UTF-8 byte order mark dropped.
QString decode(const QByteArray &bytes);

// The UTF-8 byte order mark some editors put at the start of a file.
inline constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

} // namespace filetext
