/*
 * Shows a gallery's templates as picture cards and lets the user download one while the window
 * stays open. run reads the gallery before building the window over it, so the constructor can
 * list the entries at once. From then on the gallery's signals drive the window: listed rebuilds
 * the cards, previewReady fills in one card's picture, progress moves the bar, and downloaded or
 * failed return it to choosing. showBusy is the one place that switches the buttons, list and bar
 * between choosing and downloading.
 */
#include "html/frm_WebChoice.h"

#include "html/cls_HTMLWebChoice.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kFormName = QStringLiteral("frm_WebChoice");
constexpr QSize kPictureSize(160, 120);

// Every template gets a card of the same size, so that one still without its picture
// (or with none) is seen as a template too.
QPixmap framed(const QImage &picture) {
    // Each card starts as a light grey cell. A picture is scaled to fit inside it, keeping its
    // shape, and centred, so a 320x120 picture becomes 160x60 drawn 30 pixels down.
    QPixmap cell(kPictureSize);
    cell.fill(QColor(236, 236, 236));
    QPainter painter(&cell);
    if (!picture.isNull()) {
        const QImage scaled =
            picture.scaled(kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage((kPictureSize.width() - scaled.width()) / 2,
                          (kPictureSize.height() - scaled.height()) / 2, scaled);
    }
    painter.setPen(QColor(160, 160, 160));
    // The frame is one pixel smaller than the cell because a drawn rectangle also covers its right
    // and bottom edges.
    painter.drawRect(QRect(QPoint(0, 0), kPictureSize - QSize(1, 1)));
    return cell;
}

} // namespace

frm_WebChoice::frm_WebChoice(cls_HTMLWebChoice &gallery, QWidget *parent)
    : QDialog(parent), m_gallery(gallery) {
    setObjectName(kFormName);
    setWindowTitle(QStringLiteral("Template Gallery"));
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("&Templates:"), this);
    heading->setObjectName(QStringLiteral("lbl_Templates"));
    layout->addWidget(heading);
    lst_Templates = new QListWidget(this);
    lst_Templates->setObjectName(QStringLiteral("lst_Templates"));
    lst_Templates->setViewMode(QListView::IconMode);
    lst_Templates->setIconSize(kPictureSize);
    // Each grid cell leaves room around the picture for the name and size lines beneath it.
    lst_Templates->setGridSize(kPictureSize + QSize(24, 48));
    lst_Templates->setResizeMode(QListView::Adjust);
    lst_Templates->setMovement(QListView::Static);
    lst_Templates->setWordWrap(true);
    // Wide enough for three cells of 160 + 24 pixels plus a margin: 3 x 184 + 24 = 576.
    lst_Templates->setMinimumSize(3 * (kPictureSize.width() + 24) + 24, kPictureSize.height() + 80);
    heading->setBuddy(lst_Templates);
    layout->addWidget(lst_Templates, 1);
    lbl_Status = new QLabel(QStringLiteral("Reading the gallery..."), this);
    lbl_Status->setObjectName(QStringLiteral("lbl_Status"));
    lbl_Status->setWordWrap(true);
    layout->addWidget(lbl_Status);
    prg_Download = new QProgressBar(this);
    prg_Download->setObjectName(QStringLiteral("prg_Download"));
    layout->addWidget(prg_Download);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    cmd_Download = formButton(this, "cmd_Download", QStringLiteral("&Download"), 90);
    cmd_Stop = formButton(this, "cmd_Stop", QStringLiteral("&Cancel"), 90);
    cmd_Close = formButton(this, "cmd_Close", QStringLiteral("C&lose"), 90);
    cmd_Download->setDefault(true);
    for (QPushButton *button : {cmd_Download, cmd_Stop, cmd_Close})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(cmd_Download, &QPushButton::clicked, this, &frm_WebChoice::downloadClicked);
    connect(lst_Templates, &QListWidget::itemActivated, this, &frm_WebChoice::downloadClicked);
    // Whether Download may be enabled depends on a row being chosen, so changing the selection
    // checks it again.
    connect(lst_Templates, &QListWidget::currentRowChanged, this,
            [this] { showBusy(m_gallery.isBusy()); });
    connect(cmd_Stop, &QPushButton::clicked, &m_gallery, &cls_HTMLWebChoice::cancel);
    connect(cmd_Close, &QPushButton::clicked, this, &frm_WebChoice::reject);
    connect(&m_gallery, &cls_HTMLWebChoice::listed, this, [this] {
        showList();
        // showList leaves the status alone for an empty gallery, so the reading message is
        // replaced here.
        if (m_gallery.entries().isEmpty())
            lbl_Status->setText(platform::messageText(QStringLiteral("msg_GalleryEmpty")));
    });
    connect(&m_gallery, &cls_HTMLWebChoice::previewReady, this, [this](int row) {
        // item gives null for a row no longer in the list, so a preview that arrives late is
        // dropped.
        if (QListWidgetItem *item = lst_Templates->item(row))
            item->setIcon(framed(m_gallery.preview(row)));
    });
    connect(&m_gallery, &cls_HTMLWebChoice::progress, this, [this](qint64 received, qint64 total) {
        // Kilobytes keep large packages inside the bar's int range.
        prg_Download->setRange(0, total > 0 ? int(total / 1024) + 1 : 0);
        prg_Download->setValue(int(received / 1024));
    });
    connect(&m_gallery, &cls_HTMLWebChoice::downloaded, this, [this](const QString &package) {
        m_lastDownloaded = package;
        lbl_Status->setText(platform::messageText(QStringLiteral("msg_GalleryDownloaded"),
                                                  {QFileInfo(package).completeBaseName()}));
        showBusy(false);
    });
    connect(&m_gallery, &cls_HTMLWebChoice::failed, this, [this] {
        // A gallery that could not be read has nothing to offer; its message said why.
        if (m_gallery.entries().isEmpty()) {
            reject();
            return;
        }
        lbl_Status->setText(platform::messageText(QStringLiteral("msg_GalleryChoose")));
        showBusy(false);
    });

    // In run the gallery is read before this window exists, so the first list is built here
    // without waiting for listed.
    showList();
    localization::localeMaster().of_Load(this);
    TraceCreate(kFormName);
}

frm_WebChoice::~frm_WebChoice() {
    localization::localeMaster().of_unload(this);
    TraceDestroy(kFormName);
}

QString frm_WebChoice::run(QWidget *parent, const QString &templateFolder) {
    // The gallery lives in this stack frame and is made before the dialog that refers to it, so it
    // outlives the dialog.
    cls_HTMLWebChoice gallery(templateFolder, cls_HTMLWebChoice::address());
    if (gallery.of_Load() != 0) return {};
    frm_WebChoice dialog(gallery, parent);
    platform::dialogs().execModal(dialog);
    // Empty unless a downloaded signal arrived during the modal run.
    return dialog.lastDownloaded();
}

void frm_WebChoice::showList() {
    lst_Templates->clear();
    for (const GalleryEntry &entry : m_gallery.entries()) {
        QString text = entry.name;
        if (entry.size > 0) text += QLatin1Char('\n') + QLocale().formattedDataSize(entry.size);
        // Every card starts blank; previewReady swaps in its picture later.
        new QListWidgetItem(QIcon(framed(QImage())), text, lst_Templates);
    }
    // Selecting the first card lets Download work straight away.
    if (lst_Templates->count() > 0) lst_Templates->setCurrentRow(0);
    if (!m_gallery.entries().isEmpty())
        lbl_Status->setText(platform::messageText(QStringLiteral("msg_GalleryChoose")));
    showBusy(false);
}

void frm_WebChoice::showBusy(bool busy) {
    prg_Download->setVisible(busy);
    // Download needs both an idle gallery and a chosen row. The list is locked during a download
    // so the chosen row cannot change under it.
    cmd_Download->setEnabled(!busy && lst_Templates->currentRow() >= 0);
    cmd_Stop->setEnabled(busy);
    lst_Templates->setEnabled(!busy);
    // Until the first progress signal sets a real range, the bar shows as busy.
    if (busy) prg_Download->setRange(0, 0);
}

void frm_WebChoice::downloadClicked() {
    const int row = lst_Templates->currentRow();
    // Enter, a double-click and the button all come here. A second request while busy, or one the
    // gallery refuses, leaves the window as it is.
    if (m_gallery.isBusy() || m_gallery.of_Download(row) != 0) return;
    lbl_Status->setText(platform::messageText(QStringLiteral("msg_GalleryDownloading"),
                                              {m_gallery.entries().value(row).name}));
    showBusy(true);
    // Download is now disabled, so focus moves to the button that can stop it.
    cmd_Stop->setFocus();
}

void frm_WebChoice::reject() {
    // Closing while a download runs stops it; what it had written goes with it.
    m_gallery.cancel();
    // Close, Escape and a failed empty gallery all end here, so every way out cancels first.
    QDialog::reject();
}
