/*
 * Makes one colour see-through. Each pixel, with its alpha forced to opaque, is compared with the
 * key and written into a premultiplied ARGB buffer either as fully transparent zero or unchanged.
 */
#include "controls/MaskImage.h"

namespace controls {

void clearKeyColor(const QImage &image, const QColor &key, QImage &out) {
    const QImage source = image.format() == QImage::Format_RGB32
                              ? image
                              : image.convertToFormat(QImage::Format_RGB32);
    // A new buffer is made only on a size or format change, or when out shares its data with
    // another image, so writing the scan lines never alters a copy.
    if (out.size() != source.size() || out.format() != QImage::Format_ARGB32_Premultiplied ||
        !out.isDetached())
        out = QImage(source.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb keyPixel = key.rgb() | 0xFF000000u;
    const int width = source.width();
    for (int y = 0; y < source.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = from[x] | 0xFF000000u; // writers of RGB32 may leave alpha 0
            // An opaque pixel has the same value in premultiplied form, so it is copied as is.
            to[x] = pixel == keyPixel ? 0 : pixel;
        }
    }
}

} // namespace controls
