/*
 * Keeps a record file of SHA-256 hashes and sizes of the packages saved here and answers whether a
 * file matches one of them. isOwn reads the record afresh on each call, filters by size first and
 * hashes the package only when some size matches. remember hashes the package, moves its entry to
 * the end, trims the list to the newest kMaxEntries and rewrites the whole record through
 * SafeReplace.
 */
#include "document/OwnMailRecord.h"

#include "document/SafeReplace.h"
#include "platform/AppFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

// Each line: the SHA-256 of a package in hex, a space, its size in bytes.
struct Entry {
    QByteArray hash;
    qint64 size = 0;
};

// A record larger than its entries could ever be is not read at all.
constexpr qint64 kMaxRecordBytes = 256 * 1024;

QList<Entry> readEntries(const QString &path) {
    QList<Entry> entries;
    QFile file(path);
    // A record that is too large or cannot be read reads as empty, so every package then counts as
    // not own.
    if (file.size() > kMaxRecordBytes || !file.open(QIODevice::ReadOnly)) return entries;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        // A line must be exactly a 64-character field and a size; other lines are skipped, as are
        // negative or non-numeric sizes.
        if (fields.size() != 2 || fields[0].size() != 64) continue;
        bool ok = false;
        const qint64 size = fields[1].toLongLong(&ok);
        if (ok && size >= 0) entries.append({fields[0], size});
    }
    return entries;
}

std::optional<QByteArray> hashOf(const QString &package) {
    QFile file(package);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read error partway through gives no hash rather than the hash of partial content.
    if (!hash.addData(&file)) return std::nullopt;
    return hash.result().toHex();
}

} // namespace

OwnMailRecord::OwnMailRecord(const QString &path)
    : m_path(path.isEmpty() ? platform::appFolder() + QStringLiteral("User/OwnMails.txt") : path) {}

bool OwnMailRecord::isOwn(const QString &package) const {
    const QFileInfo info(package);
    if (!info.isFile()) return false;
    const QList<Entry> entries = readEntries(m_path);
    // Only a package of a size on record is worth reading through.
    const auto sameSize = [&](const Entry &e) { return e.size == info.size(); };
    if (std::none_of(entries.begin(), entries.end(), sameSize)) return false;
    const std::optional<QByteArray> hash = hashOf(package);
    if (!hash) return false;
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry &e) { return sameSize(e) && e.hash == *hash; });
}

bool OwnMailRecord::remember(const QString &package) {
    const std::optional<QByteArray> hash = hashOf(package);
    if (!hash) return false;
    QList<Entry> entries = readEntries(m_path);
    // Saving the same bytes again moves the entry to the end instead of duplicating it, so it
    // counts as newest.
    entries.removeIf([&](const Entry &e) { return e.hash == *hash; });
    entries.append({*hash, QFileInfo(package).size()});
    // Example: with 2000 entries plus one new one, the single oldest entry at the front is
    // removed.
    if (entries.size() > kMaxEntries) entries.remove(0, entries.size() - kMaxEntries);

    QByteArray text;
    for (const Entry &e : entries) text += e.hash + ' ' + QByteArray::number(e.size) + '\n';
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    // A new record is readable by this user only; a replaced one keeps its rights.
    const bool created = !QFile::exists(m_path);
    SafeReplace replace(m_path, SafeReplace::Durability::Scratch);
    if (!replace.begin()) return false;
    QFile out(replace.temporaryPath());
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (created) out.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (out.write(text) != text.size()) return false;
    out.close();
    return replace.commit();
}
