/*
 * Asks whether mail is sent through the program's own SMTP sender or handed to the desktop mail
 * program, and stores the answer through cls_MailDestination. The constructor loads the stored
 * value and lets HasMapi fill in the program label and the MAPI option. MAPI is checked only when
 * the stored value is MAPI and that option is still enabled; otherwise SMTP is checked. accept
 * saves the choice and stays open with a message when the save returns nonzero.
 */
#include "send/frm_MailDestination.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "send/cls_MailConnectionParm.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString kFormName = QStringLiteral("frm_MailDestination");
}

frm_MailDestination::frm_MailDestination(QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("How To Send"));
    opt_SMTP = new QRadioButton(QStringLiteral("Send e-mails &directly to my SMTP server"), this);
    opt_SMTP->setObjectName(QStringLiteral("opt_SMTP"));
    opt_MAPI = new QRadioButton(QStringLiteral("Hand e-mails to my &e-mail program"), this);
    opt_MAPI->setObjectName(QStringLiteral("opt_MAPI"));
    auto *program = new QLabel(this);
    program->setObjectName(QStringLiteral("lbl_MAPIProvider"));
    // Indented so that the program name sits under the option it belongs to.
    program->setIndent(24);
    auto *ok = formButton(this, "cmd_OK", QStringLiteral("OK"), 80);
    auto *cancel = formButton(this, "cmd_Cancel", QStringLiteral("Cancel"), 80);
    ok->setDefault(true);
    // Routed through the overridden accept so that the choice is saved before the dialog closes.
    connect(ok, &QPushButton::clicked, this, &frm_MailDestination::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(opt_SMTP);
    layout->addWidget(opt_MAPI);
    layout->addWidget(program);
    layout->addLayout(buttons);

    // Before the mail program's name is shown: it is never the catalogue's.
    localization::localeMaster().of_Load(this);
    m_destination.LoadValue();
    // HasMapi runs before any option is checked, so the check on the next line sees whatever
    // enabled state it leaves on the MAPI option.
    m_destination.HasMapi(program, opt_MAPI);
    (m_destination.IsMAPI() && opt_MAPI->isEnabled() ? opt_MAPI : opt_SMTP)->setChecked(true);
    TraceCreate(kFormName);
}

frm_MailDestination::~frm_MailDestination() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_MailDestination::accept() {
    // A nonzero result means the value was not saved. The message names the settings file, and the
    // dialog stays open so the user can try again or cancel.
    if (m_destination.SaveValue(opt_MAPI->isChecked() ? cls_MailDestination::MAPI
                                                      : cls_MailDestination::SMTP) != 0) {
        platform::showMessage(QStringLiteral("msg_FailedToWriteToFile"),
                              {cls_MailConnectionParm::settingsFile(), {}},
                              platform::MsgIcon::Exclamation);
        return;
    }
    QDialog::accept();
}
