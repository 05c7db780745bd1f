/*
 * Takes path texts apart and puts them together as plain strings, with every function first
 * turning "\" into "/" through normalized(). extension() holds the program's own extension rule,
 * and setExtension() builds on it, so the two always agree on what counts as an extension.
 */
#include "util/PathNames.h"

#include <QStringList>

namespace pathnames {

QString normalized(const QString &path) {
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

QString fileName(const QString &path) {
    const QString text = normalized(path);
    // lastIndexOf gives -1 when there is no "/", and adding 1 makes it 0, so the whole text comes
    // back as the name.
    return text.mid(text.lastIndexOf(QLatin1Char('/')) + 1);
}

QString filePath(const QString &path) {
    const QString text = normalized(path);
    // Without a "/" the same -1 + 1 gives left(0), an empty folder.
    return text.left(text.lastIndexOf(QLatin1Char('/')) + 1);
}

QString fixPath(const QString &text) {
    QString folder = normalized(text);
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

QString withoutTrailingSlash(const QString &folder) {
    QString result = folder;
    // The size check keeps a lone "/" (the root) from being chopped to an empty text.
    if (result.size() > 1 && result.endsWith(QLatin1Char('/'))) result.chop(1);
    return result;
}

QString extension(const QString &path) {
    const QString text = normalized(path).trimmed();
    const qsizetype length = text.size();
    qsizetype dot = -1;
    // A dot in a folder name is no extension of the file, so the search stops at a "/".
    for (qsizetype i = length - 1; i >= 0 && i >= length - 6; --i) {
        if (text[i] == QLatin1Char('/')) break;
        if (text[i] == QLatin1Char('.')) {
            dot = i;
            break;
        }
    }
    // A dot at 0 (".bmp") or no dot at all gives no extension, and neither does a dot in the last
    // place ("name.").
    if (dot <= 0 || dot == length - 1) return {};
    const QString result = text.mid(dot + 1);
    if (result.size() <= 3) return result;
    static const QStringList longOnes = {QStringLiteral("html"), QStringLiteral("shtml"),
                                         QStringLiteral("jpeg")};
    return longOnes.contains(result.toLower()) ? result : QString();
}

QString setExtension(const QString &path, const QString &newExtension) {
    if (path.isEmpty()) return path;
    const QString old = extension(path);
    if (old.compare(newExtension, Qt::CaseInsensitive) == 0) return path;
    QString base = path.trimmed();
    // extension() measured the trimmed text, and normalizing does not change its length, so
    // chopping the extension plus one removes exactly ".ext" from this trimmed copy.
    if (!old.isEmpty()) base.chop(old.size() + 1);
    return newExtension.isEmpty() ? base : base + QLatin1Char('.') + newExtension;
}

NameParts splitName(const QString &name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot at 0 leaves a name such as ".profile" whole, with no extension.
    if (dot <= 0) return {name, {}};
    return {name.left(dot), name.mid(dot)};
}

} // namespace pathnames
