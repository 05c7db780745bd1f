#pragma once

#include <QByteArray>
#include <QString>

// Sound files made by the tests, byte by byte.
namespace test_sounds {

// A format 0 MIDI file at 120 quarters a minute (480 ticks a quarter): one piano note from
// 0 to noteMs, then the end of the track at endMs.
QByteArray midi(int noteMs, int endMs);
// A format 0 MIDI file of one track's events.
QByteArray midiFile(quint16 division, const QByteArray &events);
// A delta time in the file's variable-length form.
QByteArray delta(quint32 ticks);
// MPEG-1 layer III frames of silence (44.1 kHz stereo, 1152 samples each).
QByteArray silentMp3(int frames);
// 8-bit samples that differ from their neighbours, so a misplaced byte shows.
QByteArray noise(qsizetype count, quint32 seed = 7);
QString write(const QString &path, const QByteArray &bytes);

} // namespace test_sounds
