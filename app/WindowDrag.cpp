/*
 * Moves a frameless window while the left button drags any widget registered here, each of which
 * gets this object as event filter. A left press records the global mouse and window positions;
 * later moves either hand the drag to the window system or shift the window by the mouse's travel
 * since the press; a release ends the drag.
 */
#include "app/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget *window) : QObject(window), m_window(window) {
    of_Register(window);
}

void WindowDrag::of_Register(QWidget *part) {
    part->installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject *, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton) break;
        m_dragging = true;
        m_pressedAt = mouse->globalPosition().toPoint();
        m_windowAt = m_window->pos();
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (!m_dragging || !(mouse->buttons() & Qt::LeftButton)) break;
        // Where the window system moves windows itself (Wayland allows nothing else), it
        // takes over the drag; elsewhere the window follows the mouse.
        if (m_window->windowHandle() && m_window->windowHandle()->startSystemMove()) {
            m_dragging = false;
            return true;
        }
        // Example: pressed at (100,100) with the window at (20,30), mouse now at (110,95): the
        // window goes to (30,25).
        m_window->move(m_windowAt + mouse->globalPosition().toPoint() - m_pressedAt);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        break;
    default:
        break;
    }
    return false;
}
