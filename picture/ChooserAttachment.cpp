#include "picture/ChooserAttachment.h"

#include "picture/cls_BMP2JPG.h"
#include "picture/cls_LoadDocumentIcon.h"
#include "picture/DocumentIcons.h"
#include "platform/Messages.h"
#include "util/cls_CopyResource.h"
#include "util/cls_File.h"
#include "util/PathNames.h"
#include "util/PictureSlot.h"

#include <QFileInfo>
#include <QStringList>

namespace chooserattachment {
namespace {

const QString kMarker = QStringLiteral("[Attachment]");
const QString kGap = QStringLiteral("\r\n\r\n");
const QString kPrefix = QStringLiteral("ATT_");
constexpr qsizetype kLongestName = 255;

bool existsInAnyForm(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// Draws the icon picture of the attached file and saves it as the JPEG, or keeps the
// bitmap when no JPEG comes out. The picture's path, or empty when none was saved.
QString savePicture(const QString &attached, const QString &jpeg, const QString &bitmap,
                    QObject &iconControl) {
    cls_LoadDocumentIcon().of_Load(attached, QStringLiteral("[FileName]"), iconControl);
    if (pictureslot::image(iconControl).isNull()) return {};
    switch (cls_BMP2JPG().of_SaveControl(iconControl, jpeg)) {
    case 0:
        cls_File().of_Delete(bitmap, false);
        return jpeg;
    case -2:
        return bitmap;
    default:
        return {};
    }
}

} // namespace

QString copyName(const QString &file) {
    pathnames::NameParts parts = pathnames::splitName(pathnames::fileName(file));
    // "notes." has no extension either: its copy must not end in a dot.
    if (parts.dotExtension == QLatin1String(".")) parts.dotExtension.clear();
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
    const QString copy = pathnames::fixPath(workFolder) + name;
    const cls_File files;
    const QString jpeg = files.of_SetExtension(copy, QStringLiteral("jpg"));
    const QString bitmap = files.of_SetExtension(jpeg, QStringLiteral("bmp"));
    const bool program = documenticons::lookup(file).kind == documenticons::Kind::Program;

    // A failed attachment takes back only what it wrote: a file already in the work folder
    // may be an earlier attachment that a page shows.
    QStringList written = program ? QStringList{jpeg, bitmap} : QStringList{copy, jpeg, bitmap};
    written.removeIf(existsInAnyForm);
    // The copier reports its own failure; a kept old file is the user's choice.
    const QString attached =
        program ? file : cls_CopyResource().of_Copy(file, workFolder, name, true);
    if (attached.isEmpty()) return {};

    const QString picture = savePicture(attached, jpeg, bitmap, iconControl);
    if (!picture.isEmpty()) return resultText(picture, attached);
    for (const QString &path : written)
        files.of_Delete(path, false);
    platform::showMessage(QStringLiteral("msg_FailedToAttachFile"), {file},
                          platform::MsgIcon::Exclamation);
    return {};
}

} // namespace chooserattachment
