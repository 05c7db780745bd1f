#pragma once

#include <functional>

// Uniform numbers 0 <= r < 1. Each animation draws from its own sequence, seeded from the
// date and time when first drawn (mixed with a counter so that objects made in the same
// moment differ); tests hand in their own.
using RandomSource = std::function<double()>;

RandomSource makeRandomSource();
