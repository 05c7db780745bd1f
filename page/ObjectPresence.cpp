/*
 * Takes one page object off for undo and puts it back. takeOff records the nearest object in front
 * of it, releases the selection, and detaches it from the object model and its control array while
 * keeping its data and index. putBack reattaches it and restores its stacking. Each call acts only
 * in the matching state.
 */
#include "page/ObjectPresence.h"

#include "page/ControlArray.h"
#include "page/frm_Page.h"
#include "util/cls_Tag.h"

ObjectPresence::ObjectPresence(frm_Page &page, QWidget *control)
    : m_page(page), m_control(control) {}

ObjectPresence::~ObjectPresence() {
    // An object still off at destruction is deleted once control returns to the event loop.
    if (m_off && m_control) m_control->deleteLater();
}

ControlArray *ObjectPresence::arrayOf(QWidget *control) const {
    // An object belongs to the array whose name equals its object name.
    for (ControlArray *array : {&m_page.titles(), &m_page.pictures(), &m_page.messages()})
        if (array->name() == control->objectName()) return array;
    return nullptr;
}

void ObjectPresence::takeOff() {
    ControlArray *array = m_control ? arrayOf(m_control) : nullptr;
    if (m_off || !array) return;
    // The page's description lists objects in z-order: remember who stands in front.
    m_above = nullptr;
    const QObjectList siblings = m_page.children();
    // Later children are drawn in front, so the first later sibling still held by a control array
    // is the one to stack under on return.
    for (qsizetype i = siblings.indexOf(m_control) + 1; i < siblings.size() && !m_above; ++i) {
        auto *widget = qobject_cast<QWidget *>(siblings[i]);
        if (ControlArray *other = widget ? arrayOf(widget) : nullptr)
            if (other->contains(widget)) m_above = widget;
    }
    m_page.releaseSelection(m_control);
    m_data = m_page.icls_Objects.detach(m_control);
    m_index = array->detach(m_control);
    m_control->hide();
    m_off = true;
}

void ObjectPresence::putBack() {
    ControlArray *array = m_control ? arrayOf(m_control) : nullptr;
    if (!m_off || !array) return;
    array->attach(m_control, m_index);
    m_page.icls_Objects.attach(std::move(m_data));
    if (m_above)
        m_control->stackUnder(m_above);
    else
        m_control->raise();
    m_control->show();
    m_off = false;
}

QStringList ObjectPresence::files() const {
    if (!m_control) return {};
    return {cls_Tag::of_Get(m_control->property("Tag").toString(), cls_Tag::File()),
            m_control->property("PictureFile").toString(),
            m_control->property(cls_ObjData::AttachmentProperty).toString()};
}
