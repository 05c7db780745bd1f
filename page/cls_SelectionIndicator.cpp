/*
 * Places eight handles around the selected control in twips, and shows or hides them. of_Move
 * centres each handle on a corner or edge midpoint and stores that offset in the handle's Tag as
 * two zero-padded ten-digit numbers, which objectPoint reads back. A static flag stops a placement
 * from starting while another is running.
 */
#include "page/cls_SelectionIndicator.h"

#include "page/MousePointer.h"
#include "page/Twips.h"

#include <cmath>

namespace {

// One placement at a time: bringing the handles to the front may let events run.
bool g_placing = false;

// Handles 1 to 8: their centres as fractions of the object's width and height, and their
// pointers.
struct HandleSpot {
    double x, y;
    int pointer;
};
// The corners pair diagonally with pointers 8 and 6, the top and bottom midpoints use 7, and the
// side midpoints use 9.
constexpr HandleSpot Spots[] = {{0, 0, 8},   {0.5, 0, 7}, {1, 0, 6},   {0, 1, 6},
                                {0.5, 1, 7}, {1, 1, 8},   {0, 0.5, 9}, {1, 0.5, 9}};

// Rounds and zero-pads to ten digits so the two values can be split by position: 1234.6 becomes
// 0000001235.
QString tenDigits(double value) {
    return QStringLiteral("%1").arg(qint64(std::lround(value)), 10, 10, QLatin1Char('0'));
}

} // namespace

void cls_SelectionIndicator::of_Register(const std::array<QWidget *, HandleCount> &handles) {
    for (int i = 0; i < HandleCount; ++i) {
        m_handles[std::size_t(i)] = handles[std::size_t(i)];
        mousepointer::show(handles[std::size_t(i)], Spots[i].pointer);
    }
}

bool cls_SelectionIndicator::isHandle(const QObject *widget) const {
    for (const QPointer<QWidget> &handle : m_handles)
        if (handle && handle == widget) return true;
    return false;
}

QPointF cls_SelectionIndicator::objectPoint(const QWidget *handle, double x, double y) {
    const QString tag = handle->property("Tag").toString();
    // The first ten characters hold the horizontal offset, the rest the vertical one.
    return {tag.left(10).toDouble() + x, tag.mid(10).toDouble() + y};
}

void cls_SelectionIndicator::of_Set(QWidget *control, bool show) {
    m_control = control;
    of_Move();
    show ? of_Show() : of_Hide();
}

void cls_SelectionIndicator::of_Move() {
    // It also does nothing before the handles are registered, since the first handle supplies the
    // size.
    if (g_placing || !m_control || !m_handles[0]) return;
    g_placing = true;
    const QRectF place = twips::geometry(m_control);
    // Half of the first handle's width centres every handle on its spot. A 1000 by 600 object at
    // (200, 100) with 60-twip handles puts handle 5 at (670, 670).
    const double half = twips::geometry(m_handles[0]).width() / 2;
    for (int i = 0; i < HandleCount; ++i) {
        QWidget *handle = m_handles[std::size_t(i)];
        if (!handle) continue;
        const double dx = place.width() * Spots[i].x;
        const double dy = place.height() * Spots[i].y;
        twips::move(handle, place.x() + dx - half, place.y() + dy - half);
        handle->setProperty("Tag", tenDigits(dx) + tenDigits(dy));
    }
    of_ToFront();
    g_placing = false;
}

void cls_SelectionIndicator::of_Show() {
    // A control without a window (one being unloaded) or a running page shows no handles.
    const bool visible = m_control && !m_control->isHidden() && !(m_running && m_running());
    for (const QPointer<QWidget> &handle : m_handles)
        if (handle) handle->setVisible(visible);
}

void cls_SelectionIndicator::of_Hide() {
    for (const QPointer<QWidget> &handle : m_handles)
        if (handle) handle->hide();
}

void cls_SelectionIndicator::of_Remove() {
    of_Hide();
    // Forgets the control, so later of_Move calls do nothing until of_Set.
    m_control = nullptr;
}

void cls_SelectionIndicator::of_ToFront() {
    for (const QPointer<QWidget> &handle : m_handles)
        if (handle) handle->raise();
}
