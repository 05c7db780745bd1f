/*
 * Reads a standard MIDI file's header and track chunks to collect tempo changes and the tick of
 * the last event, then converts between ticks and milliseconds. Reader walks one byte array and
 * never reads past its end. parse checks the header and hands each MTrk chunk to parseTrack, which
 * appends tempo changes and raises m_endTick. Afterwards the tempos are sorted and a default entry
 * is placed at tick 0, so the conversions can rely on entry 0 starting at tick 0. parse must
 * succeed before msAtTick, tickAtMs or lengthMs give meaningful results.
 */
#include "platform/media/MidiTiming.h"

#include <algorithm>
#include <cmath>
#include <QtEndian>

namespace media {
namespace {

class Reader {
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}
    bool atEnd() const { return m_at >= m_bytes.size(); }
    bool byte(quint8 &value) {
        if (atEnd()) return false;
        value = quint8(m_bytes[m_at++]);
        return true;
    }
    // A variable-length number: each byte gives 7 bits, and a set high bit means another byte
    // follows. More than four bytes fails. Example: 0x81 0x00 gives (1 << 7) | 0 = 128.
    bool variable(qint64 &value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            quint8 b;
            if (!byte(b)) return false;
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    // A negative count, or one longer than what remains, fails without moving the position.
    bool skip(qint64 count) {
        if (count < 0 || count > m_bytes.size() - m_at) return false;
        m_at += count;
        return true;
    }
    // Does not move the position; the caller skips the same bytes afterwards.
    QByteArray take(qint64 count) const { return m_bytes.mid(m_at, count); }

private:
    // Holds a reference, so the array must outlive the Reader.
    const QByteArray &m_bytes;
    qint64 m_at = 0;
};

constexpr qint64 DefaultTempo = 500000; // 120 quarters a minute

} // namespace

bool MidiTiming::parse(const QByteArray &file) {
    m_tempos.clear();
    m_endTick = 0;
    // 14 bytes are the 8-byte chunk header plus the 6 bytes of format, track count and division
    // read below.
    if (file.size() < 14 || !file.startsWith("MThd")) return false;
    const quint32 headerSize = qFromBigEndian<quint32>(file.constData() + 4);
    if (headerSize < 6 || 8 + qint64(headerSize) > file.size()) return false;
    const quint16 tracks = qFromBigEndian<quint16>(file.constData() + 10);
    const quint16 division = qFromBigEndian<quint16>(file.constData() + 12);
    // With the top bit set, time counts in frames: the high byte is the negated frame rate and the
    // low byte is ticks per frame. Example: 25 frames and 40 ticks give 1e6 / 1000 = 1000 µs per
    // tick.
    if (division & 0x8000) {
        const int framesPerSecond = -qint8(division >> 8);
        const int ticksPerFrame = division & 0xFF;
        if (framesPerSecond <= 0 || ticksPerFrame == 0) return false;
        m_usPerTickSmpte = 1e6 / (framesPerSecond * ticksPerFrame);
    } else {
        if (division == 0) return false;
        m_ticksPerQuarter = division;
        m_usPerTickSmpte = 0;
    }

    // Chunks of other types are skipped by their size. The loop ends once the declared track count
    // is reached or fewer than 8 bytes remain.
    qint64 at = 8 + headerSize;
    int found = 0;
    while (found < tracks && at + 8 <= file.size()) {
        const quint32 size = qFromBigEndian<quint32>(file.constData() + at + 4);
        const bool isTrack = file.mid(at, 4) == "MTrk";
        if (isTrack && !parseTrack(file.mid(at + 8, size))) return false;
        found += isTrack;
        at += 8 + qint64(size);
    }
    if (found == 0) return false;
    // A stable sort merges the tracks' tempos by tick and keeps same-tick changes in the order
    // they were read.
    std::stable_sort(m_tempos.begin(), m_tempos.end(),
                     [](const Tempo &a, const Tempo &b) { return a.tick < b.tick; });
    // Ensures a tempo at tick 0, 500000 µs per quarter unless the file sets its own there.
    if (m_tempos.isEmpty() || m_tempos.first().tick > 0) m_tempos.prepend({0, DefaultTempo});
    return true;
}

bool MidiTiming::parseTrack(const QByteArray &track) {
    Reader reader(track);
    qint64 tick = 0;
    quint8 status = 0;
    while (!reader.atEnd()) {
        qint64 delta;
        quint8 first;
        if (!reader.variable(delta) || !reader.byte(first)) return false;
        tick += delta;
        // A meta event is a type byte, a variable length, then that many data bytes.
        if (first == 0xFF) {
            quint8 type;
            qint64 length;
            if (!reader.byte(type) || !reader.variable(length)) return false;
            // Set Tempo carries microseconds per quarter as three big-endian bytes; a value of
            // zero is ignored.
            if (type == 0x51 && length == 3) {
                const QByteArray data = reader.take(3);
                const qint64 us =
                    (quint8(data[0]) << 16) | (quint8(data[1]) << 8) | quint8(data[2]);
                if (us > 0) m_tempos.append({tick, us});
            }
            if (!reader.skip(length)) return false;
            m_endTick = std::max(m_endTick, tick);
            // End of Track stops reading, even if bytes follow it.
            if (type == 0x2F) break;
            continue;
        }
        // Sysex data is skipped and does not move m_endTick.
        if (first == 0xF0 || first == 0xF7) {
            qint64 length;
            if (!reader.variable(length) || !reader.skip(length)) return false;
            continue;
        }
        // A data byte in place of a status byte repeats the last status (running status).
        if (first & 0x80) {
            // A new status byte is followed by its first data byte; under running status, first
            // was already that data byte.
            status = first;
            if (!reader.skip(1)) return false;
        } else if (!status) {
            return false;
        }
        const quint8 kind = status & 0xF0;
        // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
        // messages carry two.
        if (kind != 0xC0 && kind != 0xD0 && !reader.skip(1)) return false;
        m_endTick = std::max(m_endTick, tick);
    }
    return true;
}

double MidiTiming::usFrom(int index, qint64 tick) const {
    // In frame-based files tempos do not matter; msAtTick and tickAtMs use m_usPerTickSmpte
    // instead.
    if (m_usPerTickSmpte > 0) return 0;
    // Example: 960 ticks at 500000 µs per quarter with 480 ticks per quarter give 1,000,000 µs.
    return double(tick - m_tempos[index].tick) * m_tempos[index].usPerQuarter / m_ticksPerQuarter;
}

// Adds up the whole segments between consecutive tempo changes up to the given index.
double MidiTiming::usAt(int index) const {
    double us = 0;
    for (int i = 1; i <= index; ++i)
        us += usFrom(i - 1, m_tempos[i].tick);
    return us;
}

qint64 MidiTiming::msAtTick(qint64 tick) const {
    if (m_usPerTickSmpte > 0) return qint64(tick * m_usPerTickSmpte / 1000);
    int index = 0;
    // Picks the last tempo change at or before the tick; entry 0 at tick 0 makes index 0 a valid
    // fallback.
    while (index + 1 < m_tempos.size() && m_tempos[index + 1].tick <= tick)
        ++index;
    return qint64((usAt(index) + usFrom(index, tick)) / 1000);
}

qint64 MidiTiming::tickAtMs(qint64 ms) const {
    const double us = ms * 1000.0;
    if (m_usPerTickSmpte > 0) return qint64(std::llround(us / m_usPerTickSmpte));
    int index = 0;
    // Calls usAt on each step, so the cost grows with the square of the number of tempo changes.
    while (index + 1 < m_tempos.size() && usAt(index + 1) <= us)
        ++index;
    // Example: 1500 ms under the default tempo at 480 ticks per quarter gives 1,500,000 × 480 /
    // 500000 = 1440 ticks.
    const double ticks = (us - usAt(index)) * m_ticksPerQuarter / m_tempos[index].usPerQuarter;
    return m_tempos[index].tick + std::llround(ticks);
}

} // namespace media
