/*
 * Converts voice recordings between WAV and the codec's "qla" form with cls_WAV, and applies this
 * to whole packages and work folders. of_CompressMail unpacks a package into a scratch folder,
 * converts each wav there through convertAll, and zips the folder into a separate target, so the
 * source package is only read. of_RestoreMail runs the reverse conversion in place on a work
 * folder. of_RefreshMail and of_CompressRestore build the "Test/" preview: each recording is
 * compressed into that folder and restored there again, and every other file is copied beside
 * them.
 */
#include "send/cls_MailCompress.h"

#include "document/cls_Unzip.h"
#include "document/cls_Zip.h"
#include "sound/cls_WAV.h"
#include "util/cls_File.h"
#include "util/PathNames.h"
#include "util/ScratchFolder.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString TestFolder = QStringLiteral("Test/");

// Files directly in the folder with this extension, in any letter case (packages come from
// systems that do not tell case apart); links are never followed.
QStringList filesWith(const QString &folder, const QString &extension) {
    QDir dir(folder);
    dir.setNameFilters({QStringLiteral("*.") + extension});
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    QStringList paths;
    for (const QString &name : names)
        paths << pathnames::fixPath(folder) + name;
    return paths;
}

QString convertedName(const QString &source, const QString &targetFolder,
                      const QString &extension) {
    // An empty targetFolder puts the result beside the source, so "/m/a.wav" with "qla" becomes
    // "/m/a.qla"; a given folder such as "/m/Test/" keeps the file name and gives "/m/Test/a.qla".
    const QString folder =
        targetFolder.isEmpty() ? pathnames::filePath(source) : pathnames::fixPath(targetFolder);
    return folder + pathnames::setExtension(pathnames::fileName(source), extension);
}

// Converts every file of one kind beside itself and deletes each source once its
// conversion is done.
int convertAll(const QString &folder, const QString &extension,
               int (cls_MailCompress::*convert)(const QString &, const QString &) const,
               const cls_MailCompress &compress) {
    for (const QString &file : filesWith(folder, extension)) {
        // The empty target keeps each converted file beside its source. The first failure stops
        // the loop: files not reached stay unconverted, and sources already converted stay
        // deleted.
        if ((compress.*convert)(file, {}) != 0) return -1;
        // Removal follows only a conversion that returned 0. Without it the "*.*" packing in
        // of_CompressMail would carry both the wav and its qla.
        if (!QFile::remove(file)) return -1;
    }
    return 0;
}

} // namespace

QString cls_MailCompress::testFolderOf(const QString &recording) {
    // absoluteFilePath first, so a relative recording path still yields a full folder for "Test/".
    return pathnames::filePath(QFileInfo(recording).absoluteFilePath()) + TestFolder;
}

int cls_MailCompress::of_Compress(const QString &source, const QString &targetFolder) const {
    return cls_WAV().of_Encode(source, convertedName(source, targetFolder, QStringLiteral("qla")));
}

int cls_MailCompress::of_Restore(const QString &source, const QString &targetFolder) const {
    return cls_WAV().of_Decode(source, convertedName(source, targetFolder, QStringLiteral("wav")));
}

int cls_MailCompress::of_CompressMail(const QString &package, const QString &targetPackage) const {
    // Packing over the source would replace the Outbox package with its compressed copy.
    const QFileInfo source(package), target(targetPackage);
    // canonicalFilePath is empty for a file that does not exist, hence the exists check. For an
    // existing target it also resolves links and "..", so a different spelling of the package path
    // is still refused.
    if (targetPackage.isEmpty() ||
        (target.exists() && source.canonicalFilePath() == target.canonicalFilePath()))
        return -1;
    const ScratchFolder scratch;
    // An empty scratch path means no temporary folder could be made. Everything is unpacked there,
    // so only the copy is converted.
    if (scratch.path().isEmpty() || cls_Unzip().of_Unzip(package, scratch.path()) != 0) return -1;
    if (convertAll(scratch.path(), QStringLiteral("wav"), &cls_MailCompress::of_Compress, *this) !=
        0)
        return -1;
    // Every file of the scratch folder, now holding qla instead of wav, is packed into the target;
    // any nonzero zip result becomes -1.
    return cls_Zip().of_Zip(scratch.path() + QStringLiteral("*.*"), targetPackage, true) == 0 ? 0
                                                                                              : -1;
}

int cls_MailCompress::of_RestoreMail(const QString &workFolder) const {
    return convertAll(workFolder, QStringLiteral("qla"), &cls_MailCompress::of_Restore, *this);
}

int cls_MailCompress::of_RefreshMail(const QString &workFolder) const {
    const QString folder = pathnames::fixPath(workFolder);
    const QString test = folder + TestFolder;
    // Rebuilt whole, so recordings removed since the last save leave no preview behind.
    if (QFileInfo(test).isDir() && !QDir(test).removeRecursively()) return -1;
    // Made afresh after the removal above, so the loop below always has an empty preview folder to
    // fill.
    if (!QDir().mkpath(test)) return -1;
    const QStringList files =
        QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QString &name : files) {
        const QString file = folder + name;
        // The extension is compared without letter case, so "Intro.WAV" is previewed too.
        // Directories are not listed, so "Test/" itself is never copied into itself.
        if (pathnames::extension(name).compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0) {
            if (of_CompressRestore(file) != 0) return -1;
        } else if (cls_File().of_Copy(file, test + name, false) != 0) {
            return -1;
        }
    }
    return 0;
}

int cls_MailCompress::of_CompressRestore(const QString &recording) const {
    const QString test = testFolderOf(recording);
    if (!QDir().mkpath(test)) return -1;
    if (of_Compress(recording, test) != 0) return -1;
    // The qla just written to "Test/" is restored in that folder: "/m/a.wav" leaves both
    // "/m/Test/a.qla" and "/m/Test/a.wav".
    return of_Restore(convertedName(recording, test, QStringLiteral("qla")), test) == 0 ? 0 : -1;
}
