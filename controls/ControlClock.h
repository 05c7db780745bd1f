#pragma once

namespace controls {

// The time source of the controls' animations. The host's timer decides when a control
// steps; the clock only says how much time has passed, so a test can drive it by hand.
class ControlClock {
public:
    virtual ~ControlClock() = default;
    // Seconds on a steady clock (never jumps back, never wraps at midnight).
    virtual double seconds() const = 0;
    // Returns after the given time, letting window events run meanwhile.
    virtual void wait(int milliseconds) = 0;

    // The real clock, shared by every control that was given no other.
    static ControlClock &system();
};

} // namespace controls
