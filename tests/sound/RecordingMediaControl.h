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

    int sendString(const QString &command, QString &reply) override;
    QString errorString(int error) const override { return m_real.errorString(error); }
    int outputCount() const override { return m_real.outputCount(); }
    int volume(media::VolumeLine line) const override { return m_real.volume(line); }
    void setVolume(media::VolumeLine line, int value) override { m_real.setVolume(line, value); }

private:
    media::SilentAudio *m_silent;
    media::MediaControl m_real;
    QStringList m_commands;
    QString m_failPrefix;
    int m_failError = 0;
};
