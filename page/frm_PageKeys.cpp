// frm_Page: the keys typed on the page and its objects.

#include "page/frm_Page.h"

#include "document/cls_ObjType.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/EditCommands.h"
#include "page/IPageOwner.h"
#include "page/MessageKeys.h"
#include "page/Twips.h"

#include <QKeyEvent>
#include <QTextEdit>

namespace {

bool japaneseInterface() {
    return localization::localeMaster().LocaleIndex() == 1;
}

} // namespace

void frm_Page::keyPressEvent(QKeyEvent *event) {
    // A key an object ignored comes up to the window after the preview has seen it; a key a
    // text field left comes up unseen, and counts as the text field's.
    const bool previewed = m_previewedKey.event == event &&
                           m_previewedKey.timestamp == event->timestamp() &&
                           m_previewedKey.key == event->key();
    m_previewedKey = {};
    QWidget *source = isTextField(focusWidget()) ? focusWidget() : this;
    if (previewed || !handleKey(event, source)) QWidget::keyPressEvent(event);
}

bool frm_Page::eventFilter(QObject *watched, QEvent *event) {
    if (icls_Objects.of_GetSelectionIndicator()->isHandle(watched))
        return handleMouse(static_cast<QWidget *>(watched), event);
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    auto *widget = qobject_cast<QWidget *>(watched);
    // A text field has the key first; only what it leaves goes on (keyPressEvent).
    if (isTextField(widget)) return messagekeys::handle(*static_cast<QTextEdit *>(widget), *key);
    if (handleKey(key, widget)) return true;
    m_previewedKey = {key, key->timestamp(), key->key()};
    return false;
}

bool frm_Page::isTextField(const QWidget *widget) const {
    const auto *text = qobject_cast<const QTextEdit *>(widget);
    return text && text != rtxt_KillExtraKeyStroke && !text->isReadOnly();
}

bool frm_Page::handleKey(QKeyEvent *event, QWidget *source) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int kind = kindOf(objectOf(ictl_Current));
    const bool inText = isTextField(source);
    IPageOwner *pageOwner = owner();

    // The page's own edits: undo, redo, the arrow-key nudge and Delete. A text field keeps
    // its own; while the page runs the keys do nothing, and go nowhere else either.
    if (!inText) {
        const bool undo = event->matches(QKeySequence::Undo);
        const bool redo = event->matches(QKeySequence::Redo) ||
                          ((modifiers & Qt::ControlModifier) && key == Qt::Key_Y);
        if (undo || redo) {
            if (!of_IsRunning()) undo ? m_undo.undo() : m_undo.redo();
            return true;
        }
        const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
        const bool arrow =
            key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
        if (plain && arrow && kind > cls_ObjType::BackgroundPicture) {
            const int step = (modifiers & Qt::ShiftModifier) ? 10 : 1;
            if (!of_IsRunning())
                nudge(key == Qt::Key_Left    ? -step
                      : key == Qt::Key_Right ? step
                                             : 0,
                      key == Qt::Key_Up     ? -step
                      : key == Qt::Key_Down ? step
                                            : 0);
            return true;
        }
        if ((cls_ObjType::IsTitle(kind) || cls_ObjType::IsPicture(kind)) && key == Qt::Key_Delete) {
            of_RemoveObject();
            return true;
        }
    }
    // Alt (pressing it counts as holding it) hands the keyboard to the main window for its
    // access keys; in the Japanese interface a text keeps Alt itself and Kanji.
    if ((modifiers & Qt::AltModifier) || key == Qt::Key_Alt) {
        const bool inputMethodKey =
            inText && japaneseInterface() && (key == Qt::Key_Alt || key == Qt::Key_Kanji);
        if (!inputMethodKey) {
            if (QWidget *window = pageOwner ? pageOwner->ownerWindow() : nullptr) {
                window->activateWindow();
                window->setFocus();
            }
            return true;
        }
    }
    if (key == Qt::Key_F1 && pageOwner) pageOwner->showHelp(helpTopic());
    if (key == Qt::Key_Escape && of_IsRunning()) stopRunAndSound();
    // What neither a text field nor the page took is the main window's.
    if (pageOwner) pageOwner->of_KeyDown(key, modifiers, false);
    return false;
}

void frm_Page::nudge(int dx, int dy) {
    QWidget *object = objectOf(ictl_Current);
    if (kindOf(object) <= cls_ObjType::BackgroundPicture) return;
    const QRect before = object->geometry();
    // As with the mouse, a part of the object stays on the page.
    const int keep = twips::toPixels(cls_MoveResize::KeepInside, this);
    const auto bounded = [keep](int at, int size, int room) {
        return std::clamp(at, keep - size, std::max(keep - size, room - keep));
    };
    const QPoint to(bounded(object->x() + dx, object->width(), width()),
                    bounded(object->y() + dy, object->height(), height()));
    if (to == object->pos()) return;
    object->move(to);
    m_undo.push(new MoveResizeCommand(*this, object, before, MoveResizeCommand::Kind::Nudge));
    // The first redo does nothing: the place before a run and the handles follow here.
    icls_Objects.of_MouseUp(object);
    icls_Objects.of_GetSelectionIndicator()->of_Move();
    markChanged();
}
