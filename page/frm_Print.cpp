/*
 * Prints a captured picture of a page window on the printer or to a PDF. The constructor takes the
 * snapshot and places a preview label on a frame shaped like the paper. cls_MoveResize lets the
 * user drag and size that label, and every change redraws the preview. The Printer button opens
 * printer setup and reshapes the sheet. OK maps the label's rectangle from the sheet onto the
 * paper and prints the cropped picture there. Failed prints keep the dialog open.
 */
#include "page/frm_Print.h"

#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/MousePointer.h"
#include "page/Twips.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "util/cls_ObjTrace.h"
#include "util/FormButton.h"
#include "util/HelpKey.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The sheet as laid out when the dialog opens, in pixels.
const QSizeF kBaseSheet(260, 340);
// Starting picture width: 260 × 0.6 = 156 px on the base sheet.
constexpr double kPictureShare = 0.6; // of the sheet's width, at the start
constexpr int kButtonWidth = 96;

} // namespace

frm_Print::frm_Print(QWidget &page, HelpHandler showHelp, QWidget *parent)
    : QDialog(parent), m_page(page), m_showHelp(std::move(showHelp)) {
    setObjectName(QStringLiteral("frm_Print"));
    setWindowTitle(QStringLiteral("Print"));
    createControls();
    localization::localeMaster().of_Load(this);

    // Without a printer the page still prints, to a PDF file.
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        // The printer check runs only once, when the dialog is built.
        m_fileOnly = true;
        m_printer.setOutputFormat(QPrinter::PdfFormat);
    }
    m_printer.setDocName(m_page.windowTitle());

    m_page.raise();
    m_page.activateWindow();
    // Pending events are processed after raising the page, so the raise takes effect before the
    // snapshot is taken.
    QCoreApplication::processEvents();
    m_shot = printsheet::snapshot(m_page);
    // A failed snapshot shows a message, but the dialog still opens with an empty picture.
    if (m_shot.image.isNull()) {
        platform::showText(platform::messageText(QStringLiteral("msg_FailedToRetrievePage")) +
                               QStringLiteral(" '") + m_page.windowTitle() + QLatin1Char('\''),
                           platform::MsgIcon::None, platform::MsgButtons::OK);
    }

    m_base = kBaseSheet;
    const double width = kBaseSheet.width() * kPictureShare;
    // A 4:3 shape stands in when there is no image, so the height below never divides by a zero
    // width. Example: width 156 gives height 117, placed at left (260−156)/2 = 52 and top 34.
    const QSize whole = m_shot.image.isNull() ? QSize(4, 3) : m_shot.image.size();
    pic_Page->setGeometry(QRectF((kBaseSheet.width() - width) / 2, kBaseSheet.height() * 0.1, width,
                                 width * whole.height() / whole.width())
                              .toRect());
    // The first draw happens before layoutSheet, which fits the sheet to the paper and clamps the
    // label inside it.
    draw();
    layoutSheet();
    m_mover.of_Register(pic_Page);
    // Every drag or resize by the mover redraws the preview.
    m_mover.setChangedHandler([this] { draw(); });
    mousepointer::show(pic_Page, cls_MoveResize::MovePointer);
    // "Print" as the catalogue gave it, then the page's own caption.
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + m_page.windowTitle());
    TraceCreate(objectName());
}

frm_Print::~frm_Print() {
    // The mover is unregistered here, in the destructor body, before the base class destroys the
    // child widgets it watches.
    m_mover.of_UnRegister();
    localization::localeMaster().of_unload(this);
    TraceDestroy(objectName());
}

void frm_Print::run(QWidget &page, HelpHandler showHelp) {
    // The dialog lives on the stack, with the active window as its parent, and is destroyed when
    // the modal run returns.
    frm_Print dialog(page, std::move(showHelp), QApplication::activeWindow());
    platform::dialogs().execModal(dialog);
}

void frm_Print::createControls() {
    pic_Printer = new QFrame(this);
    pic_Printer->setObjectName(QStringLiteral("pic_Printer"));
    pic_Printer->setFrameShape(QFrame::Box);
    pic_Printer->setAutoFillBackground(true);
    QPalette sheet = pic_Printer->palette();
    sheet.setColor(QPalette::Window, QColor(0xcc, 0xe4, 0xf7));
    pic_Printer->setPalette(sheet);

    pic_Page = new QLabel(pic_Printer);
    pic_Page->setObjectName(QStringLiteral("pic_Page"));
    pic_Page->setAutoFillBackground(true);
    QPalette white = pic_Page->palette();
    white.setColor(QPalette::Window, Qt::white);
    pic_Page->setPalette(white);
    // Scaled contents stretch the pixmap to the label, so resizing the label resizes the preview
    // without drawing it again.
    pic_Page->setScaledContents(true);
    pic_Page->setMouseTracking(true);
    // The filter passes the label's mouse events to the mover.
    pic_Page->installEventFilter(this);

    cx_TitleAndBorder = new QCheckBox(QStringLiteral("&With Title and Border"), this);
    cx_TitleAndBorder->setObjectName(QStringLiteral("cx_TitleAndBorder"));
    cx_TitleAndBorder->setChecked(true);
    lbl_Tip =
        new QLabel(QStringLiteral("Use mouse to change the size and position of the image"), this);
    lbl_Tip->setObjectName(QStringLiteral("lbl_Tip"));
    lbl_Tip->setWordWrap(true);

    cmd_Printer = formButton(this, "cmd_Printer", QStringLiteral("&Printer"), kButtonWidth);
    cmd_OK = formButton(this, "cmd_OK", QStringLiteral("OK"), kButtonWidth);
    cmd_OK->setDefault(true);
    cmd_Cancel = formButton(this, "cmd_Cancel", QStringLiteral("Cancel"), kButtonWidth);
    cmd_Help = formButton(this, "cmd_Help", QStringLiteral("&Help"), kButtonWidth);
    // The Help button is hidden when no help handler was given.
    cmd_Help->setVisible(bool(m_showHelp));

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {cmd_OK, cmd_Cancel, cmd_Printer, cmd_Help})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *sheetRow = new QHBoxLayout;
    sheetRow->addStretch();
    // Stretches on both sides keep the sheet centred across the row and aligned to the top.
    sheetRow->addWidget(pic_Printer, 0, Qt::AlignTop);
    sheetRow->addStretch();
    auto *left = new QVBoxLayout;
    left->addLayout(sheetRow);
    left->addWidget(cx_TitleAndBorder);
    left->addWidget(lbl_Tip);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    connect(cx_TitleAndBorder, &QCheckBox::toggled, this, &frm_Print::draw);
    connect(cmd_Printer, &QPushButton::clicked, this, &frm_Print::cmd_Printer_Click);
    connect(cmd_OK, &QPushButton::clicked, this, &frm_Print::cmd_OK_Click);
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    // One lambda serves both the Help button and the help key, and does nothing without a handler.
    const auto help = [this] {
        if (m_showHelp) m_showHelp(HelpTopic);
    };
    connect(cmd_Help, &QPushButton::clicked, this, help);
    installHelpKey(this, help);
}

QImage frm_Print::printedPicture() const {
    // The checkbox selects which part of the snapshot is cut out. The part keeps the snapshot's
    // full resolution, whatever size the preview shows.
    return m_shot.image.copy(printsheet::sourceRect(m_shot, cx_TitleAndBorder->isChecked()));
}

QRectF frm_Print::pictureOnSheet() const {
    return pic_Page->geometry();
}

QSizeF frm_Print::sheet() const {
    return pic_Printer->size();
}

void frm_Print::draw() {
    // The guard stops a draw that triggers another draw from nesting.
    if (m_drawing) return;
    m_drawing = true;
    pic_Page->setPixmap(QPixmap::fromImage(printedPicture()));
    m_drawing = false;
}

void frm_Print::layoutSheet() {
    const QSize sheet = printsheet::sheetSize(m_base, printsheet::paperSize(m_printer)).toSize();
    pic_Printer->setFixedSize(sheet);
    // A sheet that changed shape keeps the picture on it.
    QRect place = pic_Page->geometry();
    // The label is first shrunk to fit the sheet, then moved inside it. Example: on a sheet 240
    // wide, a 156-wide label at left 100 moves to 240−156 = 84.
    place.setSize(place.size().boundedTo(sheet));
    place.moveLeft(qBound(0, place.left(), sheet.width() - place.width()));
    place.moveTop(qBound(0, place.top(), sheet.height() - place.height()));
    pic_Page->setGeometry(place);
}

void frm_Print::cmd_Printer_Click() {
    // Cancelling setup changes nothing. Accepting it counts as choosing a file, which only matters
    // when there is no printer.
    if (!platform::dialogs().printerSetup(&m_printer)) return;
    m_fileChosen = true;
    layoutSheet();
}

void frm_Print::cmd_OK_Click() {
    if (m_fileOnly && !m_fileChosen) {
        // Printing to a file needs its name first.
        cmd_Printer_Click();
        // If the user cancels the file choice, OK does nothing and the dialog stays open.
        if (!m_fileChosen) return;
    }
    const QRectF target =
        printsheet::onPaper(pictureOnSheet(), sheet().width(), printsheet::paperSize(m_printer));
    QString error;
    if (!printsheet::printPicture(m_printer, printedPicture(), target, error)) {
        platform::showText(platform::messageText(QStringLiteral("msg_FailedToPrintPage")) +
                               platform::messageText(QStringLiteral("msg_PrintFailedFor"),
                                                     {m_page.windowTitle(), error}),
                           platform::MsgIcon::Exclamation);
        // The dialog stays open after a failure, so the user can retry or change the printer.
        return;
    }
    accept();
}

bool frm_Print::eventFilter(QObject *watched, QEvent *event) {
    if (watched == pic_Page) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            // Only a left press reaches the mover, as button 1. Presses and moves are consumed so
            // the label never handles them. Pixel positions are converted to twips for the mover.
            if (mouse->button() == Qt::LeftButton)
                m_mover.of_MouseDown(1, twips::toTwips(int(mouse->position().x()), pic_Page),
                                     twips::toTwips(int(mouse->position().y()), pic_Page));
            return true;
        }
        case QEvent::MouseMove: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_mover.of_MouseMove(mouse->buttons() & Qt::LeftButton ? 1 : 0,
                                 twips::toTwips(int(mouse->position().x()), pic_Page),
                                 twips::toTwips(int(mouse->position().y()), pic_Page));
            return true;
        }
        default:
            break;
        }
    }
    // Every other event and watched object goes to the default handling.
    return QDialog::eventFilter(watched, event);
}
