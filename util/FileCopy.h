#pragma once

#include <QString>

namespace filecopy {

// Copies the bytes, modification time and permissions of from to to, replacing an
// existing target. The copy is written beside the target and renamed over it, so a
// failed copy leaves the old target whole and copying a file onto itself loses nothing.
// False with the system's reason in error.
bool copy(const QString &from, const QString &to, QString &error);

// Whether both files can be read and hold the same bytes.
bool sameContent(const QString &first, const QString &second);

} // namespace filecopy
