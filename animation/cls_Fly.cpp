/*
 * Runs a fly animation, one of_Fly call per tick. The first tick gets the flight distance from
 * m_virtual and starts a phase, and later ticks place the object by the time elapsed. endPhase
 * handles stays, counts rounds and switches phases. The settings round-trip through a delimited
 * text of ten fields.
 */
#include "animation/cls_Fly.h"

#include "animation/IAnimationTarget.h"
#include "document/cls_IOItem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QScopeGuard>
#include <QStringList>

namespace {

QString number(float value) {
    return QString::number(double(value), 'g', 7);
}

float field(const QStringList &fields, int index) {
    bool ok = false;
    const float value = fields.value(index).trimmed().toFloat(&ok);
    return ok && std::isfinite(value) ? value : 0.0f;
}

} // namespace

cls_Fly::cls_Fly(const IAnimationClock &clock) : m_clock(clock) {}

void cls_Fly::of_Register(IAnimationTarget *target) {
    m_target = target;
    m_distance = 0;
}

QString cls_Fly::toText() const {
    const QString d = cls_IOItem::DELIMITOR;
    QStringList fields{QString::number(m_repeat)};
    // The fields are the repeat, then speed, angle, stay and shake for phase in, an empty field,
    // then the same four for phase out.
    for (int i : {In, Out}) {
        const Phase &p = m_phases[std::size_t(i)];
        fields << number(p.speed) << number(p.angle) << number(p.stay) << number(p.shake);
        if (i == In) fields << QString(); // the empty field after Shake(0)
    }
    return fields.join(d);
}

void cls_Fly::fromText(const QString &text) {
    const QStringList fields = text.split(cls_IOItem::DELIMITOR);
    m_repeat = qint16(std::clamp(field(fields, 0), -32768.0f, 32767.0f));
    int at = 1;
    for (int i : {In, Out}) {
        Phase &p = m_phases[std::size_t(i)];
        p.speed = field(fields, at++);
        p.angle = field(fields, at++);
        p.stay = field(fields, at++);
        p.shake = field(fields, at++);
        ++at; // the empty field after each Shake
    }
}

int cls_Fly::of_Load(const cls_IOItem &items, const QString &section) {
    fromText(items.Fly(section));
    return 0;
}

int cls_Fly::of_Save(cls_IOItem &items, const QString &section) const {
    return items.Fly(section, toText()) == 0 ? 0 : -1;
}

int cls_Fly::of_HasParm() const {
    for (const Phase &p : m_phases)
        for (float value : {p.speed, p.angle, p.stay, p.shake})
            if (std::lround(value) != 0) return -1;
    return 0;
}

void cls_Fly::setTickInterval(int milliseconds) {
    milliseconds = std::max(1, milliseconds);
    if (milliseconds == m_tickInterval) return;
    // Keep the progress made so far: the rest of the phase runs at the new pace.
    if (m_steps > 0) {
        const qint64 now = m_clock.milliseconds();
        const double done = double(now - m_phaseStart) / m_tickInterval;
        // For example, at 120 ms a tick, 600 ms in is 5 ticks; at 60 ms the start moves to 300 ms
        // ago, which is still 5 ticks.
        m_phaseStart = now - qint64(std::llround(done * milliseconds));
    }
    m_tickInterval = milliseconds;
}

void cls_Fly::of_Reset() {
    if (m_target) m_target->putHome(m_target->homeVisible());
    m_count = 0;
    m_stayStart.reset();
    m_distance = 0;
    m_step = 0;
    m_steps = 0;
}

void cls_Fly::of_Resize() {
    // Before the first tick there is nothing to plan again: that tick measures afresh.
    if (m_distance != 0) m_resized = true;
}

void cls_Fly::startPhase(qint64 now) {
    const Phase &p = current();
    if (m_phaseIn) {
        double x = 0, y = 0;
        // Phase in begins at the full distance along its angle and shows the object; phase out
        // starts where the object is.
        m_virtual.of_GetXY(p.angle, m_distance, x, y);
        m_target->moveTo(x, y);
        m_target->setVisible(true);
    }
    // The first step is 1; a speed of 30 makes floor(1000 / 30) = 33 steps.
    m_step = 1;
    // A negative speed is no speed the dialog gives; it runs as the shortest phase. A tiny
    // stored one is bounded before it becomes a count.
    m_steps = int(std::clamp(std::floor(1000.0 / double(p.speed)), 1.0,
                             double(std::numeric_limits<int>::max())));
    m_phaseStart = now;
}

bool cls_Fly::endPhase(qint64 now) {
    const Phase &p = current();
    if (p.stay != 0) {
        if (!m_stayStart) {
            // The first end tick starts the stay, and later ticks wait until stay seconds,
            // rounded, have passed: a stay of 2 waits 2000 ms.
            m_stayStart = now;
            return false;
        }
        if (now - *m_stayStart < qint64(std::lround(p.stay)) * 1000) return false;
        m_stayStart.reset();
    }
    // A round counts after phase out, or after phase in when there is no phase out.
    if (!m_phaseIn || m_phases[Out].speed == 0) {
        ++m_count;
        if (over()) return false; // home after phase in, outside after phase out
    }
    if (m_phaseIn) {
        if (m_phases[Out].speed != 0) m_phaseIn = false;
    } else if (m_phases[In].speed != 0) {
        m_target->putHome(false);
        m_phaseIn = true;
    } else {
        m_target->putHome(m_target->homeVisible());
    }
    startPhase(now);
    return true;
}

void cls_Fly::of_Fly() {
    if (m_busy || !m_target) return;
    m_busy = true;
    const auto done = qScopeGuard([this] { m_busy = false; });
    const qint64 now = m_clock.milliseconds();
    if (!m_stayStart) {
        // Once the count reaches the repeat nothing moves, and the object keeps its last place.
        if (over()) return;
        if (m_resized) {
            of_Reset();
            m_resized = false;
            return;
        }
        if (m_distance == 0) {
            m_distance = m_virtual.of_Register(m_target->home(), m_target->containerSize());
            if (m_phases[In].speed != 0)
                m_phaseIn = true;
            else if (m_phases[Out].speed != 0)
                m_phaseIn = false;
            else
                return;
            startPhase(now);
        } else if (m_steps == 0) {
            return;
        } else {
            const double elapsed = double(now - m_phaseStart) / m_tickInterval;
            // The step comes from elapsed ticks: at 120 ms a tick, 370 ms in gives 1 + round(3.08)
            // = 4, held to 1..steps.
            m_step = int(std::clamp<qint64>(1 + std::llround(elapsed), 1, m_steps));
        }
        const Phase &p = current();
        // Phase in closes from the full distance to 0 at the last step; phase out grows to the
        // full distance.
        const double d =
            m_phaseIn ? m_distance * (m_steps - m_step) / m_steps : m_distance * m_step / m_steps;
        double x = 0, y = 0;
        m_virtual.of_GetXY(p.angle, d, x, y);
        // There is no shake on the last step, so a phase ends exactly at its point.
        if (m_step < m_steps && std::lround(p.shake) != 0)
            m_shake.of_Shake(m_target->place().size(), p.angle, p.shake, x, y);
        m_target->moveTo(x, y);
        if (m_step < m_steps) return;
    }
    // Stays come straight here, and a finished phase reaches here on the same tick as its last
    // move.
    endPhase(now);
}
