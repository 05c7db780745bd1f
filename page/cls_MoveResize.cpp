/*
 * Turns the mouse events of one registered control into drags that move a destination widget (the
 * control itself unless another is set) or resize the control, all in twips. A press records the
 * zone, the press point and the size; each later move with the left button held runs one step once
 * the mouse has gone past the step threshold, and a move with no button only updates the pointer
 * shape. Steps of all movers share one guard, and each mover also drops moves that reach it while
 * its own step runs.
 */
#include "page/cls_MoveResize.h"

#include "page/ControlProperties.h"
#include "page/MousePointer.h"
#include "page/Twips.h"

#include <cmath>

namespace {

// Only one step of any mover runs at a time: a step may be re-entered from the events it
// lets run.
bool g_moving = false;

bool within(double value, double centre, double band) {
    return value >= centre - band && value <= centre + band;
}

} // namespace

// Starts from a clean registration: the control is both watched and moved, may move and resize,
// and its current MousePointer is kept to show again where a drag is not allowed or while paused.
void cls_MoveResize::of_Register(QWidget *control) {
    of_UnRegister();
    m_watched = control;
    m_moved = control;
    m_movable = true;
    m_resizable = true;
    m_movePointer = MovePointer;
    m_registeredPointer = controlprops::intValue(control, "MousePointer");
}

void cls_MoveResize::of_UnRegister() {
    m_watched = nullptr;
    m_moved = nullptr;
}

void cls_MoveResize::of_Pause() {
    m_paused = true;
    showPointer(m_registeredPointer);
}

// Only corners and edge middles resize, with the diagonals sharing codes. For a 1000 by 600
// control, (100, 100) gives 8, (500, 50) lies in the top band 350–650 and gives 7, (990, 300)
// gives 9, and (700, 50) moves.
int cls_MoveResize::zoneAt(double x, double y, double w, double h, bool resizable) {
    if (!resizable) return MovePointer;
    const bool top = y < EdgeZone;
    const bool bottom = y > h - EdgeZone;
    const bool left = x < EdgeZone;
    const bool right = x > w - EdgeZone;
    const bool middleX = within(x, w / 2, MiddleBand);
    if (top && left) return 8;
    if (top && right) return 6;
    if (top && middleX) return 7;
    if (bottom && left) return 6;
    if (bottom && right) return 8;
    if (bottom && middleX) return 7;
    if (!top && !bottom && (left || right) && within(y, h / 2, MiddleBand)) return 9;
    return MovePointer;
}

void cls_MoveResize::showPointer(int pointer) {
    mousepointer::show(m_watched, pointer);
}

void cls_MoveResize::of_MouseDown(int button, double x, double y) {
    if (button != 1 || !m_watched) return;
    const QRectF place = twips::geometry(m_watched);
    m_zone = zoneAt(x, y, place.width(), place.height(), m_resizable);
    m_press = m_last = QPointF(x, y);
    m_sizeAtPress = place.size();
}

bool cls_MoveResize::of_MouseMove(int button, double x, double y) {
    if (m_paused || m_busy || !m_watched) return false;
    m_busy = true;
    bool changed = false;
    if (button == 0) {
        const QRectF place = twips::geometry(m_watched);
        const int zone = zoneAt(x, y, place.width(), place.height(), m_resizable);
        const bool allowed = zone == MovePointer ? m_movable : m_resizable;
        showPointer(!allowed ? m_registeredPointer : zone == MovePointer ? m_movePointer : zone);
    } else if (button == 1 && (std::abs(x - m_last.x()) > StepThreshold ||
                               std::abs(y - m_last.y()) > StepThreshold)) {
        if (m_zone != MovePointer)
            changed = resizeStep(x, y);
        else if (m_movable)
            changed = moveStep(x, y);
        if (changed && m_changed) m_changed();
    }
    m_busy = false;
    return changed;
}

// m_last is not advanced: the coordinates are the watched control's own, so when the watched
// control moves with the moved one, the grabbed point is under the pointer again. Unless leaving
// is allowed, KeepInside twips stay inside the container, so a 1000-wide control stops at -700.
bool cls_MoveResize::moveStep(double x, double y) {
    QWidget *control = m_moved ? m_moved.data() : m_watched.data();
    if (g_moving || !control) return false;
    g_moving = true;
    const QRectF place = twips::geometry(control);
    double left = place.x() + x - m_last.x();
    double top = place.y() + y - m_last.y();
    if (!m_moveOutside && control->parentWidget()) {
        const QWidget *container = control->parentWidget();
        const double width = twips::toTwips(container->width(), container);
        const double height = twips::toTwips(container->height(), container);
        left = std::min(std::max(left, KeepInside - place.width()), width - KeepInside);
        top = std::min(std::max(top, KeepInside - place.height()), height - KeepInside);
    }
    twips::move(control, left, top);
    g_moving = false;
    return true;
}

bool cls_MoveResize::resizeStep(double x, double y) {
    if (g_moving) return false;
    const QRectF place = twips::geometry(m_watched);
    const double dx = x - m_last.x();
    const double dy = y - m_last.y();
    QRectF next = place;
    QPointF last = m_last;
    // The edge comes from the press point, not the current one. Moving the top or left edge shifts
    // the control's coordinates with it, so the reference keeps its value; the right and bottom
    // edges do not, so the reference takes the mouse position.
    if (m_press.y() < EdgeZone) {
        next.setTop(place.top() + dy);
        if (m_zone == 8) next.setLeft(place.left() + dx);
        if (m_zone == 6) {
            next.setWidth(place.width() + dx);
            m_last.setX(x); // the right edge follows the mouse, also when the step is refused
            last.setX(x);
        }
    } else if (m_press.y() > m_sizeAtPress.height() - EdgeZone) {
        next.setHeight(place.height() + dy);
        last.setY(y);
        if (m_zone == 6) next.setLeft(place.left() + dx);
        if (m_zone == 8) {
            next.setWidth(place.width() + dx);
            last.setX(x);
        }
    } else if (m_press.x() < EdgeZone) {
        next.setLeft(place.left() + dx);
    } else {
        next.setWidth(place.width() + dx);
        last.setX(x);
    }
    // A refused step keeps m_last, so the next move is measured from the older point: a 250-high
    // control whose bottom edge is dragged up 60 would be 190 and stays as it is.
    if (next.width() < MinimumSize || next.height() < MinimumSize) return false;
    g_moving = true;
    twips::setGeometry(m_watched, next.x(), next.y(), next.width(), next.height());
    g_moving = false;
    m_last = last;
    return true;
}
