/*
 * Holds one control array in a map from number to guarded pointer. load creates an element through
 * the factory under lowestFree; detach and attach take one out and back, and unload removes one
 * and schedules its deletion. As the map holds QPointer, an element deleted elsewhere reads as
 * null and its number counts as free.
 */
#include "page/ControlArray.h"

ControlArray::ControlArray(const QString &name, QWidget *templateControl, Factory create)
    : m_name(name), m_template(templateControl), m_create(std::move(create)) {
    if (m_template) {
        m_template->setObjectName(name);
        m_template->setProperty("Index", 0);
        m_template->hide();
    }
}

QWidget *ControlArray::element(int index) const {
    // Number 0 is never stored, since the template is kept apart, so element(0) and absent numbers
    // give nullptr.
    return m_elements.value(index);
}

QList<QWidget *> ControlArray::elements() const {
    QList<QWidget *> list;
    for (const QPointer<QWidget> &element : m_elements)
        if (element) list.append(element);
    return list;
}

bool ControlArray::contains(const QWidget *element) const {
    for (const QPointer<QWidget> &held : m_elements)
        if (held == element) return true;
    return false;
}

int ControlArray::lowestFree() const {
    // Example: with 1, 2 and 4 held the result is 3; with 1, 2 and 3 held it is 4.
    int index = 1;
    while (m_elements.value(index))
        ++index;
    return index;
}

QWidget *ControlArray::load() {
    if (!m_template) return nullptr;
    QWidget *element = m_create(m_template);
    if (!element) return nullptr;
    const int index = lowestFree();
    element->setObjectName(m_name);
    element->setProperty("Index", index);
    element->hide();
    m_elements.insert(index, element);
    return element;
}

int ControlArray::detach(QWidget *element) {
    // 0 means not found, as no element is ever stored under 0.
    const int index = m_elements.key(element, 0);
    if (index > 0) m_elements.remove(index);
    return index;
}

void ControlArray::attach(QWidget *element, int index) {
    // Example: an element detached from 3, while load filled 3 meanwhile, comes back under the
    // lowest free number.
    if (index < 1 || m_elements.value(index)) index = lowestFree();
    element->setProperty("Index", index);
    m_elements.insert(index, element);
}

bool ControlArray::unload(QWidget *element) {
    for (auto it = m_elements.begin(); it != m_elements.end(); ++it) {
        if (it.value() != element) continue;
        // Erased before deleteLater so its number is free at once.
        m_elements.erase(it);
        element->hide();
        element->deleteLater();
        return true;
    }
    return false;
}
