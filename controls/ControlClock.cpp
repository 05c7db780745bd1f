/*
 * Provides the shared steady clock. seconds counts nanoseconds since construction, and wait runs a
 * local event loop until a precise single-shot timer quits it.
 */
#include "controls/ControlClock.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace controls {
namespace {

class SystemClock final : public ControlClock {
public:
    SystemClock() { m_started.start(); }
    double seconds() const override { return m_started.nsecsElapsed() / 1e9; }
    void wait(int milliseconds) override {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    QElapsedTimer m_started;
};

} // namespace

ControlClock &ControlClock::system() {
    // Built on the first call, so seconds() counts from the first use.
    static SystemClock clock;
    return clock;
}

} // namespace controls
