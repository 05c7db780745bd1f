#pragma once

#include "platform/media/MediaDevice.h"
#include "platform/media/PcmRecording.h"

namespace media {

// A device whose whole sound is held in memory as PCM.
class PcmDevice : public MediaDevice {
public:
    using MediaDevice::MediaDevice;
    const PcmRecording &recording() const { return m_recording; }

protected:
    qint64 contentLengthMs() const override { return m_recording.lengthMs(); }
    PcmFormat streamFormat() const override { return m_recording.format(); }
    std::unique_ptr<QIODevice> openStream(qint64 fromMs, int &error) override;

    PcmRecording m_recording;
};

} // namespace media
