#pragma once

#include "controls/ControlClock.h"

#include <QList>

#include <functional>

// A clock the test moves by hand; waiting moves it at once and lets the test look on.
class ManualClock : public controls::ControlClock {
public:
    double seconds() const override { return m_now; }
    void wait(int milliseconds) override {
        waits.append(milliseconds);
        m_now += milliseconds / 1000.0;
        if (onWait) onWait();
    }
    void advance(double seconds) { m_now += seconds; }

    QList<int> waits;
    std::function<void()> onWait;

private:
    double m_now = 5000; // any start will do: only differences count
};
