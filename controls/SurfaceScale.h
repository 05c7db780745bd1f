#pragma once

#include <QPointF>
#include <QSize>

// The coordinate system of a drawing surface: ScaleMode 0 is a user scale set by its
// left, top, width and height; the other modes are units (1 twips, 2 points, 3 pixels,
// 4 characters, 5 inches, 6 millimetres, 7 centimetres) counted from the top-left corner.
class SurfaceScale {
public:
    static constexpr int User = 0, Twips = 1, Pixels = 3, LastMode = 7;

    // The surface's size in pixels and its twips per pixel; unit scales follow them.
    void setSurface(QSize pixels, double twipsPerPixel);

    int ScaleMode() const { return m_mode; }
    // Callers keep mode within 0..LastMode.
    void setScaleMode(int mode);
    double ScaleLeft() const { return m_left; }
    double ScaleTop() const { return m_top; }
    double ScaleWidth() const { return m_width; }
    double ScaleHeight() const { return m_height; }
    // Setting one of them switches to the user scale, as the Scale method does.
    void setScaleLeft(double left);
    void setScaleTop(double top);
    void setScaleWidth(double width);
    void setScaleHeight(double height);
    // The user scale from (x1, y1) at the top-left to (x2, y2) at the bottom-right.
    void setUserScale(double x1, double y1, double x2, double y2);

    QPointF toPixels(double x, double y) const;
    QPointF fromPixels(QPointF pixels) const;
    // A width or height converted between modes (User: the current user scale).
    double convertX(double value, int fromMode, int toMode) const;
    double convertY(double value, int fromMode, int toMode) const;

private:
    double unitsPerPixel(int mode, bool horizontal) const;
    void followSurface();

    QSize m_pixels{320, 240};
    double m_twipsPerPixel = 15;
    int m_mode = Twips;
    double m_left = 0, m_top = 0, m_width = 4800, m_height = 3600;
};
