#include "document/cls_IORemoveOldResource.h"

#include "document/cls_IOItem.h"
#include "document/cls_ProductInfo.h"
#include "document/WorkFolderName.h"
#include "util/FileText.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

// Every value part of every item of a description, in upper case: a file that any of them
// names is in use, whichever key names it (keys of other writers and later versions too).
void addNamedFiles(const QString &text, QSet<QString> &named) {
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        for (const QString &part : line.mid(eq + 1).split(cls_IOItem::DELIMITOR))
            if (!part.trimmed().isEmpty()) named.insert(part.trimmed().toUpper());
    }
}

} // namespace

int cls_IORemoveOldResource::of_Remove(const QString &workFolder, const QString &extension,
                                       const QStringList &keep) {
    // Only a mail's own work folder is ever cleaned: never the current folder or any other.
    if (!WorkFolderName::isWorkFolder(workFolder)) return -1;
    const QDir folder(workFolder);
    // Links are listed as files and never followed: deleting one removes the link only.
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::System | QDir::Hidden);

    QSet<QString> named;
    for (const QString &name : keep)
        named.insert(name.trimmed().toUpper());
    for (const QFileInfo &info : files) {
        if (info.isSymLink() || info.suffix().compare(extension, Qt::CaseInsensitive) != 0)
            continue;
        QFile description(info.filePath());
        if (!description.open(QIODevice::ReadOnly)) return -1;
        const QByteArray bytes = description.readAll();
        if (description.error() != QFile::NoError) return -1;
        addNamedFiles(filetext::decode(bytes), named);
    }

    int result = 0;
    for (const QFileInfo &info : files) {
        const QString name = info.fileName();
        if (cls_ProductInfo::IsInternalFile(name) || named.contains(name.toUpper())) continue;
        if (!QFile::remove(info.filePath())) result = -1;
    }
    return result;
}
