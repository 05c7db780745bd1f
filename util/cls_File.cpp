/*
 * Gathers the program's file operations. Names are handled by pathnames, facts and display strings
 * come from QFileInfo, and line and byte I/O go through integer handles kept in an owned
 * FileTable. Delete, copy, move and rename ask the user where confirm is set and report errors.
 * Handles come from of_Open or of_OpenBinary and must go back to the read, write, seek and close
 * calls of the same object, since each object owns its own table. Most failures give -1 after a
 * catalogue message, some only when warn is set.
 */
#include "util/cls_File.h"

#include "platform/Messages.h"
#include "platform/PrivateFolder.h"
#include "util/cls_FileQuickCompare.h"
#include "util/FileCopy.h"
#include "util/FilePattern.h"
#include "util/FileTable.h"
#include "util/FileText.h"
#include "util/PathNames.h"
#include "util/UtilMessages.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <unistd.h>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

// The second button of a Yes/No box; passed as the default so that Enter answers No.
constexpr int kNoButton = 2;
// Caps the names tried by of_GetUniqueName: the plain name, then numbers 1 to 4999.
constexpr int kUniqueTries = 5000;
// Length budget for the base name plus its "(n)" number, so a long base is cut rather than the
// number.
constexpr int kUniqueNameLimit = 250;

bool confirmed(const QString &key, const QString &value, MsgIcon icon) {
    return platform::showMessage(key, {value}, icon, MsgButtons::YesNo, kNoButton) ==
           platform::MsgYes;
}

// A dangling symbolic link does not exist to QFileInfo, yet it still occupies its name.
bool existsInAnyForm(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Whole seconds, so times less than a second apart compare equal in of_NeedUpdate.
qint64 modifiedSecond(const QFileInfo &info) {
    return info.lastModified().toSecsSinceEpoch();
}

} // namespace

// Each object starts with its own empty handle table; the move operations hand it over with the
// object.
cls_File::cls_File() : m_files(std::make_unique<FileTable>()) {}
cls_File::~cls_File() = default;
cls_File::cls_File(cls_File &&) noexcept = default;
cls_File &cls_File::operator=(cls_File &&) noexcept = default;

// ---- Names

QString cls_File::of_GetFileName(const QString &path) const {
    return pathnames::fileName(path);
}

QString cls_File::of_GetFilePath(const QString &path) const {
    return pathnames::filePath(path);
}

QString cls_File::of_FixPath(const QString &text) const {
    return pathnames::fixPath(text);
}

// There are no drive letters on this system, so the drive part is always empty.
QString cls_File::of_GetDrive(const QString &) const {
    return {};
}

QString cls_File::of_GetExtension(const QString &path) const {
    return pathnames::extension(path);
}

QString cls_File::of_SetExtension(const QString &path, const QString &extension) const {
    return pathnames::setExtension(path, extension);
}

QString cls_File::of_RemoveExtension(const QString &path) const {
    // Setting an empty extension removes it.
    return pathnames::setExtension(path, {});
}

// ---- Facts about files

bool cls_File::of_IsFile(const QString &path) const {
    const QFileInfo info(path);
    // Anything that exists and is not a folder counts as a file.
    return info.exists() && !info.isDir();
}

bool cls_File::of_HasFile(const QString &pattern) const {
    return !filepattern::entries(pattern, filepattern::anyEntry).isEmpty();
}

int cls_File::of_GetFileCount(const QString &folder, const QString &extension) const {
    // The folder is joined to "*." and the extension, so only names with that ending are counted.
    const QString pattern = pathnames::fixPath(folder) + QStringLiteral("*.") + extension;
    return int(filepattern::entries(pattern, filepattern::anyEntry).size());
}

bool cls_File::of_FileNameValid(const QString &path) const {
    const QString folder = pathnames::filePath(path);
    // An empty folder part means a bare name, which is accepted; a folder part must name an
    // existing folder.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) return false;
    const QString name = pathnames::fileName(path);
    // Wildcards are refused so that the name cannot be read as a pattern.
    return !name.isEmpty() && !name.contains(QLatin1Char('*')) && !name.contains(QLatin1Char('?'));
}

bool cls_File::of_IsReadOnly(const QString &path, bool warn) const {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) return false;
    // For a file owned by the effective user, a cleared owner write bit counts as read-only even
    // where isWritable says the file can be written.
    const bool ownerMayNotWrite =
        info.ownerId() == ::geteuid() && !(info.permissions() & QFileDevice::WriteOwner);
    const bool readOnly = !info.isWritable() || ownerMayNotWrite;
    if (readOnly && warn)
        platform::showMessage(QStringLiteral("msg_FileReadOnly"), {path}, MsgIcon::Exclamation);
    return readOnly;
}

QString cls_File::of_GetFileStamp(const QString &path) const {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) return {};
    const QDateTime modified = info.lastModified();
    const QLocale locale;
    // Date, time and size are separated by tabs: a 2048-byte file's stamp ends in a tab and
    // "2048".
    return locale.toString(modified.date(), QLocale::LongFormat) + QLatin1Char('\t') +
           locale.toString(modified.time(), QLocale::LongFormat) + QLatin1Char('\t') +
           QString::number(info.size());
}

bool cls_File::of_NeedUpdate(const QString &from, const QString &to) const {
    const QFileInfo source(from);
    if (!source.exists()) return false;
    const QFileInfo target(to);
    if (!target.exists()) return true;
    // Only a strictly newer source needs copying; equal seconds count as up to date.
    return modifiedSecond(target) < modifiedSecond(source);
}

// ---- Display forms

QString cls_File::of_FormatFileDisplay(qint64 length, bool withUnit) const {
    // Divides by 1000, not 1024, with two decimals: 1536 bytes gives "1.54", or "1.54KB" with the
    // unit.
    const QString number = QString::number(double(length) / 1000.0, 'f', 2);
    return withUnit ? number + QStringLiteral("KB") : number;
}

QString cls_File::of_GetFileSizeDisplay(const QString &path) const {
    const QFileInfo info(path);
    // Empty for folders, missing files and empty files, so nothing is shown instead of a zero
    // size.
    if (!info.isFile() || info.size() == 0) return {};
    return platform::messageText(QStringLiteral("msg_FileSize")) + QStringLiteral(": ") +
           of_FormatFileDisplay(info.size(), true);
}

QString cls_File::of_ToShortDisplay(const QString &path, int limit) const {
    // A limit of zero or less keeps 15 characters of the folder.
    const int kept = limit <= 0 ? 15 : limit;
    const QString folder = pathnames::filePath(path);
    const QString name = pathnames::fileName(path);
    if (folder.size() <= kept) return folder + name;
    // Only the folder part is shortened and the name is always kept whole: the first kept
    // characters of the folder, then ".../", then the name.
    return folder.left(kept) + QStringLiteral(".../") + name;
}

QString cls_File::of_ToLongDisplay(const QString &path) const {
    return path;
}

// ---- Handles

void cls_File::reportOpenFailure(const QString &path, const QString &error) const {
    // The system's error text comes first on its own line, then the catalogue message.
    utilmsg::showAround(error + QLatin1Char('\n'), QStringLiteral("msg_FailedToOpenFile"), {path},
                        {}, MsgIcon::Exclamation);
}

int cls_File::of_Open(const QString &path, bool forReading, bool warn) {
    QString error;
    // Reading or writing picks the text mode; on failure the table fills error with the reason.
    const int handle = m_files->open(
        path, forReading ? FileTable::Mode::ReadText : FileTable::Mode::WriteText, error);
    if (handle < 0 && warn) reportOpenFailure(path, error);
    return handle;
}

int cls_File::of_OpenBinary(const QString &path, bool warn) {
    QString error;
    const int handle = m_files->open(path, FileTable::Mode::Binary, error);
    if (handle < 0 && warn) reportOpenFailure(path, error);
    return handle;
}

int cls_File::of_Create(const QString &path, bool warn) {
    // Opened for writing and closed at once, leaving only the created file.
    const int handle = of_Open(path, false, warn);
    if (handle < 0) return -1;
    of_Close(handle);
    return 0;
}

void cls_File::of_Close(int handle) {
    m_files->close(handle);
}

int cls_File::of_Read(const QString &path, int handle, QString &line) {
    QString error;
    const int result = m_files->readLine(handle, line, error);
    // Only -1 counts as an error; any other result of readLine is passed back as it is.
    if (result == -1)
        platform::showMessage(QStringLiteral("msg_FailedToReadFromFile"), {path, error},
                              MsgIcon::Exclamation);
    return result;
}

int cls_File::of_Write(const QString &path, int handle, const QString &text, bool warn) {
    QString error;
    if (m_files->writeLine(handle, text, error)) return 0;
    if (warn)
        platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"), {path, error},
                              MsgIcon::Exclamation);
    return -1;
}

int cls_File::of_Get(const QString &path, int handle, qint64 offset, QByteArray &buffer,
                     bool warn) {
    QString error;
    if (m_files->readBytes(handle, offset, buffer, error)) return 0;
    if (warn)
        platform::showMessage(QStringLiteral("msg_FailedToReadFromFile"), {path, error},
                              MsgIcon::Exclamation);
    return -1;
}

int cls_File::of_Put(const QString &path, int handle, qint64 offset, const QByteArray &bytes) {
    QString error;
    if (m_files->writeBytes(handle, offset, bytes, error)) return 0;
    // Unlike the other byte and line calls, a failed put is always reported.
    platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"), {path, error},
                          MsgIcon::Exclamation);
    return -1;
}

int cls_File::of_ReadOneFile(const QString &path, bool warn, QString &text) {
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (warn) reportOpenFailure(path, file.errorString());
        return -1;
    }
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own, so the device error is checked after it.
    if (file.error() != QFileDevice::NoError) {
        if (warn)
            platform::showMessage(QStringLiteral("msg_FailedToReadFromFile"),
                                  {path, file.errorString()}, MsgIcon::Exclamation);
        return -1;
    }
    // Raw bytes are read, and their decoding is left to filetext::decode.
    text = filetext::decode(bytes);
    return 0;
}

int cls_File::of_SeekMove(const QString &path, int handle, qint64 position, bool warn) {
    QString error;
    if (m_files->seek(handle, position, error)) return 0;
    if (warn)
        platform::showMessage(QStringLiteral("msg_FileFailedToMoveFilePointer"), {path, error},
                              MsgIcon::Critical);
    return -1;
}

qint64 cls_File::of_SeekTell(const QString &path, int handle, bool warn) {
    QString error;
    const qint64 position = m_files->position(handle, error);
    // A negative position marks failure.
    if (position < 0 && warn)
        platform::showMessage(QStringLiteral("msg_FileFailedToMoveFilePointer"), {path, error},
                              MsgIcon::Critical);
    return position;
}

// ---- Deleting, copying, moving

int cls_File::removeFile(const QString &path) const {
    QFile file(path);
    if (file.remove()) return 0;
    platform::showMessage(QStringLiteral("msg_FailedToDeleteFile"), {path, file.errorString()},
                          MsgIcon::Critical);
    return -1;
}

int cls_File::of_Delete(const QString &path, bool confirm) const {
    // A dangling link counts as present so that it can be removed; nothing to delete counts as
    // success.
    if (!existsInAnyForm(path)) return 0;
    if (confirm && !confirmed(QStringLiteral("msg_SureToDeleteFile"), path, MsgIcon::Exclamation))
        return -1;
    return removeFile(path);
}

int cls_File::of_DeleteFiles(const QString &pattern, bool confirm) const {
    // The one question names the pattern, not each file; the deletion stops at the first file that
    // cannot be removed, and earlier ones stay deleted.
    if (confirm &&
        !confirmed(QStringLiteral("msg_SureToDeleteFile"), pattern, MsgIcon::Exclamation))
        return -1;
    // The matches are listed before the first deletion so the loop never sees a changing
    // folder.
    for (const QString &path : filepattern::entries(pattern, filepattern::removable))
        if (removeFile(path) != 0) return -1;
    return 0;
}

int cls_File::of_DeleteAll(const QString &folder, bool confirm) const {
    const QString fixed = pathnames::fixPath(folder);
    // An empty folder would mean the current folder: never emptied by accident.
    if (fixed.isEmpty()) return -1;
    if (confirm) {
        if (!confirmed(QStringLiteral("msg_SureToDeleteAll"), fixed, MsgIcon::Critical)) return -1;
        // A second question, with No as the default, guards emptying a whole folder.
        if (platform::showMessage(QStringLiteral("msg_AreYouSure"), {}, MsgIcon::Question,
                                  MsgButtons::YesNo, kNoButton) != platform::MsgYes)
            return -1;
    }
    // Both questions were already asked, so the files are deleted without confirming again.
    return of_DeleteFiles(fixed + QStringLiteral("*.*"), false);
}

int cls_File::of_Copy(const QString &from, const QString &to, bool confirm) const {
    return of_CopyEx(from, to, confirm, false);
}

int cls_File::of_CopyEx(const QString &from, const QString &to, bool confirm,
                        bool laterOnly) const {
    // With laterOnly, only a missing or older target is copied, and any other case succeeds
    // without copying. A declined overwrite gives -2, so callers can tell it from a failed copy
    // (-1).
    if (laterOnly && !of_NeedUpdate(from, to)) return 0;
    // An existing target that is not older than the source is replaced without asking.
    if (confirm && QFileInfo::exists(to) && of_NeedUpdate(from, to) &&
        !confirmed(QStringLiteral("msg_SureToOverwriteFile"), to, MsgIcon::Question))
        return -2;
    QString error;
    // filecopy fills error with the reason shown in the message.
    if (filecopy::copy(from, to, error)) return 0;
    platform::showMessage(QStringLiteral("msg_FileFailedToCopy"), {from, to, error},
                          MsgIcon::Critical);
    return -1;
}

int cls_File::of_CopyFiles(const QString &pattern, const QString &fromFolder,
                           const QString &toFolder) const {
    return of_CopyFilesEx(pattern, fromFolder, toFolder, false);
}

int cls_File::of_CopyFilesEx(const QString &pattern, const QString &fromFolder,
                             const QString &toFolder, bool laterOnly) const {
    // The sources are listed before copying, and each copy goes through of_CopyEx without
    // confirmation. The first failure stops the batch with -1 and leaves earlier copies in place.
    const QString target = pathnames::fixPath(toFolder);
    const QStringList sources =
        filepattern::entries(pathnames::fixPath(fromFolder) + pattern, filepattern::copyable);
    for (const QString &source : sources)
        if (of_CopyEx(source, target + pathnames::fileName(source), false, laterOnly) != 0)
            return -1;
    return 0;
}

QString cls_File::of_MoveFile(const QString &path, const QString &toFolder, bool makeUnique,
                              bool confirmOverwrite) const {
    // The moved file keeps its name in the target folder unless makeUnique numbers it.
    QString target = pathnames::fixPath(toFolder) + pathnames::fileName(path);
    if (makeUnique) {
        // of_GetUniqueName creates an empty placeholder file, which the copy then overwrites.
        target = of_GetUniqueName(target);
        if (target.isEmpty()) return {};
    } else if (QFileInfo(target).exists() &&
               QFileInfo(target).canonicalFilePath() == QFileInfo(path).canonicalFilePath()) {
        // Already there: copying onto itself and deleting the source would lose the file.
        return target;
    }
    if (of_Copy(path, target, confirmOverwrite) != 0) {
        // Only the placeholder made for a unique name is removed; otherwise the target is left as
        // the failed copy left it.
        if (makeUnique) QFile::remove(target);
        return {};
    }
    // If the source cannot be deleted after a good copy, the result is empty while the copy stays
    // in the target folder.
    return removeFile(path) == 0 ? target : QString();
}

int cls_File::of_ReName(const QString &path, const QString &newName) const {
    // Only the file name of newName is used, so a rename never moves the file to another folder.
    const QString target = pathnames::filePath(path) + pathnames::fileName(newName);
    QFile file(path);
    if (file.rename(target)) return 0;
    platform::showMessage(QStringLiteral("msg_FileFailedToRename"),
                          {path, target, file.errorString()}, MsgIcon::Critical);
    return -1;
}

QString cls_File::of_GetUniqueName(const QString &path) const {
    const QString folder = pathnames::filePath(path);
    const QString name = pathnames::fileName(path);
    const pathnames::NameParts parts = pathnames::splitName(name);
    for (int i = 0; i < kUniqueTries; ++i) {
        QString candidate = folder + name;
        if (i > 0) {
            // Later tries are the base, "(i)" and the dot extension, so a taken "a.txt" is
            // followed by "a(1).txt" and then "a(2).txt".
            const QString number = QStringLiteral("(%1)").arg(i);
            // The base is cut so that base plus number stays within 250 characters: with "(12)"
            // the base keeps at most 246.
            candidate = folder + parts.base.left(kUniqueNameLimit - number.size()) + number +
                        parts.dotExtension;
        }
        // Creating the name exclusively reserves it, so no other caller can take it between the
        // check and its use.
        if (platform::createFileExclusive(candidate)) return candidate;
        // Anything but a taken name (no such folder, no permission) will not change.
        if (!existsInAnyForm(candidate)) break;
    }
    platform::showMessage(QStringLiteral("msg_FileFailedToFindUniqueName"), {path},
                          MsgIcon::Exclamation);
    return {};
}

int cls_File::of_AnyDifference(const QString &source, const QString &destination,
                               bool &different) const {
    // Always returns 0; the answer is in different, true when the quick compare finds the files
    // unlike.
    different = !cls_FileQuickCompare().of_Compare(source, destination);
    return 0;
}
