#include "platform/media/PcmRecording.h"

#include <algorithm>

namespace media {

PcmRecording::PcmRecording(PcmFormat format, QByteArray samples)
    : m_format(format), m_samples(std::move(samples)) {
    m_samples.truncate(m_samples.size() - m_samples.size() % m_format.bytesPerFrame());
}

qint64 PcmRecording::byteOffset(qint64 frame) const {
    return std::clamp<qint64>(frame * m_format.bytesPerFrame(), 0, m_samples.size());
}

void PcmRecording::insertAt(qint64 frame, const QByteArray &bytes) {
    m_samples.insert(byteOffset(frame), bytes);
}

void PcmRecording::overwriteAt(qint64 frame, const QByteArray &bytes) {
    const qint64 at = byteOffset(frame);
    const qint64 kept = std::min<qint64>(bytes.size(), m_samples.size() - at);
    m_samples.replace(at, kept, bytes);
}

void PcmRecording::remove(qint64 fromMs, qint64 toMs) {
    const qint64 from = byteOffset(m_format.framesForMs(fromMs));
    const qint64 to =
        toMs >= lengthMs() ? m_samples.size() : byteOffset(m_format.framesForMs(toMs));
    if (to > from) m_samples.remove(from, to - from);
}

} // namespace media
