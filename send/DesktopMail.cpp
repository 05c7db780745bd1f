#include "send/DesktopMail.h"

#include "platform/Shell.h"

#include <QFile>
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

} // namespace desktopmail
