/*
 * Model behind the chooser dialog: it holds the parsed request, the current folder and its file
 * list, the chosen text and the result, and signals folderChanged, filesChanged and chosenChanged
 * to the view. of_Init must run first: it parses the request, builds the Go To, drive and category
 * lists and the pattern choices, then opens the starting folder and preselects the default name.
 * Every move between folders goes through goTo, which falls back to the home folder and relists
 * the files, and every selection goes through setChosen. accept turns the chosen text into a path,
 * copies non-picture files as attachments for kinds that attach, and remembers the folder for the
 * next time the chooser opens.
 */
#include "picture/PictureChooser.h"

#include "document/DeliveryRecord.h"
#include "document/MailSummary.h"
#include "picture/ChooserAttachment.h"
#include "picture/ChooserChecks.h"
#include "picture/ChooserFileList.h"
#include "picture/cls_WallPaper.h"
#include "picture/UserLibrary.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "util/cls_Dir.h"
#include "util/cls_File.h"
#include "util/InvalidPropertyValue.h"
#include "util/PathNames.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

using platform::MsgIcon;

namespace {

// A path typed or pasted into the name box: quotes and a file URL are taken off, and a
// bare name lies in the folder shown.
QString typedPath(const QString &text, const QString &folder) {
    QString path = text.trimmed();
    // size > 1 keeps a lone quote from being stripped; "\"/tmp/a b.png\"" gives /tmp/a b.png.
    if (path.size() > 1 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    if (path.startsWith(QLatin1String("file://"))) path = QUrl(path).toLocalFile();
    // A relative name is joined to the shown folder as is: "x.png" in "/home/u/" gives
    // "/home/u/x.png".
    return QFileInfo(path).isRelative() ? folder + path : path;
}

// The first category is the kind's own folder. The mail boxes share the template
// dictionary's category, so each is named as the box it is, not "Template".
QString rootCategoryLabel(ChooserKind kind, const QString &translatedCategory) {
    switch (kind) {
    case ChooserKind::MailInbox:
        return platform::messageText(QStringLiteral("msg_Inbox"));
    case ChooserKind::MailOutbox:
        return platform::messageText(QStringLiteral("msg_Outbox"));
    case ChooserKind::MailSent:
        return platform::messageText(QStringLiteral("msg_SentItems"));
    default:
        return translatedCategory;
    }
}

// These files get the text preview.
bool isMessageFile(const QString &file) {
    const QString extension = QFileInfo(file).suffix().toLower();
    return extension == QLatin1String("rtf") || extension == QLatin1String("txt");
}

} // namespace

PictureChooser::PictureChooser(QObject *parent) : QObject(parent) {}

void PictureChooser::of_Init(const QString &request, const QString &workFolder,
                             bool wallpaperOffered, const QString &soundFolder) {
    // Every field an earlier request set is reset here, so one chooser can serve several requests.
    m_request = ChooserRequest::parse(request);
    m_workFolder = pathnames::fixPath(workFolder);
    m_wallpaperOffered = wallpaperOffered;
    m_filter.clear();
    m_chosen.clear();
    m_result.clear();
    userlibrary::ensureUserFolders();

    m_gotoEntries = chooserplaces::gotoEntries(m_request, soundFolder);
    m_drives = chooserplaces::drives(m_request);
    m_categories.clear();
    const QString category = QLatin1String(m_request.info().category);
    // Kinds without a category (applications, messages, attachments) get no category list and no
    // translated names.
    if (category.isEmpty()) {
        m_names.setTransPath(QString()); // nothing translated
    } else {
        const QString root = chooserplaces::kindFolder(m_request.kind());
        // Only the shipped library's folder has names the dictionary knows.
        m_names.setTransPath(root);
        m_names.of_LoadDictionary(platform::appFolder() + QStringLiteral("Locale/__Dic") +
                                  category + QStringLiteral(".txt"));
        // The kind's root folder comes first, then each of its subfolders under its translated
        // name.
        m_categories.append(
            {rootCategoryLabel(m_request.kind(), m_names.of_Translate(category)), root});
        for (const QString &name : chooserfolders::subfolders(root))
            m_categories.append({m_names.of_Translate(name), root + name + QLatin1Char('/')});
    }
    const QString pattern = QLatin1String(m_request.info().pattern);
    // The full pattern comes first, then its parts when there are several: Music gives
    // "*.wav;*.mp3;*.mid;*.midi;*.rmi", then "*.wav", "*.mp3" and so on, while Sound gives only
    // "*.wav".
    m_patterns = QStringList{pattern};
    const QStringList parts = chooserfiles::patternsOf(pattern);
    if (parts.size() > 1) m_patterns += parts;
    m_patternIndex = 0;

    const QString name = m_request.defaultName();
    const QString nameFolder = pathnames::filePath(name);
    // A default name that is a folder opens that folder; otherwise its own folder opens if it
    // exists; otherwise the start entry opens.
    if (!name.isEmpty() && (name.endsWith(QLatin1Char('/')) || QFileInfo(name).isDir())) {
        goTo(name);
    } else if (!nameFolder.isEmpty() && QFileInfo(nameFolder).isDir()) {
        goTo(nameFolder);
    } else {
        selectGoto(chooserplaces::startEntry(m_request, m_gotoEntries));
    }
    // A folder name leaves nothing to preselect.
    if (name.isEmpty() || name.endsWith(QLatin1Char('/')) || QFileInfo(name).isDir()) return;
    const QString path = nameFolder.isEmpty() ? m_folder + name : name;
    // In save modes the name is preselected even when the file does not exist yet, and a bare name
    // stays as typed; other modes preselect only existing files.
    if (m_request.isSaveMode())
        setChosen(nameFolder.isEmpty() ? name : path);
    else if (QFileInfo(path).isFile())
        setChosen(path);
}

void PictureChooser::selectGoto(int index) {
    // Out-of-range indexes, such as -1 for no selection, are ignored.
    if (index >= 0 && index < m_gotoEntries.size()) goTo(m_gotoEntries[index].folder);
}

void PictureChooser::selectDrive(int index) {
    if (index >= 0 && index < m_drives.size()) goTo(m_drives[index].folder);
}

void PictureChooser::openFolder(const QString &folder) {
    goTo(folder);
}

// An exact string comparison; -1 when the current folder is not a category folder.
int PictureChooser::categoryIndex() const {
    for (int i = 0; i < m_categories.size(); ++i)
        if (m_categories[i].folder == m_folder) return i;
    return -1;
}

void PictureChooser::selectCategory(int index) {
    if (index >= 0 && index < m_categories.size()) goTo(m_categories[index].folder);
}

void PictureChooser::selectPattern(int index) {
    // Choosing the current pattern again does not relist the files.
    if (index < 0 || index >= m_patterns.size() || index == m_patternIndex) return;
    m_patternIndex = index;
    listFiles();
}

void PictureChooser::setFilter(const QString &words) {
    if (words == m_filter) return;
    m_filter = words;
    listFiles();
    // The choice is cleared on every filter change.
    setChosen(QString());
}

void PictureChooser::selectFile(const QString &name) {
    // Only names in the current list can be chosen.
    if (m_files.contains(name)) setChosen(m_folder + name);
}

void PictureChooser::of_Refresh() {
    emit folderChanged();
    listFiles();
    // A chosen file that has disappeared is dropped, except in save modes, where the name does not
    // need to exist.
    if (!m_request.isSaveMode() && !m_chosen.isEmpty() && !QFileInfo(m_chosen).isFile())
        setChosen(QString());
}

void PictureChooser::setChosen(const QString &text) {
    // chosenChanged fires only on a real change.
    if (text == m_chosen) return;
    m_chosen = text;
    emit chosenChanged();
}

bool PictureChooser::drop(const QStringList &files) {
    if (!dropsAccepted() || files.isEmpty()) return false;
    // Only the first dropped file is checked; an empty result means it was refused.
    const QString file = chooserchecks::acceptDropped(files.constFirst(), pattern(),
                                                      m_request.kind() == ChooserKind::Application);
    if (file.isEmpty()) return false;
    setChosen(file);
    return true;
}

bool PictureChooser::wallpaperOffered() const {
    return m_wallpaperOffered && m_request.isPictureKind() && !m_request.isSaveMode();
}

bool PictureChooser::fileNameEditable() const {
    // The mail boxes always allow a typed name; other kinds allow one only when saving.
    switch (m_request.kind()) {
    case ChooserKind::MailInbox:
    case ChooserKind::MailOutbox:
    case ChooserKind::MailSent:
        return true;
    default:
        return m_request.isSaveMode();
    }
}

QString PictureChooser::fileRow(const QString &name) const {
    // Only the Outbox and Sent Items folders of the mail kinds show mail summaries; other folders
    // use fileEntry.
    const bool sendBox =
        m_request.isMailKind() && (m_folder == chooserplaces::kindFolder(ChooserKind::MailOutbox) ||
                                   m_folder == chooserplaces::kindFolder(ChooserKind::MailSent));
    if (!sendBox) return fileEntry(name);
    const std::optional<MailSummary> summary = MailSummary::read(m_folder + name);
    // A package that cannot be read is still listed, by its name.
    if (!summary) return name;
    const QString subject = summary->subject.isEmpty()
                                ? QLatin1Char('[') +
                                      platform::messageText(QStringLiteral("msg_NoSubject")) +
                                      QLatin1Char(']')
                                : summary->subject;
    const QString date =
        summary->sent.isEmpty()
            ? QFileInfo(m_folder + name).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm"))
            : summary->sent;
    QStringList parts{subject};
    if (!summary->recipients.isEmpty()) parts.append(summary->recipients);
    parts.append(date);
    // Gives "subject — recipients — date  (name)", leaving out the recipients when there are none.
    return parts.join(QStringLiteral(" \u2014 ")) + QStringLiteral("  (") + name + QLatin1Char(')');
}

QString PictureChooser::fileSizeText() const {
    // Like the delivery text and the time stamp, this is empty unless OK is enabled and the choice
    // is an existing file.
    if (!okEnabled() || !QFileInfo(m_chosen).isFile()) return {};
    return cls_File().of_GetFileSizeDisplay(m_chosen);
}

QString PictureChooser::timeStampText() const {
    const QFileInfo file(m_chosen);
    if (!okEnabled() || !file.isFile()) return {};
    return QLatin1Char('(') + file.lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
           QLatin1Char(')');
}

QString PictureChooser::deliveryText() const {
    if (!okEnabled() || !QFileInfo(m_chosen).isFile()) return {};
    return DeliveryRecord::summary(m_chosen);
}

PictureChooser::Preview PictureChooser::preview() const {
    if (!okEnabled() || !QFileInfo(m_chosen).isFile()) return Preview::None;
    if (isPictureFile(m_chosen)) return Preview::Picture;
    if (isMessageFile(m_chosen)) return Preview::Message;
    // A file that is neither a picture nor a message shows as a picture when previewFile finds a
    // preview picture for it, and otherwise by its icon.
    return previewFile() != m_chosen ? Preview::Picture : Preview::Icon;
}

QString PictureChooser::previewFile() const {
    const QFileInfo file(m_chosen);
    // Only .qlo packages have preview pictures: "/x/Inbox/a.qlo" looks for
    // "/x/Inbox/Preview/a.gif", then ".jpg", then ".png".
    if (file.suffix().compare(QLatin1String("qlo"), Qt::CaseInsensitive) != 0) return m_chosen;
    for (const char *extension : {".gif", ".jpg", ".png"}) {
        const QString picture = file.absolutePath() + QStringLiteral("/Preview/") +
                                file.completeBaseName() + QLatin1String(extension);
        if (QFileInfo(picture).isFile()) return picture;
    }
    return m_chosen;
}

bool PictureChooser::accept(QObject &iconControl) {
    // Cleared first, so a failed accept leaves no result.
    m_result.clear();
    const QString path = acceptedPath();
    if (path.isEmpty()) return false;
    // Non-picture files become attachment copies in the work folder; an empty copy path makes
    // accept fail.
    if (m_request.attaches() && !isPictureFile(path) && !m_workFolder.isEmpty()) {
        m_result = chooserattachment::attach(path, m_workFolder, iconControl);
        if (m_result.isEmpty()) return false;
    } else {
        m_result = path;
    }
    // Remembers the folder of the chosen file, not of the attachment copy.
    chooserplaces::rememberFolder(m_request.kind(), pathnames::filePath(path));
    return true;
}

QString PictureChooser::acceptedPath() {
    if (m_chosen.isEmpty()) return {};
    if (m_request.isSaveMode()) {
        // saveName builds the full path using the kind's default extension; a nonzero result from
        // acceptSave refuses it.
        const QString path = chooserchecks::saveName(
            m_chosen, m_folder, QLatin1String(m_request.info().defaultExtension), pattern());
        if (path.isEmpty() || chooserchecks::acceptSave(path, m_workFolder) != 0) return {};
        return path;
    }
    const QString path = typedPath(m_chosen, m_folder);
    // A typed folder is opened rather than accepted, and the choice is cleared.
    if (QFileInfo(path).isDir()) {
        goTo(path);
        setChosen(QString());
        return {};
    }
    if (!QFileInfo(path).isFile()) {
        platform::showMessage(QStringLiteral("msg_FailedToLoadFile"), {m_chosen},
                              MsgIcon::Exclamation);
        return {};
    }
    return path;
}

int PictureChooser::saveAsWallpaper() {
    // Returns -1 when the choice is not an existing picture, the copy fails or setting the
    // wallpaper throws, and 0 on success; the copy keeps the picture's extension.
    if (!isPictureFile(m_chosen) || !QFileInfo(m_chosen).isFile()) return -1;
    const QString target = cls_Dir().of_GetWindowsDirectory() + QStringLiteral("Wallpaper.") +
                           QFileInfo(m_chosen).suffix();
    if (cls_File().of_Copy(m_chosen, target, true) != 0) return -1;
    try {
        cls_WallPaper().setWallPaper(target);
    } catch (const InvalidPropertyValue &) {
        platform::showText(QStringLiteral("Failed to set this file as Windows' wallpaper"),
                           MsgIcon::Exclamation);
        return -1;
    }
    return 0;
}

void PictureChooser::goTo(const QString &folder) {
    // cleanPath removes "." and ".." parts; a folder that does not exist falls back to the home
    // folder.
    QString target = pathnames::fixPath(QDir::cleanPath(folder));
    if (!QFileInfo(target).isDir()) target = pathnames::fixPath(QDir::homePath());
    m_folder = target;
    m_names.setPath(target);
    emit folderChanged();
    listFiles();
}

void PictureChooser::listFiles() {
    // The application kind lists program files, as in gotoEntries.
    m_files = chooserfiles::list(m_folder, pattern(), chooserfiles::filterWords(m_filter),
                                 m_request.kind() == ChooserKind::Application);
    emit filesChanged();
}
