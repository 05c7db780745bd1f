/*
 * Creates, on demand, the user folders listed by folderNames() under the app folder's "User/". A
 * folder that is already a directory is left untouched. A missing one is made with its parents and
 * then seeded from the "Starter/" folder of the same name, when that exists. Because only newly
 * made folders are seeded, their contents are never refilled.
 */
#include "picture/UserLibrary.h"

#include "platform/AppFolder.h"

#include <QDir>
#include <QFileInfo>

namespace userlibrary {

QStringList folderNames() {
    return {QStringLiteral("Mail/Inbox"),      QStringLiteral("Mail/Outbox"),
            QStringLiteral("Mail/Sent Items"), QStringLiteral("Mail/Template"),
            QStringLiteral("Picture"),         QStringLiteral("Sound"),
            QStringLiteral("Music"),           QStringLiteral("Message"),
            QStringLiteral("Private")};
}

int ensureUserFolders() {
    const QString app = platform::appFolder();
    int result = 0;
    for (const QString &name : folderNames()) {
        const QString folder = app + QStringLiteral("User/") + name;
        if (QFileInfo(folder).isDir()) continue;
        if (!QDir().mkpath(folder)) {
            // A folder that cannot be made sets the result to -1, but the loop goes on so the
            // remaining folders are still tried.
            result = -1;
            continue;
        }
        // seedFolder copies subfolders too (the templates' preview pictures).
        const QString starter = app + QStringLiteral("Starter/") + name;
        if (QFileInfo(starter).isDir()) platform::seedFolder(starter, folder);
    }
    return result;
}

} // namespace userlibrary
