#pragma once

#include <QString>

namespace platform {

// The system temporary folder, ending in "/".
QString tempPath();

// Makes sure path is a real folder (not a link) owned by this user with mode 0700,
// creating it when missing. Returns false when it exists in any other form, so a
// folder planted by someone else in a shared place is never used.
bool ensurePrivateFolder(const QString &path);

// parent + name + "/", private to the user; when that name is taken by someone else,
// name + "-" + the user id. Empty when neither can be had.
QString privateFolderIn(const QString &parent, const QString &name);

// Creates a new folder exclusively (fails when the name exists in any form).
bool createFolderExclusive(const QString &path);

// Creates a new empty file exclusively (O_EXCL: never follows a planted link).
bool createFileExclusive(const QString &path);

} // namespace platform
