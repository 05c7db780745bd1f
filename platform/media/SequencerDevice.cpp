/*
 * Plays MIDI files through FluidSynth, bound through SynthLibrary. load reads the file into memory
 * and parses its timing for length and seeking. It then creates the settings, the synth and the
 * sound font. Each openStream makes a fresh player fed from the in-memory file and returns a
 * SynthStream of stereo 16-bit samples at SynthStream::SampleRate. playbackReleased tears that
 * player down. openStream fails unless load got as far as creating the synth.
 */
#include "platform/media/SequencerDevice.h"

#include "platform/media/MediaError.h"
#include "platform/media/SynthLibrary.h"
#include "platform/media/SynthStream.h"

#include <QFile>

namespace media {

SequencerDevice::~SequencerDevice() {
    stop();
    // Both exist only once the library was bound.
    if (m_synth) SynthLibrary::get()->deleteSynth(m_synth);
    if (m_settings) SynthLibrary::get()->deleteSettings(m_settings);
}

QString SequencerDevice::soundFontPath() {
    const QString configured = qEnvironmentVariable("QUILLO_SOUNDFONT");
    // The variable wins when set; whether its file exists is checked in load.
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
    // The size is checked before anything is read, so an oversized file is never loaded.
    if (file.size() > maxBytes) return FileTooLarge;
    m_file = file.readAll();
    // Timing is parsed before any synthesizer set-up, so an invalid file fails without touching
    // the library.
    if (!m_timing.parse(m_file)) return InvalidFile;

    const QString font = soundFontPath();
    if (font.isEmpty() || !QFile::exists(font)) return NoSoundFont;
    const SynthLibrary *synth = SynthLibrary::get();
    if (!synth) return SynthesizerFailed;
    m_settings = synth->newSettings();
    if (!m_settings) return SynthesizerFailed;
    // The synth renders at the same rate that streamFormat reports.
    synth->setNum(m_settings, "synth.sample-rate", SynthStream::SampleRate);
    // The player follows the rendered samples rather than the wall clock.
    synth->setStr(m_settings, "player.timing-source", "sample");
    m_synth = synth->newSynth(m_settings);
    if (!m_synth) return SynthesizerFailed;
    if (synth->loadSoundFont(m_synth, QFile::encodeName(font).constData(), 1) == FLUID_FAILED)
        return NoSoundFont;
    return NoError;
}

PcmFormat SequencerDevice::streamFormat() const {
    return {SynthStream::SampleRate, 2, SampleType::Int16};
}

std::unique_ptr<QIODevice> SequencerDevice::openStream(qint64 fromMs, int &error) {
    // A fresh player for every play: it starts from a known state wherever the last one
    // stopped or finished.
    if (!m_synth) {
        error = SynthesizerFailed;
        return nullptr;
    }
    const SynthLibrary &synth = *SynthLibrary::get();
    m_player = synth.newPlayer(m_synth);
    if (!m_player || synth.addMem(m_player, m_file.constData(), m_file.size()) != FLUID_OK ||
        synth.play(m_player) != FLUID_OK) {
        // Releases the partly made player, as after a normal play.
        playbackReleased();
        error = SynthesizerFailed;
        return nullptr;
    }
    // The player seeks in ticks, so the position goes through the tempo map. Example: 1500 ms
    // under the default tempo at 480 ticks per quarter is tick 1440.
    if (fromMs > 0) synth.seek(m_player, int(m_timing.tickAtMs(fromMs)));
    error = NoError;
    const PcmFormat format = streamFormat();
    // The stream ends at the last event's time, less the frames skipped by the seek.
    return std::make_unique<SynthStream>(m_synth, format.framesForMs(contentLengthMs()) -
                                                      format.framesForMs(fromMs));
}

void SequencerDevice::playbackReleased() {
    if (m_player) {
        SynthLibrary::get()->stop(m_player);
        SynthLibrary::get()->deletePlayer(m_player);
        m_player = nullptr;
    }
    // Notes still sounding would ring on into the next play.
    if (m_synth) SynthLibrary::get()->allSoundsOff(m_synth, -1);
}

} // namespace media
