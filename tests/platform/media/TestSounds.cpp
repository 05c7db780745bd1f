/*
 * Builds test sound data in memory: MIDI files from a header and one track of events, delta times,
 * MP3 frames and repeatable noise. It also writes bytes to a path. midi() composes delta() and
 * midiFile(), and midiFile() uses be32 for the big-endian chunk lengths.
 */
#include "TestSounds.h"

#include <QFile>

namespace test_sounds {
namespace {

QByteArray be32(quint32 value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

} // namespace

QByteArray delta(quint32 ticks) {
    // The low seven bits go last, and each higher group is prepended with bit 7 set to mark that
    // more follow. 960 becomes 0x87 0x40, and 0 is the single byte 0x00.
    QByteArray bytes(1, char(ticks & 0x7F));
    while (ticks >>= 7)
        bytes.prepend(char(0x80 | (ticks & 0x7F)));
    return bytes;
}

QByteArray midiFile(quint16 division, const QByteArray &events) {
    // The header body is format 0, one track, then the division, high byte first.
    const char header[6] = {0, 0, 0, 1, char(division >> 8), char(division & 0xFF)};
    return QByteArray("MThd") + be32(6) + QByteArray(header, 6) + QByteArray("MTrk") +
           be32(events.size()) + events;
}

QByteArray midi(int noteMs, int endMs) {
    // At 480 ticks per 500 ms, 1000 ms is 960 ticks.
    const auto ticks = [](int ms) { return quint32(ms) * 480 / 500; }; // 500 ms a quarter
    QByteArray track;
    track += delta(0) + QByteArray("\xFF\x51\x03\x07\xA1\x20", 6); // 500000 us a quarter
    track += delta(0) + QByteArray("\xC0\x00", 2);                 // piano
    track += delta(0) + QByteArray("\x90\x3C\x64", 3);             // C4 on
    track += delta(ticks(noteMs)) + QByteArray("\x80\x3C\x40", 3);
    // The end delta is the difference of the converted times, so the track ends exactly at
    // ticks(endMs).
    track += delta(ticks(endMs) - ticks(noteMs)) + QByteArray("\xFF\x2F\x00", 3);
    return midiFile(480, track);
}

QByteArray silentMp3(int frames) {
    // 128 kbit/s at 44.1 kHz: 417-byte frames; all-zero side information decodes to silence.
    QByteArray frame(417, '\0');
    frame[0] = char(0xFF);
    frame[1] = char(0xFB);
    frame[2] = char(0x90);
    return frame.repeated(frames);
}

QByteArray noise(qsizetype count, quint32 seed) {
    QByteArray bytes(count, Qt::Uninitialized);
    for (qsizetype i = 0; i < count; ++i) {
        // Each byte is bits 16 to 23 of a seed stepped by multiply-and-add, so a given seed always
        // yields the same bytes.
        seed = seed * 1103515245u + 12345u;
        bytes[i] = char((seed >> 16) & 0xFF);
    }
    return bytes;
}

QString write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // The path is returned even when the open fails, and then no file is written.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

} // namespace test_sounds
