#pragma once

#include <QString>
#include <QStringList>

// A list file: a header line "QLO" TAB "1.01" [TAB tag text], then one row per line,
// fields joined by TAB, lines ended by CR LF. The tag text of the header carries the
// country code and whatever tags other writers put there, which are written back.
namespace listfile {

inline constexpr char Stamp[] = "QLO";
inline constexpr char Version[] = "1.01";

struct Content {
    QString tags;     // the header's tag text, "[Country]..[Country]" among others
    QStringList rows; // trimmed, empty lines left out
};

enum class ReadResult { Ok, Missing, Unreadable, Foreign, LaterVersion };

// Reads path into content. For LaterVersion, foundVersion is the version in the file;
// for Unreadable, error is the reason.
ReadResult read(const QString &path, Content &content, QString &foundVersion, QString &error);

// Reads path and, for a foreign or later file, tells the user with the list messages.
// True when the rows can be used; a missing file is an empty list.
bool readOrTell(const QString &path, Content &content);

// Writes the file whole through a temporary file, so that a failed write leaves the
// old file as it was. False with the reason in error when nothing was written.
bool write(const QString &path, const Content &content, QString &error);

// Writes bytes as the whole new content of path through a temporary file in the same
// folder; the old file stays as it was unless everything was written.
bool replaceFile(const QString &path, const QByteArray &bytes, QString &error);

// The country code of the header's tag text; empty when it has none.
QString country(const QString &tags);

} // namespace listfile
