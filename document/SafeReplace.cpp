#include "document/SafeReplace.h"

#include "util/cls_File.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool syncPath(const QByteArray &path, int flags) {
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// The file a link points to is the one the user means; a dangling link stays a name.
QString resolved(const QString &target) {
    const QFileInfo info(target);
    const QString canonical = info.isSymLink() ? info.canonicalFilePath() : QString();
    return canonical.isEmpty() ? target : canonical;
}

} // namespace

SafeReplace::SafeReplace(const QString &target, Durability durability)
    : m_target(resolved(target)), m_durability(durability) {}

SafeReplace::~SafeReplace() {
    if (!m_temporary.isEmpty()) ::unlink(QFile::encodeName(m_temporary).constData());
}

bool SafeReplace::begin() {
    // The rename would get past a read-only mark that the user set to protect the file.
    if (cls_File().of_IsReadOnly(m_target, false)) return false;
    const QFileInfo info(m_target);
    struct stat old {};
    m_keepMode = ::stat(QFile::encodeName(m_target).constData(), &old) == 0;
    m_mode = old.st_mode & 07777;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                                  QLatin1Char('.') +
                                  QString::number(QRandomGenerator::global()->generate(), 36);
        // 0666 lets the user's umask decide, as for any new file.
        const int fd = ::open(QFile::encodeName(candidate).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_temporary = candidate;
            const bool ok = !m_keepMode || ::fchmod(fd, m_mode) == 0;
            ::close(fd);
            return ok;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool SafeReplace::commit() {
    if (m_temporary.isEmpty()) return false;
    const bool synced = m_durability == Durability::Synced;
    const QByteArray temporary = QFile::encodeName(m_temporary);
    if (m_keepMode && ::chmod(temporary.constData(), m_mode) != 0) return false;
    if (synced && !syncPath(temporary, O_RDONLY)) return false;
    if (::rename(temporary.constData(), QFile::encodeName(m_target).constData()) != 0) return false;
    m_temporary.clear();
    // The rename itself must reach the disk too, or a crash could bring the old name back.
    if (synced)
        syncPath(QFile::encodeName(QFileInfo(m_target).absolutePath()), O_RDONLY | O_DIRECTORY);
    return true;
}
