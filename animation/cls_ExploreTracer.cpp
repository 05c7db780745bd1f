/*
 * Shows a handle over a page object and disables the object's sibling controls. Moves of the
 * handle drag the object by a fixed offset. Hiding returns the object to its start and re-enables
 * only the controls it disabled.
 */
#include "animation/cls_ExploreTracer.h"

#include <algorithm>

void cls_ExploreTracer::of_Register(QWidget *tracer) {
    m_tracer = tracer;
    if (tracer) tracer->hide();
}

void cls_ExploreTracer::of_UnRegister() {
    of_Hide();
    m_tracer = nullptr;
}

void cls_ExploreTracer::of_Show(QWidget *target) {
    QWidget *page = target ? target->parentWidget() : nullptr;
    if (!m_tracer || !page) return;
    m_target = target;
    const QRect t = target->geometry();
    const QSize size = m_tracer->size();
    // For example, a 100 by 60 target at (200, 100) with a 32 by 32 handle puts the handle at
    // (234, 114).
    QPoint at = t.width() < size.width() && t.height() < size.height()
                    ? t.topLeft() - QPoint(size.width(), size.height())
                    : t.topLeft() +
                          QPoint((t.width() - size.width()) / 2, (t.height() - size.height()) / 2);
    // The max with 0 keeps the range valid when the page is smaller than the handle.
    at.setX(std::clamp(at.x(), 0, std::max(0, page->width() - size.width())));
    at.setY(std::clamp(at.y(), 0, std::max(0, page->height() - size.height())));
    m_tracer->move(at);
    m_home = t.topLeft();
    m_offset = at - t.topLeft();
    m_tracer->raise();
    m_disabled.clear();
    for (QWidget *child : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child == target || child == m_tracer || !child->isEnabled()) continue;
        child->setEnabled(false);
        m_disabled.append(child);
    }
    m_tracer->show();
}

void cls_ExploreTracer::of_Move() {
    if (m_tracer && m_target) m_target->move(m_tracer->pos() - m_offset);
}

void cls_ExploreTracer::of_Hide() {
    if (m_tracer) m_tracer->hide();
    if (m_target) m_target->move(m_home);
    for (const QPointer<QWidget> &child : std::as_const(m_disabled))
        if (child) child->setEnabled(true);
    m_disabled.clear();
    m_target = nullptr;
}
