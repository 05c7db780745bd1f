/*
 * Shows a dialog for typing either a title in a multi-line field or a page name in a one-line
 * field, chosen by gi_DialogMode. load fills both fields from gs_DialogText in display form, hides
 * what the other mode needs, and fixes the size. OK trims the field, insists on input, keeps the
 * text in stored form in m_result and marks the mail changed when that text differs. done writes
 * m_result back to gs_DialogText on every close, Cancel included. The spelling button runs the
 * cls_SpellCheck object on the visible field and puts the checked text back.
 */
#include "text/frm_TextInput.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "text/cls_SpellCheck.h"
#include "text/cls_TextEdit.h"
#include "text/TitleText.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"
#include "util/HelpKey.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_TextInput");
const QString kHelpTopic = QStringLiteral("CreatingaTitleObject");
constexpr int kFieldWidth = 440;
constexpr int kFieldHeight = 120;
constexpr int kButtonWidth = 80;
constexpr int kButtonGap = 6;

// Plain text format shows each tip's quotes and addresses literally, never as markup.
QLabel *tipLine(QWidget *parent, int index, const QString &text) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("lbl_Tip_%1").arg(index));
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frm_TextInput::frm_TextInput(QWidget *parent)
    : frm_TextInput(std::make_unique<cls_SpellCheck>(), parent) {}

// The spelling checker is passed in, so a caller can choose its language and folders. The default
// constructor uses the interface language.
frm_TextInput::frm_TextInput(std::unique_ptr<cls_SpellCheck> spelling, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_spelling(std::move(spelling)) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Text"));
    // load needs the widgets that build creates, so the order matters.
    build();
    load();
    TraceCreate(kFormName);
}

frm_TextInput::~frm_TextInput() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_TextInput::build() {
    auto *layout = new QVBoxLayout(this);

    txt_Input_0 = new QPlainTextEdit(this);
    txt_Input_0->setObjectName(QStringLiteral("txt_Input_0"));
    txt_Input_0->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus instead of typing a tab into the title.
    txt_Input_0->setTabChangesFocus(true);
    txt_Input_0->setMinimumWidth(kFieldWidth);
    txt_Input_0->setFixedHeight(kFieldHeight);
    layout->addWidget(txt_Input_0);

    txt_Input_1 = new QLineEdit(this);
    txt_Input_1->setObjectName(QStringLiteral("txt_Input_1"));
    txt_Input_1->setMinimumWidth(kFieldWidth);
    txt_Input_1->setMaxLength(MaxPageNameLength);
    layout->addWidget(txt_Input_1);

    pic_Tip = new QFrame(this);
    pic_Tip->setObjectName(QStringLiteral("pic_Tip"));
    auto *tips = new QVBoxLayout(pic_Tip);
    tips->setContentsMargins(4, 2, 4, 2);
    tips->setSpacing(1);
    tips->addWidget(tipLine(pic_Tip, 0, QStringLiteral("Tips:")));
    tips->addWidget(
        tipLine(pic_Tip, 1,
                QStringLiteral("1) Use \"~t\" to define a new frame (click Help for details)")));
    tips->addWidget(tipLine(pic_Tip, 2,
                            QStringLiteral("2) Type a Web address, such as www.example.com, to "
                                           "make a link to that Web page")));
    tips->addWidget(tipLine(pic_Tip, 3,
                            QStringLiteral("3) Type an e-mail address, such as name@example.com, "
                                           "to make a link for writing to it")));
    layout->addWidget(pic_Tip);

    auto *row = new QHBoxLayout;
    row->setSpacing(kButtonGap);
    // Starts at zero width. In page-name mode, load widens it to shift the row's left part.
    m_buttonShift = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    row->addSpacerItem(m_buttonShift);
    cmd_SpellCheck = formButton(this, "cmd_SpellCheck",
                                QStringLiteral("Check &Spelling and Grammar"), kButtonWidth);
    row->addWidget(cmd_SpellCheck);
    lbl_Message = new QLabel(QStringLiteral("Please wait..."), this);
    lbl_Message->setObjectName(QStringLiteral("lbl_Message"));
    // Its place stays free while it is hidden, so the dialog keeps its size.
    QSizePolicy keepPlace = lbl_Message->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    lbl_Message->setSizePolicy(keepPlace);
    row->addWidget(lbl_Message);
    row->addStretch();
    cmd_OK = formButton(this, "cmd_OK", QStringLiteral("OK"), kButtonWidth);
    cmd_Cancel = formButton(this, "cmd_Cancel", QStringLiteral("Cancel"), kButtonWidth);
    cmd_Help = formButton(this, "cmd_Help", QStringLiteral("&Help"), kButtonWidth);
    row->addWidget(cmd_OK);
    row->addWidget(cmd_Cancel);
    row->addWidget(cmd_Help);
    layout->addLayout(row);

    connect(cmd_OK, &QPushButton::clicked, this, &frm_TextInput::cmd_OK_Click);
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The help button and the help key both only emit helpRequested with the same topic.
    connect(cmd_Help, &QPushButton::clicked, this, [this] { emit helpRequested(kHelpTopic); });
    installHelpKey(this, [this] { emit helpRequested(kHelpTopic); });
    connect(cmd_SpellCheck, &QPushButton::clicked, this, &frm_TextInput::cmd_SpellCheck_Click);
}

void frm_TextInput::load() {
    lbl_Message->hide();
    const QString display = titletext::toDisplay(gs_DialogText);
    txt_Input_0->setPlainText(display);
    txt_Input_1->setText(display);
    // m_result holds the stored form, so OK compares like with like.
    m_result = gs_DialogText;
    const bool naming = gv_DialogResult.toBool();

    // The captions are localized before the width is measured, so translated texts count.
    localization::localeMaster().of_Load(this);

    // Both modes are as wide as the title mode with everything in it.
    const int width = layout()->sizeHint().width();
    m_pageName = gi_DialogMode != 0;
    if (m_pageName) {
        txt_Input_0->hide();
        pic_Tip->hide();
        cmd_Help->hide();
        setWindowTitle(platform::messageText(QStringLiteral("msg_PageTitle")));
        // Without the help button the row keeps its right edge; the left part follows.
        const int helpWidth = qMax(cmd_Help->sizeHint().width(), cmd_Help->minimumWidth());
        // A spacer gets no spacing of its own, so it takes the button's gap too.
        m_buttonShift->changeSize(helpWidth + kButtonGap, 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum);
    } else {
        txt_Input_1->hide();
    }
    // Invalidating makes the next size hint leave out the widgets just hidden.
    layout()->invalidate();
    setFixedSize(width, layout()->sizeHint().height());
    // Enter adds a line to a title; it ends the dialog only for a page name.
    cmd_OK->setDefault(m_pageName);
    // The button is enabled only when a dictionary file is found.
    cmd_SpellCheck->setEnabled(m_spelling->CanSpellCheck());
    // A new name counts as a change whatever the user accepts.
    if (naming) m_result.clear();

    QWidget *field = inputField();
    cls_TextEdit().of_GotFocus(field, true);
    field->setFocus();
}

QWidget *frm_TextInput::inputField() const {
    // The cast gives both branches of the conditional the same type.
    return m_pageName ? static_cast<QWidget *>(txt_Input_1) : txt_Input_0;
}

void frm_TextInput::cmd_OK_Click() {
    QWidget *field = inputField();
    // Blanks only: a line break before or after a title's text is part of its layout.
    cls_TextEdit edit;
    edit.of_Trim(field);
    // Without input, the user is warned, the focus returns to the field and the dialog stays open.
    if (!edit.of_HasInput(field, true)) return;
    const QString stored = titletext::toStored(cls_TextEdit::text(field));
    if (stored != m_result) MarkMailChanged();
    m_result = stored;
    accept();
}

void frm_TextInput::cmd_SpellCheck_Click() {
    lbl_Message->show();
    // Repainting draws the message at once, before the check blocks the event loop.
    lbl_Message->repaint();
    QWidget *field = inputField();
    const QString text = cls_TextEdit::text(field);
    QString error;
    const QString checked = m_spelling->SpellCheck(text, error);
    // Setting an unchanged text would lose the caret and the undo history.
    if (checked != text) cls_TextEdit::setText(field, checked);
    lbl_Message->hide();
    if (!error.isEmpty())
        platform::showText(QStringLiteral("Failed to check spelling: ") + error,
                           platform::MsgIcon::Exclamation);
    else
        platform::showText(QStringLiteral("The spelling check is completed."),
                           platform::MsgIcon::Information);
    field->setFocus();
}

// Runs for accept and reject alike, so gs_DialogText always receives m_result.
void frm_TextInput::done(int result) {
    gs_DialogText = m_result;
    QDialog::done(result);
}
