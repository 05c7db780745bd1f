#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QRandomGenerator;

namespace placement {

// The main window's place: its right edge one pixel left of the screen's right edge and
// its top one pixel below the screen's top, both moved inwards by offset.
QPoint mainWindowPosition(const QRect &screen, const QSize &window, const QPoint &offset);

// The offset of a further instance, so that it does not hide the first one: each
// coordinate between a sixth and a third of the window's height.
QPoint instanceOffset(int windowHeight, QRandomGenerator &random);

} // namespace placement
