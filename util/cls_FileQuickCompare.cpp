/*
 * Decides cheaply whether two files are the same. of_Compare first rejects on existence, on file
 * name (ignoring case) and on length, and accepts on equal modification seconds. Only then does
 * sameSamples open both files and compare ten back-to-back pieces from the start, using samePiece.
 */
#include "util/cls_FileQuickCompare.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSamples = 10;
constexpr qint64 kLongestSample = 512;

// A short read, past the end or failed, gives fewer than length bytes and so counts as a mismatch.
bool samePiece(QFile &first, QFile &second, qint64 offset, qint64 length) {
    if (!first.seek(offset) || !second.seek(offset)) return false;
    const QByteArray a = first.read(length);
    const QByteArray b = second.read(length);
    return a.size() == length && a == b;
}

bool sameSamples(const QString &firstPath, const QString &secondPath, qint64 length) {
    QFile first(firstPath);
    QFile second(secondPath);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly)) return false;
    // A piece is a tenth of (length - 10), rounded, and at most 512 bytes. For 100 bytes the piece
    // is 9, covering bytes 0 to 89; for 10000 bytes it is 512, covering bytes 0 to 5119; for 14
    // bytes 0.4 rounds to 0, so the files are compared whole.
    const qint64 piece = std::min<qint64>(std::llround((length - 10) / 10.0), kLongestSample);
    // Files too short for a sample of even one byte are compared whole; empty samples
    // would call any two of them the same.
    if (piece < 1) return samePiece(first, second, 0, length);
    for (int i = 0; i < kSamples; ++i)
        if (!samePiece(first, second, i * piece, piece)) return false;
    return true;
}

} // namespace

bool cls_FileQuickCompare::of_Compare(const QString &first, const QString &second) const {
    const QFileInfo a(first);
    const QFileInfo b(second);
    if (!a.isFile() || !b.isFile()) return false;
    if (a.fileName().compare(b.fileName(), Qt::CaseInsensitive) != 0 || a.size() != b.size())
        return false;
    if (a.lastModified().toSecsSinceEpoch() == b.lastModified().toSecsSinceEpoch()) return true;
    return sameSamples(first, second, a.size());
}
