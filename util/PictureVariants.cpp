/*
 * Loads one picture file into a set of images at increasing device pixel ratios. readAll() reads
 * the frames or entries, and read() adds an "@2x" partner file when isCurrentPartner() accepts it.
 * Only images that are whole multiples of the first image are kept, one per size, sorted by width,
 * so image() can pick by ratio and icon() and ratios() can walk them in order.
 */
#include "util/PictureVariants.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>

namespace {

QList<QImage> readAll(const QString &file) {
    QList<QImage> images;
    QImageReader reader(file);
    // An animated picture stands still on a button: its first frame is enough.
    const bool entries = reader.format() == "ico" || reader.format() == "cur";
    do {
        QImage image = reader.read();
        if (image.isNull()) break;
        images.append(image);
    } while (entries && reader.jumpToNextImage());
    return images;
}

// A partner clearly older than its picture was left behind when someone replaced the
// picture with a design of their own; copies made together are a few seconds apart.
bool isCurrentPartner(const QString &file, const QString &partner) {
    constexpr int kSameCopySeconds = 60;
    const QFileInfo base(file);
    const QFileInfo sharp(partner);
    // The partner counts when it is no more than 60 seconds older than the picture, or newer. A
    // partner 30 s older is used, while one 90 s older is ignored.
    return sharp.isFile() && sharp.lastModified().addSecs(kSameCopySeconds) >= base.lastModified();
}

} // namespace

QString PictureVariants::sharperFile(const QString &file) {
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    // When the last dot lies inside a folder name, or there is no dot, "@2x" is appended: "a.b/c"
    // becomes "a.b/c@2x".
    if (dot <= file.lastIndexOf(QLatin1Char('/'))) return file + QStringLiteral("@2x");
    return file.left(dot) + QStringLiteral("@2x") + file.mid(dot);
}

PictureVariants PictureVariants::read(const QString &file) {
    PictureVariants result;
    result.m_file = file;
    QList<QImage> images = readAll(file);
    if (images.isEmpty()) return result;
    const QString sharper = sharperFile(file);
    if (isCurrentPartner(file, sharper)) {
        const QList<QImage> more = readAll(sharper);
        if (!more.isEmpty()) images.append(more.first());
    }
    const QSize base = images.first().size();
    for (QImage &image : images) {
        // The first image sets the base. With a 16x16 base, a 32x32 entry gets ratio 2, a 24x24
        // entry gets 1 but fails the size check, and an 8x8 entry gets 0; both of the last two are
        // dropped.
        const int ratio = image.width() / base.width();
        if (ratio < 1 || image.size() != base * ratio) continue;
        image.setDevicePixelRatio(ratio);
        // For equal sizes the earlier image stays, so an icon entry wins over the "@2x" file,
        // which was appended last.
        if (std::none_of(result.m_images.cbegin(), result.m_images.cend(),
                         [&](const QImage &held) { return held.size() == image.size(); }))
            result.m_images.append(image);
    }
    std::sort(result.m_images.begin(), result.m_images.end(),
              [](const QImage &a, const QImage &b) { return a.width() < b.width(); });
    return result;
}

QImage PictureVariants::image(qreal screenRatio) const {
    for (const QImage &image : m_images)
        if (image.devicePixelRatio() >= screenRatio) return image;
    return m_images.isEmpty() ? QImage() : m_images.last();
}

QIcon PictureVariants::icon() const {
    QIcon icon;
    for (const QImage &image : m_images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QList<qreal> PictureVariants::ratios() const {
    QList<qreal> ratios;
    for (const QImage &image : m_images)
        ratios.append(image.devicePixelRatio());
    return ratios;
}
