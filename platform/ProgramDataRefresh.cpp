/*
 * Keeps the user's copy of the program data in step with the installed data. refreshProgramData
 * walks the seed tree and copies files missing from the target; on a version change it replaces,
 * where they differ, the files that ownedByProgram selects. A record file in the target holds the
 * version and the digest of each file as the program last wrote it. Comparing a target file's
 * digest with the recorded one tells program content from a user's edit, and yourCopyOf names the
 * place where an edit is kept.
 */
#include "platform/ProgramDataRefresh.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace platform {
namespace {

// What was installed into the program folder: the version, then one line per file with
// the digest of the content the program put there, so that a later change is the user's.
const QString kRecordName = QStringLiteral(".program-data");
const QString kVersionKey = QStringLiteral("version");
// Caps the numbered names that yourCopyOf tries.
constexpr int kMaxCopies = 100;

struct Record {
    QString version;
    QHash<QString, QByteArray> digests; // relative path → hex digest
};

QByteArray digestOf(const QString &path) {
    QFile file(path);
    // An unreadable file gives an empty digest, which never equals the hex digest of a readable
    // one.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

Record readRecord(const QString &path) {
    Record record;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return record;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // Splitting at the last tab lets a path hold tabs. A line with no tab or a leading tab is
        // skipped, and so is the empty piece after the final newline.
        const qsizetype tab = line.lastIndexOf('\t');
        if (tab <= 0) continue;
        const QString name = QString::fromUtf8(line.left(tab));
        const QByteArray value = line.mid(tab + 1).trimmed();
        if (name == kVersionKey)
            record.version = QString::fromUtf8(value);
        else
            record.digests.insert(name, value);
    }
    return record;
}

bool writeRecord(const QString &path, const Record &record) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QByteArray text = kVersionKey.toUtf8() + '\t' + record.version.toUtf8() + '\n';
    QStringList names = record.digests.keys();
    // Sorting makes the record's content independent of hash order.
    names.sort();
    for (const QString &name : names)
        text += name.toUtf8() + '\t' + record.digests.value(name) + '\n';
    file.write(text);
    // QSaveFile replaces the record only when commit succeeds, so a failed write leaves the old
    // record in place.
    return file.commit();
}

// The program's own data: replaced on an upgrade. The rest of the folder is the user's.
bool ownedByProgram(const QString &relative) {
    static const QStringList folders = {QStringLiteral("Locale/"), QStringLiteral("help/"),
                                        QStringLiteral("html/")};
    // Files at the top of the tree, with no slash in their path, count as the program's.
    if (!relative.contains(QLatin1Char('/'))) return true;
    for (const QString &folder : folders)
        if (relative.startsWith(folder)) return true;
    return false;
}

bool copyOver(const QString &source, const QString &dest) {
    QDir().mkpath(QFileInfo(dest).path());
    // The old file is removed first because QFile::copy does not overwrite an existing
    // destination.
    if (QFileInfo::exists(dest) && !QFile::remove(dest)) return false;
    return QFile::copy(source, dest);
}

} // namespace

QString yourCopyOf(const QString &path) {
    const QFileInfo info(path);
    const QString folder = info.path() + QLatin1Char('/');
    QString name = folder + QStringLiteral("Your copy of ") + info.fileName();
    // Example: for help.html the names tried are "Your copy of help.html", then "Your copy 2 of
    // help.html" up to "Your copy 100 of help.html". Past that, the last name is returned even if
    // it exists.
    for (int n = 2; QFileInfo::exists(name) && n <= kMaxCopies; ++n)
        name = folder + QStringLiteral("Your copy %1 of ").arg(n) + info.fileName();
    return name;
}

bool refreshProgramData(const QString &seed, const QString &target, const QString &version) {
    if (!QFileInfo(seed).isDir()) return false;
    const QDir seedDir(seed);
    const QDir targetDir(target);
    QDir().mkpath(target);
    const QString recordPath = targetDir.filePath(kRecordName);
    const Record old = readRecord(recordPath);
    // A missing record reads with an empty version, so any non-empty version counts as an upgrade.
    const bool upgrade = old.version != version;
    // Starting from the old digests keeps the entries of files that the seed no longer holds.
    Record now{version, old.digests};

    bool ok = true;
    QDirIterator it(seed, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = seedDir.relativeFilePath(source);
        const QString dest = targetDir.filePath(relative);
        if (!QFileInfo::exists(dest)) {
            const bool copied = copyOver(source, dest);
            ok = copied && ok;
            // The source's digest equals that of the copy just made.
            if (copied) now.digests.insert(relative, digestOf(source));
            continue;
        }
        // Without an upgrade, existing files are never touched, even when they differ from the
        // installed ones.
        if (!upgrade || !ownedByProgram(relative)) continue;
        const QByteArray installed = digestOf(source);
        const QByteArray present = digestOf(dest);
        if (present != installed) {
            // Unchanged since the program put it there, or else the user's: kept beside.
            const bool users = old.digests.value(relative) != present;
            // If the rename fails, the installed file is not copied over and the old digest stays
            // in the record.
            if (users && !QFile::rename(dest, yourCopyOf(dest))) {
                ok = false;
                continue;
            }
            if (!copyOver(source, dest)) {
                ok = false;
                continue;
            }
        }
        // Also reached when the file already matches the installed one, so the record learns its
        // digest.
        now.digests.insert(relative, installed);
    }
    // The record is rewritten only when the version or a digest changed, so a refresh with nothing
    // to do writes nothing.
    if (upgrade || now.digests != old.digests) ok = writeRecord(recordPath, now) && ok;
    return ok;
}

} // namespace platform
