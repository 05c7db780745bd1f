#pragma once

#include "document/MailParameters.h"
#include "send/cls_MailDestination.h"

#include <QDialog>

#include <functional>

class IMailParmHost;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Set Up Mail Parameters": recipients, subject, header text and how the mail is sent; for a
// received mail also the sender and the Reply and Forward buttons. After OK the parameters
// hold what the user confirmed.
class frm_MailParm : public QDialog {
    Q_OBJECT

public:
    // Opens a help topic; without one the dialog has no Help button.
    using HelpHandler = std::function<void(const QString &topic)>;
    static const QString HelpTopic;

    frm_MailParm(MailParameters &parameters, bool firstTime, IMailParmHost &host,
                 HelpHandler showHelp = {}, QWidget *parent = nullptr);
    ~frm_MailParm() override;

    void accept() override;
    // Opens the recipient chooser on the three boxes.
    void cmd_SelectNames_Click();

private:
    void fill();
    // The mail program and the fixed send types, before the catalogue is loaded.
    void fillSendChoices();
    void showSender(bool shown);
    void enableDisable();
    void reply(bool forward);
    void addToAddressBook();
    // Checks one address box and rewrites it normalised; false keeps the dialog open.
    bool checkAddresses(QLineEdit *box, bool blankIsError);
    bool askRunner();
    int sendType() const;
    MailParameters fromBoxes() const;

    MailParameters &m_parameters;
    MailParameters m_work; // reply and forward change it before OK
    bool m_firstTime;
    IMailParmHost &m_host;
    HelpHandler m_showHelp;
    cls_MailDestination m_destination;
    int m_startDestination = cls_MailDestination::MAPI;

    QLabel *lbl_FromCaption = nullptr;
    QLabel *lbl_From = nullptr;
    QPushButton *cmd_AddToAddressBook = nullptr;
    QPushButton *cmd_Reply = nullptr;
    QPushButton *cmd_Forward = nullptr;
    QLineEdit *txt_SendTo = nullptr;
    QLineEdit *txt_CCTo = nullptr;
    QLineEdit *txt_BCCTo = nullptr;
    QLineEdit *txt_Subject = nullptr;
    QPlainTextEdit *txt_Message = nullptr;
    QPlainTextEdit *txt_SentHistory = nullptr;
    QCheckBox *chk_ConfirmReceived = nullptr;
    QCheckBox *chk_ConfirmRead = nullptr;
    QCheckBox *chk_SendPersonal = nullptr;
    QCheckBox *chk_SendRunner = nullptr;
    QCheckBox *chk_CompressAudio = nullptr;
    QCheckBox *chk_FillPage = nullptr;
    QCheckBox *chk_RunMaximized = nullptr;
    QCheckBox *chk_HideTitleBorder = nullptr;
    QComboBox *cbo_SendType = nullptr;
    QComboBox *cbo_EmailTool = nullptr;
    QLabel *lbl_EmailProgram = nullptr;
    QRadioButton *opt_SMTP = nullptr;
    QRadioButton *opt_MAPI = nullptr;
};
