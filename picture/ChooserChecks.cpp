/*
 * Checks a file before the chooser takes it. Dropped files are followed through shortcuts and
 * type-checked; typed save names become full paths and are type-checked; save targets are tested
 * against the work folder, internal names and existing files. Every refusal goes through refuse,
 * which shows the message with the offending value. It returns -1, which path-returning callers
 * turn into an empty string.
 */
#include "picture/ChooserChecks.h"

#include "document/cls_ProductInfo.h"
#include "picture/ChooserFileList.h"
#include "platform/Messages.h"
#include "tray/cls_ShortcutToFileName.h"
#include "util/cls_File.h"
#include "util/PathNames.h"

#include <QFile>
#include <QFileInfo>

using platform::MsgIcon;

namespace chooserchecks {
namespace {

// Returns -1 so acceptSave can hand it back directly.
int refuse(const char *key, const QString &value) {
    platform::showMessage(QLatin1String(key), {value}, MsgIcon::Exclamation);
    return -1;
}

// The extension without its dot, empty when the name has none.
QString extensionOf(const QString &file) {
    return pathnames::splitName(pathnames::fileName(file)).dotExtension.mid(1);
}

bool isInside(const QString &path, const QString &folder) {
    if (folder.isEmpty()) return false;
    // Canonical paths resolve links and "..", so a path that reaches the work folder through a
    // link is still caught. A folder that does not exist counts as outside.
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) return false;
    // The file need not exist yet: its folder decides.
    const QString parent = QFileInfo(pathnames::filePath(path)).canonicalFilePath();
    // The root is compared with its trailing "/", so "/tmp/work2" is not taken to be inside
    // "/tmp/work".
    return !parent.isEmpty() && (parent == root || parent.startsWith(pathnames::fixPath(root)));
}

} // namespace

bool typeAllowed(const QString &file, const QString &pattern, bool programs) {
    if (programs) {
        const QFileInfo info(file);
        return info.isFile() && info.isExecutable();
    }
    const QString extension = extensionOf(file);
    if (extension.isEmpty()) return false;
    // "*.*" lets any extension through, but a name without one has already been refused.
    if (chooserfiles::patternsOf(pattern).contains(QStringLiteral("*.*"))) return true;
    // Only entries of the exact form "*.ext" count here, compared without case, so "photo.JPG"
    // passes "*.jpg".
    return chooserfiles::patternsOf(pattern).contains(QStringLiteral("*.") + extension,
                                                      Qt::CaseInsensitive);
}

bool isShortcut(const QString &file) {
    // Lower-cased, so "LINK.LNK" counts too.
    const QString extension = extensionOf(file).toLower();
    return extension == QLatin1String("desktop") || extension == QLatin1String("lnk") ||
           extension == QLatin1String("pif");
}

QString acceptDropped(const QString &file, const QString &pattern, bool programs) {
    QString chosen = file;
    if (isShortcut(file)) {
        chosen = cls_ShortcutToFileName().of_GetFileName(file);
        if (chosen.isEmpty()) {
            refuse("msg_FailedToLocateFileFromShortcut", file);
            return {};
        }
    }
    // The type checked is the target's, not the shortcut's.
    if (!typeAllowed(chosen, pattern, programs)) {
        refuse("msg_InvalidFiletype", chosen);
        return {};
    }
    return chosen;
}

QString saveName(const QString &typed, const QString &folder, const QString &defaultExtension,
                 const QString &pattern) {
    const QString text = pathnames::normalized(typed.trimmed());
    // A leading "/" makes the name absolute; otherwise it goes under the folder. For example,
    // "a/b.png" in "/home/u" gives "/home/u/a/b.png".
    QString path = text.startsWith(QLatin1Char('/')) ? text : pathnames::fixPath(folder) + text;
    if (text.isEmpty() || text.endsWith(QLatin1Char('/')) || !cls_File().of_FileNameValid(path) ||
        QFileInfo(path).isDir()) {
        refuse("msg_InvalidFileName", text);
        return {};
    }
    // The extension is added only when there is none: "card" with "jpg" gives "card.jpg", and
    // "card.png" stays as it is.
    if (extensionOf(path).isEmpty() && !defaultExtension.isEmpty())
        path += QLatin1Char('.') + defaultExtension;
    if (!typeAllowed(path, pattern, false)) {
        refuse("msg_InvalidFiletype", path);
        return {};
    }
    return path;
}

int acceptSave(const QString &path, const QString &workFolder) {
    // Checked first, so even a new file is refused in the work folder.
    if (isInside(path, workFolder)) return refuse("msg_TemporaryFilePath", path);
    // A file that is not there yet needs no further check.
    if (!QFileInfo::exists(path)) return 0;
    if (cls_ProductInfo::IsInternalFile(pathnames::fileName(path)))
        return refuse("msg_InternalFileName", path);
    const int answer = platform::showMessage(QStringLiteral("msg_SureToOverwriteFile"), {path},
                                             MsgIcon::Question, platform::MsgButtons::YesNo, 2);
    // Only Yes accepts.
    return answer == platform::MsgYes ? 0 : -1;
}

} // namespace chooserchecks
