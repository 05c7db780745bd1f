#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace media {

enum class SampleType { UInt8, Int16, Int32, Float };

// Interleaved PCM as the recordings and the audio outputs carry it.
struct PcmFormat {
    int sampleRate = 22050;
    int channels = 1;
    SampleType sample = SampleType::UInt8;

    int bytesPerSample() const;
    int bytesPerFrame() const { return bytesPerSample() * channels; }
    // Whole frames: a position never falls inside a frame.
    qint64 framesForMs(qint64 ms) const;
    qint64 msForFrames(qint64 frames) const;
    qint64 bytesForMs(qint64 ms) const { return framesForMs(ms) * bytesPerFrame(); }
    qint64 msForBytes(qint64 bytes) const { return msForFrames(bytes / bytesPerFrame()); }
    // Silence is the middle value for unsigned 8-bit samples and zero for the others.
    QByteArray silence(qint64 frames) const;

    bool operator==(const PcmFormat &) const = default;
};

// The format of a new recording: the program's voice format, which the codec can halve.
PcmFormat voiceFormat();

} // namespace media
