/*
 * Hands out one steady clock, built on the first call and then reused.
 */
#include "animation/AnimationClock.h"

SteadyAnimationClock &SteadyAnimationClock::shared() {
    static SteadyAnimationClock clock;
    return clock;
}
