// The starter music: short tunes composed for the program, written as standard MIDI files
// (format 0, one track holding every voice).
#include "StarterFile.h"

#include <QList>

#include <algorithm>

namespace {

// Ticks per beat, written as the header's division; a note of 1.5 beats lasts 720 ticks, and the
// cast truncates any fraction of a tick.
constexpr int kTicksPerBeat = 480;

struct Note {
    int pitch; // MIDI note number; 0 is a rest
    double beats;
};

// Notes in a voice follow one another from tick 0, and the voices of a tune sound together. The
// channel is ORed into the low four bits of each status byte, so it must stay within 0 to 15;
// program and velocity are single data bytes.
struct Voice {
    int channel;
    int program; // General MIDI instrument
    int velocity;
    QList<Note> notes;
};

struct Tune {
    const char *path;
    int beatsPerMinute;
    QList<Voice> voices;
};

// One timed MIDI message; bytes holds the status and data bytes, or a whole meta event, with no
// delta time.
struct Event {
    qint64 tick;
    // The tempo uses 0 and program changes share 1 with note-offs, so at tick 0 the tempo comes
    // first and the program changes precede the first note-ons.
    int order; // note-offs before note-ons at the same tick
    QByteArray bytes;
};

// MIDI variable-length quantity: the low seven bits go last, and each higher group of seven is
// prepended with the continuation bit set. For 480 (0x1E0) the bytes are 0x83 0x60.
void putVariable(QByteArray &out, quint32 value) {
    QByteArray bytes(1, char(value & 0x7F));
    while (value >>= 7)
        bytes.prepend(char(0x80 | (value & 0x7F)));
    out.append(bytes);
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (const int value : values)
        out.append(char(value));
    return out;
}

// Writes the low size bytes of value, most significant first.
void putBig(QByteArray &out, quint32 value, int size) {
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

QByteArray midiFile(const Tune &tune) {
    QList<Event> events;
    // Microseconds per beat for the tempo meta event; 132 beats per minute gives 60000000 / 132 =
    // 454545.
    const quint32 microsPerBeat = 60000000 / tune.beatsPerMinute;
    QByteArray tempo("\xFF\x51\x03", 3);
    putBig(tempo, microsPerBeat, 3);
    events.append({0, 0, tempo});
    for (const Voice &voice : tune.voices) {
        events.append({0, 1, bytes({0xC0 | voice.channel, voice.program})});
        qint64 tick = 0;
        for (const Note &note : voice.notes) {
            // One beat is 480 ticks, so a 2-beat note at tick 0 ends at 864 and the next note
            // starts at 960.
            const qint64 length = qint64(note.beats * kTicksPerBeat);
            if (note.pitch > 0) {
                // Notes are held a little short of their length so repeated notes are heard.
                const qint64 end = tick + length * 9 / 10;
                events.append({tick, 2, bytes({0x90 | voice.channel, note.pitch, voice.velocity})});
                events.append({end, 1, bytes({0x80 | voice.channel, note.pitch, 0})});
            }
            tick += length;
        }
    }
    // The stable sort keeps append order among events with equal tick and order, so program
    // changes stay in voice order.
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    QByteArray track;
    qint64 last = 0;
    for (const Event &event : events) {
        // Delta time from the previous event; the sort keeps it from going negative.
        putVariable(track, quint32(event.tick - last));
        track.append(event.bytes);
        last = event.tick;
    }
    // End-of-track meta event with a zero delta.
    track.append(QByteArray("\x00\xFF\x2F\x00", 4));

    // Header chunk: six bytes of data, the format, one track and the ticks per beat.
    QByteArray file("MThd");
    putBig(file, 6, 4);
    putBig(file, 0, 2); // format 0
    putBig(file, 1, 2);
    putBig(file, kTicksPerBeat, 2);
    file.append("MTrk");
    // The track length counts every byte of the track, including the end-of-track event.
    putBig(file, quint32(track.size()), 4);
    file.append(track);
    return file;
}

// Note names in the fourth octave and around it.
enum : int {
    D3 = 50,
    E3 = 52,
    F3 = 53,
    G3 = 55,
    A3 = 57,
    B3 = 59,
    C4 = 60,
    D4 = 62,
    E4 = 64,
    F4 = 65,
    Fs4 = 66,
    G4 = 67,
    A4 = 69,
    Bb4 = 70,
    B4 = 71,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    C3 = 48,
    G2 = 43,
    F2 = 41,
    C2 = 36,
    D2 = 38
};

// Each tune has two voices: channel 0 carries the melody and channel 1 the lower line.
const Tune kTunes[] = {
    {"Music/Happy Day.mid",
     132,
     {{0, 0, 96, {{E4, 1}, {G4, 1}, {C5, 1}, {G4, 1}, {A4, 1}, {G4, 1}, {E4, 2}, {F4, 1}, {A4, 1},
                  {D5, 1}, {A4, 1}, {G4, 4}, {E4, 1}, {G4, 1}, {C5, 1}, {E5, 1}, {D5, 1}, {C5, 1},
                  {A4, 1}, {G4, 1}, {F4, 1}, {E4, 1}, {D4, 1}, {G4, 1}, {C5, 4}}},
      {1,
       32,
       80,
       {{C3, 2},
        {G2, 2},
        {F2, 2},
        {C3, 2},
        {D3, 2},
        {F3, 2},
        {G2, 2},
        {G3, 2},
        {C3, 2},
        {E3, 2},
        {F3, 2},
        {F2, 2},
        {G2, 2},
        {G3, 2},
        {C3, 4}}}}},
    {"Music/Lullaby.mid",
     84,
     {{0,
       10,
       80,
       {{A4, 2},
        {C5, 1},
        {F4, 2},
        {A4, 1},
        {G4, 1},
        {F4, 1},
        {E4, 1},
        {F4, 3},
        {A4, 2},
        {C5, 1},
        {D5, 2},
        {C5, 1},
        {A4, 1},
        {G4, 1},
        {E4, 1},
        {F4, 3}}},
      {1, 48, 50, {{F3, 3}, {F3, 3}, {C3, 3}, {F3, 3}, {F3, 3}, {G3, 3}, {C3, 3}, {F3, 3}}}}},
    {"Music/Little March.mid",
     112,
     {{0, 56, 100, {{G4, 1}, {G4, 1},  {B4, 1}, {D5, 1}, {D5, 2}, {B4, 2},  {C5, 1}, {C5, 1},
                    {A4, 1}, {Fs4, 1}, {G4, 4}, {B4, 1}, {B4, 1}, {A4, 1},  {G4, 1}, {Fs4, 1},
                    {A4, 1}, {D5, 2},  {C5, 1}, {B4, 1}, {A4, 1}, {Fs4, 1}, {G4, 4}}},
      {1, 58, 85, {{G2, 1}, {D3, 1}, {G2, 1}, {D3, 1}, {G2, 1}, {D3, 1}, {G2, 1},
                   {D3, 1}, {A3, 1}, {D3, 1}, {D2, 1}, {D3, 1}, {G2, 1}, {D3, 1},
                   {G2, 2}, {G2, 1}, {D3, 1}, {D2, 1}, {A3, 1}, {D2, 1}, {A3, 1},
                   {D2, 2}, {A3, 1}, {D3, 1}, {D2, 1}, {D3, 1}, {G2, 4}}}}},
};

} // namespace

// One MIDI file per tune, in table order, under the tune's relative path.
StarterFiles starterMusic() {
    StarterFiles files;
    for (const Tune &tune : kTunes)
        files.append({QLatin1String(tune.path), midiFile(tune)});
    return files;
}
