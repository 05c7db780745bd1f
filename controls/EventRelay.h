#pragma once

#include "controls/SurfaceInput.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace controls {

// Turns a control's Qt input events into its Click, DblClick, Key... and Mouse... signals,
// in the order hosts of these controls expect: MouseDown, MouseUp, Click on a click, then
// DblClick (no second MouseDown) and MouseUp on a double click.
template <typename Control> class EventRelay {
public:
    explicit EventRelay(Control *control) : m_control(control) {}

    void press(const QMouseEvent *event) {
        m_doubleClicked = false;
        const MouseArgs args = mouseArgs(event, m_control);
        emit m_control->MouseDown(args.button, args.shift, args.x, args.y);
    }
    void move(const QMouseEvent *event) {
        const MouseArgs args = mouseArgs(event, m_control);
        emit m_control->MouseMove(args.button, args.shift, args.x, args.y);
    }
    void release(const QMouseEvent *event) {
        const MouseArgs args = mouseArgs(event, m_control);
        emit m_control->MouseUp(args.button, args.shift, args.x, args.y);
        const bool click = event->button() == Qt::LeftButton && !m_doubleClicked &&
                           m_control->rect().contains(event->position().toPoint());
        m_doubleClicked = false;
        if (click) emit m_control->Click();
    }
    void doubleClick(const QMouseEvent *event) {
        m_doubleClicked = true;
        if (event->button() == Qt::LeftButton) emit m_control->DblClick();
    }
    void keyPress(const QKeyEvent *event) {
        const KeyArgs args = keyArgs(event);
        emit m_control->KeyDown(args.keyCode, args.shift);
        if (args.keyAscii) emit m_control->KeyPress(args.keyAscii);
    }
    void keyRelease(const QKeyEvent *event) {
        const KeyArgs args = keyArgs(event);
        emit m_control->KeyUp(args.keyCode, args.shift);
    }

private:
    Control *m_control;
    bool m_doubleClicked = false;
};

} // namespace controls
