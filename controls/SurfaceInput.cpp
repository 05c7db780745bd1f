/*
 * Translates Qt mouse, drop and key events into the host's numeric codes, and sets cursors from
 * the host's pointer numbers. Button and shift values are bit sums built from Qt's flags,
 * positions are turned from pixels into twips using the control's DPI, and Qt key codes are mapped
 * to virtual-key numbers. EventRelay calls mouseArgs and keyArgs for each event it turns into a
 * signal.
 */
#include "controls/SurfaceInput.h"

#include "controls/Twips.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace controls {
namespace {

// The one pointer number outside 0 to 15 that is accepted; it selects the MouseIcon picture.
constexpr int CustomPointer = 99;

// Example: left and middle held together give 1 | 4 = 5.
int buttonCode(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int virtualKey(int key) {
    // Qt's codes for digits and letters equal their ASCII values, upper case for letters, so they
    // pass through unchanged.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    // F1 becomes 112, F2 113, and so on up to F24.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return 112 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Pause:
        return 19;
    case Qt::Key_CapsLock:
        return 20;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

} // namespace

MouseArgs mouseArgs(const QMouseEvent *event, const QWidget *control) {
    const bool moving = event->type() == QEvent::MouseMove;
    const double twips = twipsPerPixel(control);
    const QPointF at = event->position();
    // A press or release reports only the button that changed, since buttons() would also include
    // others still held; a move has no changed button, so it reports all held ones. Example at 96
    // DPI: pixel x 10 becomes 150 twips.
    return {buttonCode(moving ? event->buttons() : Qt::MouseButtons(event->button())),
            shiftCode(event->modifiers()), float(at.x() * twips), float(at.y() * twips)};
}

MouseArgs dropArgs(const QDropEvent *event, const QWidget *control) {
    const double twips = twipsPerPixel(control);
    const QPointF at = event->position();
    return {buttonCode(event->buttons()), shiftCode(event->modifiers()), float(at.x() * twips),
            float(at.y() * twips)};
}

KeyArgs keyArgs(const QKeyEvent *event) {
    const QString text = event->text();
    // keyAscii is the first UTF-16 unit of the event's text, so it can exceed 127; keys with no
    // text give 0.
    return {virtualKey(event->key()), shiftCode(event->modifiers()),
            text.isEmpty() ? 0 : int(text.at(0).unicode())};
}

bool isMousePointer(int pointer) {
    return (pointer >= 0 && pointer <= 15) || pointer == CustomPointer;
}

void applyMousePointer(QWidget *control, int pointer, const QPixmap &mouseIcon) {
    // Indexed by pointer numbers 0 to 15, which isMousePointer checks before the lookup; entry 0
    // is never read, because pointer 0 unsets the cursor.
    static const Qt::CursorShape shapes[] = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    // Numbers outside the accepted set leave the cursor unchanged. Pointer 99 without an icon
    // falls back to the default cursor.
    if (pointer == 0)
        control->unsetCursor();
    else if (pointer == CustomPointer)
        mouseIcon.isNull() ? control->unsetCursor() : control->setCursor(QCursor(mouseIcon));
    else if (isMousePointer(pointer))
        control->setCursor(shapes[pointer]);
}

} // namespace controls
