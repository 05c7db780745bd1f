/*
 * Runs the chooser dialog as a view over a PictureChooser held by value, which keeps the state and
 * answers every question about lists, enabling, preview and result. of_Init must run before the
 * dialog is shown: it reads the request from the dialog exchange, resets gv_DialogResult to 0,
 * fills the combo boxes and draws everything. User actions go straight to chooser methods, and the
 * chooser's folderChanged, filesChanged and chosenChanged signals drive showFolders, showFiles and
 * showChosen, which rebuild widgets under signal blockers so a refill does not feed back into the
 * chooser. okClicked writes the result and 1; the done override sets 0 for any other close and
 * stops the sound test. Local files dropped on the file list or the drop picture are passed to the
 * chooser.
 */
#include "picture/frm_Picture.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/FormControls.h"
#include "locale/MessageCatalogue.h"
#include "picture/ChoosePicture.h"
#include "picture/ChooserPreview.h"
#include "picture/DocumentIcons.h"
#include "picture/frm_PictureFilter.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "util/cls_LoadPic.h"
#include "util/cls_ObjTrace.h"
#include "util/HelpKey.h"
#include "util/PathNames.h"
#include "util/ProgramValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>

namespace {

// Where more pictures, sounds and music can be had; the template gallery is the
// template kind's own.
const QString kDownloadPage = QStringLiteral("https://quillo.example.org/download/");
// Topic handed to the showHelp partner by both the Help button and the help key.
const QString kHelpTopic = QStringLiteral("FileChooser");
constexpr int kAttachmentWidth = 96;
// The side column is as wide as this preview; the delivery text is held to the same width.
constexpr QSize kPreviewSize(240, 200);

// Returns the widget it was given, so a widget can be created, named and stored in one expression.
template <typename T> T *named(const char *name, T *widget) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The ampersand letter in the label's text moves the focus to the buddy.
QLabel *buddyLabel(QWidget *parent, const char *name, const QString &text, QWidget *buddy) {
    auto *label = named(name, new QLabel(text, parent));
    label->setBuddy(buddy);
    return label;
}

// Null data or data without URLs gives an empty list, and non-local URLs are skipped: a drag of
// only web links yields no files and is refused.
QStringList localFiles(const QMimeData *data) {
    QStringList files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile()) files.append(url.toLocalFile());
    return files;
}

} // namespace

// Signals are connected only after createControls, so the show methods never meet null widget
// pointers; the locale is loaded once the named widgets exist.
frm_Picture::frm_Picture(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frm_Picture"));
    setWindowTitle(QStringLiteral("Choose a Picture Or File Attachment"));
    documenticons::ensureIconTheme(); // the folder list's icons
    createControls();
    // These three signals are the only path by which chooser state reaches the widgets.
    connect(&m_chooser, &PictureChooser::folderChanged, this, &frm_Picture::showFolders);
    connect(&m_chooser, &PictureChooser::filesChanged, this, &frm_Picture::showFiles);
    connect(&m_chooser, &PictureChooser::chosenChanged, this, &frm_Picture::showChosen);
    localization::localeMaster().of_Load(this);
    TraceCreate(objectName());
}

frm_Picture::~frm_Picture() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(objectName());
}

void frm_Picture::createControls() {
    m_goto = named("cmb_Goto", new QComboBox(this));
    // Hidden, yet filled in of_Init and still connected, so its entries stay in the dialog's
    // state.
    m_goto->hide();
    m_drive = named("drv_Drive", new QComboBox(this));
    m_directory = named("dir_Directory", new QListWidget(this));
    m_directory->setIconSize(QSize(16, 16));
    m_category = named("cmb_Category", new QComboBox(this));
    m_files = named("lst_FileList", new QListWidget(this));
    // Rows sort by their shown text, while the real file name lives in UserRole.
    m_files->setSortingEnabled(true);
    m_extension = named("cmb_Extension", new QComboBox(this));
    // Places, categories and file patterns are filled for each request, not fixed texts.
    for (QComboBox *list : {m_goto, m_drive, m_category, m_extension})
        formcontrols::setRunTimeItems(list);
    m_filter = named("txt_Filter", new QLineEdit(this));
    // Neither typed into nor focused: the words change only through the Look For dialog.
    m_filter->setReadOnly(true);
    m_filter->setFocusPolicy(Qt::NoFocus);
    m_filterButton = named("cmd_Filter", new QPushButton(QStringLiteral("&Look For:"), this));
    m_file = named("txt_File", new QLineEdit(this));
    m_preview = new ChooserPreview(this);
    m_preview->setFixedSize(kPreviewSize);
    // Hidden; okClicked passes it to the chooser's accept.
    m_attachment = named("pic_Attachment", new QLabel(this));
    m_attachment->setFixedWidth(kAttachmentWidth);
    m_attachment->hide();
    m_dragDrop = named("pic_DragDrop", new QLabel(this));
    m_dragDrop->setToolTip(QStringLiteral("Drop a file here"));
    m_dragDrop->setAcceptDrops(true);
    cls_LoadPic().file_dragdrop(*m_dragDrop);
    m_fileSize = named("lbl_FileSize", new QLabel(this));
    m_timeStamp = named("lbl_FileTimeStamp", new QLabel(this));
    m_delivery = named("lbl_Delivery", new QLabel(this));
    m_delivery->setWordWrap(true);
    // Long delivery text wraps instead of widening the side column.
    m_delivery->setMaximumWidth(kPreviewSize.width());
    m_zoom = named("chk_Zoom", new QCheckBox(QStringLiteral("&Tile"), this));

    m_ok = named("cmd_OK", new QPushButton(QStringLiteral("OK"), this));
    m_ok->setDefault(true);
    m_cancel = named("cmd_Cancel", new QPushButton(QStringLiteral("Cancel"), this));
    m_help = named("cmd_Help", new QPushButton(QStringLiteral("Help"), this));
    m_manage = named("cmd_File", new QPushButton(QStringLiteral("&Manage Files"), this));
    m_webChoice =
        named("cmd_WebChoice", new QPushButton(QStringLiteral("Download More From &Web"), this));
    m_wallpaper = named("cmd_SaveAsWallpaper",
                        new QPushButton(QStringLiteral("Save As Windows' &Wallpaper"), this));

    auto *grid = new QGridLayout(this);
    grid->addWidget(buddyLabel(this, "lbl_Drive", QStringLiteral("&Places:"), m_drive), 0, 0);
    grid->addWidget(m_drive, 1, 0);
    grid->addWidget(buddyLabel(this, "lbl_Directory", QStringLiteral("F&olders:"), m_directory), 2,
                    0);
    grid->addWidget(m_directory, 3, 0);
    m_categoryLabel = buddyLabel(this, "lbl_Category", QStringLiteral("C&ategory:"), m_category);
    grid->addWidget(m_categoryLabel, 4, 0);
    grid->addWidget(m_category, 5, 0);

    grid->addWidget(buddyLabel(this, "lbl_FileList", QStringLiteral("F&iles:"), m_files), 0, 1);
    // The file list spans rows 1 to 3, beside the places and folder lists.
    grid->addWidget(m_files, 1, 1, 3, 1);
    grid->addWidget(buddyLabel(this, "lbl_Extension", QStringLiteral("File T&ype:"), m_extension),
                    4, 1);
    grid->addWidget(m_extension, 5, 1);

    auto *side = new QVBoxLayout;
    side->addWidget(m_preview);
    side->addWidget(m_fileSize);
    side->addWidget(m_timeStamp);
    side->addWidget(m_delivery);
    side->addWidget(m_zoom);
    side->addStretch();
    side->addWidget(m_dragDrop, 0, Qt::AlignHCenter);
    // The preview column spans the six rows of the two list columns.
    grid->addLayout(side, 0, 2, 6, 1);

    auto *filterRow = new QHBoxLayout;
    filterRow->addWidget(m_filterButton);
    filterRow->addWidget(m_filter);
    grid->addLayout(filterRow, 6, 0, 1, 2);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(buddyLabel(this, "lbl_File", QStringLiteral("File &Name:"), m_file));
    fileRow->addWidget(m_file);
    grid->addLayout(fileRow, 7, 0, 1, 3);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_manage);
    buttons->addWidget(m_webChoice);
    buttons->addWidget(m_wallpaper);
    buttons->addStretch();
    buttons->addWidget(m_help);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    grid->addLayout(buttons, 8, 0, 1, 3);
    grid->setColumnMinimumWidth(0, 200);
    grid->setColumnMinimumWidth(1, 220);
    // Row 3 takes the spare height, so the folder and file lists grow together.
    grid->setRowStretch(3, 1);

    // Drag and drop events reach a list's viewport, not the list, so the filter watches the
    // viewport.
    m_files->viewport()->installEventFilter(this);
    m_files->setAcceptDrops(true);
    m_dragDrop->installEventFilter(this);

    // activated fires only on user choices, never on setCurrentIndex, so the refills never call
    // these chooser methods.
    connect(m_goto, &QComboBox::activated, &m_chooser, &PictureChooser::selectGoto);
    connect(m_drive, &QComboBox::activated, &m_chooser, &PictureChooser::selectDrive);
    connect(m_category, &QComboBox::activated, &m_chooser, &PictureChooser::selectCategory);
    connect(m_extension, &QComboBox::activated, &m_chooser, &PictureChooser::selectPattern);
    // The full folder path is the one showFolders stores in UserRole, not the indented text.
    connect(m_directory, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        m_chooser.openFolder(item->data(Qt::UserRole).toString());
    });
    // Selection, not the current row: a list that takes the focus makes its first row
    // current without the user choosing it.
    connect(m_files, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem *> selected = m_files->selectedItems();
        if (!selected.isEmpty())
            m_chooser.selectFile(selected.first()->data(Qt::UserRole).toString());
    });
    // A double click or Enter first chooses the row, then tries OK; okClicked does nothing while
    // OK is not enabled.
    connect(m_files, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        m_chooser.selectFile(item->data(Qt::UserRole).toString());
        okClicked();
    });
    // textEdited, not textChanged: the setText in showChosen does not call setChosen back.
    connect(m_file, &QLineEdit::textEdited, &m_chooser, &PictureChooser::setChosen);
    connect(m_filterButton, &QPushButton::clicked, this, &frm_Picture::filterClicked);
    connect(m_zoom, &QCheckBox::toggled, this, &frm_Picture::tileToggled);
    connect(m_ok, &QPushButton::clicked, this, &frm_Picture::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The partner may be unset; of_Init then hides the Help button, while the help key calls this
    // and does nothing.
    const auto help = [] {
        if (chooserPartners().showHelp) chooserPartners().showHelp(kHelpTopic);
    };
    connect(m_help, &QPushButton::clicked, this, help);
    installHelpKey(this, help);
    connect(m_manage, &QPushButton::clicked, this, [this] {
        if (chooserPartners().manageFiles) chooserPartners().manageFiles(*this);
    });
    connect(m_webChoice, &QPushButton::clicked, this, &frm_Picture::webChoiceClicked);
    connect(m_wallpaper, &QPushButton::clicked, this, &frm_Picture::wallpaperClicked);
}

// The exchange is read before the chooser is set up, and gv_DialogResult is zeroed so any close
// without OK leaves 0.
void frm_Picture::of_Init(const QString &soundFolder) {
    const QString request = gs_DialogText;
    const QString workFolder = gs_DialogText2;
    const bool offerWallpaper = gv_DialogResult.toBool();
    gv_DialogResult = 0;
    m_chooser.of_Init(request, workFolder, offerWallpaper, soundFolder);
    const ChooserRequest &kind = m_chooser.request();
    setWindowTitle(m_chooser.caption());

    {
        const QSignalBlocker blockGoto(m_goto);
        m_goto->clear();
        for (const ChooserPlace &entry : m_chooser.gotoEntries())
            m_goto->addItem(entry.gotoText(), entry.folder);
        m_goto->setCurrentIndex(chooserplaces::startEntry(kind, m_chooser.gotoEntries()));
        const QSignalBlocker blockDrive(m_drive);
        m_drive->clear();
        for (const ChooserPlace &place : m_chooser.drives()) {
            m_drive->addItem(place.label, place.folder);
            // The full folder shows as the entry's tooltip, in case the label alone is ambiguous.
            m_drive->setItemData(m_drive->count() - 1, place.folder, Qt::ToolTipRole);
        }
        const QSignalBlocker blockCategory(m_category);
        m_category->clear();
        for (const ChooserPlace &category : m_chooser.categories())
            m_category->addItem(category.label, category.folder);
        const QSignalBlocker blockExtension(m_extension);
        m_extension->clear();
        m_extension->addItems(m_chooser.patterns());
        m_extension->setCurrentIndex(m_chooser.patternIndex());
    }
    // Both the category box and its label are hidden when the request has no categories.
    m_category->setVisible(!m_chooser.categories().isEmpty());
    m_categoryLabel->setVisible(!m_chooser.categories().isEmpty());

    // For sounds the checkbox is used as a mute switch, as showChosen and tileToggled read it.
    if (kind.kind() == ChooserKind::Sound)
        m_zoom->setText(platform::messageText(QStringLiteral("msg_Mute")));
    m_zoom->setEnabled(m_chooser.tileEnabled());
    m_file->setReadOnly(!m_chooser.fileNameEditable());
    // A name can be typed in save modes and a mail's path when opening: the box is white
    // then, grey otherwise.
    m_file->setBackgroundRole(m_chooser.fileNameEditable() ? QPalette::Base : QPalette::Window);
    m_file->setAutoFillBackground(true);
    m_file->setFocusPolicy(m_chooser.fileNameEditable() ? Qt::StrongFocus : Qt::ClickFocus);
    m_dragDrop->setVisible(m_chooser.dropsAccepted());

    m_manage->setVisible(bool(chooserPartners().manageFiles));
    m_help->setVisible(bool(chooserPartners().showHelp));
    // For mail kinds the button is shown only when the partner that webChoiceClicked calls is set.
    m_webChoice->setVisible(m_chooser.downloadOffered() &&
                            (!kind.isMailKind() || chooserPartners().webTemplates));
    m_wallpaper->setVisible(m_chooser.wallpaperOffered());

    showFolders();
    showFiles();
    showChosen();
    (kind.isSaveMode() ? static_cast<QWidget *>(m_file) : m_files)->setFocus();
}

void frm_Picture::of_Refresh() {
    m_chooser.of_Refresh();
}

// Each level of depth indents the name two spaces: depth 3 gives six. The list keeps the last open
// folder as its current row, or none when no folder is open.
void frm_Picture::showFolders() {
    const QSignalBlocker blockDirectory(m_directory);
    m_directory->clear();
    QListWidgetItem *current = nullptr;
    for (const ChooserFolder &folder : m_chooser.folderEntries()) {
        auto *item = new QListWidgetItem(
            QIcon::fromTheme(folder.open ? QStringLiteral("folder-open")
                                         : QStringLiteral("folder")),
            QString(folder.depth * 2, QLatin1Char(' ')) + folder.name, m_directory);
        item->setData(Qt::UserRole, folder.path);
        item->setToolTip(folder.path);
        if (folder.open) current = item;
    }
    m_directory->setCurrentItem(current);
    if (current) m_directory->scrollToItem(current);

    // Drive and category follow the folder, with blockers so the programmatic index change reaches
    // no handler.
    const QSignalBlocker blockDrive(m_drive);
    m_drive->setCurrentIndex(m_chooser.driveIndex());
    const QSignalBlocker blockCategory(m_category);
    m_category->setCurrentIndex(m_chooser.categoryIndex());
}

// Blocked so clearing and refilling do not emit itemSelectionChanged, which would call selectFile.
void frm_Picture::showFiles() {
    const QSignalBlocker block(m_files);
    m_files->clear();
    // Each row keeps the real file name behind the text it shows.
    for (const QString &name : m_chooser.files()) {
        auto *item = new QListWidgetItem(m_chooser.fileRow(name), m_files);
        item->setData(Qt::UserRole, name);
        // A mail's row may be wider than the list; its text from the mail stays plain text.
        item->setToolTip(QStringLiteral("<p style='white-space:pre'>") +
                         item->text().toHtmlEscaped() + QStringLiteral("</p>"));
    }
    m_filter->setText(m_chooser.filter());
    // Refilling lost the selection; showChosen marks the chosen row again.
    showChosen();
}

void frm_Picture::showChosen() {
    const QString chosen = m_chooser.chosen();
    // Only a different text is set, so the cursor is not moved while the user is typing the same
    // name.
    if (m_file->text() != chosen) m_file->setText(chosen);
    m_ok->setEnabled(m_chooser.okEnabled());
    m_fileSize->setText(m_chooser.fileSizeText());
    m_timeStamp->setText(m_chooser.timeStampText());
    m_delivery->setText(m_chooser.deliveryText());
    // Only an existing regular file that is a picture can be made the wallpaper.
    m_wallpaper->setEnabled(isPictureFile(chosen) && QFileInfo(chosen).isFile());
    // The checkbox means tiling only for background pictures; for other kinds the preview is never
    // tiled.
    const bool tiled =
        m_chooser.request().kind() == ChooserKind::BackgroundPicture && m_zoom->isChecked();
    m_preview->show(m_chooser.preview(), m_chooser.previewFile(), tiled);

    {
        const QSignalBlocker block(m_files);
        // A row is looked for only when the chosen file lies in the shown folder, comparing file
        // names with the UserRole data.
        const bool here = pathnames::filePath(chosen) == m_chooser.folder();
        QListWidgetItem *row = nullptr;
        for (int i = 0; here && !row && i < m_files->count(); ++i)
            if (m_files->item(i)->data(Qt::UserRole).toString() == pathnames::fileName(chosen))
                row = m_files->item(i);
        // With the blocker held, neither call reaches selectFile.
        if (row)
            m_files->setCurrentItem(row);
        else
            m_files->clearSelection();
    }

    // A sound plays only while the mute box is clear and the chooser has a preview; any other case
    // stops the previous sound.
    const bool sound = m_chooser.request().kind() == ChooserKind::Sound;
    if (sound && !m_zoom->isChecked() && m_chooser.preview() != PictureChooser::Preview::None)
        m_sound.play(chosen);
    else
        m_sound.stop();
}

// For sounds, checking mute stops the playing sound, while clearing it does not replay; other
// kinds redraw the preview with or without tiling.
void frm_Picture::tileToggled() {
    if (m_chooser.request().kind() == ChooserKind::Sound) {
        if (m_zoom->isChecked()) m_sound.stop();
        return;
    }
    showChosen();
}

// The first check also covers the double-click path; a refused accept leaves the dialog open. The
// result is written before QDialog::done, so the override's zeroing never runs here.
void frm_Picture::okClicked() {
    if (!m_chooser.okEnabled()) return;
    m_sound.stop();
    if (!m_chooser.accept(*m_attachment)) return;
    gs_DialogText = m_chooser.result();
    gv_DialogResult = 1;
    QDialog::done(QDialog::Accepted);
}

// Cancel, the close box and Escape all end here, each leaving gv_DialogResult 0.
void frm_Picture::done(int result) {
    m_sound.stop();
    if (result != QDialog::Accepted) gv_DialogResult = 0;
    QDialog::done(result);
}

// A cancelled Look For leaves the chooser's words as they were.
void frm_Picture::filterClicked() {
    frm_PictureFilter filter(m_chooser.filter(), this);
    if (platform::dialogs().execModal(filter) == QDialog::Accepted)
        m_chooser.setFilter(filter.words());
}

// The last part of the category's folder is sent, not the shown text: a folder
// ".../Templates/Birthday" sends "Birthday".
void frm_Picture::webChoiceClicked() {
    if (m_chooser.request().isMailKind()) {
        if (chooserPartners().webTemplates)
            // The category's own name: the list may show it translated.
            chooserPartners().webTemplates(*this,
                                           QDir(m_category->currentData().toString()).dirName());
        return;
    }
    platform::shellOpen(kDownloadPage);
}

// When saveAsWallpaper returns 0 the chooser closes as cancelled, so gv_DialogResult is 0.
void frm_Picture::wallpaperClicked() {
    if (m_chooser.saveAsWallpaper() == 0) reject();
}

// Only the drop picture and the file list's viewport are handled here; enter and move events are
// valid to cast because their classes derive from QDropEvent.
bool frm_Picture::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_dragDrop && watched != m_files->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        if (m_chooser.dropsAccepted() && !localFiles(drag->mimeData()).isEmpty()) {
            drag->acceptProposedAction();
            return true;
        }
        break;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList files = localFiles(drop->mimeData());
        // A drop without local files falls through to the default handling.
        if (files.isEmpty()) break;
        drop->acceptProposedAction();
        m_chooser.drop(files);
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
