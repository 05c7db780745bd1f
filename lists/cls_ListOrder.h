#pragma once

#include <optional>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class frm_ListOrder;
class QWidget;

// The order dialog as a caller uses it: register, add entries with their ids, select
// one, show; after OK read the new order, then unregister.
class cls_ListOrder {
public:
    ~cls_ListOrder();

    int of_Register(QWidget *owner, const QString &caption, bool allowDelete);
    int of_Add(const QString &text, int id);
    int of_SetListIndex(int index);
    // 0 after OK; -1 after Cancel or the close box.
    int of_Show();
    // The entry's text (index -1: the selected one); empty beyond the last.
    QString of_Get(int index) const;
    int of_FindIndex(int id) const;
    int of_UnRegister();
    frm_ListOrder *form() const;

    // The whole exchange for entries with ids: the ids in their new order, or nothing
    // when the user cancelled.
    static std::optional<QList<int>> of_Choose(QWidget *owner, const QString &caption,
                                               const QStringList &texts, const QList<int> &ids,
                                               int current);

private:
    QPointer<frm_ListOrder> m_form;
    QPointer<QWidget> m_owner;
};
