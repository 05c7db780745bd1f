#pragma once

#include "platform/media/AudioBackend.h"

#include <memory>
#include <QString>

namespace media {

// One open device: a sound with a length, a position and a mode. Time-driven changes
// (playing on, reaching the end, recording) are taken in at the start of every operation,
// so the device needs no timer of its own.
class MediaDevice {
public:
    explicit MediaDevice(IAudioBackend &backend);
    virtual ~MediaDevice();
    MediaDevice(const MediaDevice &) = delete;
    MediaDevice &operator=(const MediaDevice &) = delete;

    // "stopped", "playing" or "recording".
    QString modeName();
    qint64 positionMs();
    qint64 lengthMs();

    // From the position to the end; at the end nothing is played. 0 or a MediaError.
    int play();
    void stop();
    int seek(qint64 ms);
    void setVolume(double volume);

    // Editing; devices that cannot answer UnsupportedFunction.
    virtual int record(bool insert);
    virtual int remove(qint64 fromMs, qint64 toMs);
    virtual int save(const QString &path);

protected:
    enum class Mode { Stopped, Playing, Recording };

    virtual qint64 contentLengthMs() const = 0;
    virtual PcmFormat streamFormat() const = 0;
    // An open source of the sound from the position to its end.
    virtual std::unique_ptr<QIODevice> openStream(qint64 fromMs, int &error) = 0;
    // After a playback ended and its source is gone.
    virtual void playbackReleased() {}
    virtual void pollRecording() {}
    virtual void endRecording() {}
    // Takes in what happened since the last operation.
    void update();

    IAudioBackend &m_backend;
    Mode m_mode = Mode::Stopped;
    qint64 m_position = 0;

private:
    void releasePlayback();

    std::unique_ptr<IAudioPlayback> m_playback;
    qint64 m_playStart = 0;
    double m_volume = 1.0;
};

} // namespace media
