/*
 * Gives real elapsed time since construction until setManual or advance is first called. From then
 * on it stays frozen and moves only by advance.
 */
#include "platform/media/SilentClock.h"

namespace media {

SilentClock::SilentClock() {
    m_timer.start();
}

qint64 SilentClock::nowMs() const {
    return m_manual ? m_manualMs : m_timer.elapsed();
}

void SilentClock::setManual() {
    if (m_manual) return;
    // Manual time starts from the current real time, so the clock does not jump back.
    m_manualMs = m_timer.elapsed();
    m_manual = true;
}

void SilentClock::advance(qint64 ms) {
    setManual();
    m_manualMs += ms;
}

} // namespace media
