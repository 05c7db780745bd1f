#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Reading the program's plain text files (catalogues, tables): UTF-8, or Windows-1252
// when the bytes are not valid UTF-8 so that files from older systems still open.
namespace plaintext {

// The text of bytes: UTF-8 (a leading byte order mark dropped) or Windows-1252.
QString decode(const QByteArray &bytes);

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
