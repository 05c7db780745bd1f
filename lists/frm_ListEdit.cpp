/*
 * Runs one dialog that edits either the address book or the special-days list; gv_DialogResult
 * chooses which when the dialog is built. The rows live in a cls_List registered to a cls_PicList.
 * The cls_PicList draws them in VisibleRows picture-and-label pairs and follows the scroll bar and
 * the sort box. The globals gs_DialogText and gv_DialogResult carry rows to and from the edit
 * dialogs. isReadOnly gates every change and markChanged records one. Changes reach the file only
 * through save, which is called from OK or from the save question on Cancel or Option.
 */
#include "lists/frm_ListEdit.h"

#include "lists/AddressCards.h"
#include "lists/cls_List.h"
#include "lists/cls_PicList.h"
#include "lists/cls_ScanEMails.h"
#include "lists/DayCalendar.h"
#include "lists/frm_NameEdit.h"
#include "lists/frm_PicList.h"
#include "lists/ISpecialDays.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "platform/AppFolder.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"
#include "util/HelpKey.h"
#include "util/ProgramValues.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

const QString kFormName = QStringLiteral("frm_ListEdit");
constexpr int kPictureSize = 36;
constexpr int kLabelWidth = 420;
// Where the popup opens for a new row: this far from the left of the rows, in pixels
// (200 twips), and a third of the rows' height down.
constexpr int kNewRowPopupLeft = 13;
// An import's message names at most this many entries that were not added.
constexpr int kMaxNamesTold = 20;

// The sort columns, each with its catalogue key: the form catalogue translates them.
using Titles = QList<std::pair<QString, QString>>;

// The address book's sort columns; index 0, the name, is its default sort.
Titles addressTitles() {
    return {{QStringLiteral("name"), QStringLiteral("Name")},
            {QStringLiteral("email"), QStringLiteral("E-mail")},
            {QStringLiteral("phone"), QStringLiteral("Phone")},
            {QStringLiteral("comment"), QStringLiteral("Comment")}};
}

// The description column's title joins two titles with cls_PicList::SortItemDelimitor. Index 1,
// the date, is the default sort both in the dialog and in the silent run.
Titles dayTitles() {
    return {{QStringLiteral("description"), QStringLiteral("Description") +
                                                QLatin1String(cls_PicList::SortItemDelimitor) +
                                                QStringLiteral("Date")},
            {QStringLiteral("date"), QStringLiteral("Date")}};
}

} // namespace

frm_ListEdit::frm_ListEdit(ISpecialDays *days, QWidget *parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), m_days(days) {
    setObjectName(kFormName);
    // The title names the list being edited and comes from the message catalogue.
    formcontrols::setRunTimeCaption(this);
    // The globals are read before build, because build needs m_addressBook. The handed name and
    // address are copied because editRow later overwrites gs_DialogText.
    m_addressBook = gv_DialogResult.toBool();
    m_handedName = gs_DialogText;
    m_handedAddress = gs_DialogText2;
    // The display exists before build so that build can hand it the row controls, the scroll bar
    // and the titles.
    m_display = new cls_PicList(this);
    m_list = std::make_unique<cls_List>();
    build();
    // The popup is made after build because build sets the picture path the popup loads from.
    m_popup = new frm_PicList(this);
    m_popup->of_Load(m_display->PicturePath(), QStringLiteral("*.*"));
    m_list->of_Register(m_display);
    localization::localeMaster().of_Load(this);
    setWindowTitle(platform::messageText(m_addressBook ? QStringLiteral("msg_NameAndAddress")
                                                       : QStringLiteral("msg_SpecialDay")));
    loadList();
    // Addresses scanned elsewhere arrive as one ';'-joined string. Clearing it keeps the next
    // editor from adding them again.
    if (m_addressBook && !gs_ScannedAddresses.isEmpty()) {
        addAddresses(gs_ScannedAddresses.split(QLatin1Char(';'), Qt::SkipEmptyParts));
        gs_ScannedAddresses.clear();
    }
    setButtons();
    TraceCreate(kFormName);
}

frm_ListEdit::~frm_ListEdit() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

void frm_ListEdit::build() {
    // Drops are taken only for the address book; dropEvent scans them for addresses.
    setAcceptDrops(m_addressBook);
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    auto *sortLabel = new QLabel(QStringLiteral("&Sort by:"), this);
    sortLabel->setObjectName(QStringLiteral("lbl_Col"));
    cmb_Col = new QComboBox(this);
    cmb_Col->setObjectName(QStringLiteral("cmb_Col"));
    sortLabel->setBuddy(cmb_Col);
    top->addWidget(sortLabel);
    top->addWidget(cmb_Col, 1);
    layout->addLayout(top);

    auto *middle = new QHBoxLayout;
    pic_Rows = new QFrame(this);
    pic_Rows->setObjectName(QStringLiteral("pic_Rows"));
    pic_Rows->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // Strong focus lets the row frame hold focus after a click, so the arrow keys it does not use
    // reach keyPressEvent.
    pic_Rows->setFocusPolicy(Qt::StrongFocus);
    pic_Rows->installEventFilter(this);
    auto *grid = new QGridLayout(pic_Rows);
    grid->setSpacing(2);
    for (int v = 0; v < VisibleRows; ++v) {
        auto *picture = new QLabel(pic_Rows);
        picture->setObjectName(QStringLiteral("pic_List_%1").arg(v));
        picture->setFixedSize(kPictureSize, kPictureSize);
        picture->setAlignment(Qt::AlignCenter);
        picture->setScaledContents(false);
        // Clicks on each picture and label go to eventFilter, which finds the visible row from the
        // widget's place in pic_List or lbl_List.
        picture->installEventFilter(this);
        auto *label = new QLabel(pic_Rows);
        label->setObjectName(QStringLiteral("lbl_List_%1").arg(v));
        label->setMinimumWidth(kLabelWidth);
        label->setFixedHeight(kPictureSize);
        // Plain text keeps row contents from being read as markup.
        label->setTextFormat(Qt::PlainText);
        formcontrols::setRunTimeCaption(label);
        label->setContentsMargins(4, 0, 4, 0);
        label->installEventFilter(this);
        grid->addWidget(picture, v, 0);
        grid->addWidget(label, v, 1);
        pic_List.append(picture);
        lbl_List.append(label);
        m_display->AddRowControls(picture, label);
    }
    middle->addWidget(pic_Rows, 1);
    scr_Bar = new QScrollBar(Qt::Vertical, this);
    scr_Bar->setObjectName(QStringLiteral("scr_Bar"));
    // One page of the scroll bar is one screen of rows.
    scr_Bar->setPageStep(VisibleRows);
    middle->addWidget(scr_Bar);

    auto *side = new QVBoxLayout;
    cmd_Add = formButton(this, "cmd_Add", QStringLiteral("&Add..."));
    cmd_Edit = formButton(this, "cmd_Edit", QStringLiteral("&Edit..."));
    cmd_Delete = formButton(this, "cmd_Delete", QStringLiteral("&Delete"));
    cmd_Option = formButton(this, "cmd_Option", QStringLiteral("O&ption..."));
    cmd_Import = formButton(this, "cmd_Import", QStringLiteral("&Import..."));
    cmd_Export = formButton(this, "cmd_Export", QStringLiteral("E&xport..."));
    // The tips differ between the address book and the special days, so they come from
    // the message catalogue rather than the form's.
    cmd_Import->setToolTip(platform::messageText(m_addressBook
                                                     ? QStringLiteral("msg_ImportContactsTip")
                                                     : QStringLiteral("msg_ImportDaysTip")));
    cmd_Export->setToolTip(platform::messageText(m_addressBook
                                                     ? QStringLiteral("msg_ExportContactsTip")
                                                     : QStringLiteral("msg_ExportDaysTip")));
    formcontrols::setRunTimeToolTip(cmd_Import);
    formcontrols::setRunTimeToolTip(cmd_Export);
    for (QPushButton *made : {cmd_Add, cmd_Edit, cmd_Delete, cmd_Option, cmd_Import, cmd_Export})
        side->addWidget(made);
    side->addStretch();
    cmd_OK = formButton(this, "cmd_OK", QStringLiteral("OK"));
    cmd_Cancel = formButton(this, "cmd_Cancel", QStringLiteral("Cancel"));
    cmd_Help = formButton(this, "cmd_Help", QStringLiteral("&Help"));
    side->addWidget(cmd_OK);
    side->addWidget(cmd_Cancel);
    side->addWidget(cmd_Help);
    middle->addLayout(side);
    layout->addLayout(middle);

    pic_Tip = new QFrame(this);
    pic_Tip->setObjectName(QStringLiteral("pic_Tip"));
    auto *tips = new QHBoxLayout(pic_Tip);
    tips->setContentsMargins(2, 2, 2, 2);
    auto *tipCaption = new QLabel(QStringLiteral("Tip:"), pic_Tip);
    tipCaption->setObjectName(QStringLiteral("lbl_TipCaption"));
    lbl_Tip = new QLabel(QStringLiteral("Click a picture to change it..."), pic_Tip);
    lbl_Tip->setObjectName(QStringLiteral("lbl_Tip"));
    lbl_Tip->setWordWrap(true);
    tips->addWidget(tipCaption);
    tips->addWidget(lbl_Tip, 1);
    layout->addWidget(pic_Tip);

    m_display->setPicturePath(platform::appFolder() + QStringLiteral("_symbol/"));
    m_display->setColList(cmb_Col);
    m_display->setVScrollBar(scr_Bar);
    for (const auto &[key, title] : m_addressBook ? addressTitles() : dayTitles())
        m_display->AddTitle(title, key);
    m_display->setTitleIndex(m_addressBook ? 0 : 1);

    // Picking a sort column sets it as the display's title index and refreshes the display.
    connect(cmb_Col, &QComboBox::activated, this, [this](int index) {
        m_display->setTitleIndex(index);
        m_display->Refresh(0, true);
    });
    // Each change of the selected row re-evaluates which buttons are enabled.
    connect(m_display, &cls_PicList::rowChanged, this, &frm_ListEdit::setButtons);
    connect(cmd_Add, &QPushButton::clicked, this, [this] { editRow(true, {}); });
    connect(cmd_Edit, &QPushButton::clicked, this, &frm_ListEdit::cmd_Edit_Click);
    connect(cmd_Delete, &QPushButton::clicked, this, &frm_ListEdit::cmd_Delete_Click);
    connect(cmd_Option, &QPushButton::clicked, this, &frm_ListEdit::cmd_Option_Click);
    connect(cmd_Import, &QPushButton::clicked, this, &frm_ListEdit::cmd_Import_Click);
    connect(cmd_Export, &QPushButton::clicked, this, &frm_ListEdit::cmd_Export_Click);
    connect(cmd_OK, &QPushButton::clicked, this, &frm_ListEdit::cmd_OK_Click);
    connect(cmd_Cancel, &QPushButton::clicked, this, &frm_ListEdit::reject);
    connect(cmd_Help, &QPushButton::clicked, this, [this] {
        emit helpRequested(m_addressBook ? QStringLiteral("AddressBook")
                                         : QStringLiteral("SpecialDayReminder"));
    });
    // The help key goes through the Help button, so both emit the same topic.
    installHelpKey(this, [this] { cmd_Help->click(); });

    // Option applies only to the special days.
    cmd_Option->setVisible(!m_addressBook);
    if (!m_addressBook) {
        auto *dayTip = new QLabel(QStringLiteral("To edit: Click the Option button, select only "
                                                 "one file, then choose Display All."),
                                  this);
        dayTip->setObjectName(QStringLiteral("lbl_DayTip"));
        dayTip->setWordWrap(true);
        layout->addWidget(dayTip);
    }
}

void frm_ListEdit::loadList() {
    // The address book is always its one file. The special days take their files and day range
    // from m_days.
    if (m_addressBook) {
        m_files = {cls_List::addressBookFile()};
        m_list->of_Load(m_files, 0, 0, false, true);
        return;
    }
    // Reset first, so the path with no m_days, which also empties m_files, leaves nothing
    // editable.
    m_showsAll = false;
    if (!m_days) {
        m_files.clear();
        m_display->Clear();
        return;
    }
    m_days->load();
    m_files = m_days->watchedFiles();
    m_showsAll = m_days->displayAll();
    // Without Display All only the due days are loaded, and isReadOnly then blocks every edit.
    m_list->of_Load(m_files, m_days->daysBefore(), m_days->daysAfter(), !m_showsAll, false);
}

void frm_ListEdit::run(ISpecialDays *days, QWidget *parent,
                       const std::function<void(const QString &)> &help) {
    // A non-zero gi_DialogMode asks for the special-days text only, with no window. gs_DialogText
    // is cleared first, so a caller reads empty text when the address book was asked for or there
    // are no days settings.
    const bool silent = gi_DialogMode != 0;
    if (silent) {
        // The due days need no window: the list and its display work without rows.
        gs_DialogText.clear();
        if (gv_DialogResult.toBool() || !days) return;
        days->load();
        // The display has no rows. It gets the same titles and date sort as the dialog, so the
        // text follows that order.
        cls_PicList display;
        for (const auto &[key, title] : dayTitles())
            display.AddTitle(title, key);
        display.setTitleIndex(1);
        cls_List list;
        list.of_Register(&display);
        list.of_Load(days->watchedFiles(), days->daysBefore(), days->daysAfter(), true, false);
        gs_DialogText = list.of_GetDaysOfConcernDisplay();
        return;
    }
    // The editor lives only while execModal runs; its destructor unloads the locale and traces the
    // close.
    frm_ListEdit editor(days, parent);
    if (help) connect(&editor, &frm_ListEdit::helpRequested, &editor, help);
    platform::dialogs().execModal(editor);
}

// Example: a special-days setup watching two files is read-only, because save writes only
// m_files.first(). An address book whose file the list refused is read-only too, and so is a
// special-days list that shows only due days.
bool frm_ListEdit::isReadOnly() const {
    // A refused file stays as it is: nothing shown for it may replace its rows.
    return m_files.size() != 1 || !m_list->refusedFiles().isEmpty() ||
           (!m_addressBook && !m_showsAll);
}

// Option, Export, OK and Help are not touched here. The tip about clicking pictures is hidden when
// nothing can change.
void frm_ListEdit::setButtons() {
    const bool readOnly = isReadOnly();
    const bool selected = m_display->Row() >= 0;
    cmd_Add->setEnabled(!readOnly);
    cmd_Edit->setEnabled(!readOnly && selected);
    cmd_Delete->setEnabled(!readOnly && selected);
    cmd_Import->setEnabled(!readOnly);
    pic_Tip->setVisible(!readOnly);
}

void frm_ListEdit::markChanged() {
    m_changed = true;
    setButtons();
}

void frm_ListEdit::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A name and address handed in at construction open the new-row dialog once. The fields are
    // cleared so a later show does not open it again. The zero-delay timer waits until the editor
    // is on screen.
    if (m_addressBook && !m_handedAddress.isEmpty()) {
        const QString row = cls_List::of_ComposeRow({m_handedName, m_handedAddress});
        m_handedName.clear();
        m_handedAddress.clear();
        QTimer::singleShot(0, this, [this, row] { editRow(true, row); });
    }
}

// Hands the row to the edit dialog through gv_DialogResult (true for a new row) and gs_DialogText.
// It reads the result back from the same globals: 1 means the edit was accepted, and gs_DialogText
// then holds the row.
void frm_ListEdit::editRow(bool isNew, const QString &row) {
    if (isReadOnly()) return;
    gv_DialogResult = isNew;
    gs_DialogText = row;
    if (m_addressBook) {
        frm_NameEdit dialog(*m_list, this);
        platform::dialogs().execModal(dialog);
    } else if (m_days) {
        m_days->editDay(*m_list, this);
    }
    if (gv_DialogResult.toInt() != 1) return;
    // Special-day rows get their display symbol before storing; cmd_Edit_Click removes it before
    // editing.
    const QString edited =
        m_addressBook ? gs_DialogText : m_list->of_AddDisplaySymbol(gs_DialogText, false);
    const int position = m_list->of_SetRow(edited, isNew);
    markChanged();
    // A new row then gets a picture. Example: with rows 280 pixels high, the popup opens 13 pixels
    // right of and 93 pixels down from the rows' top left, in screen coordinates.
    if (isNew && position >= 0) {
        const QPoint corner =
            pic_Rows->mapToGlobal(QPoint(kNewRowPopupLeft, pic_Rows->height() / 3));
        choosePicture(position, corner);
    }
}

void frm_ListEdit::cmd_Edit_Click() {
    const int position = m_display->Row();
    if (!m_list->of_IsRow(position) || isReadOnly()) return;
    m_list->of_ScrollToRow(position);
    QString row = m_display->GetRow(position);
    if (!m_addressBook) row = m_list->of_RemoveDisplaySymbol(row);
    editRow(false, row);
}

void frm_ListEdit::cmd_Delete_Click() {
    if (isReadOnly()) return;
    if (m_list->of_DeleteRow() == 0) markChanged();
}

void frm_ListEdit::pictureClicked(int visibleRow, const QPoint &at) {
    if (isReadOnly()) return;
    m_display->setRowClicked(visibleRow);
    // setRowClicked turns the visible row number into a list row; when no row results, no popup
    // opens.
    if (m_display->Row() < 0) return;
    choosePicture(m_display->Row(), at);
}

void frm_ListEdit::choosePicture(int position, const QPoint &at) {
    m_popup->of_Show(m_list->of_GetPictureName(position), at.x(), at.y());
    bool changed = false;
    // of_GetFile sets changed; a cancelled or unchanged choice leaves the row alone.
    QString file = m_popup->of_GetFile(changed);
    if (m_popup->of_IsCancelled() || !changed) return;
    // An emptied choice stores "_Blank.bmp" rather than an empty name.
    if (file.isEmpty()) file = QStringLiteral("_Blank.bmp");
    m_list->of_PictureChanged(position, file);
    markChanged();
}

void frm_ListEdit::cmd_Option_Click() {
    if (m_addressBook || !m_days) return;
    // Unsaved edits are offered for saving before the options reload the list. Cancel or a failed
    // save stops here; No lets the reload drop them.
    if (m_changed) {
        const int answer =
            platform::showMessage(QStringLiteral("msg_SaveChange"), {}, platform::MsgIcon::Question,
                                  platform::MsgButtons::YesNoCancel);
        if (answer == platform::MsgCancel) return;
        if (answer == platform::MsgYes && !save()) return;
        m_changed = false;
    }
    if (!m_days->chooseOptions(this)) return;
    // The old selection is cleared, since its row number has no meaning in the reloaded list.
    m_display->setRow(-1);
    loadList();
    setButtons();
}

bool frm_ListEdit::save() {
    // isReadOnly guarantees exactly one file, so first() is the file the rows came from. A
    // non-zero result from of_Save counts as a failure.
    if (isReadOnly() || m_list->of_Save(m_files.first()) != 0) return false;
    return true;
}

void frm_ListEdit::cmd_OK_Click() {
    // A failed save keeps the dialog open. m_closing marks the close as settled, and reject checks
    // it before asking about changes.
    if (m_changed && !isReadOnly() && !save()) return;
    m_closing = true;
    accept();
}

void frm_ListEdit::reject() {
    // Cancel, Escape and closing the window come here. Unsaved changes are offered for saving, and
    // Cancel or a failed save keeps the dialog open.
    if (m_changed && !m_closing) {
        const int answer =
            platform::showMessage(QStringLiteral("msg_SaveChange"), {}, platform::MsgIcon::Question,
                                  platform::MsgButtons::YesNoCancel);
        if (answer == platform::MsgCancel) return;
        if (answer == platform::MsgYes && !save()) return;
    }
    m_closing = true;
    QDialog::reject();
}

void frm_ListEdit::done(int result) {
    m_popup->hide();
    // Accept and reject both end here, so the caller reads in gv_DialogResult whether any change
    // was recorded; the picture popup is hidden along with the dialog.
    gv_DialogResult = m_changed;
    QDialog::done(result);
}

int frm_ListEdit::addAddresses(const QStringList &addresses) {
    if (!m_addressBook || isReadOnly()) return 0;
    int added = 0;
    for (const QString &address : addresses) {
        const QString trimmed = address.trimmed();
        // Each address is checked twice: first by of_CheckDup, then against the book's rows as
        // shown.
        if (trimmed.isEmpty() || m_list->of_CheckDup({trimmed}, true, false) >= 0) continue;
        bool known = false;
        for (int p = 0; p <= m_display->ItemUBound() && !known; ++p)
            known = m_display->GetRowData(p)
                        .section(QLatin1Char('\t'), 1, 1)
                        .trimmed()
                        .compare(trimmed, Qt::CaseInsensitive) == 0;
        if (known) continue;
        // The address stands in for the name until the user gives one.
        m_list->of_SetRow(cls_List::of_ComposeRow({trimmed, trimmed}), true);
        ++added;
    }
    // Only added rows mark a change, so a drop of known addresses leaves the list unchanged.
    if (added > 0) markChanged();
    return added;
}

// Example: the catalogue's text for vCard files followed by " (*.vcf *.vcard)".
QString frm_ListEdit::fileFilter(const QString &patterns) const {
    return platform::messageText(m_addressBook ? QStringLiteral("msg_VCardFiles")
                                               : QStringLiteral("msg_CalendarFiles")) +
           patterns;
}

void frm_ListEdit::cmd_Import_Click() {
    if (isReadOnly()) return;
    platform::FileDialogRequest request;
    request.title = platform::messageText(m_addressBook ? QStringLiteral("msg_ImportContactsTitle")
                                                        : QStringLiteral("msg_ImportDaysTitle"));
    // Two filters separated by ";;": this list's file kind first, then all files.
    request.filter = fileFilter(m_addressBook ? QStringLiteral(" (*.vcf *.vcard)")
                                              : QStringLiteral(" (*.ics *.ical)")) +
                     QStringLiteral(";;") + platform::messageText(QStringLiteral("msg_AllFiles")) +
                     QStringLiteral(" (*)");
    const QString file = platform::dialogs().chooseFile(request);
    // An empty name means the file dialog was cancelled.
    if (file.isEmpty()) return;
    const std::optional<ImportResult> result = m_addressBook
                                                   ? addresscards::importFile(file, *m_list)
                                                   : daycalendar::importFile(file, *m_list);
    // An empty result ends the import with no message from here.
    if (!result) return;
    if (result->added > 0) markChanged();
    platform::showMessage(m_addressBook ? QStringLiteral("msg_ContactsImported")
                                        : QStringLiteral("msg_DaysImported"),
                          {QString::number(result->added), file}, platform::MsgIcon::Information);
    if (result->notAdded.isEmpty()) return;
    // The names, so many that the message still fits on a screen.
    QStringList names = result->notAdded.mid(0, kMaxNamesTold);
    // Example: 25 entries not added gives the first 20 names and a "..." line, while the count in
    // the message still says 25.
    if (result->notAdded.size() > kMaxNamesTold) names << QStringLiteral("...");
    platform::showMessage(
        m_addressBook ? QStringLiteral("msg_ContactsNotImported")
                      : QStringLiteral("msg_DaysNotImported"),
        {QString::number(result->notAdded.size()), file, names.join(QLatin1Char('\n'))},
        platform::MsgIcon::Exclamation);
}

// Export is not gated by isReadOnly; it only reads the rows.
void frm_ListEdit::cmd_Export_Click() {
    const QString extension = m_addressBook ? QStringLiteral(".vcf") : QStringLiteral(".ics");
    platform::FileDialogRequest request;
    request.kind = platform::FileDialogRequest::Kind::Save;
    request.title = platform::messageText(m_addressBook ? QStringLiteral("msg_ExportContactsTitle")
                                                        : QStringLiteral("msg_ExportDaysTitle"));
    request.filter = fileFilter(QStringLiteral(" (*") + extension + QLatin1Char(')'));
    request.startPath =
        QDir::homePath() +
        (m_addressBook ? QStringLiteral("/contacts") : QStringLiteral("/special-days")) + extension;
    QString file = platform::dialogs().chooseFile(request);
    if (file.isEmpty()) return;
    // The extension is added when missing, compared without case: "list" becomes "list.ics", and
    // "LIST.ICS" is kept.
    if (!file.endsWith(extension, Qt::CaseInsensitive)) file += extension;
    if (m_addressBook)
        addresscards::exportFile(file, *m_list);
    else
        exportDays(file);
}

void frm_ListEdit::exportDays(const QString &file) {
    if (m_showsAll) {
        daycalendar::exportFile(file, *m_list);
        return;
    }
    // The rows shown are only the days due now; the files hold the rest, and rows are
    // changed only while all are shown, so the files are what the user has.
    cls_PicList display;
    // The throwaway display gives the list the registration it needs. loadList passes true as the
    // due-days switch when Display All is off; passing false here makes the list read every row of
    // the files.
    cls_List whole;
    whole.of_Register(&display);
    whole.of_Load(m_files, 0, 0, false, false);
    daycalendar::exportFile(file, whole);
}

// Finds the visible row of a clicked picture or label by its index in pic_List or lbl_List; any
// other watched object gets -1 for both.
bool frm_ListEdit::eventFilter(QObject *watched, QEvent *event) {
    auto *row = qobject_cast<QLabel *>(watched);
    const int picture = row ? int(pic_List.indexOf(row)) : -1;
    const int label = row ? int(lbl_List.indexOf(row)) : -1;
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // Only the left button is handled; other buttons pass on to the widget.
        if (mouse->button() != Qt::LeftButton) return false;
        // Focus moves to the rows so the keys act on the row just clicked.
        pic_Rows->setFocus();
        if (picture >= 0) {
            pictureClicked(picture, mouse->globalPosition().toPoint());
            return true;
        }
        if (label >= 0) {
            m_display->setRowClicked(label);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonDblClick && label >= 0) {
        // A double click on a label edits the selected row. The event is consumed even when no row
        // is selected.
        if (m_display->Row() >= 0) cmd_Edit_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frm_ListEdit::keyPressEvent(QKeyEvent *event) {
    const int last = m_display->ItemUBound();
    const int row = m_display->Row();
    // -2 stands for no move, so keys that set no target fall through to QDialog.
    int target = -2;
    switch (event->key()) {
    case Qt::Key_Up:
        target = row < 0 ? 0 : qMax(0, row - 1);
        break;
    case Qt::Key_Down:
        target = row < 0 ? 0 : qMin(last, row + 1);
        break;
    case Qt::Key_PageUp:
        // Examples with 21 rows (last 20) and row 3 selected: PageDown goes to 10 and PageUp to 0.
        // With no row selected, PageDown goes to 7.
        target = qMax(0, row - VisibleRows);
        break;
    case Qt::Key_PageDown:
        target = qMin(last, qMax(0, row) + VisibleRows);
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = last;
        break;
    case Qt::Key_Insert:
        // Insert and Delete follow the buttons' enabled state and are never passed on.
        if (cmd_Add->isEnabled()) editRow(true, {});
        return;
    case Qt::Key_Delete:
        if (cmd_Delete->isEnabled()) cmd_Delete_Click();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter edits only while the rows have focus. Elsewhere it goes to QDialog, which presses
        // the default button.
        if (pic_Rows->hasFocus() && cmd_Edit->isEnabled()) {
            cmd_Edit_Click();
            return;
        }
        break;
    default:
        break;
    }
    if (m_list->of_IsRow(target)) {
        m_list->of_ScrollToRow(target);
        m_display->setRow(target);
        return;
    }
    QDialog::keyPressEvent(event);
}

void frm_ListEdit::wheelEvent(QWheelEvent *event) {
    // One wheel notch is 120 units and scrolls one row; a positive y lowers the scroll value.
    // Deltas under one notch give 0 steps and are dropped.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) scr_Bar->setValue(scr_Bar->value() - steps);
    event->accept();
}

void frm_ListEdit::dragEnterEvent(QDragEnterEvent *event) {
    // Drags are accepted only where dropEvent could add rows: an editable address book, with a
    // drag that carries text or URLs.
    if (m_addressBook && !isReadOnly() &&
        (event->mimeData()->hasText() || event->mimeData()->hasUrls()))
        event->acceptProposedAction();
}

void frm_ListEdit::dropEvent(QDropEvent *event) {
    cls_ScanEMails scan;
    // A negative last index means no address was found, and the drop is not accepted.
    if (scan.of_ScanDrop(*event->mimeData()) < 0) return;
    QStringList found;
    for (int i = 0; i < scan.Count(); ++i)
        found << scan.Email(i);
    // addAddresses skips addresses already in the book.
    addAddresses(found);
    event->acceptProposedAction();
}
