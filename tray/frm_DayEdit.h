#pragma once

#include <QDialog>

class cls_List;
class QLineEdit;

// "Special Day": edits one row of a day file, a description and a date. In:
// gv_DialogResult true for a new row, gs_DialogText the row. Out: gv_DialogResult 1 after
// OK and -1 otherwise, gs_DialogText the row. The list checks that the pair is not taken.
class frm_DayEdit : public QDialog {
    Q_OBJECT

public:
    explicit frm_DayEdit(cls_List &list, QWidget *parent = nullptr);
    ~frm_DayEdit() override;

    void done(int result) override;

private:
    void cmd_OK_Click();

    cls_List &m_list;
    bool m_isNew = false;
    QString m_row;
    QLineEdit *txt_Description = nullptr;
    QLineEdit *txt_Date = nullptr;
};
