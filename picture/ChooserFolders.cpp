/*
 * Builds the chooser's folder rows. The root comes first, then each part of the current folder one
 * step deeper, then the current folder's subfolders, sorted without regard to case, one step
 * further in.
 */
#include "picture/ChooserFolders.h"

#include "util/PathNames.h"

#include <QDir>

namespace chooserfolders {

QStringList subfolders(const QString &folder) {
    QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    names.sort(Qt::CaseInsensitive);
    return names;
}

QList<ChooserFolder> entries(const QString &folder) {
    // The root is always the first row, at depth 0.
    QList<ChooserFolder> list{{QStringLiteral("/"), QStringLiteral("/"), 0, true}};
    QString path = QStringLiteral("/");
    const QStringList parts =
        pathnames::fixPath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        path += part + QLatin1Char('/');
        // A row's depth is its index: "/home/u" gives "/" at 0, "home" at 1 and "u" at 2, with its
        // subfolders at 3.
        list.append({part, path, int(list.size()), true});
    }
    const int depth = int(list.size());
    // The rebuilt path ends in "/", so each child's path does too.
    for (const QString &name : subfolders(path))
        list.append({name, path + name + QLatin1Char('/'), depth, false});
    return list;
}

} // namespace chooserfolders
