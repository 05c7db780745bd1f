#pragma once

class QWidget;

namespace controls {

// Twips (1440 per inch) per pixel of the screen the widget is on: 15 at 96 DPI.
double twipsPerPixel(const QWidget *widget);

} // namespace controls
