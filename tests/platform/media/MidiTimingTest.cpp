#include "platform/media/MidiTiming.h"

#include "TestSounds.h"

#include <gtest/gtest.h>

using test_sounds::delta;

TEST(MidiTiming, TempoChangesShapeTheTimeLine) {
    // A quarter of 500 ms for the first 960 ticks, then of 250 ms up to the end at 1920.
    QByteArray events;
    events += delta(0) + QByteArray("\xFF\x51\x03\x07\xA1\x20", 6);
    events += delta(0) + QByteArray("\x90\x3C\x64", 3);
    events += delta(960) + QByteArray("\xFF\x51\x03\x03\xD0\x90", 6);
    events += delta(0) + QByteArray("\x3C\x00", 2); // running status: the note ends
    events += delta(960) + QByteArray("\xFF\x2F\x00", 3);
    media::MidiTiming timing;
    ASSERT_TRUE(timing.parse(test_sounds::midiFile(480, events)));
    EXPECT_EQ(timing.lengthMs(), 1500);
    const struct {
        qint64 tick;
        qint64 ms;
    } points[] = {{0, 0}, {480, 500}, {960, 1000}, {1440, 1250}, {1920, 1500}};
    for (const auto &p : points) {
        EXPECT_EQ(timing.msAtTick(p.tick), p.ms) << p.tick;
        EXPECT_EQ(timing.tickAtMs(p.ms), p.tick) << p.ms;
    }
}

TEST(MidiTiming, FramesOfASecondCountWithoutTempo) {
    // 25 frames of 40 ticks: 1000 ticks a second, whatever the tempo says.
    QByteArray events = delta(0) + QByteArray("\xFF\x51\x03\x03\xD0\x90", 6);
    events += delta(2000) + QByteArray("\xFF\x2F\x00", 3);
    media::MidiTiming timing;
    ASSERT_TRUE(timing.parse(test_sounds::midiFile(quint16(0xE728), events)));
    EXPECT_EQ(timing.lengthMs(), 2000);
    EXPECT_EQ(timing.tickAtMs(750), 750);
}
