/*
 * Decodes a compressed audio file completely into memory and stores it as the device's
 * PcmRecording. load runs QAudioDecoder inside a local event loop that waits for finished, error
 * or a stall timeout. It keeps only buffers in the first format seen. fromQtFormat then maps that
 * format to a PcmFormat, and any Qt sample type it does not know makes the load fail.
 */
#include "platform/media/MpegDevice.h"

#include "platform/media/MediaError.h"

#include <optional>
#include <QAudioDecoder>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace media {
namespace {

// The longest gap allowed between decoded buffers before the decode counts as failed.
constexpr int StallMs = 3000;

std::optional<PcmFormat> fromQtFormat(const QAudioFormat &format) {
    PcmFormat pcm{format.sampleRate(), format.channelCount(), SampleType::Int16};
    switch (format.sampleFormat()) {
    case QAudioFormat::UInt8:
        pcm.sample = SampleType::UInt8;
        break;
    case QAudioFormat::Int16:
        break;
    case QAudioFormat::Int32:
        pcm.sample = SampleType::Int32;
        break;
    case QAudioFormat::Float:
        pcm.sample = SampleType::Float;
        break;
    default:
        return std::nullopt;
    }
    // A format with no rate or no channels is rejected as well.
    if (pcm.sampleRate <= 0 || pcm.channels <= 0) return std::nullopt;
    return pcm;
}

} // namespace

void preferFfmpegBackend() {
    // Only fills in the variable when it is unset, so a back-end the user chose stays. load calls
    // this before it creates its decoder.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

int MpegDevice::load(const QString &path) {
    if (!QFileInfo(path).isFile()) return FileNotFound;
    preferFfmpegBackend();

    QAudioDecoder decoder;
    if (!decoder.isSupported()) return DecoderFailed;
    decoder.setSource(QUrl::fromLocalFile(path));
    QByteArray samples;
    QAudioFormat format;
    bool done = false;
    bool failed = false;
    QEventLoop loop;
    // Some back-ends go quiet on a file they cannot read instead of reporting an error; a
    // decoder that makes no progress for a while is taken to have failed.
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(StallMs);
    QObject::connect(&stall, &QTimer::timeout, &loop, [&] {
        done = failed = true;
        loop.quit();
    });
    QObject::connect(&decoder, &QAudioDecoder::bufferReady, &loop, [&] {
        // Every buffer restarts the stall timer.
        stall.start();
        const QAudioBuffer buffer = decoder.read();
        if (!format.isValid()) format = buffer.format();
        // Buffers in a format other than the first are dropped, so the bytes stay in one format.
        if (buffer.format() == format) samples.append(buffer.constData<char>(), buffer.byteCount());
    });
    QObject::connect(&decoder, &QAudioDecoder::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QObject::connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), &loop,
                     [&](QAudioDecoder::Error) {
                         done = failed = true;
                         loop.quit();
                     });
    decoder.start();
    stall.start();
    // If finished or error already fired during start(), the loop has already been quit; exec
    // would then wait for a quit that never comes.
    if (!done) loop.exec();
    // A failure or stall with nothing decoded means the file was unreadable. A failure after some
    // audio came through is a decoder failure.
    if (failed) return samples.isEmpty() ? InvalidFile : DecoderFailed;
    const std::optional<PcmFormat> pcm = fromQtFormat(format);
    // No buffer arriving leaves the format invalid.
    if (!pcm) return samples.isEmpty() ? InvalidFile : UnsupportedFormat;
    m_recording = PcmRecording(*pcm, samples);
    return NoError;
}

} // namespace media
