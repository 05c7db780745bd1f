/*
 * Builds the dialog for one special-day row and moves that row between the dialog exchange values
 * and the list. The constructor splits the incoming row into its description and date fields.
 * cmd_OK_Click cleans and checks them, asks the list whether the pair is a duplicate and composes
 * the new row. done then publishes the outcome to the exchange values on every close.
 */
#include "tray/frm_DayEdit.h"

#include "lists/cls_List.h"
#include "lists/DayState.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "text/cls_TextEdit.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_DayEdit");
const QString kDateFormat = QStringLiteral("yyyy/MM/dd");

} // namespace

frm_DayEdit::frm_DayEdit(cls_List &list, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_list(list) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Special Day"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    txt_Description = new QLineEdit(this);
    txt_Description->setObjectName(QStringLiteral("txt_Description"));
    txt_Description->setMinimumWidth(320);
    txt_Date = new QLineEdit(this);
    txt_Date->setObjectName(QStringLiteral("txt_Date"));
    form->addRow(
        formLabel(this, "lbl_Description", QStringLiteral("&Description:"), txt_Description),
        txt_Description);
    form->addRow(formLabel(this, "lbl_Date", QStringLiteral("D&ate (yyyy/mm/dd):"), txt_Date),
                 txt_Date);
    layout->addLayout(form);
    auto *tip = new QLabel(QStringLiteral("1) Enter the date as year/month/day.\n"
                                          "2) Use 8888 to indicate Every Year, for example "
                                          "8888/5/20 for a birthday."),
                           this);
    tip->setObjectName(QStringLiteral("lbl_Tip"));
    layout->addWidget(tip);
    auto *buttons = okCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &frm_DayEdit::cmd_OK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // These values are read before any input: the new-row flag decides below whether the date
    // starts as today.
    m_isNew = gv_DialogResult.toBool();
    m_row = gs_DialogText;
    QStringList fields;
    cls_List::of_DeComposeRow(gs_DialogText, fields);
    txt_Description->setText(fields.value(0));
    // A new row starts with today's date, in the same yyyy/MM/dd form that the OK step writes
    // back.
    txt_Date->setText(m_isNew ? QDate::currentDate().toString(kDateFormat) : fields.value(1));

    localization::localeMaster().of_Load(this);
    txt_Description->setFocus();
    TraceCreate(kFormName);
}

frm_DayEdit::~frm_DayEdit() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_DayEdit::cmd_OK_Click() {
    cls_TextEdit edit;
    // A TAB would split the row's fields.
    txt_Description->setText(txt_Description->text().replace(QLatin1Char('\t'), QLatin1Char(' ')));
    edit.of_Trim(txt_Date);
    if (!edit.of_HasInput(txt_Description, true)) return;
    // The date must be readable; if it is not, the dialog stays open with focus on the date field.
    const auto date = daystate::readDate(txt_Date->text());
    if (!date) {
        platform::showMessage(QStringLiteral("msg_DateRequired"), {},
                              platform::MsgIcon::Exclamation);
        txt_Date->setFocus();
        return;
    }
    // The date is rewritten in the fixed format, so single-digit months and days get leading zeros
    // and every stored date has the same form.
    txt_Date->setText(date->toString(kDateFormat));
    const QString description = txt_Description->text().trimmed();
    // A result of 0 or more refuses the row and returns focus to the description.
    if (m_list.of_CheckDup({description, txt_Date->text()}, m_isNew, true) >= 0) {
        txt_Description->setFocus();
        return;
    }
    // m_row changes only here, just before accept, so done publishes either this composed row or
    // nothing.
    m_row = cls_List::of_ComposeRow({description, txt_Date->text()});
    accept();
}

void frm_DayEdit::done(int result) {
    // Every close passes through done, so Cancel and the window's close button also set -1.
    // gs_DialogText keeps the incoming row unless the dialog was accepted.
    gv_DialogResult = result == QDialog::Accepted ? 1 : -1;
    if (result == QDialog::Accepted) gs_DialogText = m_row;
    QDialog::done(result);
}
