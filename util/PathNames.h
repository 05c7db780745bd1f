#pragma once

#include <QString>

// Path texts taken apart and put together without touching the disk. Paths use "/";
// a "\" (from files written on other systems) is read as "/". Folders end in "/".
namespace pathnames {

// "\" turned into "/".
QString normalized(const QString &path);

// The part after the last "/" (the whole text when there is none).
QString fileName(const QString &path);

// Everything before the file name, ending in "/"; empty when the path is only a name.
QString filePath(const QString &path);

// The text as a folder: separators normalised and a final "/" added. An empty text stays
// empty rather than becoming the root folder.
QString fixPath(const QString &text);

// The folder without its final "/" (the root "/" stays as it is).
QString withoutTrailingSlash(const QString &folder);

// The program's extension rule: a dot within the last six characters of the name, not at
// the very start and not last; extensions longer than three characters only for "html",
// "shtml" and "jpeg". Empty when there is none.
QString extension(const QString &path);

// The extension replaced (left alone when equal without regard to case); an empty
// extension removes it; an empty path stays empty.
QString setExtension(const QString &path, const QString &newExtension);

// A file name split at its last dot (a leading dot does not count): base and ".ext".
struct NameParts {
    QString base;
    QString dotExtension;
};
NameParts splitName(const QString &name);

} // namespace pathnames
