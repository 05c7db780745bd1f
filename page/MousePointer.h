#pragma once

#include <Qt>

class QMouseEvent;
class QWidget;

// The control pointer codes (6 to 9 the sizing pointers, 99 the control's own picture) for
// widgets of the page that are no such control, and the button codes of their events.
namespace mousepointer {

// The code's pointer, or the control's MousePointer when it has that property.
void show(QWidget *control, int pointer);
// 1 left, 2 right, 4 middle: for a press or release the button that changed, for a move
// the buttons held.
int buttonCode(const QMouseEvent *event);

} // namespace mousepointer
