/*
 * Creates folders and files through POSIX calls, so that ownership, mode and link checks apply to
 * the exact path given. ensurePrivateFolder accepts only an existing folder that belongs to this
 * user. privateFolderIn tries a name and then a fallback that carries the user id.
 */
#include "platform/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString tempPath()
{
    QString path = QDir::tempPath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool ensurePrivateFolder(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    // EEXIST does not count as failure here, because the existing entry is examined below.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat, unlike stat, reports a symbolic link as a link, so the link then fails the directory
    // test.
    if (::lstat(native.constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 0077) != 0)
        return ::chmod(native.constData(), 0700) == 0;
    return true;
}

QString privateFolderIn(const QString &parent, const QString &name)
{
    QString base = parent;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    // Missing parents get ordinary permissions; only the last component is made private.
    QDir().mkpath(base);
    const QString first = base + name;
    if (ensurePrivateFolder(first))
        return first + QLatin1Char('/');
    // Example: name "cache" for user id 1000 falls back to "cache-1000".
    const QString second = first + QLatin1Char('-') + QString::number(::getuid());
    if (ensurePrivateFolder(second))
        return second + QLatin1Char('/');
    return {};
}

bool createFolderExclusive(const QString &path)
{
    // mkdir fails on any existing entry, a symbolic link included.
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
}

bool createFileExclusive(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace platform
