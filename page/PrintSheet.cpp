/*
 * Turns a page window into a printable picture and places it on paper. snapshot grabs the page
 * while an ObjectsAtHome guard holds a running card's objects at their reset places, then framed
 * paints a border and title bar around the grab. sourceRect picks the framed image or only its
 * inside, sheetSize and onPaper map between the on-screen sheet and the paper that paperSize
 * reads, and printPicture draws the picture onto one full page.
 */
#include "page/PrintSheet.h"

#include "page/cls_ObjData.h"
#include "page/cls_Object.h"
#include "page/ControlArray.h"
#include "page/frm_Page.h"
#include "page/Twips.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QStyle>
#include <QWidget>
#include <vector>

namespace printsheet {

namespace {

constexpr int kBorder = 4;
const QColor kFrameColor(0x3b, 0x5b, 0x80);
const QColor kTitleColor(0x2f, 0x6f, 0xa8);

// While alive, the objects of a running page stand at their places before the run: a card
// is printed as it was made, not where its animations have taken its objects.
class ObjectsAtHome {
public:
    // Only a running frm_Page is touched; for any other widget nothing is saved and the destructor
    // does nothing. Each title, picture and message control with object data has its geometry and
    // hidden flag saved before moving to its reset place and visibility.
    explicit ObjectsAtHome(QWidget &page) {
        auto *card = qobject_cast<frm_Page *>(&page);
        if (!card || !card->of_IsRunning()) return;
        cls_Object &objects = *card->of_GetObjectsClassHandle();
        for (ControlArray *array : {&card->titles(), &card->pictures(), &card->messages()})
            for (QWidget *control : array->elements()) {
                cls_ObjData *data = control ? objects.find(control) : nullptr;
                if (!data) continue;
                m_away.push_back({control, control->geometry(), control->isHidden()});
                const QRectF home = data->reset().place();
                twips::setGeometry(control, home.x(), home.y(), home.width(), home.height());
                control->setHidden(!data->reset().visible());
            }
    }
    // QPointer turns a control deleted meanwhile into null, so it is skipped.
    ~ObjectsAtHome() {
        for (const Away &away : m_away) {
            if (!away.control) continue;
            away.control->setGeometry(away.place);
            away.control->setHidden(away.hidden);
        }
    }
    // Copying is deleted so the saved places are restored exactly once.
    ObjectsAtHome(const ObjectsAtHome &) = delete;
    ObjectsAtHome &operator=(const ObjectsAtHome &) = delete;

private:
    struct Away {
        QPointer<QWidget> control;
        QRect place;
        bool hidden;
    };
    std::vector<Away> m_away;
};

} // namespace

PageSnapshot snapshot(QWidget &page) {
    // The guard dies only after the return expression, so the grab sees the objects at home and
    // they move back afterwards.
    const ObjectsAtHome atHome(page);
    return framed(page.grab().toImage(), page.windowTitle());
}

PageSnapshot framed(const QImage &inside, const QString &caption) {
    // The title bar is at least 18 pixels high. With an inside of 300x200 and a title of 20, the
    // image is 308x232 and inner starts at (4,24).
    const int titleHeight = qMax(QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight), 18);
    PageSnapshot shot;
    shot.inner = QRect(QPoint(kBorder, kBorder + titleHeight), inside.size());
    shot.image = QImage(inside.width() + 2 * kBorder, inside.height() + titleHeight + 2 * kBorder,
                        QImage::Format_RGB32);
    shot.image.fill(kFrameColor);
    QPainter painter(&shot.image);
    const QRect title(kBorder, kBorder, inside.width(), titleHeight);
    painter.fillRect(title, kTitleColor);
    QFont font = QApplication::font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The caption is inset 6 pixels on each side, hence the 12 taken off before eliding.
    painter.drawText(title.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(caption, Qt::ElideRight, title.width() - 12));
    painter.drawImage(shot.inner.topLeft(), inside);
    return shot;
}

QRect sourceRect(const PageSnapshot &shot, bool withTitleAndBorder) {
    return withTitleAndBorder ? shot.image.rect() : shot.inner;
}

QSizeF sheetSize(const QSizeF &base, const QSizeF &paper) {
    if (paper.width() <= 0 || paper.height() <= 0) return base;
    const double ratio = paper.height() / paper.width();
    const bool portrait = ratio >= 1;
    // Example: base 400x300 and paper 210x297 give ratio about 1.414, a portrait sheet of
    // 400x565.7, which is too tall and shrinks by 300/565.7 to about 212x300.
    QSizeF sheet = portrait ? QSizeF(base.width(), base.width() * ratio)
                            : QSizeF(base.width() / ratio, base.width());
    if (sheet.height() > base.height()) sheet *= base.height() / sheet.height();
    return sheet;
}

QRectF onPaper(const QRectF &onSheet, double sheetWidth, const QSizeF &paper) {
    // A zero sheet width gives scale 0 and an empty rectangle at the origin. Example: sheet width
    // 200 on paper 4960 wide scales by 24.8, so (10,10,100,50) becomes (248,248,2480,1240).
    const double scale = sheetWidth > 0 ? paper.width() / sheetWidth : 0;
    return QRectF(onSheet.topLeft() * scale, onSheet.size() * scale);
}

QSizeF paperSize(const QPrinter &printer) {
    // The full rectangle includes the margins, matching the full-page mode printPicture sets.
    return printer.pageLayout().fullRectPixels(printer.resolution()).size();
}

bool printPicture(QPrinter &printer, const QImage &picture, const QRectF &target, QString &reason) {
    using platform::messageText;
    if (picture.isNull()) {
        reason = messageText(QStringLiteral("msg_PrintNoPicture"));
        return false;
    }
    // The painter covers the whole paper, so the sheet maps onto it edge to edge.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer)) {
        reason = printer.outputFileName().isEmpty()
                     ? messageText(QStringLiteral("msg_PrinterNotStarted"))
                     : messageText(QStringLiteral("msg_PrintFileNotWritten"),
                                   {printer.outputFileName()});
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, picture);
    // Drawing can be accepted while the printer still ends in its error state, so both are
    // checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        reason = messageText(QStringLiteral("msg_PrinterReportedError"));
        return false;
    }
    return true;
}

} // namespace printsheet
