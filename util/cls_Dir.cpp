/*
 * Maps the program's folder requests onto standard per-user locations and onto the file system,
 * passing folder results through pathnames. Temporary files and folders share one loop,
 * reserveName. It draws random names and hands each to an exclusive-create callback until one
 * succeeds or failure is plainly not a name clash. Folder removal deletes the matching files first
 * and then the folder itself, reporting the system error when that fails.
 */
#include "util/cls_Dir.h"

#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/PrivateFolder.h"
#include "platform/Services.h"
#include "util/FilePattern.h"
#include "util/PathNames.h"
#include "util/UtilMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>
#include <unistd.h>

namespace {

// Random parts run from 0 to 999999, so a million names; collisions are retried, and a
// full folder (or one that cannot be written) gives up after this many tries.
constexpr int kTempTries = 10000;

QString standardFolder(QStandardPaths::StandardLocation location) {
    return pathnames::fixPath(QStandardPaths::writableLocation(location));
}

// Creates the folder and any missing parents on every call; a failed mkpath is ignored and the
// path is still returned.
QString ownFolder(const QString &relative) {
    const QString folder = standardFolder(QStandardPaths::GenericDataLocation) + relative;
    QDir().mkpath(folder);
    return folder;
}

// A dangling link reports as not existing, so isSymLink is checked too, since its name is still
// taken.
bool takenInAnyForm(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// folder + prefix + random hexadecimal + suffix, reserved by create(); empty when no name
// can be had.
template <typename Create>
QString reserveName(const QString &folder, const QString &prefix, const QString &suffix,
                    Create create) {
    for (int i = 0; i < kTempTries; ++i) {
        // bounded(1000000) gives 0 to 999999, written in upper-case hex without padding, so names
        // vary in length: 255 becomes "FF".
        const quint32 number = QRandomGenerator::global()->bounded(1000000u);
        const QString candidate = folder + prefix + QString::number(number, 16).toUpper() + suffix;
        if (create(candidate)) return candidate;
        // A failed create on a free name is not a collision (no such folder, no permission), and
        // retrying cannot help, so the loop stops early.
        if (!takenInAnyForm(candidate)) break;
    }
    return {};
}

} // namespace

bool cls_Dir::of_IsDirectory(const QString &folder) const {
    return QFileInfo(folder).isDir();
}

int cls_Dir::of_CreateDirectory(const QString &folder) const {
    // An empty folder is refused rather than handed to mkpath.
    return !folder.isEmpty() && QDir().mkpath(folder) ? 0 : -1;
}

int cls_Dir::of_RemoveDirectory(const QString &folder, bool showError) const {
    const QString fixed = pathnames::fixPath(folder);
    if (fixed.isEmpty()) return -1;
    // Files that cannot be deleted make the folder removal below fail and report.
    for (const QString &path :
         filepattern::entries(fixed + QStringLiteral("*"), filepattern::removable))
        QFile::remove(path);
    // rmdir removes only an empty folder, so a subfolder or an undeletable file leaves it in place
    // and sets errno.
    if (::rmdir(QFile::encodeName(fixed).constData()) == 0) return 0;
    // errno is read straight after rmdir, before any other call could change it.
    const QString error = utilmsg::systemError(errno);
    if (showError)
        platform::showMessage(QStringLiteral("msg_FailedToRemoveDir"), {fixed, error},
                              platform::MsgIcon::Critical);
    return -1;
}

QString cls_Dir::of_GetWindowsDirectory() const {
    return standardFolder(QStandardPaths::GenericDataLocation);
}

QString cls_Dir::of_GetSystemDirectory() const {
    // A fixed system program folder, not looked up.
    return QStringLiteral("/usr/bin/");
}

QString cls_Dir::of_GetTempPath() const {
    return platform::tempPath();
}

QString cls_Dir::of_GetTempFileName(const QString &folder, const QString &prefix,
                                    const QString &extension) const {
    // The dot is added only when an extension is given, so an empty extension gives a name with no
    // trailing dot.
    const QString suffix = extension.isEmpty() ? QString() : QLatin1Char('.') + extension;
    return reserveName(pathnames::fixPath(folder), prefix, suffix,
                       [](const QString &path) { return platform::createFileExclusive(path); });
}

QString cls_Dir::of_GetTempFilePath(const QString &folder, const QString &prefix) const {
    const QString parent = pathnames::fixPath(folder);
    // The parent is created first, so a failed folder create later means a clash or a permission
    // problem, not a missing parent.
    if (parent.isEmpty() || !QDir().mkpath(parent)) return {};
    const QString created = reserveName(parent, prefix, {}, [](const QString &path) {
        return platform::createFolderExclusive(path);
    });
    return pathnames::fixPath(created);
}

QString cls_Dir::of_CreateTempPath() const {
    // When the private root cannot be had, no work folder is made and the result is empty.
    const QString root = platform::privateFolderIn(platform::tempPath(), QStringLiteral("Quillo"));
    return root.isEmpty() ? QString() : of_GetTempFilePath(root, QStringLiteral("ML"));
}

QString cls_Dir::of_GetCurrentDirectory() const {
    return pathnames::fixPath(QDir::currentPath());
}

int cls_Dir::of_SetCurrentDirectory(const QString &folder) const {
    // 0 on success, -1 when the folder cannot be made current.
    return QDir::setCurrent(folder) ? 0 : -1;
}

QString cls_Dir::of_GetDesktopDirectory() const {
    return standardFolder(QStandardPaths::DesktopLocation);
}

QString cls_Dir::of_GetFavoritesDirectory() const {
    // Like the other folders of the program's own, created on demand by ownFolder.
    return ownFolder(QStringLiteral("Quillo/Favorites/"));
}

QString cls_Dir::of_GetCoolSitesDirectory() const {
    return ownFolder(QStringLiteral("Quillo/Favorites/Cool Sites/"));
}

QString cls_Dir::of_GetLinksDirectory() const {
    return ownFolder(QStringLiteral("Quillo/Favorites/Links/"));
}

QString cls_Dir::of_GetStartMenuDirectory() const {
    // The start menu and start-up folders are only named here, never created.
    return standardFolder(QStandardPaths::GenericDataLocation) + QStringLiteral("applications/");
}

QString cls_Dir::of_GetStartUpDirectory() const {
    return standardFolder(QStandardPaths::GenericConfigLocation) + QStringLiteral("autostart/");
}

QString cls_Dir::of_GetSendToDirectory() const {
    return ownFolder(QStringLiteral("Quillo/SendTo/"));
}

QString cls_Dir::of_ChooseDir(const QString &startFolder) const {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Folder;
    // The title comes from the message catalogue; no filter is set, as only folders are chosen.
    request.title = platform::messageText(QStringLiteral("msg_ChooseAFileLocation"));
    request.startPath = startFolder;
    // A cancel gives an empty choice.
    return pathnames::fixPath(platform::dialogs().chooseFile(request));
}
