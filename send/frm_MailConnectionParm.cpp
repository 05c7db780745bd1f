/*
 * Builds a dialog that edits a copy of a cls_MailConnectionParm: the sender's name and address,
 * the SMTP server, the port, the security choice, the password and whether to remember it. The
 * constructor fills every box from the start value. parameters() later copies that start value and
 * overwrites only the fields the boxes show, so any other field passes through unchanged. The port
 * box and the security list are coupled: leaving the port box replaces anything that is not a port
 * from 1 to 65535 with the usual port for the chosen security, and changing the security moves the
 * port only while it still holds the former choice's usual port, which m_security remembers. The
 * existing-setup button opens frm_MailConnections and copies back the tab-joined name, address and
 * server; showEvent opens it by itself once when those three boxes are blank, and accept stays
 * open while any of them is blank.
 */
#include "send/frm_MailConnectionParm.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "send/cls_DialUpConnections.h"
#include "send/frm_MailConnections.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// The dialog's object name, and also the label given to TraceCreate and TraceDestroy, so the two
// trace calls pair up.
const QString kFormName = QStringLiteral("frm_MailConnectionParm");

// Runs an action when the watched box loses the focus.
class FocusOut : public QObject {
public:
    // Parenting the filter to the dialog means Qt deletes it along with the dialog.
    FocusOut(QObject *parent, std::function<void()> action)
        : QObject(parent), m_action(std::move(action)) {}
    // Returns false, so the box still handles the focus-out itself; the action only runs alongside
    // it.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FocusOut) m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

// With no parent given, the active window becomes the parent. m_start keeps the whole start value
// so that parameters() can carry over the fields this form does not show.
frm_MailConnectionParm::frm_MailConnectionParm(const cls_MailConnectionParm &start, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_start(start) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Set Up Connection Parameters"));
    auto *form = new QFormLayout;
    // Makes a line edit with an object name, holding the start text and capped at limit
    // characters.
    auto box = [this](const char *name, const QString &text, int limit) {
        auto *edit = new QLineEdit(text, this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(limit);
        edit->setMinimumWidth(280);
        return edit;
    };
    txt_Name = box("txt_Name", start.UserName, 128);
    txt_EMail = box("txt_EMail", start.UserEMail, 255);
    txt_SMTPServer = box("txt_SMTPServer", start.MailHost, 255);
    // Shows start.port() as a number; five characters are enough for 65535, and the range itself
    // is checked when the box loses focus.
    txt_SMTPPort = box("txt_SMTPPort", QString::number(start.port()), 5);
    txt_SMTPPort->setToolTip(QStringLiteral("Follows the security chosen until you change it"));
    // Normalises the port each time the box loses focus.
    txt_SMTPPort->installEventFilter(new FocusOut(this, [this] { txt_SMTPPort_LostFocus(); }));
    cbo_Security = new QComboBox(this);
    cbo_Security->setObjectName(QStringLiteral("cbo_Security"));
    // Each pair is the stored value and its caption. The value becomes the item's data, which is
    // what the port logic and parameters() read, so a caption can change without changing what is
    // stored.
    const QList<QPair<QString, QString>> choices = {
        {QStringLiteral("auto"), QStringLiteral("Encrypt when the server offers it")},
        {QStringLiteral("starttls"), QStringLiteral("STARTTLS (port 587)")},
        {QStringLiteral("tls"), QStringLiteral("TLS from the start (port 465)")},
        {QStringLiteral("none"), QStringLiteral("No encryption")}};
    for (const auto &[value, caption] : choices)
        cbo_Security->addItem(caption, value);
    // findData returns -1 for a Security value that is not in the list, such as an empty one, and
    // qMax turns that into row 0, "auto".
    cbo_Security->setCurrentIndex(qMax(0, cbo_Security->findData(start.Security)));
    // Seeded before the signal is connected, so the first change already has a former choice to
    // compare against.
    m_security = cbo_Security->currentData().toString();
    connect(cbo_Security, &QComboBox::currentIndexChanged, this,
            &frm_MailConnectionParm::cbo_Security_Changed);
    // Created after the security list so the default focus chain, which follows construction
    // order, matches the row order.
    txt_Password = box("txt_Password", start.Password, 255);
    txt_Password->setEchoMode(QLineEdit::Password);
    // Adds a captioned row whose label's & key moves the focus to the field set as its buddy.
    const auto row = [this, form](const char *name, const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(name));
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row("lbl_Name", QStringLiteral("Your &Name:"), txt_Name);
    row("lbl_EMail", QStringLiteral("Your &E-mail:"), txt_EMail);
    row("lbl_SMTPServer", QStringLiteral("S&MTP Server:"), txt_SMTPServer);
    row("lbl_SMTPPort", QStringLiteral("&SMTP Port:"), txt_SMTPPort);
    row("lbl_Security", QStringLiteral("Se&curity:"), cbo_Security);
    row("lbl_Password", QStringLiteral("&Password:"), txt_Password);
    chk_RememberPassword =
        new QCheckBox(QStringLiteral("&Remember the password in the desktop keyring"), this);
    chk_RememberPassword->setObjectName(QStringLiteral("chk_RememberPassword"));
    chk_RememberPassword->setChecked(start.RememberPassword);
    // The empty label puts the check box in the field column, under the fields.
    form->addRow(QString(), chk_RememberPassword);

    auto *existing =
        formButton(this, "cmd_GetExisting", QStringLiteral("Get from an e&xisting connection"));
    // Enabled only when a fresh cls_DialUpConnections answers of_Has() as true; showEvent checks
    // this state before it opens the chooser by itself.
    existing->setEnabled(cls_DialUpConnections().of_Has());
    connect(existing, &QPushButton::clicked, this, &frm_MailConnectionParm::cmd_GetExisting_Click);
    auto *ok = formButton(this, "cmd_OK", QStringLiteral("OK"), 80);
    auto *cancel = formButton(this, "cmd_Cancel", QStringLiteral("Cancel"), 80);
    ok->setDefault(true);
    // OK goes through the overridden accept so that the checks run; Cancel closes without them.
    connect(ok, &QPushButton::clicked, this, &frm_MailConnectionParm::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(existing);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    localization::localeMaster().of_Load(this);
    // Paired with TraceDestroy in the destructor under the same form name.
    TraceCreate(kFormName);
}

frm_MailConnectionParm::~frm_MailConnectionParm() {
    // Undoes the constructor's of_Load for this dialog.
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_MailConnectionParm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // m_shown limits the automatic chooser to the first show; showing the dialog again after
    // hiding it does not reopen the chooser.
    if (m_shown) return;
    m_shown = true;
    // The button was created with this object name in the constructor, so findChild finds it.
    auto *existing = findChild<QPushButton *>(QStringLiteral("cmd_GetExisting"));
    if (!existing->isEnabled()) return;
    // A single non-blank box among name, address and server is enough to leave the chooser to the
    // button.
    for (QLineEdit *box : {txt_Name, txt_EMail, txt_SMTPServer})
        if (!box->text().trimmed().isEmpty()) return;
    // After the dialog is up, so that the chooser opens over it.
    QTimer::singleShot(0, this, &frm_MailConnectionParm::cmd_GetExisting_Click);
}

// Reads the setups afresh on each click and passes the three current boxes joined by tabs, so the
// chooser can preselect the matching setup.
void frm_MailConnectionParm::cmd_GetExisting_Click() {
    cls_DialUpConnections found;
    found.of_Get();
    frm_MailConnections chooser(found.setups(),
                                txt_Name->text() + QLatin1Char('\t') + txt_EMail->text() +
                                    QLatin1Char('\t') + txt_SMTPServer->text(),
                                this);
    // Cancel or closing the chooser leaves the boxes untouched.
    if (platform::dialogs().execModal(chooser) != QDialog::Accepted) return;
    const QStringList parts = chooser.chosen().split(QLatin1Char('\t'));
    // chosen() is empty when nothing was selected, and splitting an empty string gives one part,
    // so the method returns here. A field that contains a tab gives more than three parts and is
    // dropped as well.
    if (parts.size() != 3) return;
    txt_Name->setText(parts[0]);
    txt_EMail->setText(parts[1]);
    txt_SMTPServer->setText(parts[2]);
}

// Keeps any whole number from 1 to 65535 after trimming. Anything else, such as "", "abc", "0" or
// "70000", becomes usualPort of the current security; for example " 2525 " becomes "2525".
void frm_MailConnectionParm::txt_SMTPPort_LostFocus() {
    bool number = false;
    const int port = txt_SMTPPort->text().trimmed().toInt(&number);
    const QString security = cbo_Security->currentData().toString();
    txt_SMTPPort->setText(QString::number(number && port > 0 && port < 65536
                                              ? port
                                              : cls_MailConnectionParm::usualPort(security)));
}

// Example: with starttls chosen and the box still showing usualPort("starttls"), switching to tls
// writes usualPort("tls"); a port the user typed, such as 2525, stays as it is.
void frm_MailConnectionParm::cbo_Security_Changed() {
    // A port the user typed stays; the usual port of the former choice follows the new one.
    const QString security = cbo_Security->currentData().toString();
    const QString usualBefore = QString::number(cls_MailConnectionParm::usualPort(m_security));
    if (txt_SMTPPort->text().trimmed() == usualBefore)
        txt_SMTPPort->setText(QString::number(cls_MailConnectionParm::usualPort(security)));
    // Updated on every change, even when the port stayed, so the next comparison uses this
    // choice's usual port.
    m_security = security;
}

void frm_MailConnectionParm::accept() {
    // Normalises the port first, which also covers pressing Enter while the port box still has the
    // focus, so it never lost it.
    txt_SMTPPort_LostFocus();
    // Checks the boxes in form order and stops at the first blank one, focusing it and leaving the
    // dialog open.
    for (QLineEdit *required : {txt_Name, txt_EMail, txt_SMTPServer}) {
        if (required->text().trimmed().isEmpty()) {
            platform::showMessage(QStringLiteral("msg_InputRequired"), {},
                                  platform::MsgIcon::Exclamation);
            required->setFocus();
            return;
        }
    }
    QDialog::accept();
}

// Starts from m_start so that unshown fields are kept. Name, address and server are trimmed, while
// the port text and the password go in as they stand.
cls_MailConnectionParm frm_MailConnectionParm::parameters() const {
    cls_MailConnectionParm p = m_start;
    p.UserName = txt_Name->text().trimmed();
    p.UserEMail = txt_EMail->text().trimmed();
    p.MailHost = txt_SMTPServer->text().trimmed();
    p.SMTPPort = txt_SMTPPort->text();
    p.Security = cbo_Security->currentData().toString();
    p.Password = txt_Password->text();
    p.RememberPassword = chk_RememberPassword->isChecked();
    return p;
}
