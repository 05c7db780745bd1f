#include "util/cls_FindWindow.h"

#include <QApplication>
#include <QWidget>

namespace {

constexpr int kCaptionLength = 255;

bool captionBegins(const QWidget *window, const QString &caption) {
    return window && window->isVisible() &&
           window->windowTitle().left(kCaptionLength).startsWith(caption, Qt::CaseInsensitive);
}

} // namespace

QWidget *cls_FindWindow::of_Find(const QString &caption) const {
    QWidget *active = QApplication::activeWindow();
    if (captionBegins(active, caption)) return active;
    // A window never shown has no window on the desktop yet, so hidden ones are skipped.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (captionBegins(window, caption)) return window;
    return nullptr;
}
