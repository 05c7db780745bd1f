#pragma once

#include "platform/media/AudioBackend.h"

namespace media {

// The machine's default sound output and input through Qt Multimedia.
class QtAudio final : public IAudioBackend {
public:
    int outputCount() const override;
    std::unique_ptr<IAudioPlayback> play(const PcmFormat &format, std::unique_ptr<QIODevice> source,
                                         int &error) override;
    std::unique_ptr<IAudioCapture> capture(const PcmFormat &format, int &error) override;
};

} // namespace media
