/*
 * Switches a page window into its run presentation and back. of_Register stores the window and its
 * flags; of_Set must run before of_Restore, because it records the normal-state geometry that
 * of_Restore puts back.
 */
#include "page/cls_PageRunStyle.h"

#include <QGuiApplication>
#include <QScreen>

void cls_PageRunStyle::of_Register(QWidget *page, bool runMaximized, bool playOnly) {
    m_page = page;
    m_runMaximized = runMaximized;
    m_playOnly = playOnly;
}

void cls_PageRunStyle::of_Set(bool centre, int xOffset, int yOffset) {
    if (!m_page) return;
    // Minimised and maximised are cleared first so the remembered geometry is the normal frame.
    m_page->setWindowState(m_page->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    m_place = m_page->geometry();
    if (m_runMaximized) {
        m_page->setWindowState(m_page->windowState() | Qt::WindowMaximized);
    } else if (centre) {
        const QScreen *screen =
            m_page->screen() ? m_page->screen() : QGuiApplication::primaryScreen();
        QRect place = m_page->geometry();
        if (screen) place.moveCenter(screen->geometry().center());
        // The offsets shift the centred place: a centred top-left of (560, 340) with offsets (20,
        // -10) becomes (580, 330).
        if (xOffset != 0 || yOffset != 0) place.translate(xOffset, yOffset);
        m_page->move(place.topLeft());
    }
    m_page->show();
}

void cls_PageRunStyle::of_Restore() {
    if (!m_page) return;
    if (!m_playOnly) m_page->show();
    if (m_page->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        m_page->setWindowState(m_page->windowState() &
                               ~(Qt::WindowMinimized | Qt::WindowMaximized));
    // An invalid rectangle means of_Set never ran, and the window keeps its place.
    if (m_place.isValid()) m_page->setGeometry(m_place);
}
