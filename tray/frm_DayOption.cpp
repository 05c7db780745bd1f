/*
 * Shows and edits a cls_SpecialDay's display options: the day range around today, the display-all
 * switch and which day files are watched. The constructor fills the fields from that object, and
 * fillFiles lists the day files with their current watched state. cmd_OK_Click writes the choices
 * straight back into the object before accepting; saving them is the caller's step. Each list item
 * carries its watched name in Qt::UserRole, separate from the text it shows.
 */
#include "tray/frm_DayOption.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/AppFolder.h"
#include "platform/Messages.h"
#include "tray/cls_SpecialDay.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_DayOption");

// The number a range field starts with, as the field shows it after the user leaves it;
// a day count is never negative.
int rangeValue(const QString &text) {
    // Only up to five leading digits after optional spaces count. For example, "12 days" gives 12,
    // "-3" or "abc" gives 0, "99999" is capped to 32767 and "123456" reads as 12345.
    static const QRegularExpression digits(QStringLiteral("^\\s*(\\d{1,5})"));
    const QRegularExpressionMatch match = digits.match(text);
    return match.hasMatch() ? qMin(match.captured(1).toInt(), 32767) : 0;
}

QLineEdit *rangeField(QWidget *parent, const char *name, int value) {
    auto *field = new QLineEdit(QString::number(value), parent);
    field->setObjectName(QLatin1String(name));
    field->setMaximumWidth(80);
    // Leaving the field replaces its text with the number that will be used, so the user sees the
    // value that OK would store.
    QObject::connect(field, &QLineEdit::editingFinished, field,
                     [field] { field->setText(QString::number(rangeValue(field->text()))); });
    return field;
}

} // namespace

QString frm_DayOption::ownEntry() {
    const QString text = platform::messageText(QStringLiteral("msg_MySpecialDay"));
    // The catalogue text is used when there is one; otherwise a built-in English label is shown.
    return text.isEmpty() ? QStringLiteral("My Own Special Days") : text;
}

frm_DayOption::frm_DayOption(cls_SpecialDay &days, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_days(days) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Display Option for Special Days"));
    auto *layout = new QVBoxLayout(this);
    auto *range = new QGridLayout;
    txt_Before = rangeField(this, "txt_Before", days.DaysBefore);
    txt_After = rangeField(this, "txt_After", days.DaysAfter);
    lbl_Before = new QLabel(QStringLiteral("Days &before Today:"), this);
    lbl_Before->setObjectName(QStringLiteral("lbl_Before"));
    lbl_Before->setBuddy(txt_Before);
    lbl_After = new QLabel(QStringLiteral("Days &after Today:"), this);
    lbl_After->setObjectName(QStringLiteral("lbl_After"));
    lbl_After->setBuddy(txt_After);
    range->addWidget(lbl_Before, 0, 0);
    range->addWidget(txt_Before, 0, 1);
    range->addWidget(lbl_After, 1, 0);
    range->addWidget(txt_After, 1, 1);
    range->setColumnStretch(2, 1);
    layout->addLayout(range);

    chk_DisplayAll = new QCheckBox(QStringLiteral("&Display All"), this);
    chk_DisplayAll->setObjectName(QStringLiteral("chk_DisplayAll"));
    chk_DisplayAll->setChecked(days.DisplayAll != 0);
    layout->addWidget(chk_DisplayAll);

    auto *filesLabel = new QLabel(QStringLiteral("&Files To Display:"), this);
    filesLabel->setObjectName(QStringLiteral("lbl_Files"));
    lst_Files = new QListWidget(this);
    lst_Files->setObjectName(QStringLiteral("lst_Files"));
    lst_Files->setSelectionMode(QAbstractItemView::MultiSelection);
    lst_Files->setMinimumHeight(140);
    filesLabel->setBuddy(lst_Files);
    layout->addWidget(filesLabel);
    layout->addWidget(lst_Files);

    auto *buttons = okCancelButtons(this);
    cmd_OK = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &frm_DayOption::cmd_OK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The list is filled before the signals below are connected, so the initial selections trigger
    // no slot; showRange and setOK are then called once by hand.
    fillFiles();
    connect(chk_DisplayAll, &QCheckBox::toggled, this, &frm_DayOption::showRange);
    connect(lst_Files, &QListWidget::itemSelectionChanged, this, &frm_DayOption::setOK);
    // The double-click selects the item so the guard in cmd_OK_Click passes, then confirms at
    // once.
    connect(lst_Files, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        item->setSelected(true);
        cmd_OK_Click();
    });
    showRange();
    setOK();
    localization::localeMaster().of_Load(this);
    TraceCreate(kFormName);
}

frm_DayOption::~frm_DayOption() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_DayOption::fillFiles() {
    QStringList names;
    const QDir internal(platform::appFolder() + QStringLiteral("_file/_internal"));
    for (const QFileInfo &file : internal.entryInfoList({QStringLiteral("*.day")}, QDir::Files))
        names << file.completeBaseName();
    // The names are sorted before being split, so both groups keep case-insensitive alphabetical
    // order.
    names.sort(Qt::CaseInsensitive);
    QStringList mine;
    QStringList others;
    // Names containing "My Special Day" come first, then the user's own entry, then all the rest.
    for (const QString &name : names)
        (name.contains(QLatin1String("My Special Day"), Qt::CaseInsensitive) ? mine : others)
            << name;
    auto add = [this](const QString &text, const QString &watchedAs) {
        auto *item = new QListWidgetItem(text, lst_Files);
        item->setData(Qt::UserRole, watchedAs);
        // The item is preselected when the current settings already watch that name.
        item->setSelected(m_days.IsFile(watchedAs));
    };
    for (const QString &name : mine)
        add(name, name);
    // The own entry shows a catalogue text but is watched under ownName, so its stored data and
    // its visible text differ.
    add(ownEntry(), cls_SpecialDay::ownName());
    for (const QString &name : others)
        add(name, name);
}

void frm_DayOption::showRange() {
    // With display-all checked the range does not apply, so its labels and fields are hidden.
    const bool range = !chk_DisplayAll->isChecked();
    for (QWidget *widget : {static_cast<QWidget *>(lbl_Before), static_cast<QWidget *>(lbl_After),
                            static_cast<QWidget *>(txt_Before), static_cast<QWidget *>(txt_After)})
        widget->setVisible(range);
}

void frm_DayOption::setOK() {
    // OK is enabled only while at least one file is selected.
    cmd_OK->setEnabled(!lst_Files->selectedItems().isEmpty());
}

void frm_DayOption::cmd_OK_Click() {
    // The selection is checked here too, because the double-click handler calls this method
    // directly.
    if (lst_Files->selectedItems().isEmpty()) return;
    m_days.DaysBefore = qint16(rangeValue(txt_Before->text()));
    m_days.DaysAfter = qint16(rangeValue(txt_After->text()));
    m_days.DisplayAll = chk_DisplayAll->isChecked() ? 1 : 0;
    // The watched list is rebuilt from the selection alone; AddFile drops duplicate names.
    m_days.Clear();
    for (int i = 0; i < lst_Files->count(); ++i)
        if (lst_Files->item(i)->isSelected())
            m_days.AddFile(lst_Files->item(i)->data(Qt::UserRole).toString());
    // Only the in-memory object has changed; chooseOptions saves it after the dialog returns
    // Accepted.
    accept();
}
