/*
 * Copies one file onto another through QSaveFile, which writes a temporary file and renames it on
 * commit, and compares two files chunk by chunk. Both read in 64 KiB steps, and a failing copy
 * reports the device's error text.
 */
#include "util/FileCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace filecopy {

bool copy(const QString &from, const QString &to, QString &error) {
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
        return false;
    }
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly)) {
        error = target.errorString();
        return false;
    }
    // Reads 65536 bytes at a time. A read error or short write calls cancelWriting(), so commit
    // never replaces the target.
    constexpr qint64 chunkSize = 1 << 16;
    for (;;) {
        const QByteArray chunk = source.read(chunkSize);
        if (source.error() != QFileDevice::NoError) {
            error = source.errorString();
            target.cancelWriting();
            return false;
        }
        // An empty chunk with no error is the end of the source.
        if (chunk.isEmpty()) break;
        if (target.write(chunk) != chunk.size()) {
            error = target.errorString();
            target.cancelWriting();
            return false;
        }
    }
    // The copy keeps the source's time, so "is the target older?" still answers no.
    target.flush();
    target.setFileTime(QFileInfo(from).lastModified(), QFileDevice::FileModificationTime);
    if (!target.commit()) {
        error = target.errorString();
        return false;
    }
    // Permissions go onto the committed file, and a failure here is not reported.
    QFile::setPermissions(to, source.permissions());
    return true;
}

// Sizes are compared before any reading, so files of different length are never opened; a file
// that cannot be opened gives false.
bool sameContent(const QString &first, const QString &second) {
    QFile a(first);
    QFile b(second);
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunkSize = 1 << 16;
    while (!a.atEnd())
        if (a.read(chunkSize) != b.read(chunkSize)) return false;
    return true;
}

} // namespace filecopy
