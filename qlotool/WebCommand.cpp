/*
 * Turns a mail into a folder of Web pages. It refuses a target that is the mail's own folder,
 * unpacks the mail there and writes the page set from the unpacked descriptions. It then deletes
 * the "$QLO$_*.dat" and "$QLO$_*.ini" description files. Any failing step returns Failed and
 * leaves behind whatever earlier steps wrote.
 */
#include "qlotool/Commands.h"

#include "platform/Messages.h"
#include "send/PageSetFromDescriptions.h"
#include "util/cls_File.h"
#include "util/PathNames.h"

#include <QDir>
#include <QFileInfo>

namespace qlotool {

int web(const QString &mailFile, const QString &folder) {
    // The descriptions removed afterwards could be those of other mails kept there.
    const QString mailFolder = QFileInfo(mailFile).absoluteDir().canonicalPath();
    // A target folder that does not exist yet has an empty canonical path, so the isEmpty test
    // keeps it from matching a mail folder that also failed to resolve.
    if (!mailFolder.isEmpty() && QFileInfo(folder).canonicalFilePath() == mailFolder) {
        platform::showMessage(QStringLiteral("msg_CannotCopyToSameLocation"), {folder},
                              platform::MsgIcon::Exclamation);
        return Failed;
    }
    if (unpack(mailFile, folder) != Success) return Failed;
    const QString target = pathnames::fixPath(folder);
    if (pagesetfromdescriptions::write(target) != 0) return Failed;
    const cls_File files;
    if (files.of_DeleteFiles(target + QStringLiteral("$QLO$_*.dat"), false) != 0 ||
        files.of_DeleteFiles(target + QStringLiteral("$QLO$_*.ini"), false) != 0)
        return Failed;
    return Success;
}

} // namespace qlotool
