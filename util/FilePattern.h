#pragma once

#include <QDir>
#include <QStringList>

// Entries of a folder that match a wildcard pattern such as "/m/*.gif" ("*" and "?").
// Names are compared without regard to case, and "*.*" matches every name, as the
// patterns mean on the systems they were written for.
namespace filepattern {

// Full paths of the matching entries of the given kinds, sorted by name; "." and ".."
// never count. A pattern without a folder looks in the current folder.
QStringList entries(const QString &pattern, QDir::Filters kinds);

// Every entry: files, folders, links and special files.
constexpr QDir::Filters anyEntry = QDir::AllEntries | QDir::System | QDir::Hidden;
// What a deletion removes: files, links and special files, but no folders.
constexpr QDir::Filters removable = QDir::Files | QDir::System | QDir::Hidden;
// Regular files (and links to them) whose bytes can be copied.
constexpr QDir::Filters copyable = QDir::Files | QDir::Hidden;

} // namespace filepattern
