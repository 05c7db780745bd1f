/*
 * Builds the folder lists the chooser offers and keeps the last-used folder of each kind in one
 * table for the whole run. gotoEntries starts from kindFolder, adds the mail or sound folders of
 * the kind, and adds the remembered folder last when it still lists matching files. startEntry
 * reads that last entry back to decide which entry opens first. rememberFolder writes the table
 * that lastUsedFolder, gotoEntries and startEntry read, and forgetFolders empties it. driveFor
 * maps a folder back to the drive entry that contains it by the longest matching prefix.
 */
#include "picture/ChooserPlaces.h"

#include "picture/ChooserFileList.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "util/PathNames.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QStorageInfo>

namespace chooserplaces {
namespace {

// A function-local static, so the table is built on first use and shared by every call until the
// program ends; it holds one folder per kind.
QHash<ChooserKind, QString> &history() {
    static QHash<ChooserKind, QString> folders;
    return folders;
}

QString text(const char *key) {
    return platform::messageText(QLatin1String(key));
}

// The result always ends in "/", so callers can append file names to it and driveFor's prefix test
// sees whole folder names; "Mail/Inbox" gives appFolder + "User/Mail/Inbox/".
QString userFolder(const QString &relative) {
    return platform::appFolder() + QStringLiteral("User/") + relative + QLatin1Char('/');
}

// A folder counts only when the chooser's own file listing, with no filter words, finds at least
// one "*.wav" in it.
bool holdsWaveFiles(const QString &folder) {
    return !chooserfiles::list(folder, QStringLiteral("*.wav"), {}).isEmpty();
}

// The sound folder's subfolders at any depth (sound themes nest them), in name order.
QStringList subfoldersOf(const QString &folder) {
    QStringList folders;
    // Subdirectories walks every depth; NoDotAndDotDot keeps "." and ".." out.
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders.append(pathnames::fixPath(it.next()));
    // The iterator returns folders in file-system order, so the list is sorted afterwards,
    // ignoring case.
    folders.sort(Qt::CaseInsensitive);
    return folders;
}

// Volumes a user mounted or plugged in; the system's own mounts stay out of the list.
bool isUserVolume(const QStorageInfo &volume) {
    const QString root = volume.rootPath();
    // isValid and isReady drop volumes that cannot be read; only roots under /media/, /mnt/ or
    // /run/media/ pass, so "/" and other system mounts stay out.
    return volume.isValid() && volume.isReady() &&
           (root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/mnt/")) ||
            root.startsWith(QLatin1String("/run/media/")));
}

} // namespace

QStringList systemProgramFolders() {
    QStringList folders;
    // Only existing folders are offered, in this order; on a system without /usr/games/ the list
    // is "/usr/bin/", "/usr/local/bin/".
    for (const char *folder : {"/usr/bin/", "/usr/local/bin/", "/usr/games/"})
        if (QFileInfo(QLatin1String(folder)).isDir()) folders.append(QLatin1String(folder));
    // The list is never empty, because kindFolder takes constFirst() of it.
    if (folders.isEmpty()) folders.append(QStringLiteral("/usr/bin/"));
    return folders;
}

QString systemSoundFolder() {
    return QStringLiteral("/usr/share/sounds/");
}

QString kindFolder(ChooserKind kind) {
    // The application row has no folder under User/, so the first program folder stands in for it.
    if (kind == ChooserKind::Application) return systemProgramFolders().constFirst();
    return userFolder(QLatin1String(ChooserRequest::infoOf(kind).folder));
}

QList<ChooserPlace> gotoEntries(const ChooserRequest &request, const QString &soundFolder) {
    // The kind's own folder is always entry 0; startEntry relies on that.
    QList<ChooserPlace> entries{{text("msg_Default"), kindFolder(request.kind())}};
    // Mail kinds are those whose category is "Template", so the template kind gets the three boxes
    // too.
    if (request.isMailKind()) {
        entries.append({text("msg_Inbox"), userFolder(QStringLiteral("Mail/Inbox"))});
        entries.append({text("msg_Outbox"), userFolder(QStringLiteral("Mail/Outbox"))});
        entries.append({text("msg_SentItems"), userFolder(QStringLiteral("Mail/Sent Items"))});
    } else if (request.kind() == ChooserKind::Picture) {
        entries.append({text("msg_Inbox"), userFolder(QStringLiteral("Mail/Inbox"))});
    } else if (request.kind() == ChooserKind::Sound) {
        const QString media = pathnames::fixPath(soundFolder);
        // The sound folder itself is listed only when it directly holds wave files; each subfolder
        // below is tested the same way and shares one label made of the msg_Windows and msg_More
        // texts.
        if (holdsWaveFiles(media)) entries.append({text("msg_Windows"), media});
        const QString more = text("msg_Windows") + QLatin1Char(' ') + text("msg_More");
        for (const QString &folder : subfoldersOf(media))
            if (holdsWaveFiles(folder)) entries.append({more, folder});
    }
    const QString last = lastUsedFolder(request.kind());
    // The remembered folder is offered only while it still lists files under the kind's pattern;
    // the last argument makes the application kind list program files.
    if (!last.isEmpty() && !chooserfiles::list(last, QLatin1String(request.info().pattern), {},
                                               request.kind() == ChooserKind::Application)
                                .isEmpty())
        entries.append({text("msg_History"), last});
    return entries;
}

int startEntry(const ChooserRequest &request, const QList<ChooserPlace> &entries) {
    const QString last = lastUsedFolder(request.kind());
    // lastListed holds only when the final entry is the History entry for exactly the remembered
    // folder; size > 1 keeps the lone Default entry from counting.
    const bool lastListed = entries.size() > 1 && !last.isEmpty() &&
                            entries.constLast().folder == last &&
                            entries.constLast().label == text("msg_History");
    // The second entry, whatever it is for the kind (the Inbox for the mail kinds).
    return request.lastUsedAsked() && lastListed ? 1 : 0;
}

QList<ChooserPlace> drives(const ChooserRequest &request) {
    // The three fixed places come first, so indexes 0 to 2 are always home, the user folder and
    // the root.
    QList<ChooserPlace> places{
        {text("msg_PlaceHome"), pathnames::fixPath(QDir::homePath())},
        {text("msg_PlaceUser"), platform::appFolder() + QStringLiteral("User/")},
        {text("msg_PlaceComputer"), QStringLiteral("/")},
    };
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (isUserVolume(volume))
            places.append({volume.displayName(), pathnames::fixPath(volume.rootPath())});
    // For applications each program folder's label carries the folder in parentheses, for example
    // the msg_Windows text + " (/usr/bin/)".
    if (request.kind() == ChooserKind::Application)
        for (const QString &folder : systemProgramFolders())
            places.append(
                {text("msg_Windows") + QStringLiteral(" (") + folder + QLatin1Char(')'), folder});
    if (request.kind() == ChooserKind::Sound && QFileInfo(systemSoundFolder()).isDir())
        places.append({text("msg_Windows"), systemSoundFolder()});
    return places;
}

int driveFor(const QList<ChooserPlace> &places, const QString &folder) {
    // Longest prefix wins: for "/media/usb/Pics/", both "/" (1 character) and "/media/usb/" (11)
    // match, so the volume's index is returned. Because the test is strictly greater, a tie keeps
    // the earlier index.
    const QString wanted = pathnames::fixPath(folder);
    int best = -1;
    for (int i = 0; i < places.size(); ++i)
        if (wanted.startsWith(places[i].folder) &&
            (best < 0 || places[i].folder.size() > places[best].folder.size()))
            best = i;
    return best;
}

QString lastUsedFolder(ChooserKind kind) {
    // A kind that was never remembered gives an empty string, which the callers treat as no
    // folder.
    return history().value(kind);
}

void rememberFolder(ChooserKind kind, const QString &folder) {
    // Overwrites the kind's earlier folder; only one folder per kind is kept.
    history().insert(kind, pathnames::fixPath(folder));
}

void forgetFolders() {
    history().clear();
}

} // namespace chooserplaces
