/*
 * Saves a control's image as a JPEG in two steps. First the image is written as a bitmap beside
 * the JPEG path. Then that bitmap is read back, laid on white and written as JPEG. of_SaveFile
 * removes any old JPEG before converting, and removes a JPEG that comes out empty, so the return
 * value tells which step stopped.
 */
#include "picture/cls_BMP2JPG.h"

#include "platform/Messages.h"
#include "util/cls_File.h"
#include "util/PictureSlot.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace {

constexpr int kJpegQuality = 90;

// Writes the JPEG of a bitmap; whatever goes wrong leaves no or an empty file.
void bitmapToJpg(const QString &bitmapPath, const QString &jpegPath) {
    QImage picture = QImageReader(bitmapPath).read();
    if (picture.isNull()) return;
    // JPEG has no transparency: see-through parts show white, as on a page.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The QPainter is a temporary destroyed at the end of this statement. That ends the painting
    // before the writer reads flat.
    QPainter(&flat).drawImage(0, 0, picture);
    QImageWriter writer(jpegPath, "jpeg");
    writer.setQuality(kJpegQuality);
    writer.write(flat);
}

} // namespace

int cls_BMP2JPG::of_SaveControl(const QObject &control, const QString &jpegPath) const {
    const QString bitmapPath = cls_File().of_SetExtension(jpegPath, QStringLiteral("bmp"));
    const QImage image = pictureslot::image(control);
    QImageWriter writer(bitmapPath, "bmp");
    if (!writer.write(image)) {
        platform::showMessage(QStringLiteral("msg_FailedToSaveForAttachment"),
                              {bitmapPath, writer.errorString()}, platform::MsgIcon::Exclamation);
        return -1;
    }
    // Passing false removes an old JPEG without asking.
    return of_SaveFile(bitmapPath, jpegPath, false);
}

int cls_BMP2JPG::of_SaveFile(const QString &bitmapPath, const QString &jpegPath,
                             bool confirmOverwrite) const {
    const cls_File files;
    // A JPEG still present after the delete call also gives -1. This way the conversion never
    // writes over an older file.
    if (files.of_Delete(jpegPath, confirmOverwrite) != 0 || QFileInfo::exists(jpegPath)) return -1;
    bitmapToJpg(bitmapPath, jpegPath);
    // bitmapToJpg reports nothing, so the file size decides. A missing file or a failed write
    // reads as size 0.
    if (QFileInfo(jpegPath).size() > 0) return 0;
    files.of_Delete(jpegPath, false);
    return -2;
}
