#pragma once

#include <optional>
#include <utility>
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

// Another clock's time that stands still while paused, so that what runs on it resumes where
// it paused instead of jumping by the pause.
class PausableAnimationClock : public IAnimationClock {
public:
    explicit PausableAnimationClock(const IAnimationClock &base) : m_base(&base) {}
    qint64 milliseconds() const override {
        return m_pausedAt.value_or(m_base->milliseconds()) - m_pausedFor;
    }
    // Follows base from now on, running.
    void setBase(const IAnimationClock &base) {
        m_base = &base;
        m_pausedAt.reset();
        m_pausedFor = 0;
    }
    void setPaused(bool paused) {
        if (paused == m_pausedAt.has_value()) return;
        if (paused)
            m_pausedAt = m_base->milliseconds();
        else
            m_pausedFor += m_base->milliseconds() - *std::exchange(m_pausedAt, std::nullopt);
    }
    bool paused() const { return m_pausedAt.has_value(); }

private:
    const IAnimationClock *m_base;
    std::optional<qint64> m_pausedAt; // the base's time when the pause began
    qint64 m_pausedFor = 0;
};
