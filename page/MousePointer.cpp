/*
 * Turns page pointer codes into Qt cursors and mouse buttons into button codes; a control with its
 * own MousePointer property takes the code instead.
 */
#include "page/MousePointer.h"

#include "page/ControlProperties.h"

#include <QMouseEvent>
#include <QWidget>

namespace mousepointer {

void show(QWidget *control, int pointer) {
    // A true result from controlprops::set means the control took the code as its property, so no
    // cursor is set here.
    if (!control || controlprops::set(control, "MousePointer", pointer)) return;
    switch (pointer) {
    case 6:
        control->setCursor(Qt::SizeBDiagCursor);
        break;
    case 7:
        control->setCursor(Qt::SizeVerCursor);
        break;
    case 8:
        control->setCursor(Qt::SizeFDiagCursor);
        break;
    case 9:
        control->setCursor(Qt::SizeHorCursor);
        break;
    default:
        control->unsetCursor();
        break;
    }
}

int buttonCode(const QMouseEvent *event) {
    // With left and middle held during a move, the code is 1 | 4 = 5.
    const Qt::MouseButtons buttons =
        event->type() == QEvent::MouseMove ? event->buttons() : Qt::MouseButtons(event->button());
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace mousepointer
