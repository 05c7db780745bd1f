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

namespace desktopmail {

namespace {

// The Name of a desktop entry, or its id without the reverse-domain prefix.
QString entryName(const QString &desktopId) {
    QFile file(QStandardPaths::locate(QStandardPaths::ApplicationsLocation, desktopId));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&file);
        bool inEntry = false;
        while (!in.atEnd()) {
            const QString line = in.readLine().trimmed();
            if (line.startsWith(QLatin1Char('[')))
                inEntry = line == QLatin1String("[Desktop Entry]");
            else if (inEntry && line.startsWith(QLatin1String("Name=")))
                return line.mid(5).trimmed();
        }
    }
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
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        query.kill();
        return {};
    }
    const QString id = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    return id.isEmpty() ? QString() : entryName(id.section(QLatin1Char('\n'), 0, 0).trimmed());
}

QString mapiProvider() {
    if (platform::findProgram(QStringLiteral("xdg-email")).isEmpty()) return {};
    return handlerName(QStringLiteral("x-scheme-handler/mailto"));
}

QString mailFileProgram() {
    return handlerName(QStringLiteral("message/rfc822"));
}

QString handOverFolder() {
    // Inside the private work root: what is handed over may name the blind copies.
    const QString root = platform::privateFolderIn(
        platform::tempPath(), pathnames::withoutTrailingSlash(cls_ProductInfo::WorkDir));
    return root.isEmpty() ? QString()
                          : platform::privateFolderIn(root, QStringLiteral("Handed Over"));
}

QString keepForMailProgram(const QString &file, QString &error) {
    const QString folder = handOverFolder();
    if (folder.isEmpty()) {
        error = QStringLiteral("no private folder for what the mail program is given");
        return {};
    }
    const QDateTime now = QDateTime::currentDateTime();
    const QDir kept(folder);
    for (const QFileInfo &old :
         kept.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden))
        if (old.lastModified().daysTo(now) > KeepDays)
            QDir(old.absoluteFilePath()).removeRecursively();
    // The attachment keeps its name, so each hand-over has a folder only ever created anew.
    const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    QString own = folder + stamp;
    for (int n = 2; !platform::createFolderExclusive(own); ++n) {
        if (n > 1000) {
            error = QStringLiteral("no new folder in ") + folder;
            return {};
        }
        own = folder + stamp + QStringLiteral("_%1").arg(n);
    }
    const QString copy = own + QLatin1Char('/') + QFileInfo(file).fileName();
    return filecopy::copy(file, copy, error) ? copy : QString();
}

} // namespace desktopmail
