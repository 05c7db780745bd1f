/*
 * Forwards the page owner's requests to the window set with setWindow, calling its members by name
 * through Qt's meta-object system. While no window is set, or the window lacks the member, nothing
 * happens and a call that returns a value gives its starting value (false or 0). The toggles and
 * object buttons go through the window's runCommand and toggleState, with a command name chosen
 * here. Help goes to the mail parts; media choice and text input go to their own dialogs.
 */
#include "app/mail/OwnerWindow.h"

#include "app/mail/IMailParts.h"
#include "app/mail/TextInput.h"
#include "picture/ChoosePicture.h"

#include <QCursor>

namespace {

// The main window's command names for its toggles and object buttons.
const char *toggleCommand(IPageOwner::Toggle toggle) {
    // RunPage, and any value outside the enum, falls through to the run-page command.
    switch (toggle) {
    case IPageOwner::Toggle::FormatPad:
        return "mn_tool_FormatPad_Click";
    case IPageOwner::Toggle::AudioPad:
        return "mn_tool_AudioPad_Click";
    case IPageOwner::Toggle::RunPage:
        break;
    }
    return "mn_Page_Run_Click";
}

const char *addCommand(IPageOwner::AddObject kind) {
    // Picture, and any value outside the enum, falls through to the picture command.
    switch (kind) {
    case IPageOwner::AddObject::Title:
        return "mn_object_Title_Click";
    case IPageOwner::AddObject::Message:
        return "mn_object_message_Click";
    case IPageOwner::AddObject::Picture:
        break;
    }
    return "mn_object_picture_Click";
}

} // namespace

void OwnerWindow::setCaption(const QString &caption) {
    if (m_window) QMetaObject::invokeMethod(m_window, "of_SetCaption", Q_ARG(QString, caption));
}

void OwnerWindow::enableDisable() {
    if (m_window) QMetaObject::invokeMethod(m_window, "of_EnableDisable");
}

void OwnerWindow::loadProgress(int position, int count) {
    if (m_window)
        QMetaObject::invokeMethod(m_window, "of_LoadProgress", Q_ARG(int, position),
                                  Q_ARG(int, count));
}

bool OwnerWindow::isPlayOnly() const {
    bool playOnly = false;
    // Stays false when there is no window or it has no of_IsPlayOnly.
    if (m_window)
        QMetaObject::invokeMethod(m_window, "of_IsPlayOnly", Q_RETURN_ARG(bool, playOnly));
    return playOnly;
}

QCursor OwnerWindow::busyCursor() const {
    const QVariant icon = m_window ? m_window->property("MouseIcon") : QVariant();
    if (icon.canConvert<QCursor>()) {
        const QCursor cursor = icon.value<QCursor>();
        // Only a bitmap cursor counts as the owner's own busy pointer; a standard shape, or a
        // MouseIcon that is not a cursor, gives the system's busy pointer.
        if (cursor.shape() == Qt::BitmapCursor) return cursor;
    }
    return QCursor(Qt::BusyCursor);
}

void OwnerWindow::of_KeyDown(int key, Qt::KeyboardModifiers modifiers, bool inEdit) {
    if (m_window)
        QMetaObject::invokeMethod(m_window, "of_KeyDown", Q_ARG(int, key),
                                  Q_ARG(Qt::KeyboardModifiers, modifiers), Q_ARG(bool, inEdit));
}

void OwnerWindow::of_Stop() {
    if (m_window) QMetaObject::invokeMethod(m_window, "of_Stop");
}

int OwnerWindow::of_Save() {
    int result = 0;
    if (m_window) QMetaObject::invokeMethod(m_window, "of_Save", Q_RETURN_ARG(int, result));
    return result;
}

bool OwnerWindow::toggleValue(Toggle toggle) const {
    int value = 0;
    if (m_window)
        QMetaObject::invokeMethod(m_window, "toggleState", Q_RETURN_ARG(int, value),
                                  Q_ARG(QString, QLatin1String(toggleCommand(toggle))));
    // Any nonzero state counts as on; an unknown command or a missing window reads as off.
    return value != 0;
}

void OwnerWindow::flipToggle(Toggle toggle) {
    bool known = false;
    // Flipping runs the same command whose state toggleValue reads.
    if (m_window)
        QMetaObject::invokeMethod(m_window, "runCommand", Q_RETURN_ARG(bool, known),
                                  Q_ARG(QString, QLatin1String(toggleCommand(toggle))));
}

void OwnerWindow::addObject(AddObject kind) {
    bool known = false;
    if (m_window)
        QMetaObject::invokeMethod(m_window, "runCommand", Q_RETURN_ARG(bool, known),
                                  Q_ARG(QString, QLatin1String(addCommand(kind))));
}

void OwnerWindow::showHelp(const QString &topic) {
    m_parts.showHelp(topic);
}

QString OwnerWindow::chooseMedia(const QString &request, const QString &workFolder) {
    return choosePicture(request, workFolder, false);
}

std::optional<QString> OwnerWindow::inputText(const QString &proposed, bool isNew) {
    // pageName false: the dialog names a title object's text, not a page.
    return runTextInput(proposed, isNew, false);
}
