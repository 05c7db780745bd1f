/*
 * Plays and captures without hardware, paced by the owner's SilentClock. SilentPlayback reads from
 * its source as many frames as the clock says have played since it started. It ends when the
 * source comes up short. SilentCapture returns that many frames of silence. Both compute the
 * frames due as framesForMs(now − start) minus the frames already handled. Playback writes the
 * last volume and an optional copy of what it played into the owning SilentAudio, which must
 * outlive it.
 */
#include "platform/media/SilentAudio.h"

namespace media {

class SilentPlayback final : public IAudioPlayback {
public:
    SilentPlayback(SilentAudio &owner, const PcmFormat &format, std::unique_ptr<QIODevice> source)
        : m_owner(owner), m_format(format), m_source(std::move(source)),
          m_startMs(owner.m_clock.nowMs()) {}

    qint64 elapsedMs() override {
        pull();
        // Elapsed time comes from frames actually read, so it stops at the source's end even while
        // the clock goes on.
        return m_format.msForFrames(m_frames);
    }

    bool isFinished() override {
        pull();
        return m_finished;
    }

    void setVolume(double volume) override { m_owner.m_lastVolume = volume; }

private:
    // Takes from the source what the time gone by has played.
    void pull() {
        if (m_finished) return;
        // Example: at 22050 Hz, 100 ms gone and 2000 frames read leave 2205 − 2000 = 205 frames
        // due.
        const qint64 due = m_format.framesForMs(m_owner.m_clock.nowMs() - m_startMs) - m_frames;
        if (due <= 0) return;
        const qint64 wanted = due * m_format.bytesPerFrame();
        QByteArray bytes = m_source->read(wanted);
        // read may return fewer bytes than asked, so it retries until an empty read.
        while (bytes.size() < wanted) {
            const QByteArray more = m_source->read(wanted - bytes.size());
            if (more.isEmpty()) break;
            bytes += more;
        }
        m_frames += bytes.size() / m_format.bytesPerFrame();
        if (m_owner.m_keepPlayed) m_owner.m_played += bytes;
        // A short read means the source ran dry; later pulls return at once.
        if (bytes.size() < wanted) m_finished = true;
    }

    SilentAudio &m_owner;
    PcmFormat m_format;
    std::unique_ptr<QIODevice> m_source;
    qint64 m_startMs;
    qint64 m_frames = 0;
    bool m_finished = false;
};

namespace {

class SilentCapture final : public IAudioCapture {
public:
    SilentCapture(const SilentClock &clock, const PcmFormat &format)
        : m_clock(clock), m_format(format), m_startMs(clock.nowMs()) {}

    QByteArray take() override {
        const qint64 due = m_format.framesForMs(m_clock.nowMs() - m_startMs) - m_frames;
        if (due <= 0) return {};
        m_frames += due;
        return m_format.silence(due);
    }

private:
    const SilentClock &m_clock;
    PcmFormat m_format;
    qint64 m_startMs;
    qint64 m_frames = 0;
};

} // namespace

SilentAudio::SilentAudio(bool reportsOutput) : m_reportsOutput(reportsOutput) {}

std::unique_ptr<IAudioPlayback> SilentAudio::play(const PcmFormat &format,
                                                  std::unique_ptr<QIODevice> source, int &error) {
    error = 0;
    if (m_keepPlayed) {
        // Each new playback restarts the kept copy and records its format.
        m_played.clear();
        m_playedFormat = format;
    }
    return std::make_unique<SilentPlayback>(*this, format, std::move(source));
}

std::unique_ptr<IAudioCapture> SilentAudio::capture(const PcmFormat &format, int &error) {
    error = 0;
    // Capture never fails here.
    return std::make_unique<SilentCapture>(m_clock, format);
}

} // namespace media
