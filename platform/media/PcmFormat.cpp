/*
 * Byte and time arithmetic for interleaved PCM, plus silence of a given length and the program's
 * voice format.
 */
#include "platform/media/PcmFormat.h"

namespace media {

int PcmFormat::bytesPerSample() const {
    switch (sample) {
    case SampleType::UInt8:
        return 1;
    case SampleType::Int16:
        return 2;
    case SampleType::Int32:
    case SampleType::Float:
        return 4;
    }
    return 1;
}

qint64 PcmFormat::framesForMs(qint64 ms) const {
    // Truncates: at 22050 Hz, 1 ms gives 22 frames.
    return ms * sampleRate / 1000;
}

qint64 PcmFormat::msForFrames(qint64 frames) const {
    // Example: 11025 frames at 22050 Hz give 500 ms.
    return frames * 1000 / sampleRate;
}

QByteArray PcmFormat::silence(qint64 frames) const {
    // 0x80 is the midpoint of an unsigned 8-bit sample.
    const char value = sample == SampleType::UInt8 ? char(0x80) : char(0);
    return QByteArray(frames * bytesPerFrame(), value);
}

PcmFormat voiceFormat() {
    return {22050, 1, SampleType::UInt8};
}

} // namespace media
