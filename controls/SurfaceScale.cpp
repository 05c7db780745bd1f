/*
 * Keeps a drawing surface's scale origin and extent and converts between pixels and the chosen
 * units. Each unit mode recomputes width and height from the pixel size and twips per pixel
 * whenever either changes, while the user mode keeps whatever was set. All conversions go through
 * unitsPerPixel, whose User case divides the current extent by the pixel size.
 */
#include "controls/SurfaceScale.h"

void SurfaceScale::setSurface(QSize pixels, double twipsPerPixel) {
    m_pixels = pixels;
    m_twipsPerPixel = twipsPerPixel;
    followSurface();
}

void SurfaceScale::setScaleMode(int mode) {
    m_mode = mode;
    followSurface();
}

void SurfaceScale::followSurface() {
    // A user scale is left alone when the surface is resized, so its units stretch with the
    // surface.
    if (m_mode == User) return;
    m_left = 0;
    m_top = 0;
    // Example: 320 by 240 pixels at 15 twips per pixel in points (mode 2) gives 320 * 0.75 = 240
    // wide.
    m_width = m_pixels.width() * unitsPerPixel(m_mode, true);
    m_height = m_pixels.height() * unitsPerPixel(m_mode, false);
}

void SurfaceScale::setScaleLeft(double left) {
    m_mode = User;
    m_left = left;
}

void SurfaceScale::setScaleTop(double top) {
    m_mode = User;
    m_top = top;
}

void SurfaceScale::setScaleWidth(double width) {
    // A zero extent would make unitsPerPixel zero, and toPixels would divide by it, so it is
    // ignored without switching mode.
    if (width == 0) return;
    m_mode = User;
    m_width = width;
}

void SurfaceScale::setScaleHeight(double height) {
    if (height == 0) return;
    m_mode = User;
    m_height = height;
}

void SurfaceScale::setUserScale(double x1, double y1, double x2, double y2) {
    // Negative extents are allowed and flip an axis: y1 = 100, y2 = 0 gives height -100, so y
    // grows upward.
    if (x1 == x2 || y1 == y2) return;
    m_mode = User;
    m_left = x1;
    m_top = y1;
    m_width = x2 - x1;
    m_height = y2 - y1;
}

double SurfaceScale::unitsPerPixel(int mode, bool horizontal) const {
    switch (mode) {
    case User:
        // qMax keeps a zero-sized surface from dividing by zero.
        return horizontal ? m_width / qMax(1, m_pixels.width())
                          : m_height / qMax(1, m_pixels.height());
    case 2:
        return m_twipsPerPixel / 20;
    case Pixels:
        return 1;
    case 4:
        return m_twipsPerPixel / (horizontal ? 120 : 240);
    case 5:
        return m_twipsPerPixel / 1440;
    case 6:
        return m_twipsPerPixel / (1440 / 25.4);
    case 7:
        return m_twipsPerPixel / (1440 / 2.54);
    default:
        return m_twipsPerPixel;
    }
}

QPointF SurfaceScale::toPixels(double x, double y) const {
    // Uses the User case whatever the mode, since followSurface keeps left, top, width and height
    // in step for the unit modes.
    return {(x - m_left) / unitsPerPixel(User, true), (y - m_top) / unitsPerPixel(User, false)};
}

QPointF SurfaceScale::fromPixels(QPointF pixels) const {
    return {m_left + pixels.x() * unitsPerPixel(User, true),
            m_top + pixels.y() * unitsPerPixel(User, false)};
}

double SurfaceScale::convertX(double value, int fromMode, int toMode) const {
    // The value is turned into pixels with the source mode, then into the target mode. Example at
    // 15 twips per pixel: 1440 twips to inches is 1440 / 15 * (15 / 1440) = 1.
    return value / unitsPerPixel(fromMode, true) * unitsPerPixel(toMode, true);
}

double SurfaceScale::convertY(double value, int fromMode, int toMode) const {
    return value / unitsPerPixel(fromMode, false) * unitsPerPixel(toMode, false);
}
