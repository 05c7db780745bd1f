/*
 * Base of every device: it keeps mode, position and volume and drives one backend playback, while
 * subclasses supply the length, the format and a stream from a position. Each public query and
 * operation first calls update(), which moves the position on by the playback's elapsed time and
 * stops the playback once it finishes or passes the length.
 */
#include "platform/media/MediaDevice.h"

#include "platform/media/MediaError.h"

#include <algorithm>

namespace media {

MediaDevice::MediaDevice(IAudioBackend &backend) : m_backend(backend) {}

MediaDevice::~MediaDevice() {
    // Subclasses have released their parts by now; only the playback may be left.
    m_playback.reset();
}

void MediaDevice::update() {
    if (m_mode == Mode::Recording) {
        pollRecording();
        return;
    }
    if (m_mode != Mode::Playing) return;
    const qint64 length = contentLengthMs();
    // Trace: with playback started at 2000 ms, 1500 ms elapsed and a length of 3000, the position
    // becomes 3000, so the playback is released and the device stops at the end.
    m_position = std::min(m_playStart + m_playback->elapsedMs(), length);
    if (m_playback->isFinished() || m_position >= length) {
        m_position = length;
        releasePlayback();
    }
}

void MediaDevice::releasePlayback() {
    m_playback.reset();
    m_mode = Mode::Stopped;
    playbackReleased();
}

QString MediaDevice::modeName() {
    update();
    switch (m_mode) {
    case Mode::Playing:
        return QStringLiteral("playing");
    case Mode::Recording:
        return QStringLiteral("recording");
    case Mode::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

qint64 MediaDevice::positionMs() {
    update();
    return m_position;
}

qint64 MediaDevice::lengthMs() {
    update();
    return contentLengthMs();
}

int MediaDevice::play() {
    update();
    if (m_mode == Mode::Playing) return NoError;
    stop();
    // stop ends any recording first; a device at its end plays nothing and still answers NoError.
    if (m_position >= contentLengthMs()) return NoError;
    int error = NoError;
    std::unique_ptr<QIODevice> source = openStream(m_position, error);
    if (!source) return error;
    m_playback = m_backend.play(streamFormat(), std::move(source), error);
    if (!m_playback) {
        // Lets the subclass drop what it set up for a stream that will not be played.
        playbackReleased();
        return error;
    }
    m_playback->setVolume(m_volume);
    m_playStart = m_position;
    m_mode = Mode::Playing;
    return NoError;
}

void MediaDevice::stop() {
    update();
    if (m_mode == Mode::Playing) releasePlayback();
    if (m_mode == Mode::Recording) {
        endRecording();
        m_mode = Mode::Stopped;
    }
}

int MediaDevice::seek(qint64 ms) {
    stop();
    // Playback or recording is stopped even when the position is refused; both 0 and the length
    // itself are accepted.
    if (ms < 0 || ms > contentLengthMs()) return OutOfRange;
    m_position = ms;
    return NoError;
}

void MediaDevice::setVolume(double volume) {
    m_volume = volume;
    if (m_playback) m_playback->setVolume(volume);
}

int MediaDevice::record(bool) {
    return UnsupportedFunction;
}

int MediaDevice::remove(qint64, qint64) {
    return UnsupportedFunction;
}

int MediaDevice::save(const QString &) {
    return UnsupportedFunction;
}

} // namespace media
