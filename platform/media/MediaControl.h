#pragma once

#include "platform/media/AudioBackend.h"
#include "platform/media/IMediaControl.h"

#include <map>
#include <memory>

namespace media {

struct MediaCommand;
class MediaDevice;

// Runs the command strings on devices of its own: "waveaudio" recordings edited in memory,
// the "sequencer" for MIDI and "mpegvideo" for MP3, each under the alias it was opened with.
class MediaControl final : public IMediaControl {
public:
    explicit MediaControl(std::unique_ptr<IAudioBackend> backend);
    ~MediaControl() override;

    IAudioBackend &backend() { return *m_backend; }

    int sendString(const QString &command, QString &reply) override;
    QString errorString(int error) const override;
    int outputCount() const override { return m_backend->outputCount(); }
    int volume(VolumeLine line) const override;
    void setVolume(VolumeLine line, int value) override;
    void setFileCeiling(qint64 bytes) override { m_fileCeiling = bytes; }
    QList<float> levels(const QString &alias, int count) const override;

private:
    struct Open {
        std::unique_ptr<MediaDevice> device;
        VolumeLine line;
        bool isSequencer;
    };
    int open(const MediaCommand &command);
    int run(const MediaCommand &command, Open &open, QString &reply);
    double lineVolume(VolumeLine line) const;

    std::unique_ptr<IAudioBackend> m_backend;
    std::map<QString, Open> m_devices; // by alias in lower case
    int m_volumes[2] = {VolumeMaximum, VolumeMaximum};
    qint64 m_fileCeiling = DefaultFileCeiling;
};

} // namespace media
