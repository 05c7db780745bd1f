/*
 * Converts between pixels and twips using the widget's horizontal logical DPI for both axes. Every
 * rectangle and move helper goes through perPixel and rounds each value to the nearest whole
 * number, so a round trip can be off by up to half a unit.
 */
#include "page/Twips.h"

#include <cmath>
#include <QWidget>

namespace twips {

double perPixel(const QWidget *widget) {
    const int dpi = widget ? widget->logicalDpiX() : 0;
    // With no widget, or a DPI that is not positive, the factor falls back to 15 twips per pixel.
    // At 120 DPI it is 1440 / 120 = 12.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int toTwips(int pixels, const QWidget *widget) {
    // std::lround rounds halves away from zero: 7 pixels at 15 twips each gives 105, and at 12
    // twips each gives 84.
    return int(std::lround(pixels * perPixel(widget)));
}

int toPixels(double twipsValue, const QWidget *widget) {
    return int(std::lround(twipsValue / perPixel(widget)));
}

QRectF geometry(const QWidget *control) {
    const QRect g = control->geometry();
    return QRectF(toTwips(g.x(), control), toTwips(g.y(), control), toTwips(g.width(), control),
                  toTwips(g.height(), control));
}

void setGeometry(QWidget *control, double left, double top, double width, double height) {
    // Width and height are clamped at zero so a negative stored size cannot reach setGeometry;
    // left and top may stay negative.
    control->setGeometry(toPixels(left, control), toPixels(top, control),
                         std::max(0, toPixels(width, control)),
                         std::max(0, toPixels(height, control)));
}

void move(QWidget *control, double left, double top) {
    control->move(toPixels(left, control), toPixels(top, control));
}

QRectF windowGeometry(const QWidget *window, const QRect &pixels) {
    return QRectF(toTwips(pixels.x(), window), toTwips(pixels.y(), window),
                  toTwips(pixels.width(), window), toTwips(pixels.height(), window));
}

QRect windowPixels(const QWidget *window, const QRectF &t) {
    return QRect(toPixels(t.x(), window), toPixels(t.y(), window), toPixels(t.width(), window),
                 toPixels(t.height(), window));
}

} // namespace twips
