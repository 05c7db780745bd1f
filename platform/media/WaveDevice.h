#pragma once

#include "platform/media/PcmDevice.h"

namespace media {

// Wave audio: plays, records into and cuts a recording held in memory in the format of
// its file, and writes it out as a RIFF WAVE file.
class WaveDevice final : public PcmDevice {
public:
    using PcmDevice::PcmDevice;
    ~WaveDevice() override;

    // An empty recording in the given format.
    void createNew(const PcmFormat &format);
    // 0 or a MediaError; FileTooLarge, unread, for a file of more than maxBytes.
    int load(const QString &path, qint64 maxBytes);

    // insert: the new sound goes in at the position and what followed moves on; else it
    // replaces what lies after the position.
    int record(bool insert) override;
    int remove(qint64 fromMs, qint64 toMs) override;
    int save(const QString &path) override;

protected:
    void pollRecording() override;
    void endRecording() override;

private:
    std::unique_ptr<IAudioCapture> m_capture;
    qint64 m_recordFrame = 0; // where the recording started
    qint64 m_recordedFrames = 0;
    bool m_insert = false;
};

} // namespace media
