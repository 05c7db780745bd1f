#include "page/MessageKeys.h"

#include <QKeyEvent>
#include <QTextCharFormat>
#include <QTextEdit>

namespace messagekeys {

bool handle(QTextEdit &text, const QKeyEvent &event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier) return false;
    const QTextCharFormat current = text.currentCharFormat();
    QTextCharFormat change;
    switch (event.key()) {
    case Qt::Key_Y:
        text.redo();
        return true;
    case Qt::Key_B:
        // Any weight heavier than Normal becomes Normal; anything else becomes Bold.
        change.setFontWeight(current.fontWeight() > QFont::Normal ? QFont::Normal : QFont::Bold);
        break;
    case Qt::Key_I:
        change.setFontItalic(!current.fontItalic());
        break;
    case Qt::Key_U:
        change.setFontUnderline(!current.fontUnderline());
        break;
    default:
        return false;
    }
    text.mergeCurrentCharFormat(change);
    return true;
}

} // namespace messagekeys
