#include "picture/ChooserAttachment.h"

#include "picture/cls_BMP2JPG.h"
#include "picture/cls_LoadDocumentIcon.h"
#include "picture/DocumentIcons.h"
#include "picture/PictureSlot.h"
#include "util/cls_CopyResource.h"
#include "util/cls_File.h"
#include "util/PathNames.h"

namespace chooserattachment {
namespace {

const QString kMarker = QStringLiteral("[Attachment]");
const QString kGap = QStringLiteral("\r\n\r\n");
const QString kPrefix = QStringLiteral("ATT_");
constexpr qsizetype kLongestName = 255;

} // namespace

QString copyName(const QString &file) {
    const pathnames::NameParts parts = pathnames::splitName(pathnames::fileName(file));
    QString base = parts.base;
    if (!base.startsWith(kPrefix, Qt::CaseInsensitive))
        base = (kPrefix + base).left(kLongestName - parts.dotExtension.size());
    return base + parts.dotExtension;
}

QString resultText(const QString &iconPicture, const QString &attachedFile) {
    return kMarker + iconPicture + kGap + attachedFile;
}

QString attach(const QString &file, const QString &workFolder, QObject &iconControl) {
    const QString name = copyName(file);
    const bool program = documenticons::lookup(file).kind == documenticons::Kind::Program;
    const QString attached =
        program ? file : cls_CopyResource().of_Copy(file, workFolder, name, true);
    if (attached.isEmpty()) return {};

    cls_LoadDocumentIcon().of_Load(attached, QStringLiteral("[FileName]"), iconControl);
    // A type without an icon was already reported; there is no picture to save.
    if (pictureslot::image(iconControl).isNull()) return {};
    const cls_File files;
    const QString jpeg =
        files.of_SetExtension(pathnames::fixPath(workFolder) + name, QStringLiteral("jpg"));
    const QString bitmap = files.of_SetExtension(jpeg, QStringLiteral("bmp"));
    switch (cls_BMP2JPG().of_SaveControl(iconControl, jpeg)) {
    case 0:
        files.of_Delete(bitmap, false);
        return resultText(jpeg, attached);
    case -2:
        return resultText(bitmap, attached);
    default:
        return {};
    }
}

} // namespace chooserattachment
