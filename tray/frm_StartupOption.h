#pragma once

#include <QDialog>

class cls_StartUp;
class QCheckBox;
class QRadioButton;

// "Set Up Startup Options": whether the program starts with the desktop session and how,
// and which windows a start skips. OK writes the options and the autostart entry.
class frm_StartupOption : public QDialog {
    Q_OBJECT

public:
    // program: what the autostart entry runs.
    frm_StartupOption(cls_StartUp &options, QString program, QWidget *parent = nullptr);
    ~frm_StartupOption() override;

private:
    void cmd_OK_Click();

    cls_StartUp &m_options;
    QString m_program;
    QRadioButton *opt_Always = nullptr;
    QRadioButton *opt_SpecialDay = nullptr;
    QRadioButton *opt_Never = nullptr;
    QCheckBox *chk_HideSplash = nullptr;
    QCheckBox *chk_HideWizard = nullptr;
};
