/*
 * Keeps sample bytes as whole frames and edits them by frame positions that are clamped to the
 * recording. The constructor drops a trailing partial frame, and every edit finds its byte
 * position through byteOffset. levels reduces the samples to one peak per slice for display.
 */
#include "platform/media/PcmRecording.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace media {

PcmRecording::PcmRecording(PcmFormat format, QByteArray samples)
    : m_format(format), m_samples(std::move(samples)) {
    // Example: 16-bit stereo has 4 bytes per frame, so 10 bytes keep 8.
    m_samples.truncate(m_samples.size() - m_samples.size() % m_format.bytesPerFrame());
}

qint64 PcmRecording::byteOffset(qint64 frame) const {
    // Negative frames map to the start, and frames past the end map to the end, so inserts there
    // append.
    return std::clamp<qint64>(frame * m_format.bytesPerFrame(), 0, m_samples.size());
}

void PcmRecording::insertAt(qint64 frame, const QByteArray &bytes) {
    m_samples.insert(byteOffset(frame), bytes);
}

void PcmRecording::overwriteAt(qint64 frame, const QByteArray &bytes) {
    const qint64 at = byteOffset(frame);
    // All of bytes replaces only the existing bytes it overlaps. Example: 100 bytes, offset 90, 20
    // new bytes gives kept 10 and a new size of 110.
    const qint64 kept = std::min<qint64>(bytes.size(), m_samples.size() - at);
    m_samples.replace(at, kept, bytes);
}

void PcmRecording::remove(qint64 fromMs, qint64 toMs) {
    const qint64 from = byteOffset(m_format.framesForMs(fromMs));
    const qint64 to =
        toMs >= lengthMs() ? m_samples.size() : byteOffset(m_format.framesForMs(toMs));
    if (to > from) m_samples.remove(from, to - from);
}

namespace {

// One sample's distance from silence, 0 to 1.
float sampleLevel(const char *at, SampleType type) {
    switch (type) {
    case SampleType::UInt8:
        // 128 is silence for unsigned 8-bit samples.
        return std::abs(int(quint8(*at)) - 128) / 128.0f;
    case SampleType::Int16: {
        qint16 value;
        // memcpy reads a sample that may not be aligned within the byte array, in host byte order.
        std::memcpy(&value, at, sizeof value);
        return std::abs(int(value)) / 32768.0f;
    }
    case SampleType::Int32: {
        qint32 value;
        std::memcpy(&value, at, sizeof value);
        // Goes through double because the absolute value of the lowest qint32 does not fit in an
        // int.
        return float(std::abs(double(value)) / 2147483648.0);
    }
    case SampleType::Float: {
        float value;
        std::memcpy(&value, at, sizeof value);
        return std::min(1.0f, std::abs(value));
    }
    }
    return 0;
}

} // namespace

QList<float> PcmRecording::levels(int count) const {
    QList<float> result;
    const qint64 total = frames();
    if (count <= 0 || total <= 0) return result;
    const int frameBytes = m_format.bytesPerFrame();
    const int sampleBytes = m_format.bytesPerSample();
    result.reserve(count);
    for (int slice = 0; slice < count; ++slice) {
        // Integer slice bounds: 10 frames in 4 slices give [0,2), [2,5), [5,7), [7,10).
        const qint64 from = total * slice / count;
        // With more slices than frames, each slice still reads at least one frame; the frame <
        // total check keeps the last ones in range.
        const qint64 to = std::max(from + 1, total * (slice + 1) / count);
        float loudest = 0;
        for (qint64 frame = from; frame < to && frame < total; ++frame) {
            const char *at = m_samples.constData() + frame * frameBytes;
            for (int channel = 0; channel < m_format.channels; ++channel)
                loudest =
                    std::max(loudest, sampleLevel(at + channel * sampleBytes, m_format.sample));
        }
        result << loudest;
    }
    return result;
}

} // namespace media
