#pragma once

#include "send/cls_MailDestination.h"

#include <QDialog>

class QRadioButton;

// "How To Send": the program's own SMTP sender or the desktop's mail program.
class frm_MailDestination : public QDialog {
    Q_OBJECT

public:
    explicit frm_MailDestination(QWidget *parent = nullptr);
    ~frm_MailDestination() override;

    void accept() override;
    int value() const { return m_destination.Value(); }

private:
    cls_MailDestination m_destination;
    QRadioButton *opt_SMTP = nullptr;
    QRadioButton *opt_MAPI = nullptr;
};
