/*
 * Holds a PcmRecording in memory and edits it. Recording opens a capture in the recording's own
 * format, and each poll splices the bytes taken so far in at a frame position that moves on with
 * them. remove cuts a span, and save writes the whole recording through wavefile. Recording and
 * removing both stop any playing first.
 */
#include "platform/media/WaveDevice.h"

#include "platform/media/MediaError.h"
#include "platform/media/WaveFile.h"

namespace media {

WaveDevice::~WaveDevice() {
    stop();
}

void WaveDevice::createNew(const PcmFormat &format) {
    m_recording = PcmRecording(format, {});
}

int WaveDevice::load(const QString &path, qint64 maxBytes) {
    return wavefile::read(path, m_recording, maxBytes);
}

int WaveDevice::record(bool insert) {
    stop();
    int error = NoError;
    m_capture = m_backend.capture(m_recording.format(), error);
    if (!m_capture) return error;
    m_recordFrame = m_recording.format().framesForMs(m_position);
    m_recordedFrames = 0;
    m_insert = insert;
    m_mode = Mode::Recording;
    return NoError;
}

void WaveDevice::pollRecording() {
    const QByteArray bytes = m_capture->take();
    if (bytes.isEmpty()) return;
    // Each batch lands right after the one before: the start frame plus the frames recorded so
    // far.
    const qint64 at = m_recordFrame + m_recordedFrames;
    if (m_insert)
        m_recording.insertAt(at, bytes);
    else
        m_recording.overwriteAt(at, bytes);
    m_recordedFrames += bytes.size() / m_recording.format().bytesPerFrame();
    // The play position follows the end of what has been recorded.
    m_position = m_recording.format().msForFrames(m_recordFrame + m_recordedFrames);
}

void WaveDevice::endRecording() {
    pollRecording();
    m_capture.reset();
}

int WaveDevice::remove(qint64 fromMs, qint64 toMs) {
    stop();
    if (fromMs < 0 || toMs < fromMs || toMs > m_recording.lengthMs()) return OutOfRange;
    m_recording.remove(fromMs, toMs);
    m_position = fromMs;
    return NoError;
}

int WaveDevice::save(const QString &path) {
    update();
    return wavefile::write(path, m_recording);
}

} // namespace media
