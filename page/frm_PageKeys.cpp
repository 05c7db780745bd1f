// frm_Page: the keys typed on the page and its objects.

#include "page/frm_Page.h"

#include "document/cls_ObjType.h"
#include "locale/cls_LOCALMaster.h"
#include "locale/MessageCatalogue.h"
#include "page/EditCommands.h"
#include "page/IPageOwner.h"

#include <QKeyEvent>

namespace {

bool japaneseInterface() {
    return localization::localeMaster().LocaleIndex() == 1;
}

} // namespace

void frm_Page::keyPressEvent(QKeyEvent *event) {
    // A key an object ignored comes up to the window after the preview has seen it.
    const bool previewed = m_previewedKey.event == event &&
                           m_previewedKey.timestamp == event->timestamp() &&
                           m_previewedKey.key == event->key();
    m_previewedKey = {};
    if (previewed || !handleKey(event, this)) QWidget::keyPressEvent(event);
}

bool frm_Page::eventFilter(QObject *watched, QEvent *event) {
    if (icls_Objects.of_GetSelectionIndicator()->isHandle(watched))
        return handleMouse(static_cast<QWidget *>(watched), event);
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (handleKey(key, qobject_cast<QWidget *>(watched))) return true;
    m_previewedKey = {key, key->timestamp(), key->key()};
    return false;
}

bool frm_Page::handleKey(QKeyEvent *event, QWidget *source) {
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int kind = kindOf(objectOf(ictl_Current));
    const bool inMessage = cls_ObjType::IsMessage(kind);
    IPageOwner *pageOwner = owner();

    // Undo and redo of the page's edits; a message text keeps its own.
    if (!inMessage && !of_IsRunning()) {
        if (event->matches(QKeySequence::Undo)) {
            m_undo.undo();
            return true;
        }
        if (event->matches(QKeySequence::Redo) ||
            ((modifiers & Qt::ControlModifier) && key == Qt::Key_Y)) {
            m_undo.redo();
            return true;
        }
        const int step = (modifiers & Qt::ShiftModifier) ? 10 : 1;
        const bool plain = !(modifiers & (Qt::ControlModifier | Qt::AltModifier));
        if (plain &&
            (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
             key == Qt::Key_Down) &&
            kind > cls_ObjType::BackgroundPicture) {
            nudge(key == Qt::Key_Left    ? -step
                  : key == Qt::Key_Right ? step
                                         : 0,
                  key == Qt::Key_Up     ? -step
                  : key == Qt::Key_Down ? step
                                        : 0);
            return true;
        }
    }
    // Pressing Ctrl or Alt itself counts as holding it.
    const bool alt = (modifiers & Qt::AltModifier) || key == Qt::Key_Alt;
    const bool ctrl = (modifiers & Qt::ControlModifier) || key == Qt::Key_Control;
    if (ctrl || alt) {
        // The next key belongs to the main window's shortcuts; in a message text only Alt
        // leaves, so that the text keeps its own Ctrl keys.
        const bool leave =
            !inMessage ||
            (alt && !(japaneseInterface() && (key == Qt::Key_Alt || key == Qt::Key_Kanji)));
        if (leave) {
            if (QWidget *window = pageOwner ? pageOwner->ownerWindow() : nullptr) {
                window->activateWindow();
                window->setFocus();
            }
            return true;
        }
    }
    if (key == Qt::Key_F1 && pageOwner) pageOwner->showHelp(helpTopic());
    if (key == Qt::Key_Escape && of_IsRunning()) stopRunAndSound();
    if (pageOwner) pageOwner->of_KeyDown(key, modifiers, false);

    if (inMessage && source && source->objectName() == QLatin1String("rtxt_Message") &&
        (modifiers & Qt::ControlModifier) && key == Qt::Key_S) {
        if (pageOwner) pageOwner->of_Save();
        return true;
    }
    if ((cls_ObjType::IsTitle(kind) || cls_ObjType::IsPicture(kind)) && key == Qt::Key_Delete) {
        of_RemoveObject();
        return true;
    }
    return false;
}

void frm_Page::nudge(int dx, int dy) {
    QWidget *object = objectOf(ictl_Current);
    if (kindOf(object) <= cls_ObjType::BackgroundPicture) return;
    const QRect before = object->geometry();
    object->move(object->pos() + QPoint(dx, dy));
    m_undo.push(new MoveResizeCommand(*this, object, before));
    // The first redo does nothing: the place before a run and the handles follow here.
    icls_Objects.of_MouseUp(object);
    icls_Objects.of_GetSelectionIndicator()->of_Move();
    markChanged();
}
