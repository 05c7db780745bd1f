#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// The time animations measure: milliseconds from any fixed start. Ticks may come late
// (a busy window); motion worked out from this clock does not drift with them.
class IAnimationClock {
public:
    virtual ~IAnimationClock() = default;
    virtual qint64 milliseconds() const = 0;
};

// A steady clock that never goes back, unlike the time of day at midnight.
class SteadyAnimationClock : public IAnimationClock {
public:
    SteadyAnimationClock() { m_timer.start(); }
    qint64 milliseconds() const override { return m_timer.elapsed(); }

    // The one clock of the program's page windows.
    static SteadyAnimationClock &shared();

private:
    QElapsedTimer m_timer;
};
