/*
 * Finds the desktop's default mail programs through xdg-mime and desktop entry files, opens mail
 * files with xdg-open, and keeps copies of files handed to a mail program. handlerName serves both
 * mapiProvider and mailFileProgram. keepForMailProgram first prunes old hand-overs, then puts each
 * copy in a new folder of its own inside handOverFolder.
 */
#include "send/DesktopMail.h"

#include "document/cls_ProductInfo.h"
#include "platform/PrivateFolder.h"
#include "platform/Shell.h"
#include "util/FileCopy.h"
#include "util/PathNames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace desktopmail {

namespace {

// The Name of a desktop entry, or its id without the reverse-domain prefix.
QString entryName(const QString &desktopId) {
    // If locate cannot find the id, the path is empty, the open fails and the fallback below is
    // used.
    QFile file(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        bool inEntry = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            // Only keys in the [Desktop Entry] group count; a localized key such as "Name[de]="
            // does not start with "Name=", so the first unlocalized Name is returned.
            if (line.startsWith(QLatin1Char('[')))
                inEntry = line == QLatin1String("[Desktop Entry]");
            else if (inEntry && line.startsWith(QLatin1String("Name=")))
                return line.mid(5).trimmed();
        }
    }
    // Drops ".desktop" and capitalizes the last dotted part; e.g. "org.gnome.Evolution.desktop"
    // gives "Evolution".
    QString name = desktopId;
    if (name.endsWith(QLatin1String(".desktop"))) name.chop(8);
    name = name.section(QLatin1Char('.'), -1);
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

} // namespace

QString handlerName(const QString &mimeType) {
    const QString xdgMime = platform::findProgram(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty()) return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    // Waits up to five seconds; a query that hangs, crashes or fails is killed and gives no name.
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        query.kill();
        return {};
    }
    const QString id = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    // Only the first line of the output is taken as the desktop id.
    return id.isEmpty() ? QString() : entryName(id.section(QLatin1Char('\n'), 0, 0).trimmed());
}

QString mapiProvider() {
    // Mail is handed over through xdg-email, so a mailto handler alone is not enough.
    if (platform::findProgram(QStringLiteral("xdg-email")).isEmpty()) return {};
    return handlerName(QStringLiteral("x-scheme-handler/mailto"));
}

QString mailFileProgram() {
    return handlerName(QStringLiteral("message/rfc822"));
}

int openMailFile(const QString &file) {
    const QByteArray program = QFile::encodeName(platform::findProgram(QStringLiteral("xdg-open")));
    if (program.isEmpty()) return -1;
    const QByteArray path = QFile::encodeName(QFileInfo(file).absoluteFilePath());
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>(path.constData()),
                    nullptr};
    pid_t child = 0;
    // The child inherits this process's environment.
    if (posix_spawn(&child, program.constData(), nullptr, nullptr, argv, environ) != 0) return -1;
    // Polls 100 times at 10 ms, about a second in all. WNOHANG returns 0 while xdg-open runs; if
    // it exits in that time, its exit status is returned, or -1 if a signal ended it.
    for (int poll = 0; poll < 100; ++poll) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0 && errno != EINTR) return -1;
        QThread::msleep(10);
    }
    // Still running after a second: the file is with the program. Its end is awaited on a
    // thread of its own so that it leaves no zombie.
    std::thread([child] {
        // Retries after signals and discards the status.
        while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return 0;
}

QString handOverFolder() {
    // Beside the work root, not in it: the work root keeps nothing older than a day.
    return platform::privateFolderIn(platform::tempPath(),
                                     pathnames::withoutTrailingSlash(cls_ProductInfo::WorkDir) +
                                         QStringLiteral(" Handed Over"));
}

QString keepForMailProgram(const QString &file, QString &error) {
    const QString folder = handOverFolder();
    if (folder.isEmpty()) {
        error = QStringLiteral("no private folder for what the mail program is given");
        return {};
    }
    // The same time is used for pruning and for the new folder's stamp.
    const QDateTime now = QDateTime::currentDateTime();
    const QDir kept(folder);
    // Prunes only real subfolders, hidden ones included. daysTo counts calendar days, so with
    // KeepDays at 14 a folder goes once its last change is 15 or more days back.
    for (const QFileInfo &old :
         kept.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden))
        if (old.lastModified().daysTo(now) > KeepDays)
            QDir(old.absoluteFilePath()).removeRecursively();
    // The attachment keeps its name, so each hand-over has a folder only ever created anew.
    const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    // The stamp has millisecond precision; on a clash "_2", "_3" and so on up to "_1000" are tried
    // before giving up.
    QString own = folder + stamp;
    for (int n = 2; !platform::createFolderExclusive(own); ++n) {
        if (n > 1000) {
            error = QStringLiteral("no new folder in ") + folder;
            return {};
        }
        own = folder + stamp + QStringLiteral("_%1").arg(n);
    }
    // Returns the copy's path, or empty when the copy fails.
    const QString copy = own + QLatin1Char('/') + QFileInfo(file).fileName();
    return filecopy::copy(file, copy, error) ? copy : QString();
}

} // namespace desktopmail
