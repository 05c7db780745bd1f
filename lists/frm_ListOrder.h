#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// "List Order": a list whose entries the user moves up and down. Each entry keeps its
// id as item data. Closing only hides the window, so the caller reads the new order.
class frm_ListOrder : public QDialog {
    Q_OBJECT

public:
    enum class Move { ToTop, Up, Down, ToBottom };

    explicit frm_ListOrder(QWidget *parent = nullptr);
    ~frm_ListOrder() override;

    void setAllowDelete(bool allow);
    // Moves the selected entry; -1 when nothing moves.
    int move(Move how);
    // Asks, then removes the selected entry; -1 when nothing was removed.
    int deleteSelected();
    bool confirmed() const { return m_confirmed; }

    QListWidget *lst_List = nullptr;

private:
    QPushButton *button(const char *name, const QString &caption, const QIcon &icon);

    bool m_confirmed = false;
    QPushButton *cmd_Delete = nullptr;
    QPushButton *cmd_Add = nullptr;
};
