#pragma once

#include "platform/media/PcmFormat.h"

#include <memory>
#include <QByteArray>
#include <QIODevice>

namespace media {

// One sound being played from a source that ends where the sound ends.
class IAudioPlayback {
public:
    virtual ~IAudioPlayback() = default;
    // Audio time heard since the start.
    virtual qint64 elapsedMs() = 0;
    // True once the source is exhausted and everything was played.
    virtual bool isFinished() = 0;
    // 0.0 to 1.0.
    virtual void setVolume(double volume) = 0;
};

// One running capture in a fixed format.
class IAudioCapture {
public:
    virtual ~IAudioCapture() = default;
    // The whole frames captured since the last call.
    virtual QByteArray take() = 0;
};

// Where sound goes to and comes from: the machine's audio devices, or a silent stand-in.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // The number of sound outputs the program may report to the user.
    virtual int outputCount() const = 0;
    // Null with a MediaError in error when the sound cannot be played.
    virtual std::unique_ptr<IAudioPlayback> play(const PcmFormat &format,
                                                 std::unique_ptr<QIODevice> source, int &error) = 0;
    virtual std::unique_ptr<IAudioCapture> capture(const PcmFormat &format, int &error) = 0;
};

} // namespace media
