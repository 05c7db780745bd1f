// frm_Page: running the page (the run clock, its speed, start and stop).

#include "page/frm_Page.h"

#include "controls/lmPic.h"
#include "page/ControlProperties.h"
#include "page/IPageOwner.h"
#include "page/Twips.h"

#include <cmath>
#include <QPointer>
#include <QTimer>

// Clamps the percentage to 5..100 and turns it into a tick interval of 100 + 1000/speed, rounded,
// which the timer uses as milliseconds. For example, 100 gives 110, 50 gives 120 and 5 gives 300,
// so a lower percentage means slower ticks.
int frm_Page::of_GetSpeed(int percent) {
    const int speed = qBound(5, percent, 100);
    return int(std::lround(100 + 1000.0 / speed));
}

void frm_Page::of_SetSpeed(int relativeSpeed) {
    // The stored speed is clamped to the same 5..100 range, so m_speed always stays valid for
    // of_GetSpeed.
    m_speed = qBound(5, relativeSpeed, 100);
    applySpeed();
}

void frm_Page::applySpeed() {
    // The timer is restarted only during a run, and start() also restarts the countdown at the new
    // interval. When the page is stopped, the objects and the background still get the new values
    // for the next run.
    if (m_running) tm_Timer->start(of_GetSpeed(m_speed));
    icls_Objects.applyTickInterval(of_GetSpeed(m_speed));
    icls_Objects.applySpeed(of_GetCurrentSpeed());
    controlprops::set(pic_Background, "Speed", of_GetCurrentSpeed());
}

void frm_Page::of_Go(int run, int xOffset, int yOffset) {
    const bool start = run != 0;
    // Asking for the state the page is already in does nothing, so repeated start or stop calls
    // are harmless.
    if (start == m_running) return;
    // Guarded: a reset lets window events run, which may remove objects or the page itself.
    QList<QPointer<QWidget>> objects;
    // The objects are collected as QPointers before anything runs, so any object deleted by events
    // during the run or reset reads as null and is skipped below.
    for (ControlArray *array : {m_titles.get(), m_pictures.get(), m_messages.get()})
        for (QWidget *object : array->elements())
            objects.append(object);
    if (start) {
        // m_running is set before applySpeed, which only starts the timer when the page is
        // running.
        m_running = true;
        applySpeed();
        m_runStyle.of_Register(this, m_controller && m_controller->runMaximized(), m_playOnly);
        m_runStyle.of_Set(m_playOnly, twips::toPixels(xOffset, this),
                          twips::toPixels(yOffset, this));
        for (QWidget *object : objects) {
            if (!object) continue;
            const bool clickable = icls_Objects.of_ClickActionCanClick(object);
            controlprops::set(object, "MouseIcon", m_clickCursor);
            // An object gets the move pointer only if its click action can click and a click
            // cursor exists; otherwise it gets 0.
            controlprops::set(object, "MousePointer",
                              clickable && !m_clickCursor.isNull() ? MovePointer : 0);
        }
        icls_Objects.of_GetSelectionIndicator()->of_Hide();
        enableUndo();
        return;
    }
    // The flag is cleared and the timer stopped first, so a later tick returns at once.
    m_running = false;
    tm_Timer->stop();
    // A click sound still repeating ends with the run.
    icls_Objects.of_StopClickSounds();
    // When the stop comes from inside a tick, the reset is left to tm_Timer_Timer, which resets
    // after the objects' step returns.
    if (!m_inTick) {
        const QPointer<frm_Page> alive(this);
        icls_Objects.of_Reset();
        // If the reset deleted the page, no member may be touched after this point.
        if (!alive) return;
        for (QWidget *object : objects) {
            if (!object) continue;
            controlprops::set(object, "MouseIcon", m_moveCursor);
            controlprops::set(object, "MousePointer", m_moveCursor.isNull() ? 0 : MovePointer);
        }
    }
    if (m_controller) m_controller->of_SoundStop();
    m_runStyle.of_Restore();
    if (m_playOnly) hide();
    icls_Objects.of_GetSelectionIndicator()->of_Show();
    enableUndo();
}

void frm_Page::tm_Timer_Timer() {
    // m_inTick keeps ticks from nesting. A paused page skips the step but still resets if it was
    // stopped.
    if (!m_running || m_inTick) return;
    // The objects' steps let window events run, which may delete this page.
    const QPointer<frm_Page> alive(this);
    m_inTick = true;
    if (!m_paused) icls_Objects.of_Timer();
    if (!alive) return;
    if (!m_running) icls_Objects.of_Reset(); // stopped while the tick ran
    if (!alive) return;
    m_inTick = false;
}

void frm_Page::of_StopPageRun() {
    of_Go(0, 0, 0);
    // of_Go returns early on a page that is already stopped, so the sound is stopped here as well.
    if (m_controller) m_controller->of_SoundStop();
}

void frm_Page::stopRunAndSound() {
    // A play-only page is not stopped here; a maximized play-only window is only brought back to
    // normal size.
    if (m_playOnly) {
        if (windowState() & Qt::WindowMaximized) showNormal();
        return;
    }
    if (IPageOwner *pageOwner = owner())
        pageOwner->of_Stop();
    else
        of_Go(0, 0, 0);
    if (m_controller) m_controller->of_SoundStop();
}
