#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QSpinBox;
struct MailParameters;

// "Automatic Slideshow": whether the mail's pages change by themselves, how many seconds
// each stays and whether the next one is picked at random. OK writes the three settings
// back into the mail parameters and marks the mail changed.
class frm_MailSlideshow : public QDialog {
    Q_OBJECT

public:
    explicit frm_MailSlideshow(MailParameters &parameters, QWidget *parent = nullptr);
    ~frm_MailSlideshow() override;

    // Shows the dialog modal: 0 after OK, -1 cancelled.
    static int of_Run(MailParameters &parameters, QWidget *parent = nullptr);

    QCheckBox *cx_Run = nullptr;
    QSpinBox *spn_Interval = nullptr;
    QCheckBox *cx_Random = nullptr;
    QPushButton *cmd_OK = nullptr;
    QPushButton *cmd_Cancel = nullptr;

private:
    void save();

    MailParameters &m_parameters;
};
