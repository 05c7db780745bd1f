/*
 * Packs the files matching a pattern into a flat ZIP archive through a temporary file. packFiles
 * collects the regular, non-link files other than the archive itself; SafeReplace supplies the
 * temporary path, writeArchive fills it from scratch or from a copy of the old archive, adding
 * each file under its bare name, and commit puts it in place. of_Zip adds the wait cursor and the
 * failure message.
 */
#include "document/cls_Zip.h"

#include "document/PackageCompression.h"
#include "document/SafeReplace.h"
#include "platform/Messages.h"
#include "util/FileCopy.h"
#include "util/FilePattern.h"
#include "util/PathNames.h"

#include <QCursor>
#include <QFileInfo>
#include <QGuiApplication>

#include <zip.h>

namespace {

// The wait cursor while packing, when there is a window to show it.
class BusyCursor {
public:
    // qobject_cast yields null for a console application or when there is none, so the cursor is
    // set and restored only with a GUI application.
    BusyCursor() {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            QGuiApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

bool addFile(zip_t *archive, const QString &path) {
    const QByteArray name = pathnames::fileName(path).toUtf8();
    // ZIP_FL_NOCASE finds an existing member in any letter case; deleting it first keeps
    // "Data.ini" from sitting beside "data.ini".
    const zip_int64_t old = zip_name_locate(archive, name.constData(), ZIP_FL_NOCASE);
    if (old >= 0 && zip_delete(archive, zip_uint64_t(old)) != 0) return false;
    // libzip reads the file only when the archive is closed, so it must still exist at zip_close
    // in writeArchive.
    zip_source_t *source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, -1);
    if (!source) return false;
    const zip_int64_t index = zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8);
    // Only a failed zip_file_add leaves the source with the caller; after success the archive owns
    // it.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const PackageCompression::Method method =
        PackageCompression::forName(pathnames::fileName(path));
    // Method and level are chosen from the bare file name by PackageCompression.
    return zip_set_file_compression(archive, zip_uint64_t(index), method.id, method.level) == 0;
}

// Writes the archive into the temporary file, starting from a copy of the old archive
// when the files are to be added to it.
bool writeArchive(const QStringList &files, const QString &temporary, const QString &old) {
    // ZIP_TRUNCATE discards whatever the temporary path already holds.
    int flags = ZIP_CREATE | ZIP_TRUNCATE;
    if (!old.isEmpty()) {
        QString reason;
        if (!filecopy::copy(old, temporary, reason)) return false;
        // Without ZIP_CREATE the copy must open as an existing, consistent archive.
        flags = ZIP_CHECKCONS;
    }
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(temporary).constData(), flags, &error);
    if (!archive) return false;
    for (const QString &file : files) {
        if (!addFile(archive, file)) {
            zip_discard(archive);
            return false;
        }
    }
    // A failed zip_close leaves the archive open, so zip_discard still frees it.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace

bool cls_Zip::packFiles(const QString &pattern, const QString &archive, bool deleteFirst) {
    // Comparing absolute paths keeps the archive out of itself when the pattern matches it.
    const QString target = QFileInfo(archive).absoluteFilePath();
    QStringList files;
    for (const QString &entry : filepattern::entries(pattern, QDir::Files | QDir::Hidden)) {
        const QFileInfo info(entry);
        // A link could bring any file of the disk into a mail that is sent away.
        if (!info.isSymLink() && info.absoluteFilePath() != target) files.append(entry);
    }

    SafeReplace replace(target);
    // An empty old means a fresh archive: with deleteFirst or when none exists.
    const QString old = !deleteFirst && QFileInfo::exists(target) ? target : QString();
    // Short-circuit order: with no matching file nothing temporary is begun, and commit runs only
    // after the archive was fully written.
    return !files.isEmpty() && replace.begin() &&
           writeArchive(files, replace.temporaryPath(), old) && replace.commit();
}

int cls_Zip::of_Zip(const QString &pattern, const QString &archive, bool deleteFirst) {
    const BusyCursor busy;
    if (packFiles(pattern, archive, deleteFirst)) return 0;
    platform::showMessage(QStringLiteral("msg_FailedToZip"), {archive},
                          platform::MsgIcon::Exclamation);
    return -1;
}
