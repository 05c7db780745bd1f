/*
 * Zips the files of a folder into a mail package; a path that is not a folder is a usage error
 * with exit code 1.
 */
#include "qlotool/Commands.h"

#include "document/cls_Zip.h"
#include "util/PathNames.h"

#include <QFileInfo>

namespace qlotool {

int pack(Console &console, const QString &folder, const QString &mailFile) {
    if (!QFileInfo(folder).isDir())
        return usage(console, QStringLiteral("not a folder: ") + folder);
    return cls_Zip().of_Zip(pathnames::fixPath(folder) + QStringLiteral("*.*"), mailFile, true) == 0
               ? Success
               : Failed;
}

} // namespace qlotool
