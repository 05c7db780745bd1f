#pragma once

#include "platform/media/PcmFormat.h"

#include <QByteArray>
#include <QList>

namespace media {

// A recording held in memory and edited in its own format. Positions and lengths are
// milliseconds; every edit works on whole frames.
class PcmRecording {
public:
    PcmRecording() = default;
    PcmRecording(PcmFormat format, QByteArray samples);

    const PcmFormat &format() const { return m_format; }
    const QByteArray &samples() const { return m_samples; }
    qint64 lengthMs() const { return m_format.msForBytes(m_samples.size()); }
    qint64 frames() const { return m_samples.size() / m_format.bytesPerFrame(); }

    // Puts whole frames of bytes in at the position; what followed moves on.
    void insertAt(qint64 frame, const QByteArray &bytes);
    // Replaces what lies from the position on, growing the recording where needed.
    void overwriteAt(qint64 frame, const QByteArray &bytes);
    // Removes the frames of [fromMs, toMs).
    void remove(qint64 fromMs, qint64 toMs);
    // The loudest sample (0 to 1, all channels) of each of count equal slices.
    QList<float> levels(int count) const;

private:
    qint64 byteOffset(qint64 frame) const;

    PcmFormat m_format;
    QByteArray m_samples;
};

} // namespace media
