#pragma once

#include <QPixmap>

class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// The event arguments and mouse pointers the controls share with their hosts, in the
// numbering hosts of these controls expect.
namespace controls {

// Button: 1 left, 2 right, 4 middle. Shift: 1 Shift, 2 Ctrl, 4 Alt. x, y: twips from the
// control's top-left corner.
struct MouseArgs {
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
};
// For a press or release the button that changed; for a move the buttons held down.
MouseArgs mouseArgs(const QMouseEvent *event, const QWidget *control);

// The buttons held down during a drag over the control, and where it is.
MouseArgs dropArgs(const QDropEvent *event, const QWidget *control);

struct KeyArgs {
    int keyCode = 0; // virtual-key code: letters and digits as their upper-case ASCII
    int shift = 0;
    int keyAscii = 0; // 0 when the key gives no character
};
KeyArgs keyArgs(const QKeyEvent *event);

// MousePointer: 0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon, 5 size, 6 size NE-SW,
// 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up arrow, 11 hourglass, 12 no drop,
// 13 arrow and hourglass, 14 arrow and question, 15 size all, 99 the MouseIcon picture.
bool isMousePointer(int pointer);
void applyMousePointer(QWidget *control, int pointer, const QPixmap &mouseIcon);

} // namespace controls
