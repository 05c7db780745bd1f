/*
 * Twips per pixel from horizontal logical DPI; 15 when DPI isn't positive.
 */
#include "controls/Twips.h"

#include <QWidget>

namespace controls {

double twipsPerPixel(const QWidget *widget) {
    const int dpi = widget->logicalDpiX();
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

} // namespace controls
