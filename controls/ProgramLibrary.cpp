#include "controls/ProgramLibrary.h"

#include <QCoreApplication>
#include <QDir>

namespace controls {

bool loadProgramLibrary(QLibrary &library, const QString &name) {
    library.setFileName(QDir(QCoreApplication::applicationDirPath()).filePath(name));
    if (library.load()) return true;
    library.setFileName(name);
    if (library.load()) return true;
    qWarning("Cannot load the %s library: %s", qPrintable(name), qPrintable(library.errorString()));
    return false;
}

} // namespace controls
