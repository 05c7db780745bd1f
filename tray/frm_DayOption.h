#pragma once

#include <QDialog>

class cls_SpecialDay;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Display Option for Special Days": which day files to watch and the range of days
// around today. OK puts the choices into the settings object; the caller writes them.
class frm_DayOption : public QDialog {
    Q_OBJECT

public:
    frm_DayOption(cls_SpecialDay &days, QWidget *parent = nullptr);
    ~frm_DayOption() override;

    // The list's text for the user's own file.
    static QString ownEntry();

private:
    void fillFiles();
    void showRange();
    void setOK();
    void cmd_OK_Click();

    cls_SpecialDay &m_days;
    QLabel *lbl_Before = nullptr;
    QLabel *lbl_After = nullptr;
    QLineEdit *txt_Before = nullptr;
    QLineEdit *txt_After = nullptr;
    QCheckBox *chk_DisplayAll = nullptr;
    QListWidget *lst_Files = nullptr;
    QPushButton *cmd_OK = nullptr;
};
