#pragma once

#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Reading the program's plain text files (lists, catalogues, tables): UTF-8, or when the
// bytes are not valid UTF-8 the Japanese Windows code page (Windows-31J) or Windows-1252,
// so that files from older systems still open. Files are always written as UTF-8.
namespace plaintext {

enum class Encoding { Utf8, Windows31J, Windows1252 };

// UTF-8 when the bytes are valid UTF-8; Windows-31J when every byte above ASCII forms a
// valid Windows-31J character and at least one is a two-byte character with a lead byte
// Windows-1252 text rarely holds (0x81..0x9F); Windows-1252 otherwise.
Encoding detect(const QByteArray &bytes);
QString decode(const QByteArray &bytes, Encoding encoding);
// detect() and decode() together, a leading UTF-8 byte order mark dropped.
QString decode(const QByteArray &bytes);
// The bytes in the named character set (a CHARSET parameter); nothing when the name is
// unknown.
std::optional<QString> decodeCharset(const QByteArray &bytes, const QString &charset);

// The lines of a file, ending in CR LF or LF. False with the reason in error when the
// file cannot be read.
bool readLines(const QString &path, QStringList &lines, QString &error);

// Blanks removed from both ends; other white space (TAB, line breaks) stays, because
// TABs separate fields and a text may end in a line break.
QString trimBlanks(const QString &text);

// The entries of a "key TAB value" table file, one per line that is not blank: key and
// value trimmed, further TABs in the value read as blanks, a line without a TAB a key with
// an empty value. False with the reason in error when the file cannot be read.
bool readTable(const QString &path, std::vector<std::pair<QString, QString>> &entries,
               QString &error);

} // namespace plaintext
