#pragma once

#include "platform/media/PcmDevice.h"

namespace media {

// MP3 and other compressed music, decoded by Qt Multimedia when opened and played from
// memory; it cannot be recorded into or edited.
class MpegDevice final : public PcmDevice {
public:
    using PcmDevice::PcmDevice;
    ~MpegDevice() override { stop(); }

    // 0 or a MediaError.
    int load(const QString &path);
};

// Debian's GStreamer set-up lacks the decoders unless extra plugins are installed, while
// Qt's FFmpeg back-end brings its own; chosen unless the user picked one.
void preferFfmpegBackend();

} // namespace media
