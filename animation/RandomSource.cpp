/*
 * Builds random sources, each owning a 64-bit Mersenne Twister seeded from the time and a per-call
 * counter, so sources made in one millisecond differ.
 */
#include "animation/RandomSource.h"

#include <atomic>
#include <memory>
#include <QDateTime>
#include <random>

RandomSource makeRandomSource() {
    static std::atomic<unsigned> made{0};
    auto engine = std::make_shared<std::mt19937_64>(quint64(QDateTime::currentMSecsSinceEpoch()) ^
                                                    (quint64(++made) * 0x9E3779B97F4A7C15ull));
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}
