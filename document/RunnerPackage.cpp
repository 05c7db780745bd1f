/*
 * Finds and copies out the ZIP package appended to a runner mail. locate reads the fixed-size
 * trailer at the end of the file, checks the length it names against the file, and checks that the
 * bytes it points at begin with "PK". extract calls locate again and copies that span into the
 * target. PackageFile uses locate to choose between reading the mail file as it stands and reading
 * a temporary copy made by extract.
 */
#include "document/RunnerPackage.h"

#include "lmLocale/RunnerAttachment.h"

#include <QFile>
#include <QTemporaryFile>

namespace runnerpackage {

std::optional<Span> locate(const QString &file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
    const qint64 length = in.size();
    // A file no longer than the trailer cannot hold a package, so it is refused before any seek.
    if (length <= QLO_TRAILER_SIZE || !in.seek(length - QLO_TRAILER_SIZE)) return std::nullopt;
    const QByteArray trailer = in.read(QLO_TRAILER_SIZE);
    int32_t size = 0;
    int library = 0;
    if (trailer.size() != QLO_TRAILER_SIZE ||
        !qlo_trailer_parse(trailer.constData(), &size, &library))
        return std::nullopt;
    // A library archive is the runner's own; a mail carries its package.
    if (library || size <= 0 || size > length - QLO_TRAILER_SIZE) return std::nullopt;
    // Example: a 1000-byte file whose 24-byte trailer names 300 bytes gives offset 1000 - 24 - 300
    // = 676 and size 300.
    const Span span{length - QLO_TRAILER_SIZE - size, size};
    if (!in.seek(span.offset) || in.read(2) != "PK") return std::nullopt;
    return span;
}

bool extract(const QString &file, const QString &target) {
    const std::optional<Span> span = locate(file);
    if (!span) return false;
    QFile in(file);
    QFile out(target);
    if (!in.open(QIODevice::ReadOnly) || !in.seek(span->offset) ||
        !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    constexpr qint64 kPiece = 1 << 20;
    // Reads at most 1 MiB at a time. An empty read before the span is used up means the file ended
    // early, so the partial target is removed.
    for (qint64 left = span->size; left > 0;) {
        const QByteArray piece = in.read(qMin(left, kPiece));
        if (piece.isEmpty() || out.write(piece) != piece.size()) {
            out.remove();
            return false;
        }
        left -= piece.size();
    }
    if (!out.flush()) {
        out.remove();
        return false;
    }
    return true;
}

PackageFile::PackageFile(const QString &mailFile) {
    if (!locate(mailFile)) {
        m_path = mailFile;
        return;
    }
    m_copy = std::make_unique<QTemporaryFile>();
    // When the copy fails, m_path stays empty for path() to report, and the temporary file is
    // still removed with this object.
    if (m_copy->open() && extract(mailFile, m_copy->fileName())) m_path = m_copy->fileName();
}

PackageFile::~PackageFile() = default;

} // namespace runnerpackage
