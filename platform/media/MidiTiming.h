#pragma once

#include <QByteArray>
#include <QList>

namespace media {

// The time line of a standard MIDI file: its tempo changes and where its last event lies,
// so that positions in milliseconds and player ticks can be turned into each other.
class MidiTiming {
public:
    // False for a file that is not a readable standard MIDI file.
    bool parse(const QByteArray &file);

    qint64 lengthMs() const { return msAtTick(m_endTick); }
    qint64 msAtTick(qint64 tick) const;
    qint64 tickAtMs(qint64 ms) const;

private:
    struct Tempo {
        qint64 tick;
        qint64 usPerQuarter;
    };
    bool parseTrack(const QByteArray &track);
    // Microseconds from the tempo change at index to the tick (which lies at or after it).
    double usFrom(int index, qint64 tick) const;
    double usAt(int index) const;

    int m_ticksPerQuarter = 480;
    double m_usPerTickSmpte = 0; // set for files that count in frames of a second instead
    QList<Tempo> m_tempos;
    qint64 m_endTick = 0;
};

} // namespace media
