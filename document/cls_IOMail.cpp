/*
 * Manages the work folders of open mails. of_Create and of_Open make a fresh temporary folder with
 * a Test subfolder. of_Open then unpacks and checks a package, reads its parameters and runs the
 * audio hooks. of_Save prunes unreferenced files, writes the description, builds the slideshow and
 * zips the folder into the mail file. of_Close and of_Delete remove a folder, and any failure
 * after a folder is made removes it again. The work root is computed once into m_workRoot, and the
 * destructor sweeps old entries from it.
 */
#include "document/cls_IOMail.h"

#include "document/cls_IORemoveOldResource.h"
#include "document/cls_ProductInfo.h"
#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "document/DescriptionNames.h"
#include "document/MailDescription.h"
#include "document/RunnerPackage.h"
#include "document/WorkFolderName.h"
#include "platform/Messages.h"
#include "platform/PrivateFolder.h"
#include "util/cls_Dir.h"
#include "util/cls_File.h"
#include "util/PathNames.h"
#include "util/UtilMessages.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

const QString TestFolder = QStringLiteral("Test/");

// An unset hook counts as success, so callers can chain hooks with "!= 0" tests without checking
// each one first.
int runHook(const std::function<int(const QString &)> &hook, const QString &workFolder) {
    return hook ? hook(workFolder) : 0;
}

// The entry's own date (a link's, not its target's).
QDate modifiedDate(const QString &path) {
    struct stat info {};
    // lstat reads a link's own time. When the entry cannot be read, the date is invalid,
    // QDate::daysTo then gives 0, and the sweep keeps the entry.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return {};
    return QDateTime::fromSecsSinceEpoch(info.st_mtime).date();
}

// Removes a path without following links: a link is deleted itself.
bool removeEntry(const QString &path) {
    const QFileInfo info(path);
    // isDir follows links, so the isSymLink test is needed: a link to a folder goes to
    // QFile::remove and its target's contents are never touched.
    if (info.isDir() && !info.isSymLink()) return QDir(path).removeRecursively();
    return QFile::remove(path);
}

} // namespace

cls_IOMail::~cls_IOMail() {
    of_CleanWorkRoot();
}

bool cls_IOMail::of_MailFileExists(const QString &mailFile) {
    if (QFileInfo(mailFile).isFile()) return true;
    utilmsg::showAround({}, QStringLiteral("msg_FileNotFound"), {mailFile},
                        QStringLiteral("  ") +
                            platform::messageText(QStringLiteral("msg_CheckInput")),
                        platform::MsgIcon::Exclamation);
    return false;
}

QString cls_IOMail::of_Register() {
    // Computed only while empty: a failed lookup is retried on the next call instead of being
    // cached.
    if (m_workRoot.isEmpty())
        m_workRoot = platform::privateFolderIn(
            platform::tempPath(), pathnames::withoutTrailingSlash(cls_ProductInfo::WorkDir));
    return m_workRoot;
}

QString cls_IOMail::workFolder(bool withDescription) {
    const QString folder = cls_Dir().of_CreateTempPath();
    if (folder.isEmpty()) return {};
    // The temp path is joined to "Test/" without a separator, so it must already end with one. If
    // either step fails, the half-made folder is removed so that no empty work folder lingers.
    if (!QDir().mkdir(folder + TestFolder) ||
        (withDescription &&
         MailDescription::writeHeader(folder + MailDescription::FileName) != 0)) {
        of_Close(folder);
        return {};
    }
    return folder;
}

QString cls_IOMail::of_Create() {
    return workFolder(true);
}

int cls_IOMail::of_Unpack(const QString &mailFile, const QString &folder) {
    // A runner mail is opened by the package inside it.
    const runnerpackage::PackageFile package(mailFile);
    // An empty path means no package was found in the mail file. Only this failure shows its
    // message here.
    if (package.path().isEmpty()) {
        platform::showMessage(QStringLiteral("msg_FailedToUnzip"), {mailFile},
                              platform::MsgIcon::Exclamation);
        return -1;
    }
    if (cls_Unzip().of_Unzip(package.path(), folder) != 0) return -1;
    if (MailDescription::checkHeader(MailDescription::pathIn(folder)) != 0) return -1;
    // A description that names anything outside the work folder marks a damaged (or
    // crafted) package: none of its names is ever used.
    if (DescriptionNames::firstRefused(folder)) {
        platform::showMessage(QStringLiteral("msg_InvalidFile"), {mailFile},
                              platform::MsgIcon::Exclamation);
        return -1;
    }
    return 0;
}

QString cls_IOMail::of_Open(const QString &mailFile, MailParameters &parameters, bool forNew,
                            bool &hasCompressedAudio) {
    // Reset before any early return, so a caller never keeps a stale true from an earlier mail.
    hasCompressedAudio = false;
    if (!of_MailFileExists(mailFile)) return {};
    if (!forNew) cls_File().of_IsReadOnly(mailFile, true);

    const QString folder = workFolder(false);
    if (folder.isEmpty()) return {};
    // Every failure after the folder exists goes through this, so the folder is removed and empty
    // is returned.
    const auto fail = [&] {
        of_Close(folder);
        return QString();
    };
    if (of_Unpack(mailFile, folder) != 0) return fail();
    // Checked right after unpacking, before the hooks can change the folder's files.
    hasCompressedAudio = cls_File().of_HasFile(folder + QStringLiteral("*.qla"));
    parameters = MailDescription::read(folder);
    // restoreAudio always runs; refreshCompressed runs only for mails with CompressAudio set, and
    // only after restoreAudio succeeded.
    if (runHook(m_hooks.restoreAudio, folder) != 0 ||
        (parameters.CompressAudio != 0 && runHook(m_hooks.refreshCompressed, folder) != 0))
        return fail();
    return folder;
}

int cls_IOMail::of_Save(const QString &workFolder, QString &mailFile,
                        const MailParameters &parameters, const QStringList &pageFiles) {
    // Files that undoable edits still need survive the pruning even though no ".ini" description
    // names them.
    const QStringList kept = m_hooks.keptFiles ? m_hooks.keptFiles() : QStringList();
    if (cls_IORemoveOldResource().of_Remove(workFolder, QStringLiteral("ini"), kept) != 0)
        return -1;
    // mailFile is an out parameter: a chosen name stays in it even if a later step fails.
    if (mailFile.isEmpty()) {
        mailFile = m_hooks.chooseMailFile ? m_hooks.chooseMailFile() : QString();
        if (mailFile.isEmpty()) return -1;
    }
    // The description and slideshow are written before zipping, so the package contains them.
    if (MailDescription::write(workFolder, parameters, pageFiles) != 0) return -1;
    if (runHook(m_hooks.createSlideShow, workFolder) != 0) return -1;
    if (cls_Zip().of_Zip(pathnames::fixPath(workFolder) + QStringLiteral("*.*"), mailFile, true) !=
        0)
        return -1;
    if (parameters.CompressAudio != 0 && runHook(m_hooks.refreshCompressed, workFolder) != 0)
        return -1;
    return 0;
}

int cls_IOMail::of_Close(const QString &workFolder) {
    // A path not recognised as a work folder is refused with -1 and left untouched.
    if (!WorkFolderName::isWorkFolder(workFolder)) return -1;
    return removeEntry(pathnames::withoutTrailingSlash(workFolder)) ? 0 : -1;
}

int cls_IOMail::of_Delete(const QString &workFolder, const QString &mailFile) {
    // When the mail file cannot be deleted, the work folder is kept too.
    if (cls_File().of_Delete(mailFile, false) != 0) return -1;
    return of_Close(workFolder);
}

void cls_IOMail::of_CleanWorkRoot() {
    const QString root = of_Register();
    if (root.isEmpty()) return;
    const QDate today = QDate::currentDate();
    // Hidden and System are included so that dot files and broken links are swept as well.
    const QFileInfoList entries = QDir(root).entryInfoList(QDir::AllEntries | QDir::System |
                                                           QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        if (modifiedDate(entry.filePath()).daysTo(today) > 1) removeEntry(entry.filePath());
}
