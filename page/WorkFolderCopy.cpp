/*
 * Copies a file into a work folder under a name that clashes with nothing already there. bringIn
 * has three shortcuts: it returns the file unchanged when it already lies in that folder, and it
 * reuses a same-named file there with equal content. Otherwise it takes the first free numbered
 * name and copies. The helper existing decides whether a name is taken, matching in any letter
 * case through WorkFolderName::resolve.
 */
#include "page/WorkFolderCopy.h"

#include "document/WorkFolderName.h"
#include "platform/Messages.h"
#include "util/FileCopy.h"
#include "util/PathNames.h"

#include <QDir>
#include <QFileInfo>

namespace workfoldercopy {
namespace {

// A name is taken when a file of it exists in any letter case (packages come from systems
// that ignore case).
std::optional<QString> existing(const QString &folder, const QString &name) {
    const std::optional<QString> path = WorkFolderName::resolve(folder, name);
    if (path && QFileInfo::exists(*path)) return path;
    return std::nullopt;
}

} // namespace

QString bringIn(const QString &file, const QString &workFolder, bool *madeCopy) {
    if (madeCopy) *madeCopy = false;
    if (workFolder.isEmpty() || file.isEmpty()) return file;
    const QString folder = pathnames::fixPath(workFolder);
    const QFileInfo source(file);
    // Both folders are compared after canonicalPath, so relative parts and links do not hide that
    // the file already sits in the folder.
    if (QDir(source.absolutePath()).canonicalPath() == QDir(folder).canonicalPath()) return file;

    const QString name = source.fileName();
    // Only a file of the very same name is checked for equal content; numbered copies made earlier
    // are not compared.
    if (const std::optional<QString> there = existing(folder, name))
        if (filecopy::sameContent(file, *there)) return *there;
    QString target = name;
    const pathnames::NameParts parts = pathnames::splitName(name);
    // Example: for "pic.png" with "pic.png" and "pic_2.png" present, the loop tries "pic_2.png",
    // then stops at "pic_3.png".
    for (int n = 2; existing(folder, target); ++n)
        target = parts.base + QStringLiteral("_%1").arg(n) + parts.dotExtension;

    QString error;
    if (!filecopy::copy(file, folder + target, error)) {
        platform::showMessage(QStringLiteral("msg_FailedToCreateFile"), {folder + target, error},
                              platform::MsgIcon::Exclamation);
        // An empty result tells the caller the copy failed; madeCopy stays false.
        return {};
    }
    if (madeCopy) *madeCopy = true;
    return folder + target;
}

} // namespace workfoldercopy
