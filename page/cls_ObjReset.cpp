/*
 * Records a control's twips place at registration or on request, and on reset puts back its
 * remembered visibility, moving it only when its place has changed.
 */
#include "page/cls_ObjReset.h"

#include "page/Twips.h"

void cls_ObjReset::of_Register(QWidget *control) {
    m_control = control;
    m_visible = true;
    of_Remember();
}

void cls_ObjReset::of_Remember() {
    if (m_control) m_place = twips::geometry(m_control);
}

bool cls_ObjReset::hasMoved() const {
    return m_control && twips::geometry(m_control) != m_place;
}

void cls_ObjReset::of_Reset() {
    if (!m_control) return;
    m_control->setVisible(m_visible);
    if (hasMoved())
        twips::setGeometry(m_control, m_place.x(), m_place.y(), m_place.width(), m_place.height());
}
