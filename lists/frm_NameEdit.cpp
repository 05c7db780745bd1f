/*
 * Edits one address-book row of four tab-separated fields (name, e-mail, phone and comment),
 * exchanged through the shared values gv_DialogResult and gs_DialogText. The constructor reads
 * both values. OK requires a name and an e-mail, strips tabs from the one-line fields, rejects a
 * name that the list's of_CheckDup reports, composes the row and accepts. done() then writes the
 * outcome back for the caller.
 */
#include "lists/frm_NameEdit.h"

#include "lists/cls_List.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "text/cls_TextEdit.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_NameEdit");

QLineEdit *lineField(QWidget *parent, const char *name) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setMinimumWidth(320);
    return field;
}

// A TAB would split the row's fields, so one-line fields take blanks instead.
QString oneLine(const QString &text) {
    // Works on a copy because replace changes the string in place.
    QString line = text;
    return line.replace(QLatin1Char('\t'), QLatin1Char(' ')).trimmed();
}

} // namespace

frm_NameEdit::frm_NameEdit(cls_List &list, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_list(list) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Name and Address"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    txt_Name = lineField(this, "txt_Name");
    txt_EMail = lineField(this, "txt_EMail");
    txt_Phone = lineField(this, "txt_Phone");
    txt_Comment = new QPlainTextEdit(this);
    txt_Comment->setObjectName(QStringLiteral("txt_Comment"));
    txt_Comment->setTabChangesFocus(true);
    txt_Comment->setFixedHeight(80);
    form->addRow(formLabel(this, "lbl_Name", QStringLiteral("&Name:"), txt_Name), txt_Name);
    form->addRow(formLabel(this, "lbl_EMail", QStringLiteral("&E-mail:"), txt_EMail), txt_EMail);
    form->addRow(formLabel(this, "lbl_Phone", QStringLiteral("&Phone:"), txt_Phone), txt_Phone);
    form->addRow(formLabel(this, "lbl_Comment", QStringLiteral("&Comment:"), txt_Comment),
                 txt_Comment);
    layout->addLayout(form);
    auto *buttons = okCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &frm_NameEdit::cmd_OK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The incoming values are read once here; m_row starts as the old row, but done() writes it
    // back only after OK.
    m_isNew = gv_DialogResult.toBool();
    m_row = gs_DialogText;
    // value() returns an empty string for a missing field, so a short or empty row just leaves
    // boxes blank.
    const QStringList fields = gs_DialogText.split(QLatin1Char('\t'));
    txt_Name->setText(fields.value(0));
    txt_EMail->setText(fields.value(1));
    txt_Phone->setText(fields.value(2));
    cls_TextEdit().of_Put(txt_Comment, fields.value(3));

    localization::localeMaster().of_Load(this);
    txt_Name->setFocus();
    TraceCreate(kFormName);
}

frm_NameEdit::~frm_NameEdit() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_NameEdit::cmd_OK_Click() {
    cls_TextEdit edit;
    // Name and e-mail must both have input; otherwise the dialog stays open.
    if (!edit.of_HasInput(txt_Name, true) || !edit.of_HasInput(txt_EMail, true)) return;
    const QString name = oneLine(txt_Name->text());
    // The name is checked in its one-line form, the same form that is stored; a result of 0 or
    // more keeps the dialog open with focus on the name.
    if (m_list.of_CheckDup({name}, m_isNew, true) >= 0) {
        txt_Name->setFocus();
        return;
    }
    m_row = cls_List::of_ComposeRow(
        {name, oneLine(txt_EMail->text()), oneLine(txt_Phone->text()), edit.of_Get(txt_Comment)});
    accept();
}

void frm_NameEdit::done(int result) {
    // Every way of closing passes through done(), so gv_DialogResult is always set: 1 after OK,
    // and -1 for Cancel, Escape or the window's close. gs_DialogText is left untouched unless the
    // dialog was accepted.
    gv_DialogResult = result == QDialog::Accepted ? 1 : -1;
    if (result == QDialog::Accepted) gs_DialogText = m_row;
    QDialog::done(result);
}
