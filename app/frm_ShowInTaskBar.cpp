#include "app/frm_ShowInTaskBar.h"

#include "util/cls_ObjTrace.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

frm_ShowInTaskBar::frm_ShowInTaskBar(QWidget *mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_mainWindow(mainWindow) {
    setObjectName(QStringLiteral("frm_ShowInTaskBar"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Where a window manager keeps it on screen anyway, it is still not seen.
    setWindowOpacity(0);
    resize(1, 1);
    const QScreen *screen = QGuiApplication::primaryScreen();
    move(screen ? 2 * screen->geometry().width() : 4000, 0);
    TraceCreate(objectName());
}

frm_ShowInTaskBar::~frm_ShowInTaskBar() {
    TraceDestroy(objectName());
}

void frm_ShowInTaskBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::WindowStateChange) emit minimizedChanged(isMinimized());
    QWidget::changeEvent(event);
}

bool frm_ShowInTaskBar::event(QEvent *event) {
    // A click on the task bar entry brings the main window forward.
    if (event->type() == QEvent::WindowActivate && m_mainWindow->isVisible()) {
        m_mainWindow->raise();
        m_mainWindow->activateWindow();
    }
    return QWidget::event(event);
}

void frm_ShowInTaskBar::closeEvent(QCloseEvent *event) {
    // Closing the entry closes the program, which may still ask to save.
    if (m_mainWindow->isVisible() || isMinimized()) {
        event->setAccepted(m_mainWindow->close());
        return;
    }
    QWidget::closeEvent(event);
}
