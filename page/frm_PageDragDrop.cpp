// frm_Page: the mouse on the page and its objects, and objects dropped from the main window.

#include "page/frm_Page.h"

#include "document/cls_ObjType.h"
#include "page/EditCommands.h"
#include "page/IPageOwner.h"
#include "page/MousePointer.h"
#include "page/Twips.h"

#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTimer>

// A null source adds nothing and returns null before the run is stopped. Otherwise the button's
// object name is the source name that addObject and the drop path share.
QWidget *frm_Page::of_ProcessDragDrop(QWidget *source, int x, int y) {
    return source ? addObject(source->objectName(), x, y) : nullptr;
}

// Stops the run and sound first and restores a minimised page. Then it takes x and y as twips,
// with (0, 0) meaning a click. Example: with ii_ScaleWidth 12000, a click puts atX between 4800
// and 7200.
QWidget *frm_Page::addObject(const QString &source, int x, int y) {
    stopRunAndSound();
    if (windowState() & Qt::WindowMinimized) showNormal();
    double atX = x;
    double atY = y;
    if (x == 0 && y == 0) {
        // A click instead of a drop: somewhere in the middle fifth of the page.
        QRandomGenerator *random = QRandomGenerator::global();
        atX = ii_ScaleWidth * (0.4 + 0.2 * random->generateDouble());
        atY = ii_ScaleHeight * (0.4 + 0.2 * random->generateDouble());
    }
    // A null control ends here, so no undo step, selection or change mark follows.
    QWidget *control = icls_DragDrop.of_ProcessDragDrop(source, atX, atY);
    if (!control) return nullptr;
    // The undo step holds the object, which for a message is its frame rather than the text
    // control that was returned.
    m_undo.push(new AddObjectCommand(*this, objectOf(control)));
    // The format pad is flipped only when it is closed, so an open pad stays open.
    if (IPageOwner *pageOwner = owner())
        if (!pageOwner->toggleValue(IPageOwner::Toggle::FormatPad))
            pageOwner->flipToggle(IPageOwner::Toggle::FormatPad);
    select(objectOf(control));
    formatText(ictl_Current);
    control->setFocus();
    markChanged();
    return control;
}

void frm_Page::pressed(QWidget *object) {
    m_pressed = object;
    m_pressedPlace = object ? object->geometry() : QRect();
}

void frm_Page::released() {
    // The exchange clears m_pressed before comparing. So when both objectMouseUp and
    // backgroundMouseUp see one release, only the first can push a step, and an object deleted
    // since the press has been nulled by QPointer.
    const QPointer<QWidget> object = std::exchange(m_pressed, nullptr);
    if (object && object->geometry() != m_pressedPlace)
        m_undo.push(new MoveResizeCommand(*this, object, m_pressedPlace));
}

void frm_Page::backgroundMouseDown(int button) {
    dropSelection();
    // The selection is dropped even in play-only mode; only the format and menu steps are skipped
    // there.
    if (m_playOnly) return;
    if (button == 1) formatText(ictl_Current);
    if (button == 2) popMenu(PageMenus::Kind::Background);
}

void frm_Page::backgroundMouseUp(int button) {
    // A drag that began on an object and left it ends here.
    if (m_playOnly || button != 1) return;
    if (QWidget *current = objectOf(ictl_Current)) icls_Objects.of_MouseUp(current, button);
    released();
}

void frm_Page::objectMouseDown(QWidget *control, int button, double x, double y) {
    ictl_Current = control;
    // In play-only mode the object still becomes current, but only a left press reaches the object
    // model (for its click action).
    if (m_playOnly && button != 1) return;
    // The click action lets window events run, which may take the object away.
    const QPointer<QWidget> alive = control;
    // A press is recorded only while the page stands still, so moves made during a run never
    // become undo steps.
    if (button == 1 && !of_IsRunning()) pressed(control);
    icls_Objects.of_MouseDown(control, button, x, y);
    if (!alive) return;
    formatText(control);
    if (button != 2) return;
    stopRunAndSound();
    const int kind = kindOf(control);
    // Any kind that is neither a picture nor a title gets the message menu.
    popMenu(cls_ObjType::IsPicture(kind) ? PageMenus::Kind::Picture
            : cls_ObjType::IsTitle(kind) ? PageMenus::Kind::Title
                                         : PageMenus::Kind::Message);
}

void frm_Page::objectMouseMove(QWidget *control, int button, double x, double y) {
    if (!of_IsRunning()) icls_Objects.of_MouseMove(control, button, x, y);
}

void frm_Page::objectMouseUp(QWidget *control, int button, double x, double y) {
    if (of_IsRunning()) return;
    icls_Objects.of_MouseUp(control, button, x, y);
    released();
}

// Events other than presses, moves and releases go on as usual. Every mouse event on a handle is
// consumed, even with no selection or while running.
bool frm_Page::handleMouse(QWidget *handle, QEvent *event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    cls_SelectionIndicator *indicator = icls_Objects.of_GetSelectionIndicator();
    QWidget *object = indicator->selected();
    if (!object || of_IsRunning()) return true;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const int button = mousepointer::buttonCode(mouse);
    // Handle positions in pixels become twips and are then mapped into the selected object's
    // frame. Example: at 15 twips per pixel, (4, 2) becomes (60, 30) before mapping.
    const double perPixel = twips::perPixel(handle);
    const QPointF at = cls_SelectionIndicator::objectPoint(handle, mouse->position().x() * perPixel,
                                                           mouse->position().y() * perPixel);
    if (type == QEvent::MouseButtonPress) {
        ictl_Current = object;
        if (button == 1) pressed(object);
        icls_Objects.of_MouseDown(object, button, at.x(), at.y());
        formatText(object);
    } else if (type == QEvent::MouseMove) {
        // Hover moves with no button held are ignored.
        if (button != 0) icls_Objects.of_MouseMove(object, button, at.x(), at.y());
    } else {
        icls_Objects.of_MouseUp(object, button, at.x(), at.y());
        released();
    }
    return true;
}

namespace {

// Only drags carrying the owner's object-button format count. Any other drag is neither accepted
// nor dropped.
bool isObjectButtonDrop(const QDropEvent *event) {
    return event->mimeData()->hasFormat(QLatin1String(IPageOwner::ObjectButtonFormat));
}

} // namespace

void frm_Page::dragEnterEvent(QDragEnterEvent *event) {
    if (!m_playOnly && isObjectButtonDrop(event)) event->acceptProposedAction();
}

void frm_Page::dragMoveEvent(QDragMoveEvent *event) {
    if (!m_playOnly && isObjectButtonDrop(event)) event->acceptProposedAction();
}

void frm_Page::dropEvent(QDropEvent *event) {
    if (m_playOnly || !isObjectButtonDrop(event)) return;
    event->acceptProposedAction();
    const QString source =
        QString::fromUtf8(event->mimeData()->data(QLatin1String(IPageOwner::ObjectButtonFormat)));
    // Over an object the drop lands on the page where the object lies under it.
    const QPoint at = event->position().toPoint();
    // Clamping to at least 1 twip keeps a drop at the very corner (0, 0) from being read by
    // addObject as a click placed at random.
    const int x = std::max(1, twips::toTwips(at.x(), this));
    const int y = std::max(1, twips::toTwips(at.y(), this));
    // The chooser or text input the drop opens is modal: the drag ends first.
    QTimer::singleShot(0, this, [this, source, x, y] { addObject(source, x, y); });
}
