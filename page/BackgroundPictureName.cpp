/*
 * Gives picture files a name marked by Prefix and built from Base64. safeName builds the name, and
 * rename and copyAs move or copy a file to that name within its own folder.
 */
#include "page/BackgroundPictureName.h"

#include "locale/cls_LocalBase64Encode.h"
#include "util/PathNames.h"

#include <QFile>

namespace backgroundpicture {

QString safeName(const QString &fileName) {
    // An already prefixed name is kept, so applying safeName twice changes nothing.
    if (fileName.startsWith(Prefix)) return fileName;
    const pathnames::NameParts parts = pathnames::splitName(fileName);
    QString encoded = cls_LocalBase64Encode::of_Encode(parts.base);
    encoded.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('+'), QLatin1Char('-'));
    return Prefix + encoded + parts.dotExtension;
}

namespace {

QString toSafeName(const QString &path, bool keep) {
    const QString name = pathnames::fileName(path);
    if (name.startsWith(Prefix)) return path;
    const QString target = pathnames::filePath(path) + safeName(name);
    // QFile::copy and QFile::rename do not overwrite, so an existing target is removed first; when
    // that fails the result is empty.
    if (QFile::exists(target) && !QFile::remove(target)) return {};
    const bool done = keep ? QFile::copy(path, target) : QFile::rename(path, target);
    return done ? target : QString();
}

} // namespace

QString rename(const QString &path) {
    return toSafeName(path, false);
}

QString copyAs(const QString &path) {
    return toSafeName(path, true);
}

} // namespace backgroundpicture
