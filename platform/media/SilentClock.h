#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

namespace media {

// The time of the silent audio device: real time, or, once a test takes it over, time
// that moves only when the test advances it.
class SilentClock {
public:
    SilentClock();

    qint64 nowMs() const;
    // Stops the clock where it is; from now on only advance() moves it.
    void setManual();
    void advance(qint64 ms);

private:
    QElapsedTimer m_timer;
    bool m_manual = false;
    qint64 m_manualMs = 0;
};

} // namespace media
