/*
 * Places a desktop link entry for the Web address in the shortcut file that the installation
 * ships, once per installation. of_AddQLOShortcut checks the installation marker value. placeLink
 * reads the shortcut's URL and accepts only Web or mail schemes. It then removes older link
 * entries of the same name and writes the new entry in one step, after which the marker is reset.
 * The link folder given to the constructor is the only place written; the registry store only
 * decides whether this runs.
 */
#include "tray/cls_Shortcut.h"

#include "platform/AppFolder.h"
#include "util/cls_RegistryIO.h"
#include "util/InvalidPropertyValue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

const QString kShortcutFile = QStringLiteral("_Install/Quillo.URL");
const QString kLinkSuffix = QStringLiteral("-link.desktop");

// The default value of the installation marker key under the classes root; of_AddQLOShortcut reads
// it and resets it.
cls_RegistryIO installingValue(const platform::RegistryStore &registry) {
    cls_RegistryIO value(registry);
    value.setClassKey(cls_RegistryIO::HKEY_CLASSES_ROOT());
    value.setSectionKey(QStringLiteral("Quillo\\Installing"));
    return value;
}

// The "URL=" of the file's "[InternetShortcut]" section; empty when there is none.
QString shortcutAddress(const QString &file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return {};
    // Only keys after the [InternetShortcut] header count. Any other header ends the section, and
    // the first URL key found there wins.
    bool inSection = false;
    const QList<QByteArray> lines = in.readAll().split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inSection = line.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        // equals > 0 skips lines without '=' and lines whose key would be empty.
        if (inSection && equals > 0 &&
            line.left(equals).trimmed().compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).trimmed();
    }
    return {};
}

// A Web or mail address, nothing a desktop would run.
bool isLinkAddress(const QString &address) {
    // StrictMode rejects addresses with disallowed characters, and an empty address is invalid, so
    // a shortcut without a URL places nothing.
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("ftp") || scheme == QLatin1String("mailto"));
}

// The entry's value as the desktop entry format writes a string.
QString escaped(const QString &value) {
    QString out = value;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    return out;
}

bool isLinkEntry(const QString &file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray &raw : in.readAll().split('\n'))
        if (raw.trimmed() == "Type=Link") return true;
    return false;
}

} // namespace

cls_Shortcut::cls_Shortcut(platform::RegistryStore registry, QString linkFolder)
    : m_registry(std::move(registry)), m_linkFolder(std::move(linkFolder)) {
    // The trailing slash lets placeLink join the folder and a file name by plain concatenation.
    if (!m_linkFolder.endsWith(QLatin1Char('/'))) m_linkFolder += QLatin1Char('/');
}

QString cls_Shortcut::defaultLinkFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/applications/");
}

QString cls_Shortcut::linkFileName(const QString &shortcutFile) {
    return QFileInfo(shortcutFile).completeBaseName() + kLinkSuffix;
}

void cls_Shortcut::of_AddQLOShortcut() {
    cls_RegistryIO installing = installingValue(m_registry);
    // Anything but exactly "1", including a missing value, means there was no fresh installation
    // and nothing is done.
    if (installing.Value() != QLatin1String("1")) return;
    placeLink(platform::appFolder() + kShortcutFile);
    // The marker is reset whether or not placeLink wrote anything, so a shortcut whose address was
    // rejected is not retried.
    try {
        installing.setValue(QStringLiteral("0"));
    } catch (const InvalidPropertyValue &) {
        // The user was told; the next start tries again.
    }
}

void cls_Shortcut::placeLink(const QString &shortcutFile) {
    const QString address = shortcutAddress(shortcutFile);
    if (!isLinkAddress(address)) return;
    const QString name = QFileInfo(shortcutFile).completeBaseName();
    QDir folder(m_linkFolder);
    // Links of an earlier installation go; the program's other entries (its file
    // association) are no links and stay.
    for (const QString &old :
         folder.entryList({name + QStringLiteral("*.desktop")}, QDir::Files | QDir::CaseSensitive))
        if (isLinkEntry(folder.filePath(old))) folder.remove(old);
    // The folder is created only after the cleanup; a folder that did not exist had nothing to
    // remove.
    if (!folder.mkpath(QStringLiteral("."))) return;

    QSaveFile out(m_linkFolder + linkFileName(shortcutFile));
    if (!out.open(QIODevice::WriteOnly)) return;
    const QString entry = QStringLiteral("[Desktop Entry]\nType=Link\nName=%1\nURL=%2\n")
                              .arg(escaped(name), escaped(address));
    out.write(entry.toUtf8());
    out.commit();
}
