#pragma once

#include <memory>
#include <QDialog>

class cls_SpellCheck;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpacerItem;
class QWidget;

// The dialog in which the user types the text of a title (several lines, with frame
// markers) or the name of a page (one line). It takes and leaves its values in the dialog
// exchange: in, gs_DialogText the proposed text, gv_DialogResult true when a new page or
// title is named, gi_DialogMode 0 for a title and any other value for a page name; out,
// gs_DialogText the accepted text, or on Cancel the proposed one (empty for a new one).
class frm_TextInput : public QDialog {
    Q_OBJECT

public:
    explicit frm_TextInput(QWidget *parent = nullptr);
    // With a spelling check of the caller's choosing.
    frm_TextInput(std::unique_ptr<cls_SpellCheck> spelling, QWidget *parent = nullptr);
    ~frm_TextInput() override;

    // The field the user types in: txt_Input_0 for a title, txt_Input_1 for a page name.
    QWidget *inputField() const;
    bool isPageNameMode() const { return m_pageName; }

    void done(int result) override;

    // The longest page name.
    static constexpr int MaxPageNameLength = 128;

signals:
    // The Help button: the help topic for typing titles.
    void helpRequested(const QString &topic);

private:
    void build();
    void load();
    void cmd_OK_Click();
    void cmd_SpellCheck_Click();

    std::unique_ptr<cls_SpellCheck> m_spelling;
    QString m_result;
    bool m_pageName = false;

    QPlainTextEdit *txt_Input_0 = nullptr;
    QLineEdit *txt_Input_1 = nullptr;
    QWidget *pic_Tip = nullptr;
    QPushButton *cmd_SpellCheck = nullptr;
    QPushButton *cmd_OK = nullptr;
    QPushButton *cmd_Cancel = nullptr;
    QPushButton *cmd_Help = nullptr;
    QLabel *lbl_Message = nullptr;
    QSpacerItem *m_buttonShift = nullptr;
};
