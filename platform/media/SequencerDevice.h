#pragma once

#include "platform/media/MediaDevice.h"
#include "platform/media/MidiTiming.h"

#include <QByteArray>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;
typedef struct _fluid_player_t fluid_player_t;

namespace media {

// MIDI files played by FluidSynth with the General MIDI sound font.
class SequencerDevice final : public MediaDevice {
public:
    using MediaDevice::MediaDevice;
    ~SequencerDevice() override;

    // 0 or a MediaError; FileTooLarge, unread, for a file of more than maxBytes.
    int load(const QString &path, qint64 maxBytes);

    // $QUILLO_SOUNDFONT when set, else the installed General MIDI font.
    static QString soundFontPath();

protected:
    qint64 contentLengthMs() const override { return m_timing.lengthMs(); }
    PcmFormat streamFormat() const override;
    std::unique_ptr<QIODevice> openStream(qint64 fromMs, int &error) override;
    void playbackReleased() override;

private:
    QByteArray m_file;
    MidiTiming m_timing;
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_player_t *m_player = nullptr;
};

} // namespace media
