#pragma once

#include "send/cls_MailConnectionParm.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

// "Set Up Connection Parameters": the sender, the SMTP server and how to reach it. OK
// needs a name, an e-mail address and a server.
class frm_MailConnectionParm : public QDialog {
    Q_OBJECT

public:
    explicit frm_MailConnectionParm(const cls_MailConnectionParm &start, QWidget *parent = nullptr);
    ~frm_MailConnectionParm() override;

    // The boxes as the user left them; what the caller takes after OK.
    cls_MailConnectionParm parameters() const;
    void accept() override;

protected:
    // The first time it shows with no sender and no server, the setup chooser opens by itself.
    void showEvent(QShowEvent *event) override;

private:
    void cmd_GetExisting_Click();
    void txt_SMTPPort_LostFocus();
    void cbo_Security_Changed();

    cls_MailConnectionParm m_start;
    QString m_security; // the choice before the latest change
    bool m_shown = false;
    QLineEdit *txt_Name = nullptr;
    QLineEdit *txt_EMail = nullptr;
    QLineEdit *txt_SMTPServer = nullptr;
    QLineEdit *txt_SMTPPort = nullptr;
    QComboBox *cbo_Security = nullptr;
    QLineEdit *txt_Password = nullptr;
    QCheckBox *chk_RememberPassword = nullptr;
};
