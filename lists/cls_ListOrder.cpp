/*
 * Wraps an frm_ListOrder dialog whose entries carry integer ids in Qt::UserRole, so the order the
 * user leaves can be read back as ids. of_Register creates a fresh form, deleting any earlier one,
 * and the other methods return -1 or empty until it has run. of_Show runs the form modally. After
 * OK the form stays alive for reading until of_UnRegister or the destructor deletes it.
 */
#include "lists/cls_ListOrder.h"

#include "lists/frm_ListOrder.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"

#include <QListWidget>

cls_ListOrder::~cls_ListOrder() {
    of_UnRegister();
}

frm_ListOrder *cls_ListOrder::form() const {
    return m_form.data();
}

int cls_ListOrder::of_Register(QWidget *owner, const QString &caption, bool allowDelete) {
    of_UnRegister();
    m_owner = owner;
    m_form = new frm_ListOrder(owner);
    if (!caption.isEmpty()) m_form->setWindowTitle(caption);
    m_form->lst_List->clear();
    m_form->setAllowDelete(allowDelete);
    return 0;
}

int cls_ListOrder::of_Add(const QString &text, int id) {
    if (!m_form) return -1;
    auto *item = new QListWidgetItem(text, m_form->lst_List);
    item->setData(Qt::UserRole, id);
    return 0;
}

int cls_ListOrder::of_SetListIndex(int index) {
    if (!m_form || index < 0 || index >= m_form->lst_List->count()) return -1;
    m_form->lst_List->setCurrentRow(index);
    return 0;
}

int cls_ListOrder::of_Show() {
    if (!m_form) return -1;
    platform::dialogs().execModal(*m_form);
    // m_form is a QPointer, so it reads null if the form was destroyed while the dialog ran. After
    // Cancel the form is deleted at once, so nothing can be read from it afterwards.
    if (m_form && m_form->confirmed()) return 0;
    of_UnRegister();
    return -1;
}

QString cls_ListOrder::of_Get(int index) const {
    if (!m_form) return {};
    const QListWidgetItem *item =
        index == -1 ? m_form->lst_List->currentItem() : m_form->lst_List->item(index);
    return item ? item->text() : QString();
}

int cls_ListOrder::of_FindIndex(int id) const {
    if (!m_form) return -1;
    for (int i = 0; i < m_form->lst_List->count(); ++i)
        if (m_form->lst_List->item(i)->data(Qt::UserRole).toInt() == id) return i;
    // Returns the first entry with the id when several share it.
    return -1;
}

int cls_ListOrder::of_UnRegister() {
    delete m_form.data();
    m_form.clear();
    m_owner.clear();
    return 0;
}

std::optional<QList<int>> cls_ListOrder::of_Choose(QWidget *owner, const QString &caption,
                                                   const QStringList &texts, const QList<int> &ids,
                                                   int current) {
    cls_ListOrder order;
    order.of_Register(owner, caption, false);
    // Texts and ids are paired up to the shorter list, and a current index out of range is
    // ignored.
    for (int i = 0; i < texts.size() && i < ids.size(); ++i)
        order.of_Add(texts[i], ids[i]);
    order.of_SetListIndex(current);
    if (order.of_Show() != 0) return std::nullopt;
    QList<int> chosen;
    for (int i = 0; i < order.form()->lst_List->count(); ++i)
        chosen.append(order.form()->lst_List->item(i)->data(Qt::UserRole).toInt());
    order.of_UnRegister();
    return chosen;
}
