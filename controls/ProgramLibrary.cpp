#include "controls/ProgramLibrary.h"

#include <QCoreApplication>
#include <QDir>

namespace controls {

bool loadProgramLibrary(QLibrary &library, const QString &name) {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    // Beside the executable (the build tree), the installation's private library folder,
    // then the system's library paths.
    for (const QString &file : {programFolder.filePath(name),
                                programFolder.filePath(QStringLiteral("../lib/quillo/") + name),
                                name}) {
        library.setFileName(file);
        if (library.load()) return true;
    }
    qWarning("Cannot load the %s library: %s", qPrintable(name), qPrintable(library.errorString()));
    return false;
}

} // namespace controls
