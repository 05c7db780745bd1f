#include "platform/media/SequencerDevice.h"

#include "platform/media/MediaError.h"
#include "platform/media/SynthStream.h"

#include <fluidsynth.h>
#include <QFile>

namespace media {

SequencerDevice::~SequencerDevice() {
    stop();
    if (m_synth) delete_fluid_synth(m_synth);
    if (m_settings) delete_fluid_settings(m_settings);
}

QString SequencerDevice::soundFontPath() {
    const QString configured = qEnvironmentVariable("QUILLO_SOUNDFONT");
    if (!configured.isEmpty()) return configured;
    for (const char *path :
         {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        if (QFile::exists(QString::fromLatin1(path))) return QString::fromLatin1(path);
    }
    return {};
}

int SequencerDevice::load(const QString &path, qint64 maxBytes) {
    QFile file(path);
    if (!file.exists()) return FileNotFound;
    if (!file.open(QIODevice::ReadOnly)) return FileRead;
    if (file.size() > maxBytes) return FileTooLarge;
    m_file = file.readAll();
    if (!m_timing.parse(m_file)) return InvalidFile;

    const QString font = soundFontPath();
    if (font.isEmpty() || !QFile::exists(font)) return NoSoundFont;
    m_settings = new_fluid_settings();
    if (!m_settings) return SynthesizerFailed;
    fluid_settings_setnum(m_settings, "synth.sample-rate", SynthStream::SampleRate);
    // The player follows the rendered samples rather than the wall clock.
    fluid_settings_setstr(m_settings, "player.timing-source", "sample");
    m_synth = new_fluid_synth(m_settings);
    if (!m_synth) return SynthesizerFailed;
    if (fluid_synth_sfload(m_synth, QFile::encodeName(font).constData(), 1) == FLUID_FAILED)
        return NoSoundFont;
    return NoError;
}

PcmFormat SequencerDevice::streamFormat() const {
    return {SynthStream::SampleRate, 2, SampleType::Int16};
}

std::unique_ptr<QIODevice> SequencerDevice::openStream(qint64 fromMs, int &error) {
    // A fresh player for every play: it starts from a known state wherever the last one
    // stopped or finished.
    m_player = new_fluid_player(m_synth);
    if (!m_player ||
        fluid_player_add_mem(m_player, m_file.constData(), m_file.size()) != FLUID_OK ||
        fluid_player_play(m_player) != FLUID_OK) {
        playbackReleased();
        error = SynthesizerFailed;
        return nullptr;
    }
    if (fromMs > 0) fluid_player_seek(m_player, int(m_timing.tickAtMs(fromMs)));
    error = NoError;
    const PcmFormat format = streamFormat();
    return std::make_unique<SynthStream>(m_synth, format.framesForMs(contentLengthMs()) -
                                                      format.framesForMs(fromMs));
}

void SequencerDevice::playbackReleased() {
    if (m_player) {
        fluid_player_stop(m_player);
        delete_fluid_player(m_player);
        m_player = nullptr;
    }
    // Notes still sounding would ring on into the next play.
    if (m_synth) fluid_synth_all_sounds_off(m_synth, -1);
}

} // namespace media
