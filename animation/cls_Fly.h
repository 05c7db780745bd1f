#pragma once

#include "animation/AnimationClock.h"
#include "animation/cls_Shake.h"
#include "animation/cls_VirtualXY.h"

#include <array>
#include <optional>
#include <QString>

class cls_IOItem;
class IAnimationTarget;

// Fly: the object comes in from outside the page along a straight line to its home (phase
// in), may stay there, leaves along another line until it is outside the page (phase out),
// may stay out, and repeats. One call of of_Fly per tick of the page's object timer; the
// step of a phase is worked out from the time since the phase began, so late ticks catch
// up instead of slowing the flight down.
class cls_Fly {
public:
    struct Phase {
        float speed = 0; // 0: no such phase; else the phase takes Int(1000 / speed) ticks
        float angle = 0; // degrees; in: from home to the start, out: direction of travel
        float stay = 0;  // seconds at the end of the phase
        float shake = 0; // jitter rate, above 100 counts as 100
    };
    static constexpr int In = 0;
    static constexpr int Out = 1;
    static constexpr int DefaultTickInterval = 120; // the page's clock at relative speed 50

    explicit cls_Fly(const IAnimationClock &clock = SteadyAnimationClock::shared());

    void of_Register(IAnimationTarget *target);
    void of_UnRegister() { m_target = nullptr; }
    // The item "Fly" of the object's section: 0, or -1 after an error.
    int of_Load(const cls_IOItem &items, const QString &section);
    int of_Save(cls_IOItem &items, const QString &section) const;
    // The stored text and back; reading takes the fields in order, a missing one is 0.
    QString toText() const;
    void fromText(const QString &text);
    // -1 when any phase value, rounded, is not 0; else 0.
    int of_HasParm() const;
    void of_Fly();
    // Home with the remembered visibility; the next tick starts afresh.
    void of_Reset();
    // The page was resized or the object moved: a flight in progress is put home at the
    // next tick and plans again from there.
    void of_Resize();
    // Milliseconds between ticks (the page's run clock); a flight in progress keeps its step.
    void setTickInterval(int milliseconds);
    void setRandomSource(RandomSource random) { m_shake.setRandomSource(std::move(random)); }

    int Repeat() const { return m_repeat; }
    void setRepeat(int value) { m_repeat = qint16(value); }
    const Phase &phase(int index) const { return m_phases[std::size_t(index & 1)]; }
    void setPhase(int index, const Phase &phase) { m_phases[std::size_t(index & 1)] = phase; }

    // Run state, for the page and for tests.
    int count() const { return m_count; }
    bool phaseIn() const { return m_phaseIn; }
    int step() const { return m_step; }
    int steps() const { return m_steps; }
    bool staying() const { return m_stayStart.has_value(); }
    double distance() const { return m_distance; }

private:
    void startPhase(qint64 now);
    // The end of a phase; false while the object stays or when the animation is over.
    bool endPhase(qint64 now);
    bool over() const { return m_repeat > 0 && m_count >= m_repeat; }
    const Phase &current() const { return m_phases[m_phaseIn ? In : Out]; }

    const IAnimationClock &m_clock;
    IAnimationTarget *m_target = nullptr;
    cls_VirtualXY m_virtual;
    cls_Shake m_shake;
    qint16 m_repeat = 0;
    std::array<Phase, 2> m_phases{};
    int m_tickInterval = DefaultTickInterval;

    qint16 m_count = 0;
    bool m_phaseIn = true;
    double m_distance = 0;
    int m_step = 0;
    int m_steps = 0;
    qint64 m_phaseStart = 0;
    std::optional<qint64> m_stayStart;
    bool m_busy = false;
    bool m_resized = false;
};
