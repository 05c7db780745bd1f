#pragma once

#include <QIODevice>

typedef struct _fluid_synth_t fluid_synth_t;

namespace media {

// The synthesizer's output as a 44.1 kHz stereo 16-bit stream of a fixed number of
// frames. Rendering is what drives the MIDI player, so the music moves exactly as fast
// as it is played.
class SynthStream final : public QIODevice {
public:
    static constexpr int SampleRate = 44100;

    SynthStream(fluid_synth_t *synth, qint64 frames);
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_framesLeft == 0; }
    qint64 bytesAvailable() const override {
        return m_framesLeft * 4 + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    fluid_synth_t *m_synth;
    qint64 m_framesLeft;
};

} // namespace media
