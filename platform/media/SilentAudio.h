#pragma once

#include "platform/media/AudioBackend.h"
#include "platform/media/SilentClock.h"

namespace media {

// Plays and records without hardware: a playback takes its samples from the source as the
// clock goes on and ends with the source; a capture gives silence at its format's rate.
// Chosen when the machine has no sound output, or on request (QUILLO_AUDIO=null).
class SilentAudio final : public IAudioBackend {
public:
    // reportsOutput: whether to tell the program that a sound output exists.
    explicit SilentAudio(bool reportsOutput);

    SilentClock &clock() { return m_clock; }
    // Keeps a copy of what the latest playback played (tests listen with it).
    void keepPlayed(bool keep) { m_keepPlayed = keep; }
    const QByteArray &played() const { return m_played; }
    const PcmFormat &playedFormat() const { return m_playedFormat; }
    double lastVolume() const { return m_lastVolume; }

    int outputCount() const override { return m_reportsOutput ? 1 : 0; }
    std::unique_ptr<IAudioPlayback> play(const PcmFormat &format, std::unique_ptr<QIODevice> source,
                                         int &error) override;
    std::unique_ptr<IAudioCapture> capture(const PcmFormat &format, int &error) override;

private:
    friend class SilentPlayback;
    SilentClock m_clock;
    bool m_reportsOutput;
    bool m_keepPlayed = false;
    QByteArray m_played;
    PcmFormat m_playedFormat;
    double m_lastVolume = 1.0;
};

} // namespace media
