/*
 * Edits one mail's parameters: the recipients, subject, header text, sent history, sending
 * options, send type, and whether the mail goes through the SMTP sender or the desktop mail
 * program. The boxes and m_work, a copy of the caller's parameters, hold every change; only accept
 * assigns fromBoxes() to m_parameters, so Cancel leaves that untouched. The constructor fills the
 * send types before the locale load and the mail's own values after it, then ties the send type
 * and the SMTP option to enableDisable. Reply and forward rewrite m_work through
 * mailparm::makeReply, and the host interface supplies the slide show, the reply naming, the
 * sending state and the page count. accept saves the route, checks the subject and addresses for
 * SMTP, asks about the runner and about multi-page Web mail, and then stores the send type and
 * mail tool as user settings.
 */
#include "send/frm_MailParm.h"

#include "document/cls_Profile.h"
#include "lists/frm_ListEdit.h"
#include "lists/frm_MailName.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "send/cls_CheckEmail.h"
#include "send/cls_MailConnectionParm.h"
#include "send/DesktopMail.h"
#include "send/IMailParmHost.h"
#include "send/MailParmRules.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"
#include "util/HelpKey.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>

using platform::MsgButtons;
using platform::MsgIcon;

namespace {

const QString kFormName = QStringLiteral("frm_MailParm");
// The line break placed between the parts of the texts given to showText.
const QString CrLf = QStringLiteral("\r\n");

// Reads a key from the Main section of the mail settings file, the same file and section that
// accept writes SendType and EmailTool to; a new cls_Profile is opened for each read.
QString userSetting(const char *key) {
    cls_Profile settings;
    settings.of_Register(cls_MailConnectionParm::settingsFile());
    return settings.of_Read(QStringLiteral("Main"), QLatin1String(key));
}

// Any nonzero value checks the box, so each integer option becomes on or off.
QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption, int value) {
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(value != 0);
    return box;
}

QLabel *label(QWidget *parent, const char *name, const QString &caption, QWidget *buddy) {
    auto *label = new QLabel(caption, parent);
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

// The topic handed to the help handler by both the Help button and F1.
const QString frm_MailParm::HelpTopic = QStringLiteral("SettingUpMailParameters");

// m_work starts as a copy of parameters and takes changes from reply, askRunner and the slide show
// until accept assigns the final values to m_parameters.
frm_MailParm::frm_MailParm(MailParameters &parameters, bool firstTime, IMailParmHost &host,
                           HelpHandler showHelp, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_parameters(parameters),
      m_work(parameters), m_firstTime(firstTime), m_host(host), m_showHelp(std::move(showHelp)) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Set Up Mail Parameters"));

    lbl_From = new QLabel(this);
    lbl_From->setObjectName(QStringLiteral("lbl_From"));
    lbl_From->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cmd_AddToAddressBook =
        formButton(this, "cmd_AddToAddressBook", QStringLiteral("Add To Address Boo&k"));
    cmd_Reply = formButton(this, "cmd_Reply", QStringLiteral("Repl&y"), 80);
    cmd_Forward = formButton(this, "cmd_Forward", QStringLiteral("F&orward"), 80);
    // Not auto-default, so Enter still goes to OK even while one of these buttons has the focus.
    for (QPushButton *button : {cmd_AddToAddressBook, cmd_Reply, cmd_Forward})
        button->setAutoDefault(false);
    connect(cmd_AddToAddressBook, &QPushButton::clicked, this, &frm_MailParm::addToAddressBook);
    connect(cmd_Reply, &QPushButton::clicked, this, [this] { reply(false); });
    connect(cmd_Forward, &QPushButton::clicked, this, [this] { reply(true); });
    auto *sender = new QHBoxLayout;
    lbl_FromCaption = label(this, "lbl_FromCaption", QStringLiteral("From:"), nullptr);
    sender->addWidget(lbl_FromCaption);
    sender->addWidget(lbl_From, 1);
    sender->addWidget(cmd_AddToAddressBook);
    sender->addWidget(cmd_Reply);
    sender->addWidget(cmd_Forward);

    auto line = [this](const char *name, int limit) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(limit);
        edit->setMinimumWidth(360);
        return edit;
    };
    // Each address box allows up to 32767 characters for long address lists; the subject is capped
    // at 255.
    txt_SendTo = line("txt_SendTo", 32767);
    txt_CCTo = line("txt_CCTo", 32767);
    txt_BCCTo = line("txt_BCCTo", 32767);
    txt_Subject = line("txt_Subject", 255);
    auto *names = formButton(this, "cmd_SelectNames", QStringLiteral("Select &Names..."));
    names->setAutoDefault(false);
    connect(names, &QPushButton::clicked, this, &frm_MailParm::cmd_SelectNames_Click);
    txt_Message = new QPlainTextEdit(this);
    txt_Message->setObjectName(QStringLiteral("txt_Message"));
    // Tab moves the focus on instead of typing a tab character into the text.
    txt_Message->setTabChangesFocus(true);
    txt_Message->setFixedHeight(80);
    txt_SentHistory = new QPlainTextEdit(this);
    txt_SentHistory->setObjectName(QStringLiteral("txt_SentHistory"));
    // Read-only: the history is shown, not edited, though fromBoxes still copies it back trimmed.
    txt_SentHistory->setReadOnly(true);
    txt_SentHistory->setTabChangesFocus(true);
    txt_SentHistory->setFixedHeight(80);
    auto *to = new QHBoxLayout;
    to->addWidget(txt_SendTo, 1);
    to->addWidget(names);
    auto *form = new QFormLayout;
    form->addRow(label(this, "lbl_SendTo", QStringLiteral("&To:"), txt_SendTo), to);
    form->addRow(label(this, "lbl_CCTo", QStringLiteral("&CC:"), txt_CCTo), txt_CCTo);
    form->addRow(label(this, "lbl_BCCTo", QStringLiteral("&BCC:"), txt_BCCTo), txt_BCCTo);
    form->addRow(label(this, "lbl_Subject", QStringLiteral("S&ubject:"), txt_Subject), txt_Subject);
    form->addRow(label(this, "lbl_Message", QStringLiteral("&Header Text:"), txt_Message),
                 txt_Message);
    form->addRow(label(this, "lbl_SentHistory", QStringLiteral("Sent &History:"), txt_SentHistory),
                 txt_SentHistory);

    // The option boxes start from m_work, not from the caller's object.
    const MailParameters &p = m_work;
    chk_ConfirmReceived = checkBox(this, "chk_ConfirmReceived",
                                   QStringLiteral("Ask for a &receipt"), p.ConfirmReceived);
    chk_ConfirmRead = checkBox(this, "chk_ConfirmRead",
                               QStringLiteral("Ask for a reading con&firmation"), p.ConfirmRead);
    chk_SendPersonal =
        checkBox(this, "chk_SendPersonal",
                 QStringLiteral("Send a &personal mail to each recipient"), p.SendPersonal);
    chk_SendRunner =
        checkBox(this, "chk_SendRunner",
                 QStringLiteral(
                     "&Include the runner: recipients without this program can still see the mail"),
                 p.SendRunner);
    chk_CompressAudio =
        checkBox(this, "chk_CompressAudio", QStringLiteral("Compress the &voice before sending"),
                 p.CompressAudio);
    chk_FillPage =
        checkBox(this, "chk_FillPage",
                 QStringLiteral("Fill the whole &Web page with the background"), p.FillPage);
    chk_RunMaximized = checkBox(this, "chk_RunMaximized",
                                QStringLiteral("Show the mail ma&ximized"), p.RunMaximized);
    chk_HideTitleBorder =
        checkBox(this, "chk_HideTitleBorder", QStringLiteral("Hide the title bar and bor&der"),
                 p.HideTitleBorder);
    auto *options = new QGridLayout;
    options->addWidget(chk_ConfirmReceived, 0, 0);
    options->addWidget(chk_ConfirmRead, 0, 1);
    options->addWidget(chk_SendPersonal, 1, 0);
    options->addWidget(chk_CompressAudio, 1, 1);
    options->addWidget(chk_RunMaximized, 2, 0);
    options->addWidget(chk_HideTitleBorder, 2, 1);
    options->addWidget(chk_SendRunner, 3, 0, 1, 2);
    options->addWidget(chk_FillPage, 4, 0, 1, 2);

    cbo_SendType = new QComboBox(this);
    cbo_SendType->setObjectName(QStringLiteral("cbo_SendType"));
    cbo_EmailTool = new QComboBox(this);
    cbo_EmailTool->setObjectName(QStringLiteral("cbo_EmailTool"));
    formcontrols::setRunTimeItems(cbo_EmailTool); // the desktop's mail program
    lbl_EmailProgram = new QLabel(this);
    lbl_EmailProgram->setObjectName(QStringLiteral("lbl_EmailProgram"));
    opt_SMTP = new QRadioButton(QStringLiteral("&My SMTP server"), this);
    opt_SMTP->setObjectName(QStringLiteral("opt_SMTP"));
    opt_MAPI = new QRadioButton(QStringLiteral("My &e-mail program"), this);
    opt_MAPI->setObjectName(QStringLiteral("opt_MAPI"));
    auto *how = new QGroupBox(QStringLiteral("How to send"), this);
    how->setObjectName(QStringLiteral("fra_HowToSend"));
    auto *howForm = new QFormLayout(how);
    howForm->addRow(label(this, "lbl_SendType", QStringLiteral("Send &As:"), cbo_SendType),
                    cbo_SendType);
    auto *via = new QHBoxLayout;
    via->addWidget(opt_SMTP);
    via->addWidget(opt_MAPI);
    via->addWidget(lbl_EmailProgram);
    via->addWidget(cbo_EmailTool);
    via->addStretch();
    howForm->addRow(label(this, "lbl_SendVia", QStringLiteral("Send Via:"), nullptr), via);

    auto *slideShow = formButton(this, "cmd_SlideShow", QStringLiteral("S&lide Show..."));
    slideShow->setAutoDefault(false);
    // The host receives m_work; whatever m_work holds afterwards reaches accept through fromBoxes,
    // which starts from m_work.
    connect(slideShow, &QPushButton::clicked, this, [this] { m_host.of_SetSlideShow(m_work); });
    auto *ok = formButton(this, "cmd_OK", QStringLiteral("OK"), 80);
    auto *cancel = formButton(this, "cmd_Cancel", QStringLiteral("Cancel"), 80);
    // Every letter of "Help" is another control's access key: F1 is its key.
    auto *help = formButton(this, "cmd_Help", QStringLiteral("Help"), 80);
    // Shown only when a help handler was given; without one, the click and F1 do nothing.
    help->setVisible(bool(m_showHelp));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &frm_MailParm::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    const auto openHelp = [this] {
        if (m_showHelp) m_showHelp(HelpTopic);
    };
    connect(help, &QPushButton::clicked, this, openHelp);
    // F1 runs the same handler as the button.
    installHelpKey(this, openHelp);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(slideShow);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(sender);
    layout->addLayout(form);
    layout->addLayout(options);
    layout->addWidget(how);
    layout->addLayout(buttons);

    // The send types are fixed texts the catalogue translates; the mail's own values that
    // fill the form afterwards are never the catalogue's.
    fillSendChoices();
    localization::localeMaster().of_Load(this);
    // Fills the mail's own values after the locale load, so the load does not replace them.
    fill();
    // Connected after fill and fillSendChoices, so setting their starting values does not trigger
    // the handlers; the single call below applies the state once.
    connect(cbo_SendType, &QComboBox::currentIndexChanged, this, &frm_MailParm::enableDisable);
    connect(opt_SMTP, &QRadioButton::toggled, this, &frm_MailParm::enableDisable);
    enableDisable();
    TraceCreate(kFormName);
}

frm_MailParm::~frm_MailParm() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_MailParm::fill() {
    // Keeps the stored route in m_startDestination so that accept saves the route only when it has
    // changed.
    m_destination.LoadValue();
    m_startDestination = m_destination.Value();
    m_destination.HasMapi(lbl_EmailProgram, opt_MAPI);
    (m_destination.IsMAPI() && opt_MAPI->isEnabled() ? opt_MAPI : opt_SMTP)->setChecked(true);

    txt_SendTo->setText(m_work.SendTo);
    txt_CCTo->setText(m_work.CCTo);
    txt_BCCTo->setText(m_work.BCCTo);
    txt_Subject->setText(m_work.Subject);
    txt_Message->setPlainText(m_work.Message);
    txt_SentHistory->setPlainText(m_work.SentHistory);
    // The sender row shows only when the mail has a sender address.
    showSender(!m_work.UserEMail.isEmpty());
}

void frm_MailParm::fillSendChoices() {
    // Only a non-empty program name becomes an item, so the list can stay empty; enableDisable
    // treats an empty list as the desktop route having no Web page support.
    const QString tool = desktopmail::mailFileProgram();
    if (!tool.isEmpty()) cbo_EmailTool->addItem(tool, tool);
    // Selects the remembered tool, or row 0 when none is remembered or it is not in the list.
    cbo_EmailTool->setCurrentIndex(qMax(0, cbo_EmailTool->findData(userSetting("EmailTool"))));
    // The SMTP sender sends every type; the desktop's mail program takes Web pages only
    // when it opens mail files (enableDisable).
    cbo_SendType->addItem(
        QStringLiteral("Web page: the live page, shown as a picture where scripts do not run"),
        MailParameters::SendTypeWebPageOutlook);
    cbo_SendType->addItem(
        QStringLiteral("Simple Web page: a picture of the page and its words, for Web mail"),
        MailParameters::SendTypeWebPageHotmail);
    cbo_SendType->addItem(
        QStringLiteral("File attachment: every page, opened with this program or the runner"),
        MailParameters::SendTypeAttachment);
    bool stored = false;
    const int remembered = userSetting("SendType").toInt(&stored);
    // A first-time mail uses the remembered type if it was stored as a number, and -1 otherwise; a
    // later edit uses the mail's own type. For example, with nothing stored, wanted is -1,
    // findData gives -1 when no item carries that value, and the attachment type is chosen.
    const int wanted = m_firstTime ? (stored ? remembered : -1) : m_work.SendType;
    // Until the user chooses, the mail goes whole, as an attachment every reader takes.
    const int row = cbo_SendType->findData(wanted);
    cbo_SendType->setCurrentIndex(
        row >= 0 ? row : cbo_SendType->findData(MailParameters::SendTypeAttachment));
}

// Fills the sender line only when it is shown; hiding keeps the old text but makes the whole
// sender row invisible.
void frm_MailParm::showSender(bool shown) {
    if (shown) lbl_From->setText(mailparm::senderLine(m_work));
    const QList<QWidget *> senderLines = {lbl_FromCaption, lbl_From, cmd_AddToAddressBook,
                                          cmd_Reply, cmd_Forward};
    for (QWidget *w : senderLines)
        w->setVisible(shown);
    // The history stays enabled when the sender row shows, or when there is history to read
    // without it.
    txt_SentHistory->setEnabled(shown || !m_work.SentHistory.isEmpty());
}

int frm_MailParm::sendType() const {
    return cbo_SendType->currentData().toInt();
}

void frm_MailParm::enableDisable() {
    // Web page types need the SMTP route or at least one desktop mail tool in the list.
    const bool webPages = opt_SMTP->isChecked() || cbo_EmailTool->count() > 0;
    // QComboBox's default model is a QStandardItemModel, whose items can be disabled one by one;
    // the attachment type always stays selectable.
    if (auto *types = qobject_cast<QStandardItemModel *>(cbo_SendType->model()))
        for (int i = 0; i < types->rowCount(); ++i)
            if (cbo_SendType->itemData(i).toInt() != MailParameters::SendTypeAttachment)
                types->item(i)->setEnabled(webPages);
    // A Web page type that has just become unavailable falls back to attachment; this changes the
    // index, which calls this method again through its connection.
    if (!webPages && sendType() != MailParameters::SendTypeAttachment)
        cbo_SendType->setCurrentIndex(cbo_SendType->findData(MailParameters::SendTypeAttachment));
    // mailparm::enabling decides the remaining controls from the final send type and the MAPI
    // choice.
    const mailparm::Enabling e = mailparm::enabling(sendType(), opt_MAPI->isChecked());
    txt_Message->setEnabled(e.attachmentOnly);
    chk_SendRunner->setEnabled(e.attachmentOnly);
    chk_CompressAudio->setEnabled(e.attachmentOnly);
    lbl_EmailProgram->setVisible(e.programLabel);
    cbo_EmailTool->setVisible(e.toolList);
    chk_FillPage->setEnabled(e.fillPage);
}

MailParameters frm_MailParm::fromBoxes() const {
    // Starting from m_work carries over the fields that have no box, such as the sender and
    // SendRunnerConfirmed; every text is trimmed.
    MailParameters p = m_work;
    p.SendTo = txt_SendTo->text().trimmed();
    p.CCTo = txt_CCTo->text().trimmed();
    p.BCCTo = txt_BCCTo->text().trimmed();
    p.Subject = txt_Subject->text().trimmed();
    p.Message = txt_Message->toPlainText().trimmed();
    p.SentHistory = txt_SentHistory->toPlainText().trimmed();
    p.ConfirmReceived = chk_ConfirmReceived->isChecked();
    p.ConfirmRead = chk_ConfirmRead->isChecked();
    p.SendPersonal = chk_SendPersonal->isChecked();
    p.SendRunner = chk_SendRunner->isChecked();
    p.CompressAudio = chk_CompressAudio->isChecked();
    p.FillPage = chk_FillPage->isChecked();
    p.RunMaximized = chk_RunMaximized->isChecked();
    p.HideTitleBorder = chk_HideTitleBorder->isChecked();
    p.SendType = sendType();
    return p;
}

void frm_MailParm::reply(bool forward) {
    // Built from the boxes so that unsaved edits go into the reply; makeReply rewrites the copy,
    // which then becomes m_work.
    MailParameters p = fromBoxes();
    mailparm::makeReply(p, forward);
    m_work = p;
    txt_SendTo->setText(p.SendTo);
    txt_CCTo->setText(p.CCTo);
    // BCC and the header text are emptied in the boxes only; the rest shows makeReply's result.
    txt_BCCTo->clear();
    txt_Subject->setText(p.Subject);
    txt_Message->clear();
    txt_SentHistory->setPlainText(p.SentHistory);
    showSender(false);
    // Without a new name (the user is told) the mail keeps its own.
    m_host.of_SetReplyMailName(forward);
    // A forward needs new recipients, so the focus goes to To; a reply goes to the header text.
    if (forward)
        txt_SendTo->setFocus();
    else
        txt_Message->setFocus();
}

void frm_MailParm::addToAddressBook() {
    // Hands the sender to frm_ListEdit through the global dialog variables: the name, or the
    // address when the name is blank, and the address as the second text.
    gv_DialogResult = true;
    gi_DialogMode = 0;
    gs_DialogText = m_work.UserName.trimmed().isEmpty() ? m_work.UserEMail : m_work.UserName;
    gs_DialogText2 = m_work.UserEMail;
    frm_ListEdit::run(nullptr, this);
}

void frm_MailParm::cmd_SelectNames_Click() {
    // The chooser gets the three boxes as they stand and, when accepted, replaces all three.
    frm_MailName chooser({txt_SendTo->text(), txt_CCTo->text(), txt_BCCTo->text()}, this);
    if (platform::dialogs().execModal(chooser) != QDialog::Accepted) return;
    const frm_MailName::Boxes chosen = chooser.boxes();
    txt_BCCTo->setText(chosen.bcc);
    txt_CCTo->setText(chosen.cc);
    txt_SendTo->setText(chosen.to);
}

// When of_Check returns nonzero, the box keeps its text and gets the focus; on success the text is
// replaced by the normalised form. blankIsError decides whether an empty box fails.
bool frm_MailParm::checkAddresses(QLineEdit *box, bool blankIsError) {
    QString normalised;
    if (cls_CheckEmail::of_Check(box->text(), blankIsError, true, &normalised) != 0) {
        box->setFocus();
        return false;
    }
    box->setText(normalised);
    return true;
}

bool frm_MailParm::askRunner() {
    // No question when the runner was already confirmed for this mail, when the option does not
    // apply (disabled), or when it is already on.
    if (m_work.SendRunnerConfirmed || !chk_SendRunner->isEnabled() || chk_SendRunner->isChecked())
        return true;
    // Takes the caption without access marks, up to ": ", as the first line; "&Include the runner:
    // ..." gives "Include the runner", and a caption without ": " is kept whole, since left(-1)
    // returns everything.
    QString caption = chk_SendRunner->text().remove(QLatin1Char('&'));
    caption = caption.left(caption.indexOf(QStringLiteral(": ")));
    const int answer = platform::showText(
        caption + CrLf + CrLf + platform::messageText(QStringLiteral("msg_SendRunner")),
        MsgIcon::Question, MsgButtons::YesNoCancel);
    // Cancel stops accept; Yes turns the runner on, and both Yes and No mark the mail as
    // confirmed, so the question is not asked again.
    if (answer == platform::MsgCancel) return false;
    if (answer == platform::MsgYes) chk_SendRunner->setChecked(true);
    m_work.SendRunnerConfirmed = 1;
    return true;
}

void frm_MailParm::accept() {
    // The route is saved as soon as OK is pressed, even if a later check keeps the dialog open.
    const int via = opt_MAPI->isChecked() ? cls_MailDestination::MAPI : cls_MailDestination::SMTP;
    // Saved only when it differs from the last saved route; after a successful save
    // m_startDestination follows, so a second OK does not save it again.
    if (via != m_startDestination && m_destination.SaveValue(via) == 0) m_startDestination = via;
    if (via == cls_MailDestination::SMTP) {
        // Only a mail about to go out is asked about its subject.
        if (m_host.of_IsSending() && txt_Subject->text().trimmed().isEmpty() &&
            platform::showText(QStringLiteral("This e-mail has no Subject.  Sure to send it?"),
                               MsgIcon::Question, MsgButtons::YesNo) != platform::MsgYes) {
            txt_Subject->setFocus();
            return;
        }
        // To must not be blank, while CC and BCC may be; the || chain stops at the first box that
        // fails.
        if (!checkAddresses(txt_SendTo, true) || !checkAddresses(txt_CCTo, false) ||
            !checkAddresses(txt_BCCTo, false))
            return;
    }
    if (!askRunner()) return;
    // warnFirstPageOnly decides from the send type and the host's page bound; any answer but Yes
    // returns to Send As.
    if (mailparm::warnFirstPageOnly(sendType(), m_host.of_PageUbound()) &&
        platform::showText(
            QStringLiteral("A mail sent as a Web page carries its first page only. You can:") +
                CrLf + CrLf +
                QStringLiteral("1. change Send As to \"File Attachment\", which sends every "
                               "page, or") +
                CrLf + QStringLiteral("2. go on, and only the first page is sent.") + CrLf + CrLf +
                QStringLiteral("Tip: change the page order to choose which page goes first.") +
                CrLf + CrLf +
                QStringLiteral("Do you want to continue without changing the Send As option?"),
            MsgIcon::Question, MsgButtons::YesNo) != platform::MsgYes) {
        cbo_SendType->setFocus();
        return;
    }
    // The settings folder is made first so that the writes that follow have somewhere to go.
    cls_MailConnectionParm::makeSettingsFolder();
    cls_Profile settings;
    settings.of_Register(cls_MailConnectionParm::settingsFile());
    settings.of_Write(QStringLiteral("Main"), QStringLiteral("SendType"),
                      QString::number(sendType()));
    // The tool is written only when the list holds one; with an empty list the stored value stays
    // as it was.
    if (cbo_EmailTool->count() > 0)
        settings.of_Write(QStringLiteral("Main"), QStringLiteral("EmailTool"),
                          cbo_EmailTool->currentData().toString());
    // The caller's parameters change only here, after every check has passed.
    m_parameters = fromBoxes();
    MarkMailChanged();
    QDialog::accept();
}
