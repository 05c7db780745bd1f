#pragma once

#include <QList>
#include <QString>

namespace media {

// The two volumes the program raises while a sound plays.
enum class VolumeLine { Synthesizer, WaveOut };
constexpr int VolumeMinimum = 0;
constexpr int VolumeMaximum = 65535;
// WAVE and MIDI files are read whole into memory; larger ones are refused unread.
constexpr qint64 DefaultFileCeiling = 1073741824;

// The program's door to sound: devices are opened, driven and closed by command strings
// ("open waveaudio!/path alias voice wait", "play voice", "status voice length wait").
class IMediaControl {
public:
    virtual ~IMediaControl() = default;
    // 0, or a MediaError number; reply holds the answer of a status command.
    virtual int sendString(const QString &command, QString &reply) = 0;
    virtual QString errorString(int error) const = 0;
    // The sound outputs the program may tell the user about.
    virtual int outputCount() const = 0;
    virtual int volume(VolumeLine line) const = 0;
    virtual void setVolume(VolumeLine line, int value) = 0;
    // Files opened from now on that have more bytes than this are refused with FileTooLarge.
    virtual void setFileCeiling(qint64 bytes) = 0;
    // The loudest sample (0 to 1) of each of count equal slices of the wave recording open
    // under alias, for drawing it; empty when alias holds no wave recording.
    virtual QList<float> levels(const QString &alias, int count) const {
        Q_UNUSED(alias);
        Q_UNUSED(count);
        return {};
    }
};

} // namespace media
