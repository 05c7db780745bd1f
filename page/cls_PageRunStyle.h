#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

// How a page window looks while it runs: normal or maximised (the mail parameter
// RunMaximized), or centred on the screen for the player, and how it comes back after.
class cls_PageRunStyle {
public:
    void of_Register(QWidget *page, bool runMaximized, bool playOnly);
    // Normal state, remembering the place; then maximised, or centred and moved by the
    // offsets (pixels); visible.
    void of_Set(bool centre, int xOffset, int yOffset);
    // Visible (unless play-only), normal state, at the remembered place.
    void of_Restore();

private:
    QPointer<QWidget> m_page;
    bool m_runMaximized = false;
    bool m_playOnly = false;
    QRect m_place;
};
