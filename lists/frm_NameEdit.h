#pragma once

#include <QDialog>

class cls_List;
class QLineEdit;
class QPlainTextEdit;

// "Name and Address": edits one address-book row. In: gv_DialogResult true for a new row,
// gs_DialogText the row. Out: gv_DialogResult 1 after OK and -1 otherwise, gs_DialogText
// the row. The list checks that the name is not taken by another row.
class frm_NameEdit : public QDialog {
    Q_OBJECT

public:
    explicit frm_NameEdit(cls_List &list, QWidget *parent = nullptr);
    ~frm_NameEdit() override;

    void done(int result) override;

private:
    void cmd_OK_Click();

    cls_List &m_list;
    bool m_isNew = false;
    QString m_row;
    QLineEdit *txt_Name = nullptr;
    QLineEdit *txt_EMail = nullptr;
    QLineEdit *txt_Phone = nullptr;
    QPlainTextEdit *txt_Comment = nullptr;
};
