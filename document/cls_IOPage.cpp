/*
 * Writes and checks the "Page" header of page description files through cls_IOItem. of_Create and
 * of_Save rebuild a file holding only the stamp and the page version, of_Open checks both, and
 * of_Delete removes the file.
 */
#include "document/cls_IOPage.h"

#include "document/cls_IOItem.h"
#include "document/cls_ProductInfo.h"
#include "util/cls_Dir.h"
#include "util/PathNames.h"

#include <QFile>

namespace {

const QString PageSection = QStringLiteral("Page");

} // namespace

QString cls_IOPage::of_Create(const QString &workFolder, const QString &oldFile) {
    const QString folder = pathnames::fixPath(workFolder);
    QString pageFile;
    if (oldFile.isEmpty()) {
        pageFile = cls_Dir().of_GetTempFileName(
            folder, cls_ProductInfo::InternalFilePrefix + QStringLiteral("PG"),
            QStringLiteral("INI"));
    } else {
        // Only the old file's bare name is reused, so the page is recreated inside this work
        // folder.
        pageFile = folder + pathnames::fileName(oldFile);
        // The old file is deleted so the header starts a new file. If it cannot be deleted, empty
        // is returned.
        if (QFile::exists(pageFile) && !QFile::remove(pageFile)) return {};
    }
    if (pageFile.isEmpty()) return {};
    cls_IOItem items;
    items.of_Register(pageFile);
    items.Product(PageSection, cls_ProductInfo::FileStamp);
    items.Version(PageSection, cls_ProductInfo::PageFileVersion);
    // Checked once, after both writes, so a failure in either one yields empty.
    return items.hasWriteError() ? QString() : pageFile;
}

QString cls_IOPage::of_Save(const QString &workFolder, const QString &pageFile) {
    return of_Create(workFolder, pageFile);
}

QString cls_IOPage::of_Open(const QString &pageFile) {
    cls_IOItem items;
    items.of_Register(pageFile);
    // The stamp is checked first; on a wrong stamp the version check and its message are skipped.
    // The -1 and 1 results both map to the text "-1".
    if (cls_ProductInfo::CheckFileStamp(pageFile, items.Product(PageSection)) != 0 ||
        cls_ProductInfo::CheckFileVersion(pageFile, items.Version(PageSection),
                                          cls_ProductInfo::PageFileVersion) != 0)
        return QStringLiteral("-1");
    return {};
}

int cls_IOPage::of_Delete(const QString &pageFile) {
    // A missing file counts as already deleted.
    return !QFile::exists(pageFile) || QFile::remove(pageFile) ? 0 : -1;
}
