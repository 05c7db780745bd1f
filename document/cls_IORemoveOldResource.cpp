#include "document/cls_IORemoveOldResource.h"

#include "document/cls_ProductInfo.h"
#include "util/FileText.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

bool isReferenceKey(const QString &key) {
    return key == QLatin1String("PICTURE") || key == QLatin1String("SOUND") ||
           key == QLatin1String("APPLICATION") || key.startsWith(QLatin1String("MUSIC"));
}

} // namespace

int cls_IORemoveOldResource::of_Remove(const QString &workFolder, const QString &extension) {
    const QDir folder(workFolder);
    // Links are listed as files and never followed: deleting one removes the link only.
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::System | QDir::Hidden);

    QSet<QString> referenced;
    for (const QFileInfo &info : files) {
        if (info.isSymLink() || info.suffix().compare(extension, Qt::CaseInsensitive) != 0)
            continue;
        QFile description(info.filePath());
        if (!description.open(QIODevice::ReadOnly)) return -1;
        const QByteArray bytes = description.readAll();
        if (description.error() != QFile::NoError) return -1;
        const QStringList lines = filetext::decode(bytes).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq >= 0 && isReferenceKey(line.left(eq).trimmed().toUpper()))
                referenced.insert(line.mid(eq + 1).trimmed().toUpper());
        }
    }

    int result = 0;
    for (const QFileInfo &info : files) {
        const QString name = info.fileName();
        if (cls_ProductInfo::IsInternalFile(name) || referenced.contains(name.toUpper())) continue;
        if (!QFile::remove(info.filePath())) result = -1;
    }
    return result;
}
