/*
 * Carries out the Manage Files actions on one folder and at most one current package in it. The
 * constructor fixes the folder path and keeps a selected name as the current file only when it
 * ends in .qlo; enabling() derives from these which actions apply. Each action picks its target
 * through chooseFileTarget or chooseFolderTarget, which refuse the source itself and confirm
 * overwriting, then runs a file helper and reports through the message service. Saving with the
 * runner or as Web pages ends in offerTest, which can start the result through the replaceable
 * starter. Deleting clears the current file, so later actions see none.
 */
#include "document/ManageFiles.h"

#include "document/cls_Unzip.h"
#include "platform/AppFolder.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "util/cls_File.h"
#include "util/cls_ShellExecute.h"
#include "util/PathNames.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

const QString kPackageEnding = QStringLiteral(".qlo");

QString proposedFolder() {
    return platform::appFolder() + QStringLiteral("User/Private/");
}

// Two spellings of one folder or file compare equal: letter case is ignored (packages
// come from systems that ignore it) and a link leads to where it points.
QString comparable(const QString &path) {
    // Only an existing path has a canonical form, so a target not yet created falls back to its
    // cleaned absolute path; both forms are lowered, so "C:/Mail/A.qlo" and "c:/mail/a.QLO"
    // compare equal.
    const QFileInfo info(path);
    const QString real = info.exists() ? info.canonicalFilePath() : QString();
    return QDir::cleanPath(real.isEmpty() ? info.absoluteFilePath() : real).toLower();
}

bool holdsFiles(const QString &folder) {
    // Hidden and system files count too, so a folder holding only such files is still treated as
    // holding files.
    return !QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

// The system's reason when nothing can be written into the folder.
QString whyNotWritten(const QString &folder) {
    // If a scratch file can be created, the folder is writable and the failure is put down to the
    // runner instead; the probe is removed when it goes out of scope.
    QTemporaryFile probe(folder + QStringLiteral(".probe-XXXXXX"));
    if (!probe.open()) return probe.errorString();
    return QStringLiteral("the runner program could not be attached");
}

void defaultStart(const QString &file, bool isProgram) {
    // Anything but a program goes to the desktop's opener; a program that fails to start is
    // reported by name.
    if (!isProgram) {
        cls_ShellExecute().of_Run(file, true);
    } else if (!platform::startDetached(file, {})) {
        platform::showMessage(QStringLiteral("msg_FailedToRun"), {file}, MsgIcon::Exclamation);
    }
}

} // namespace

ManageFiles::ManageFiles(const QString &folder, const QString &selectedFile, RunnerMaker runner)
    : m_folder(pathnames::fixPath(folder)), m_runner(std::move(runner)), m_start(defaultStart) {
    // Only the last four characters are checked, in any case: "Trip.QLO" counts and "Trip.qlo.txt"
    // does not. The name is stored without its folder.
    if (selectedFile.right(4).toLower() == kPackageEnding)
        m_file = pathnames::fileName(selectedFile);
}

QString ManageFiles::fullCurrentFile() const {
    return m_file.isEmpty() ? QString() : m_folder + m_file;
}

ManageFiles::Enabling ManageFiles::enabling() const {
    const bool hasFiles = !m_folder.isEmpty() && holdsFiles(m_folder);
    // Any folder whose path contains "Template" in any case allows copying but not deleting, the
    // runner or Web pages.
    const bool inTemplates = m_folder.contains(QStringLiteral("Template"), Qt::CaseInsensitive);
    const bool hasCurrent = !m_file.isEmpty();
    Enabling on;
    on.copy = hasCurrent;
    on.copyAll = hasFiles;
    on.deleteAll = hasFiles && !inTemplates;
    // remove, runner and webPage all need a current file and a folder that may be deleted from, so
    // they are always enabled together.
    on.remove = hasCurrent && on.deleteAll;
    on.runner = on.remove;
    on.webPage = on.remove;
    return on;
}

QString ManageFiles::chooseFolderTarget() const {
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Save;
    request.title = platform::messageText(QStringLiteral("msg_ChooseAFileLocation"));
    request.startPath = proposedFolder() + platform::messageText(QStringLiteral("msg_AllFiles"));
    const QString chosen = platform::dialogs().chooseFile(request);
    if (chosen.isEmpty()) return {};
    // The dialog is a save dialog, so only the folder of the chosen path is kept and the file name
    // is dropped.
    const QString target = pathnames::filePath(chosen);
    if (target.isEmpty()) return {};
    // Copying a folder onto itself is refused before anything is asked about files already there.
    if (comparable(target) == comparable(m_folder)) {
        platform::showMessage(QStringLiteral("msg_CannotCopyToSameLocation"), {m_folder},
                              MsgIcon::Critical);
        return {};
    }
    // Copying into a folder that already holds files needs a Yes; any other answer stops.
    if (holdsFiles(target) &&
        platform::showMessage(QStringLiteral("msg_LocationWithFiles"), {target, m_folder},
                              MsgIcon::Critical, MsgButtons::YesNo, 2) != platform::MsgYes)
        return {};
    return target;
}

QString ManageFiles::chooseFileTarget(const QString &extension) const {
    const cls_File files;
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Save;
    request.title = platform::messageText(QStringLiteral("msg_ChooseAFileName"));
    request.filter = QStringLiteral("*.") + extension;
    request.startPath =
        proposedFolder() + files.of_RemoveExtension(m_file) + QLatin1Char('.') + extension;
    const QString chosen = platform::dialogs().chooseFile(request);
    if (chosen.isEmpty()) return {};
    // The required extension is put on whatever the user typed, so the same-file and overwrite
    // checks below see the real target.
    const QString target = files.of_RemoveExtension(chosen) + QLatin1Char('.') + extension;
    // Saving onto the current package itself is refused.
    if (comparable(target) == comparable(fullCurrentFile())) {
        platform::showMessage(QStringLiteral("msg_CannotCopyToSameFile"), {target},
                              MsgIcon::Critical);
        return {};
    }
    if (QFileInfo::exists(target) &&
        platform::showMessage(QStringLiteral("msg_SureToOverwriteFile"), {target},
                              MsgIcon::Question, MsgButtons::YesNo, 2) != platform::MsgYes)
        return {};
    return target;
}

void ManageFiles::offerTest(const QString &saved, const QString &toStart, bool isProgram) const {
    const QString question = platform::messageText(QStringLiteral("msg_SaveSuccessful"), {saved}) +
                             QStringLiteral("  ") +
                             platform::messageText(QStringLiteral("msg_TestNow"));
    // Any answer other than Yes ends here without starting anything.
    if (platform::showText(question, MsgIcon::Question, MsgButtons::YesNo) != platform::MsgYes)
        return;
    const QString file = toStart.trimmed();
    // A blank path or an empty starter skips the start.
    if (!file.isEmpty() && m_start) m_start(file, isProgram);
}

int ManageFiles::saveWithRunner() {
    // Without a current package or a builder there is nothing to attach the runner to.
    if (m_file.isEmpty() || !m_runner.build) return -1;
    QString target = chooseFileTarget(m_runner.extension);
    if (target.isEmpty()) return -1;
    // chosen keeps the path as asked, because build may rename target; the error message names the
    // path the user chose.
    const QString chosen = target;
    if (m_runner.build(fullCurrentFile(), target) != 0) {
        // The builder leaves nothing behind and says nothing; the user is told here.
        platform::showMessage(QStringLiteral("msg_FailedToCreateFile"),
                              {chosen, whyNotWritten(pathnames::filePath(chosen))},
                              MsgIcon::Exclamation);
        return -1;
    }
    // The test starts target as the builder left it, which may differ from chosen.
    offerTest(target, target, true);
    return 0;
}

int ManageFiles::saveAsWebPages() {
    if (m_file.isEmpty()) return -1;
    const QString target = chooseFolderTarget();
    if (target.isEmpty()) return -1;
    // The unpacker reports its own failure and leaves the folder as it was.
    if (cls_Unzip().of_Unzip(fullCurrentFile(), target) != 0) return -1;
    const cls_File files;
    // After unpacking, the $QLO$_ .dat and .ini files are deleted from the folder and the test
    // opens the index page.
    files.of_DeleteFiles(target + QStringLiteral("$QLO$_*.dat"), false);
    files.of_DeleteFiles(target + QStringLiteral("$QLO$_*.ini"), false);
    offerTest(fullCurrentFile(), target + QStringLiteral("$QLO$_Index.htm"), false);
    return 0;
}

int ManageFiles::copyCurrentFile() {
    if (m_file.isEmpty()) return -1;
    const QString target = chooseFileTarget(QStringLiteral("qlo"));
    if (target.isEmpty()) return -1;
    // Already asked about an existing target; the copier reports its own failure.
    if (cls_File().of_Copy(fullCurrentFile(), target, false) != 0) return -1;
    platform::showMessage(QStringLiteral("msg_CopySuccessful"), {target}, MsgIcon::Information);
    return 0;
}

int ManageFiles::copyAllFiles() {
    const QString target = chooseFolderTarget();
    if (target.isEmpty()) return -1;
    // Every file of the folder is copied, not only packages.
    if (cls_File().of_CopyFiles(QStringLiteral("*.*"), m_folder, target) != 0) return -1;
    platform::showMessage(QStringLiteral("msg_CopyAllSuccessful"), {target}, MsgIcon::Information);
    return 0;
}

int ManageFiles::deleteCurrentFile() {
    if (m_file.isEmpty()) return -1;
    const QString deleted = fullCurrentFile();
    // Success also requires the file to be gone, whatever the deleter returned.
    if (cls_File().of_Delete(deleted, true) != 0 || QFileInfo::exists(deleted)) return -1;
    // Clearing the current file makes enabling() turn off the actions that need one.
    m_file.clear();
    platform::showMessage(QStringLiteral("msg_DeleteSuccessful"), {deleted}, MsgIcon::Information);
    return 0;
}

int ManageFiles::deleteAllFiles() {
    if (cls_File().of_DeleteAll(m_folder, true) != 0) return -1;
    // No current file remains once the folder has been emptied.
    m_file.clear();
    platform::showMessage(QStringLiteral("msg_DeleteAllSuccessful"), {m_folder},
                          MsgIcon::Information);
    return 0;
}
