/*
 * Shows a list for the user to reorder, and optionally delete from. Four move buttons with
 * matching Ctrl shortcuts and a Delete button drive it. Each move takes the current item out and
 * puts it back at its new row, keeping it current so moves can repeat. Only OK sets m_confirmed;
 * Cancel, Escape and closing the window leave it as it was.
 */
#include "lists/frm_ListOrder.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Messages.h"
#include "util/cls_ObjTrace.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_ListOrder");

} // namespace

frm_ListOrder::frm_ListOrder(QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("List Order"));
    auto *layout = new QHBoxLayout(this);
    lst_List = new QListWidget(this);
    lst_List->setObjectName(QStringLiteral("lst_List"));
    // Sorting stays off so each inserted item keeps the row it was put at.
    lst_List->setSortingEnabled(false);
    lst_List->setMinimumSize(260, 220);
    layout->addWidget(lst_List);

    auto *side = new QVBoxLayout;
    QStyle *look = style();
    struct Mover {
        const char *name;
        const char *caption;
        QStyle::StandardPixmap icon;
        Move how;
        QKeySequence key;
    };
    const Mover movers[] = {
        {"cmd_ToTop", "Move to top", QStyle::SP_MediaSkipBackward, Move::ToTop,
         QKeySequence(Qt::CTRL | Qt::Key_Home)},
        {"cmd_Up", "Move up", QStyle::SP_ArrowUp, Move::Up, QKeySequence(Qt::CTRL | Qt::Key_Up)},
        {"cmd_Down", "Move down", QStyle::SP_ArrowDown, Move::Down,
         QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {"cmd_ToBottom", "Move to bottom", QStyle::SP_MediaSkipForward, Move::ToBottom,
         QKeySequence(Qt::CTRL | Qt::Key_End)},
    };
    // Each mover's button and its shortcut call move with the same Move value. The tooltip shows
    // the key in the platform's own notation, e.g. "Move up (Ctrl+Up)".
    for (const Mover &mover : movers) {
        QPushButton *made =
            button(mover.name, QLatin1String(mover.caption), look->standardIcon(mover.icon));
        made->setToolTip(QLatin1String(mover.caption) + QStringLiteral(" (") +
                         mover.key.toString(QKeySequence::NativeText) + QLatin1Char(')'));
        const Move how = mover.how;
        connect(made, &QPushButton::clicked, this, [this, how] { move(how); });
        // The shortcut belongs to the dialog, so it can fire while the list has focus.
        auto *shortcut = new QShortcut(mover.key, this);
        connect(shortcut, &QShortcut::activated, this, [this, how] { move(how); });
        side->addWidget(made);
    }
    cmd_Delete =
        button("cmd_Delete", QStringLiteral("Delete"), look->standardIcon(QStyle::SP_TrashIcon));
    connect(cmd_Delete, &QPushButton::clicked, this, &frm_ListOrder::deleteSelected);
    side->addWidget(cmd_Delete);
    // Kept for the layout of the form; adding has no use in a reorder.
    cmd_Add = button("cmd_Add", QStringLiteral("Add"), QIcon());
    cmd_Add->hide();
    side->addWidget(cmd_Add);
    side->addStretch();
    QPushButton *ok = button("cmd_OK", QStringLiteral("&OK"), QIcon());
    ok->setDefault(true);
    QPushButton *cancel = button("cmd_Cancel", QStringLiteral("&Cancel"), QIcon());
    connect(ok, &QPushButton::clicked, this, [this] {
        m_confirmed = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    side->addWidget(ok);
    side->addWidget(cancel);
    layout->addLayout(side);

    localization::localeMaster().of_Load(this);
    TraceCreate(kFormName);
}

frm_ListOrder::~frm_ListOrder() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

QPushButton *frm_ListOrder::button(const char *name, const QString &caption, const QIcon &icon) {
    auto *made = new QPushButton(icon, caption, this);
    made->setObjectName(QLatin1String(name));
    // No button becomes default on focus, so Enter keeps going to OK.
    made->setAutoDefault(false);
    return made;
}

void frm_ListOrder::setAllowDelete(bool allow) {
    // A hidden Delete also makes deleteSelected refuse.
    cmd_Delete->setVisible(allow);
}

int frm_ListOrder::move(Move how) {
    const int from = lst_List->currentRow();
    const int last = lst_List->count() - 1;
    // Returns -1 when there is no current row or when the item already sits at the end it would
    // move toward, e.g. Up or ToTop on row 0.
    if (from < 0) return -1;
    const bool upward = how == Move::Up || how == Move::ToTop;
    if ((upward && from == 0) || (!upward && from == last)) return -1;
    int to = 0;
    switch (how) {
    case Move::ToTop:
        to = 0;
        break;
    case Move::Up:
        to = from - 1;
        break;
    case Move::Down:
        to = from + 1;
        break;
    case Move::ToBottom:
        to = last;
        break;
    }
    // The target index is counted from before the take. Down from row 2 takes the item out and
    // inserts it at 3, past its old neighbour. ToBottom inserts at last, which after the take is
    // the end.
    QListWidgetItem *item = lst_List->takeItem(from);
    lst_List->insertItem(to, item);
    lst_List->setCurrentRow(to);
    return 0;
}

int frm_ListOrder::deleteSelected() {
    if (cmd_Delete->isHidden()) return -1;
    QListWidgetItem *item = lst_List->currentItem();
    if (!item) return -1;
    // Only a Yes to the confirmation, which names the item, deletes it; takeItem detaches the item
    // and delete frees it.
    if (platform::showMessage(QStringLiteral("msg_SureToDelete"), {item->text()},
                              platform::MsgIcon::Question, platform::MsgButtons::YesNo,
                              2) != platform::MsgYes)
        return -1;
    delete lst_List->takeItem(lst_List->row(item));
    return 0;
}
