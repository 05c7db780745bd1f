#pragma once

#include <QString>

namespace platform {

// Brings the user's program folder (target) up to the installed data (seed) of the given
// version. Files missing from target are copied. When the version differs from the one
// recorded in target, the files the program owns (Locale/, help/, html/ and the pictures at
// the top) are replaced by the installed ones; one the user changed since it was put there
// is first kept beside it as "Your copy of <name>". Everything else, User/ above all, is
// only filled in, never replaced. false when seed is not a folder or a file could not be
// written.
bool refreshProgramData(const QString &seed, const QString &target, const QString &version);

// The name the user's changed file is kept under, beside the file at path.
QString yourCopyOf(const QString &path);

} // namespace platform
