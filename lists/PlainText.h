#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

} // namespace plaintext
