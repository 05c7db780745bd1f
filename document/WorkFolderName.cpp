/*
 * Checks names and folders taken from a mail before any file is touched. isBare rejects a name
 * with a folder part, and resolve joins a bare name to the work folder through FolderIndex, which
 * finds the entry in any letter case. isWorkFolder accepts a folder only when it sits directly
 * under the private work root in the temporary folder.
 */
#include "document/WorkFolderName.h"

#include "document/cls_ProductInfo.h"
#include "document/FolderIndex.h"
#include "platform/PrivateFolder.h"
#include "util/PathNames.h"

#include <QFileInfo>

bool WorkFolderName::isBare(const QString &name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0));
}

std::optional<QString> WorkFolderName::resolve(const QString &workFolder, const QString &name) {
    const QString folder = pathnames::fixPath(workFolder);
    if (folder.isEmpty() || !isBare(name)) return std::nullopt;
    const QString path =
        folder + FolderIndex().resolve(pathnames::withoutTrailingSlash(folder), name);
    const QFileInfo info(path);
    // A path that does not exist yet is still returned, so a caller may create it; only an
    // existing folder or link is refused.
    if (info.isSymLink() || (info.exists() && !info.isFile())) return std::nullopt;
    return path;
}

bool WorkFolderName::isWorkFolder(const QString &folder) {
    if (folder.trimmed().isEmpty()) return false;
    const QString root = platform::privateFolderIn(
        platform::tempPath(), pathnames::withoutTrailingSlash(cls_ProductInfo::WorkDir));
    const QFileInfo info(pathnames::withoutTrailingSlash(pathnames::fixPath(folder)));
    // The parent is passed through fixPath before comparing, so the two paths are compared in the
    // same form as root.
    return !root.isEmpty() && !info.isSymLink() && info.isDir() &&
           info.fileName().startsWith(QLatin1String("ML")) &&
           pathnames::fixPath(info.absolutePath()) == root;
}
