#include "picture/cls_PictureGetSize.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>

#include <cmath>
#include <limits>

namespace {

// Twips (1440 per inch) per pixel at the primary screen's logical resolution.
double twipsPerPixel() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 0.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

qint16 toTwips(int pixels) {
    const double twips = std::round(pixels * twipsPerPixel());
    return static_cast<qint16>(qMin<double>(twips, std::numeric_limits<qint16>::max()));
}

} // namespace

int cls_PictureGetSize::of_Get(const QString &file, qint16 &width, qint16 &height) const {
    width = 0;
    height = 0;
    // Decoded whole: a picture whose header reads but whose pixels do not is unreadable.
    const QSize size = QImageReader(file).read().size();
    if (size.isEmpty()) return 0;
    width = toTwips(size.width());
    height = toTwips(size.height());
    return 0;
}
