/*
 * Adds an F1 shortcut, owned by window, that calls showHelp. Its WindowShortcut context makes it
 * fire wherever focus is inside that window, and the connection ends when window is destroyed.
 */
#include "util/HelpKey.h"

#include <QShortcut>
#include <QWidget>

void installHelpKey(QWidget *window, std::function<void()> showHelp) {
    auto *key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    key->setObjectName(QStringLiteral("key_Help"));
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, window, std::move(showHelp));
}
