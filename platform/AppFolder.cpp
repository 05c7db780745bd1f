/*
 * Resolves the program folder on first use and caches it in g_appFolder until resetAppFolder
 * clears it. The order is the QUILLO_HOME environment variable, then the executable's folder when
 * it holds Locale/, then Quillo/ under the generic writable data location. Only that last choice
 * is refreshed from the installed data, each time it is resolved. seedFolder copies a seed tree
 * into a target and never overwrites.
 */
#include "platform/AppFolder.h"

#include "platform/ProgramDataRefresh.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {
namespace {

// Empty means not yet resolved; withSlash makes every resolved value end in "/" and never be
// empty.
QString g_appFolder;

QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString installedData()
{
    // An install puts the executable in <prefix>/bin and the data in <prefix>/share/quillo.
    const QString exeDir = QCoreApplication::applicationDirPath();
    // Example: an executable in /usr/bin gives /usr/share/quillo once cleanPath folds "bin/..".
    return QDir::cleanPath(exeDir + QStringLiteral("/../share/quillo"));
}

} // namespace

bool seedFolder(const QString &seed, const QString &target)
{
    if (!QFileInfo(seed).isDir())
        return false;
    QDir().mkpath(target);
    QDirIterator it(seed, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    bool ok = true;
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(seed).relativeFilePath(source);
        const QString dest = withSlash(target) + relative;
        // Files already present are kept, so a second seeding leaves the user's edits alone.
        if (QFileInfo::exists(dest))
            continue;
        QDir().mkpath(QFileInfo(dest).path());
        // Putting the copy first keeps copying after an earlier failure; any single failure makes
        // the result false.
        ok = QFile::copy(source, dest) && ok;
    }
    return ok;
}

QString appFolder()
{
    if (!g_appFolder.isEmpty())
        return g_appFolder;
    const QString home = qEnvironmentVariable("QUILLO_HOME");
    if (!home.isEmpty()) {
        // A relative QUILLO_HOME is made absolute against the current folder at the first call and
        // stays fixed after that.
        QDir().mkpath(home);
        g_appFolder = withSlash(QDir(home).absolutePath());
        return g_appFolder;
    }
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (!exeDir.isEmpty() && QFileInfo(exeDir + QStringLiteral("/Locale")).isDir()) {
        g_appFolder = withSlash(exeDir);
        return g_appFolder;
    }
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    g_appFolder = withSlash(data + QStringLiteral("/Quillo"));
    // The other two branches use their folder as it stands, with no copying.
    refreshProgramData(installedData(), g_appFolder, QStringLiteral(QUILLO_DATA_VERSION));
    return g_appFolder;
}

void resetAppFolder() { g_appFolder.clear(); }

} // namespace platform
