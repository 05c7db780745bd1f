#pragma once

#include <QRectF>

class QWidget;

// Stored geometry is in twips (1440 per inch); widgets live in pixels. These helpers are
// the one place where the two meet, with the twips per pixel of the widget's screen.
namespace twips {

// 15 at 96 DPI.
double perPixel(const QWidget *widget);

int toTwips(int pixels, const QWidget *widget);
int toPixels(double twipsValue, const QWidget *widget);

// A control's place and size inside its parent.
QRectF geometry(const QWidget *control);
void setGeometry(QWidget *control, double left, double top, double width, double height);
void move(QWidget *control, double left, double top);

// A top-level window's place on the screen and its size (the client area).
QRectF windowGeometry(const QWidget *window, const QRect &pixels);
QRect windowPixels(const QWidget *window, const QRectF &twipsRect);

} // namespace twips
