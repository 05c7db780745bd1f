/*
 * Turns a gallery index, a JSON object whose "templates" array lists package, preview, name and
 * size, into GalleryEntry values whose URLs resolve next to the index's own URL. Each file name
 * must be a bare name with an allowed extension; a malformed document or a single unsafe name
 * makes parse return an index holding only a problem key and argument.
 */
#include "html/GalleryIndex.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// An index carrying only the message key and its argument, with no entries.
GalleryIndex refused(const QString &key, const QString &argument) {
    GalleryIndex index;
    index.problemKey = key;
    index.problemArgument = argument;
    return index;
}

// suffix() is the part after the last dot, compared without letter case: "Pack.v2.QLO" gives
// "QLO", which passes for "qlo".
bool hasExtension(const QString &name, std::initializer_list<const char *> extensions) {
    const QString suffix = QFileInfo(name).suffix();
    for (const char *extension : extensions)
        if (suffix.compare(QLatin1String(extension), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Resolving replaces the last path segment of the index, so an index at /g/index.json gives
// /g/pack.qlo for "pack.qlo".
QUrl besideIndex(const QUrl &indexUrl, const QString &name) {
    QUrl relative;
    // Taken literally: a "%", "?" or "#" in the name is part of the name.
    relative.setPath(name, QUrl::DecodedMode);
    return indexUrl.resolved(relative);
}

} // namespace

// Accepts only a name with no separator, colon or control character, so it can denote just a file
// directly in one folder.
bool GalleryIndex::isBareName(const QString &name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    if (name.startsWith(QLatin1Char('.'))) return false; // hidden, and the download's own
    for (const QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    return true;
}

// A valid URL with a host is required, so "http:foo" without "//" fails.
bool GalleryIndex::isWebAddress(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

GalleryIndex GalleryIndex::parse(const QByteArray &json, const QUrl &indexUrl) {
    const QString where = indexUrl.toDisplayString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A document that is not an object yields an empty one and a missing key an undefined value,
    // so both end in the refusal below.
    const QJsonValue list = document.object().value(QLatin1String("templates"));
    if (error.error != QJsonParseError::NoError || !list.isArray())
        return refused(QStringLiteral("msg_GalleryIndexInvalid"), where);

    GalleryIndex index;
    for (const QJsonValue &value : list.toArray()) {
        // A non-object item becomes an empty object, whose empty package name is refused.
        const QJsonObject item = value.toObject();
        GalleryEntry entry;
        entry.packageFile = item.value(QLatin1String("package")).toString();
        entry.previewFile = item.value(QLatin1String("preview")).toString();
        entry.name = item.value(QLatin1String("name")).toString().trimmed();
        // Without a name, the package file name minus its last suffix stands in: "pack.v2.qlo"
        // gives "pack.v2".
        if (entry.name.isEmpty()) entry.name = QFileInfo(entry.packageFile).completeBaseName();
        entry.size = qMax<qint64>(0, qint64(item.value(QLatin1String("size")).toDouble()));
        // One unsafe name refuses the whole index, not just its entry.
        if (!isBareName(entry.packageFile) || !hasExtension(entry.packageFile, {"qlo"}))
            return refused(QStringLiteral("msg_GalleryUnsafeName"), entry.packageFile);
        if (!entry.previewFile.isEmpty() &&
            (!isBareName(entry.previewFile) ||
             !hasExtension(entry.previewFile, {"gif", "jpg", "png"})))
            return refused(QStringLiteral("msg_GalleryUnsafeName"), entry.previewFile);
        entry.packageUrl = besideIndex(indexUrl, entry.packageFile);
        if (!entry.previewFile.isEmpty())
            entry.previewUrl = besideIndex(indexUrl, entry.previewFile);
        index.entries.append(entry);
    }
    return index;
}
