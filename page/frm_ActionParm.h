#pragma once

#include "animation/cls_ScrollNumber.h"
#include "text/cls_TextEdit.h"

#include <optional>
#include <QDialog>
#include <QString>

class cls_Action;
class IPageController;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Mouse Click Action": edits one object's click action (sound with its repeat count,
// message, program or address, and the flip flags, which are kept but not shown). The
// action changes only on OK; the test buttons try the values in the dialog on the action
// and put its own values back afterwards.
class frm_ActionParm : public QDialog {
    Q_OBJECT

public:
    // controller: where the choosers, the help and the mail-changed flag are reached; may be
    // null. workFolder: the mail's work folder, where chosen sounds are.
    frm_ActionParm(cls_Action &action, IPageController *controller, const QString &workFolder,
                   QWidget *parent = nullptr);
    ~frm_ActionParm() override;

    void done(int result) override;

    static inline const QString HelpTopic = QStringLiteral("MouseClickAction");

    QPushButton *cmd_Sound_0 = nullptr;
    QPushButton *cmd_Sound_1 = nullptr; // music; never shown
    QLineEdit *txt_Sound = nullptr;
    QLabel *lbl_HowManyTimes = nullptr;
    QLabel *lbl_SoundRepeat = nullptr;
    QToolButton *spn_SoundRepeat_Up = nullptr;
    QToolButton *spn_SoundRepeat_Down = nullptr;
    QPushButton *cmd_TestSound = nullptr;
    QPushButton *cmd_SoundStop = nullptr; // never shown
    QLabel *lbl_Message = nullptr;
    QLineEdit *txt_Message = nullptr;
    QPushButton *cmd_TestMessage = nullptr;
    QLabel *lbl_Application = nullptr;
    QLineEdit *txt_Application = nullptr;
    QPushButton *cmd_Application = nullptr; // never shown
    QPushButton *cmd_TestApplication = nullptr;
    QCheckBox *cx_FlipLeftRight = nullptr; // never shown
    QCheckBox *cx_FlipTopBottom = nullptr; // never shown
    QPushButton *cmd_TestFlip = nullptr;   // never shown
    QPushButton *cmd_OK = nullptr;
    QPushButton *cmd_Cancel = nullptr;
    QPushButton *cmd_Remove = nullptr;
    QPushButton *cmd_Help = nullptr;
    QLabel *lbl_ForHelp = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Values {
        QString sound;
        int repeat = 1;
        QString message;
        QString application;
        int flipLeftRight = 0;
        int flipTopBottom = 0;
    };

    void build();
    void load();
    Values fields() const;
    Values actionValues() const;
    void apply(const Values &values);
    // Tries the dialog's values on the action; the action's own come back afterwards.
    template <typename Step> void test(Step step);
    void endTest();
    void choose(const QString &request, QLineEdit *field, bool nameInWorkFolder);

    void cmd_Remove_Click();
    void cmd_OK_Click();

    cls_Action &m_action;
    IPageController *m_controller;
    QString m_workFolder;
    cls_ScrollNumber m_repeat;
    cls_TextEdit m_textEdit;
    std::optional<Values> m_tested;
};
