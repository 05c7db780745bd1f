/*
 * Measures a font's average character width, the advance of a fixed sample divided by its length,
 * and its line height, both rounded to whole pixels.
 */
#include "html/cls_CharWidth.h"

#include <cmath>
#include <QFontMetricsF>

int cls_CharWidth::of_Get(const QFont &font, int &height) {
    static const QString sample =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789,.?:;'");
    const QFontMetricsF metrics(font);
    height = int(std::lround(metrics.height()));
    return int(std::lround(metrics.horizontalAdvance(sample) / sample.size()));
}
