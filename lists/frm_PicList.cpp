/*
 * A frameless popup of 36-pixel tool buttons, 15 to a row, from which the user picks a picture
 * file. The constructor creates button 0 (None) and button 1 (the current picture). of_Load
 * appends one button per matching file of a folder. of_Show updates button 1, places the popup on
 * screen and runs it modally. A click records the button's index and accepts; of_GetFile then
 * reads the file name stored on that button.
 */
#include "lists/frm_PicList.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "platform/Dialogs.h"
#include "platform/Services.h"
#include "util/cls_ObjTrace.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_PicList");
constexpr int kButtonSize = 36;

} // namespace

frm_PicList::frm_PicList(QWidget *parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setObjectName(kFormName);
    // Without a window frame the popup draws its own edge.
    setStyleSheet(QStringLiteral("frm_PicList { border: 1px solid palette(dark); }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    layout->addLayout(grid);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmd_Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->addWidget(cancel);
    // Index 0 has no picture and no file, so choosing it returns an empty name.
    QToolButton *none = addButton({}, {});
    none->setText(QStringLiteral("None"));
    none->setToolTip(QStringLiteral("No picture"));
    none->setAutoRaise(false);
    // Index 1 is kept for the current picture; of_Show fills it in before each showing.
    addButton({}, {});
    localization::localeMaster().of_Load(this);
    TraceCreate(kFormName);
}

frm_PicList::~frm_PicList() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

QToolButton *frm_PicList::addButton(const QString &picture, const QString &file) {
    // The index is the count before appending, so it matches the button's place in m_buttons and
    // in the grid: index 17 lands in row 1, column 2 with 15 columns.
    const int index = int(m_buttons.size());
    auto *button = new QToolButton(this);
    button->setObjectName(QStringLiteral("cmd_Command_%1").arg(index));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setIconSize(QSize(kButtonSize - 6, kButtonSize - 6));
    button->setAutoRaise(true);
    if (!picture.isEmpty()) button->setIcon(QIcon(picture));
    button->setProperty("file", file);
    button->setToolTip(file);
    // A picture's tip is its file name, the same in either language.
    if (!file.isEmpty()) formcontrols::setRunTimeToolTip(button);
    connect(button, &QToolButton::clicked, this, [this, index] { choose(index); });
    // The grid is the first item of the vertical layout, added in the constructor before the
    // Cancel button.
    auto *grid = static_cast<QGridLayout *>(static_cast<QVBoxLayout *>(layout())->itemAt(0));
    grid->addWidget(button, index / Columns, index % Columns);
    m_buttons.append(button);
    return button;
}

void frm_PicList::of_Load(const QString &folder, const QString &pattern) {
    const QFileInfoList files =
        QDir(folder).entryInfoList({pattern}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo &file : files) {
        // Names containing _Blank, in any case, get no button.
        if (file.fileName().contains(QStringLiteral("_Blank"), Qt::CaseInsensitive)) continue;
        addButton(file.absoluteFilePath(), file.fileName());
    }
    adjustSize();
}

void frm_PicList::of_Show(const QString &currentPicture, int x, int y) {
    m_current = currentPicture;
    QToolButton *current = m_buttons[1];
    current->setIcon(currentPicture.isEmpty() ? QIcon() : QIcon(currentPicture));
    // Only the file name is stored, the same form the folder's buttons carry, so of_GetFile
    // returns a name and not a path.
    current->setProperty("file", QFileInfo(currentPicture).fileName());
    current->setVisible(!currentPicture.isEmpty());
    adjustSize();
    const QScreen *screen = QApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QPoint place;
    // With 0, 0 the popup is centred on the primary screen's available area; otherwise it opens 10
    // pixels right of the point and 25 pixels (36 * 7 / 10) below it.
    if (x == 0 && y == 0)
        place = area.center() - QPoint(width() / 2, height() / 2);
    else
        place = QPoint(x + 10, y + kButtonSize * 7 / 10);
    // The popup is then kept on the screen: in an area 1920 wide starting at 0, a popup 300 wide
    // asked for at x 1800 moves to 1619.
    place.setX(qBound(area.left(), place.x(), area.right() - width()));
    place.setY(qBound(area.top(), place.y(), area.bottom() - height()));
    move(place);
    // Reset before each showing, so closing without a pick (Cancel, Escape or a click outside the
    // popup) leaves the state cancelled with no choice.
    m_chosen = -1;
    m_cancelled = true;
    platform::dialogs().execModal(*this);
}

void frm_PicList::choose(int index) {
    m_chosen = index;
    m_cancelled = false;
    accept();
}

QString frm_PicList::of_GetFile(bool &changed) const {
    changed = false;
    if (m_chosen < 0) return {};
    // Choosing button 1 again reports no change; choosing None reports a change with an empty
    // name.
    changed = m_chosen != 1;
    return m_buttons[m_chosen]->property("file").toString();
}
