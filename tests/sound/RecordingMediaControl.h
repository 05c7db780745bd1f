#pragma once

#include "platform/media/MediaControl.h"
#include "platform/media/SilentAudio.h"

#include <QStringList>

// The real media layer on the silent device, with every command recorded and, for the
// failures a test cannot bring about (a full disk, a busy synthesizer), an error answered
// in its place for commands that begin with a given text.
class RecordingMediaControl final : public media::IMediaControl {
public:
    explicit RecordingMediaControl(bool hasSoundCard = true);

    media::SilentAudio &silent() { return *m_silent; }
    void advance(int ms) { m_silent->clock().advance(ms); }
    const QStringList &commands() const { return m_commands; }
    void clear() { m_commands.clear(); }
    // Commands beginning with prefix fail with error; an empty prefix ends that.
    void failCommands(const QString &prefix, int error);
    // After the next stop the device still answers "playing" to this many mode reads, as one
    // that takes a moment to come to rest.
    void slowStop(int modeReads) { m_slowStop = modeReads; }

    int sendString(const QString &command, QString &reply) override;
    QString errorString(int error) const override { return m_real.errorString(error); }
    int outputCount() const override { return m_real.outputCount(); }
    int volume(media::VolumeLine line) const override { return m_real.volume(line); }
    void setVolume(media::VolumeLine line, int value) override { m_real.setVolume(line, value); }
    void setFileCeiling(qint64 bytes) override { m_real.setFileCeiling(bytes); }
    QList<float> levels(const QString &alias, int count) const override {
        return m_real.levels(alias, count);
    }

private:
    media::SilentAudio *m_silent;
    media::MediaControl m_real;
    QStringList m_commands;
    QString m_failPrefix;
    int m_failError = 0;
    int m_slowStop = 0;
    int m_stillPlaying = 0;
};
