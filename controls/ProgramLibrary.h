#pragma once

#include <QLibrary>

namespace controls {

// Loads one of the program's own shared libraries by its base name ("lmGIF"): from the
// running program's folder first (the build tree keeps them beside the executables), then
// from the installation's "../lib/quillo/", then from the system's library paths. False,
// with a warning, when none has it.
bool loadProgramLibrary(QLibrary &library, const QString &name);

} // namespace controls
