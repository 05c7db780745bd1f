/*
 * Adapts a page control to the animation interface. moveTo keeps the exact twips place and the
 * pixel geometry it produced, and place returns the exact value while the control still sits at
 * those pixels.
 */
#include "page/ObjectTarget.h"

#include "page/cls_ObjReset.h"
#include "page/Twips.h"

#include <QWidget>

ObjectTarget::ObjectTarget(QWidget *control, const cls_ObjReset &reset)
    : m_control(control), m_reset(reset) {}

void ObjectTarget::rebind(QWidget *control) {
    m_control = control;
    // Forgets the cached pixel place, so the new control's place is read from its geometry.
    m_pixels = QRect();
}

QRectF ObjectTarget::place() const {
    if (!m_control) return {};
    // If anything else moved or resized the control, the pixel geometry no longer matches and the
    // rounded twips are read.
    if (m_pixels.isValid() && m_control->geometry() == m_pixels) return m_exact;
    return twips::geometry(m_control);
}

void ObjectTarget::moveTo(double left, double top) {
    if (!m_control) return;
    const QRectF now = place();
    twips::move(m_control, left, top);
    m_exact = QRectF(left, top, now.width(), now.height());
    m_pixels = m_control->geometry();
}

void ObjectTarget::setVisible(bool visible) {
    if (m_control) m_control->setVisible(visible);
}

QSizeF ObjectTarget::containerSize() const {
    const QWidget *page = m_control ? m_control->parentWidget() : nullptr;
    if (!page) return {};
    return QSizeF(twips::toTwips(page->width(), page), twips::toTwips(page->height(), page));
}

QSizeF ObjectTarget::outerSize() const {
    const QWidget *page = m_control ? m_control->parentWidget() : nullptr;
    if (!page) return {};
    // The frame geometry includes the window's title bar and borders.
    const QRect frame = page->window()->frameGeometry();
    return QSizeF(twips::toTwips(frame.width(), page), twips::toTwips(frame.height(), page));
}

QRectF ObjectTarget::home() const {
    return m_reset.place();
}

bool ObjectTarget::homeVisible() const {
    return m_reset.visible();
}
