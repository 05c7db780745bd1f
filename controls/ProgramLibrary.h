#pragma once

#include <QLibrary>

namespace controls {

// Loads one of the program's own shared libraries by its base name ("lmGIF"): from the
// running program's folder first (the build tree and the installation keep them beside
// the executables), then from the system's library paths. False, with a warning, when
// neither has it.
bool loadProgramLibrary(QLibrary &library, const QString &name);

} // namespace controls
