/*
 * Sound output and input through Qt Multimedia's default devices. play wraps a QAudioSink that
 * pulls from the given source. capture wraps a QAudioSource that pushes into a CaptureBuffer,
 * which hands out whole frames only. Both convert the format and check that the device supports
 * it. Both return null with an error code when the device is missing, the format is unsupported,
 * or starting reports an error.
 */
#include "platform/media/QtAudio.h"

#include "platform/media/MediaError.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <QMediaDevices>

namespace media {
namespace {

class QtPlayback final : public IAudioPlayback {
public:
    QtPlayback(const QAudioDevice &device, const QAudioFormat &format,
               std::unique_ptr<QIODevice> source)
        : m_source(std::move(source)), m_sink(device, format) {
        // Pull mode: the sink reads from the source as it needs data, so the source must outlive
        // the sink.
        m_sink.start(m_source.get());
    }
    ~QtPlayback() override { m_sink.stop(); }

    // Checked once, right after construction.
    bool started() const { return m_sink.error() == QAudio::NoError; }
    qint64 elapsedMs() override { return m_sink.processedUSecs() / 1000; }
    bool isFinished() override {
        // A pull-mode sink turns idle when its source runs dry, which at the source's end
        // means everything was played.
        return m_sink.state() == QAudio::StoppedState ||
               (m_sink.state() == QAudio::IdleState && m_source->atEnd());
    }
    void setVolume(double volume) override { m_sink.setVolume(volume); }

private:
    // Declared before m_sink, so the sink is destroyed first and never reads from a freed source.
    std::unique_ptr<QIODevice> m_source;
    QAudioSink m_sink;
};

// Collects what the source pushes until the owner takes it.
class CaptureBuffer final : public QIODevice {
public:
    explicit CaptureBuffer(int frameBytes) : m_frameBytes(frameBytes) { open(WriteOnly); }
    QByteArray takeFrames() {
        // A partly written frame stays for the next take. Example: frameBytes 4 and 10 buffered
        // bytes hand out 8 and keep 2.
        const qsizetype whole = m_bytes.size() - m_bytes.size() % m_frameBytes;
        QByteArray frames = m_bytes.left(whole);
        m_bytes.remove(0, whole);
        return frames;
    }

protected:
    // Write-only; reading always reports an error.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override {
        m_bytes.append(data, size);
        return size;
    }

private:
    int m_frameBytes;
    QByteArray m_bytes;
};

class QtCapture final : public IAudioCapture {
public:
    QtCapture(const QAudioDevice &device, const QAudioFormat &format, int frameBytes)
        : m_buffer(frameBytes), m_source(device, format) {
        m_source.start(&m_buffer);
    }
    ~QtCapture() override { m_source.stop(); }

    bool started() const { return m_source.error() == QAudio::NoError; }
    QByteArray take() override { return m_buffer.takeFrames(); }

private:
    // Declared before m_source, so the source is destroyed before the buffer it writes into.
    CaptureBuffer m_buffer;
    QAudioSource m_source;
};

// Maps each SampleType to the Qt sample format of the same name.
QAudioFormat toQtFormat(const PcmFormat &format) {
    QAudioFormat qt;
    qt.setSampleRate(format.sampleRate);
    qt.setChannelCount(format.channels);
    switch (format.sample) {
    case SampleType::UInt8:
        qt.setSampleFormat(QAudioFormat::UInt8);
        break;
    case SampleType::Int16:
        qt.setSampleFormat(QAudioFormat::Int16);
        break;
    case SampleType::Int32:
        qt.setSampleFormat(QAudioFormat::Int32);
        break;
    case SampleType::Float:
        qt.setSampleFormat(QAudioFormat::Float);
        break;
    }
    return qt;
}

} // namespace

int QtAudio::outputCount() const {
    // Counts every output the system lists, not only the default.
    return int(QMediaDevices::audioOutputs().size());
}

std::unique_ptr<IAudioPlayback> QtAudio::play(const PcmFormat &format,
                                              std::unique_ptr<QIODevice> source, int &error) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        error = NoOutputDevice;
        return nullptr;
    }
    const QAudioFormat qtFormat = toQtFormat(format);
    if (!device.isFormatSupported(qtFormat)) {
        error = UnsupportedFormat;
        return nullptr;
    }
    auto playback = std::make_unique<QtPlayback>(device, qtFormat, std::move(source));
    // A sink that failed to start is released with the playback and reported as NoOutputDevice.
    error = playback->started() ? NoError : NoOutputDevice;
    return error ? nullptr : std::move(playback);
}

std::unique_ptr<IAudioCapture> QtAudio::capture(const PcmFormat &format, int &error) {
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        error = NoInputDevice;
        return nullptr;
    }
    const QAudioFormat qtFormat = toQtFormat(format);
    if (!device.isFormatSupported(qtFormat)) {
        error = CannotRecordFormat;
        return nullptr;
    }
    auto capture = std::make_unique<QtCapture>(device, qtFormat, format.bytesPerFrame());
    // A source that failed to start is released and reported as NoInputDevice.
    error = capture->started() ? NoError : NoInputDevice;
    return error ? nullptr : std::move(capture);
}

} // namespace media
