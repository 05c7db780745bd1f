/*
 * Finds the desktop's icon for a file's type. lookup first calls ensureIconTheme, which runs once
 * per run: when no theme is set, it adds the user and data icon folders to Qt's search paths and
 * picks an installed theme. lookup then names the type with QMimeDatabase from the file name alone
 * and asks the theme for the icon. defaultAttachmentIcon supplies the program's own picture for
 * types without an icon.
 */
#include "picture/DocumentIcons.h"

#include "platform/AppFolder.h"
#include "util/InterfacePictures.h"
#include "util/PictureSlot.h"
#include "util/PictureVariants.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

namespace documenticons {
namespace {

const QString kExecutableIcon = QStringLiteral("application-x-executable");

// A file is a program when its extension is EXE in any case, its type is the DOS executable type,
// or its type inherits the generic executable type.
bool isProgram(const QString &extension, const QMimeType &type) {
    return extension.compare(QLatin1String("EXE"), Qt::CaseInsensitive) == 0 ||
           type.name() == QLatin1String("application/x-ms-dos-executable") ||
           type.inherits(QStringLiteral("application/x-executable"));
}

// Theme names take priority over folder order: the first preferred name found in any search path
// is returned, and none found gives an empty string.
QString installedTheme(const QStringList &searchPaths) {
    static const char *const preferred[] = {"Adwaita", "breeze", "gnome", "Papirus", "hicolor"};
    for (const char *name : preferred)
        for (const QString &folder : searchPaths)
            if (QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(name) +
                                  QStringLiteral("/index.theme")))
                return QLatin1String(name);
    return {};
}

} // namespace

void ensureIconTheme() {
    static bool checked = false;
    if (checked) return;
    // Set before the search, so the search runs once even when it finds no theme.
    checked = true;
    if (!QIcon::themeName().isEmpty()) return;
    QStringList paths = QIcon::themeSearchPaths();
    // ~/.icons and the icons folder of each standard data location are added only when they exist
    // and are not already searched.
    QStringList folders{QDir::homePath() + QStringLiteral("/.icons")};
    for (const QString &data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(data + QStringLiteral("/icons"));
    for (const QString &folder : folders)
        if (!paths.contains(folder) && QFileInfo(folder).isDir()) paths.append(folder);
    QIcon::setThemeSearchPaths(paths);
    const QString theme = installedTheme(paths);
    if (!theme.isEmpty()) QIcon::setThemeName(theme);
}

TypeIcon lookup(const QString &file) {
    ensureIconTheme();
    TypeIcon result;
    // Only the name is matched, not the contents; the first candidate type is used.
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(QFileInfo(file).fileName());
    const QMimeType type = types.isEmpty() ? QMimeType() : types.first();
    if (isProgram(QFileInfo(file).suffix(), type)) {
        result.kind = Kind::Program;
        result.mimeType = type.name();
        // Every program gets the executable icon, whatever its exact type.
        result.icon = QIcon::fromTheme(kExecutableIcon);
        return result;
    }
    // An unknown type stays Unregistered, with an empty type name and a null icon.
    if (!type.isValid()) return result;
    result.kind = Kind::Document;
    result.mimeType = type.name();
    // Falls back to the type's generic icon; both can be missing, which leaves the icon null.
    result.icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    return result;
}

QPixmap defaultAttachmentIcon() {
    return PictureVariants::read(platform::appFolder() +
                                 QLatin1String(QUILLO_DEFAULT_ATTACHMENT_FILE))
        .pixmap(pictureslot::screenRatio());
}

} // namespace documenticons
