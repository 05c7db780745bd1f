/*
 * Shows the address book's names in a multi-select list beside To, CC and BCC boxes, and adds the
 * chosen entries' addresses to a box. fillList loads the tab-separated rows through cls_List into
 * a cls_PicList and stores each row on its item. addTo, reached from the three buttons or a
 * double-click, takes each selected row's address field, splits it on ';' and merges it into the
 * box through recipients::addAddresses. Drops are parsed by cls_HTMLAddressbook and go to the box
 * under the point. The address-book buttons open the desktop's contacts program or frm_ListEdit,
 * and the list is reloaded after an edit.
 */
#include "lists/frm_MailName.h"

#include "lists/cls_HTMLAddressbook.h"
#include "lists/cls_List.h"
#include "lists/cls_PicList.h"
#include "lists/frm_ListEdit.h"
#include "lists/Recipients.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

namespace {

const QString kFormName = QStringLiteral("frm_MailName");

} // namespace

frm_MailName::frm_MailName(const Boxes &start, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Select Names"));
    setAcceptDrops(true);
    auto *layout = new QGridLayout(this);
    lst_List = new QListWidget(this);
    lst_List->setObjectName(QStringLiteral("lst_List"));
    lst_List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The entries come in the address book's order, names compared without case.
    lst_List->setSortingEnabled(false);
    lst_List->setMinimumSize(240, 240);
    layout->addWidget(lst_List, 0, 0, 4, 1);

    // Each row ties a button and a box to two things: the member pointer that receives the box, so
    // the loop fills txt_SendTo, txt_CCTo and txt_BCCTo in order, and the start text from the
    // caller's Boxes.
    struct Target {
        const char *button;
        const char *caption;
        const char *box;
        QLineEdit **field;
        QString text;
    };
    const Target targets[] = {
        {"cmd_SendTo", "To ->", "txt_SendTo", &txt_SendTo, start.to},
        {"cmd_CCTo", "CC ->", "txt_CCTo", &txt_CCTo, start.cc},
        {"cmd_BCCTo", "BCC ->", "txt_BCCTo", &txt_BCCTo, start.bcc},
    };
    int row = 0;
    for (const Target &target : targets) {
        auto *button = new QPushButton(QLatin1String(target.caption), this);
        button->setObjectName(QLatin1String(target.button));
        button->setAutoDefault(false);
        // The caller's text is trimmed before it is shown; boxes() trims again on the way out.
        auto *box = new QLineEdit(target.text.trimmed(), this);
        box->setObjectName(QLatin1String(target.box));
        box->setMinimumWidth(280);
        // The dialog takes drops for its boxes, so that each is read as addresses.
        box->setAcceptDrops(false);
        *target.field = box;
        // Each button's lambda captures its own box, so a click adds the selected names only to
        // that box.
        connect(button, &QPushButton::clicked, this, [this, box] { addTo(box); });
        layout->addWidget(button, row, 1, Qt::AlignTop);
        layout->addWidget(box, row, 2, Qt::AlignTop);
        ++row;
    }
    // The three boxes stay together at the top beside the list.
    layout->setRowStretch(3, 1);
    auto *book = new QPushButton(QStringLiteral("&Address Book..."), this);
    book->setObjectName(QStringLiteral("cmd_New"));
    book->setAutoDefault(false);
    connect(book, &QPushButton::clicked, this, &frm_MailName::cmd_New_Click);
    // With a contacts program set, the own address book keeps a button of its own.
    auto *ownBook = new QPushButton(
        platform::messageText(QStringLiteral("msg_NameAndAddress")) + QStringLiteral("..."), this);
    ownBook->setObjectName(QStringLiteral("cmd_OwnBook"));
    formcontrols::setRunTimeCaption(ownBook);
    ownBook->setAutoDefault(false);
    // Shown only when HasAddressBook() is true; otherwise the Address Book button already opens
    // the own book, as cmd_New_Click shows.
    ownBook->setVisible(cls_HTMLAddressbook::HasAddressBook());
    connect(ownBook, &QPushButton::clicked, this, &frm_MailName::editOwnBook);
    auto *bookButtons = new QHBoxLayout;
    bookButtons->addWidget(book);
    bookButtons->addWidget(ownBook);
    layout->addLayout(bookButtons, 4, 0);
    auto *buttons = okCancelButtons(this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 4, 1, 1, 2);
    // A double-click adds the selected names to To, as the To button does.
    connect(lst_List, &QListWidget::itemDoubleClicked, this, [this] { addTo(txt_SendTo); });

    fillList();
    localization::localeMaster().of_Load(this);
    TraceCreate(kFormName);
}

frm_MailName::~frm_MailName() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_MailName::fillList() {
    // Cleared first, since this runs again after the own book is edited.
    lst_List->clear();
    cls_PicList display;
    cls_List list;
    list.of_Register(&display);
    list.of_Load({cls_List::addressBookFile()}, 0, 0, false, true);
    // ItemUBound() is the last index, so the loop includes it. Each row is tab-separated, with the
    // name in field 0 and the addresses in field 1; for a row "Ann\tann@host" the item reads "Ann
    // <ann@host>". Missing fields show as empty.
    for (int p = 0; p <= display.ItemUBound(); ++p) {
        const QString row = display.GetRowData(p);
        const QStringList fields = row.split(QLatin1Char('\t'));
        auto *item = new QListWidgetItem(
            fields.value(0) + QStringLiteral("  <") + fields.value(1) + QLatin1Char('>'), lst_List);
        // The whole row is kept so that addTo can take its address field later.
        item->setData(Qt::UserRole, row);
    }
}

void frm_MailName::addTo(QLineEdit *box) {
    QStringList addresses;
    for (int i = 0; i < lst_List->count(); ++i) {
        QListWidgetItem *item = lst_List->item(i);
        if (!item->isSelected()) continue;
        // Each added entry is deselected, so a later click on another button does not add it
        // again.
        item->setSelected(false);
        addresses << item->data(Qt::UserRole).toString().section(QLatin1Char('\t'), 1, 1);
    }
    // One entry may hold several addresses of one person, joined by ";".
    QStringList each;
    // For example "a@x;b@y" becomes two addresses; addAddresses merges them with the box's current
    // text.
    for (const QString &address : addresses)
        each << address.split(QLatin1Char(';'));
    box->setText(recipients::addAddresses(box->text(), each));
}

void frm_MailName::dragEnterEvent(QDragEnterEvent *event) {
    cls_HTMLAddressbook dropped;
    // Accepts the drag only when the data yields at least one entry.
    if (event->mimeData() && dropped.DragDrop(*event->mimeData()) > 0)
        event->acceptProposedAction();
}

void frm_MailName::dropEvent(QDropEvent *event) {
    cls_HTMLAddressbook dropped;
    // The data is read again here because each event uses a fresh cls_HTMLAddressbook.
    if (!event->mimeData() || dropped.DragDrop(*event->mimeData()) == 0) return;
    QLineEdit *box = boxAt(event->position().toPoint());
    box->setText(recipients::addAddresses(box->text(), dropped.emails()));
    event->acceptProposedAction();
}

QLineEdit *frm_MailName::boxAt(const QPoint &at) const {
    // Only CC and BCC are tested, so a point over To, the list or anywhere else falls back to To.
    // The point and each box's geometry are both in the dialog's coordinates, because the boxes
    // are the dialog's direct children.
    for (QLineEdit *box : {txt_CCTo, txt_BCCTo})
        if (box->geometry().contains(at)) return box;
    return txt_SendTo;
}

void frm_MailName::cmd_New_Click() {
    // The desktop's contacts program when one is set: names are dragged from it.
    if (cls_HTMLAddressbook::HasAddressBook()) {
        cls_HTMLAddressbook::of_Show();
        return;
    }
    editOwnBook();
}

void frm_MailName::editOwnBook() {
    // The shared dialog values are reset and preset before the run; afterwards a true
    // gv_DialogResult means the book may have changed, so the list is reloaded.
    ResetDialogExchange();
    gv_DialogResult = true;
    gi_DialogMode = 0;
    frm_ListEdit::run(nullptr, this);
    if (gv_DialogResult.toBool()) fillList();
}

frm_MailName::Boxes frm_MailName::boxes() const {
    return {txt_SendTo->text().trimmed(), txt_CCTo->text().trimmed(), txt_BCCTo->text().trimmed()};
}
