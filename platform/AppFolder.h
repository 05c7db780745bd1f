#pragma once

#include <QString>

namespace platform {

// The program folder, always ending in "/":
//   $QUILLO_HOME when set; else the executable's folder when it holds "Locale/" (build
//   tree, portable install); else $XDG_DATA_HOME/Quillo/, filled from the installed data
//   and refreshed from it when the installed version changes (see ProgramDataRefresh.h).
QString appFolder();

// Forgets the resolved folder so the next call resolves again (tests change QUILLO_HOME).
void resetAppFolder();

// Copies what the program folder needs from seed (read-only installed data) into target,
// leaving files that are already there alone.
bool seedFolder(const QString &seed, const QString &target);

} // namespace platform
