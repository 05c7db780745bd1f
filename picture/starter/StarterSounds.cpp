// The starter sounds: short effects synthesised here, written as 16-bit mono WAVE files.
#include "platform/media/PcmRecording.h"
#include "platform/media/WaveFile.h"
#include "StarterFile.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QtMath>

#include <functional>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2 * M_PI;

// A sound as amplitude (-1 .. 1) at time t (seconds) over its length.
struct Sound {
    const char *path;
    double seconds;
    std::function<double(double t)> wave;
};

QByteArray wave(const Sound &sound) {
    const int count = int(sound.seconds * kRate);
    QByteArray samples(count * 2, '\0');
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kRate;
        // A few milliseconds of fade at both ends keep the edges from clicking.
        const double edge = qMin(1.0, qMin(t, sound.seconds - t) / 0.004);
        const double value = qBound(-1.0, sound.wave(t) * edge, 1.0);
        qToLittleEndian<qint16>(qint16(value * 30000), samples.data() + 2 * i);
    }
    media::PcmFormat format;
    format.sampleRate = kRate;
    format.channels = 1;
    format.sample = media::SampleType::Int16;
    return wavefile::encode(media::PcmRecording(format, samples));
}

double bell(double t, double frequency, double decay) {
    return (0.6 * qSin(kTau * frequency * t) + 0.25 * qSin(kTau * frequency * 2.76 * t) +
            0.15 * qSin(kTau * frequency * 5.4 * t)) *
           qExp(-t * decay);
}

double chime(double t) {
    return 0.7 * bell(t, 880, 2.5) + 0.3 * bell(qMax(0.0, t - 0.12), 1318.5, 3.0) * (t > 0.12);
}

double pop(double t) {
    // A falling tone with a breath of noise, over in a tenth of a second.
    static QRandomGenerator noise(7);
    const double phase = kTau * (140 * t + 600 * (1 - qExp(-t * 18)) / 18);
    return (0.9 * qSin(phase) + 0.15 * (noise.generateDouble() * 2 - 1)) * qExp(-t * 30);
}

double whistle(double t) {
    // The pitch glides from 800 to 1600 Hz in 0.6 s and stays; this is its phase.
    const double phase = kTau * (800 * t + 800 * qMin(t, 0.6) * qMin(t, 0.6) / 1.2 +
                                 (t > 0.6 ? 800 * (t - 0.6) : 0));
    const double vibrato = 0.8 * qSin(kTau * 6 * t);
    const double envelope = qMin(1.0, t / 0.05) * qMin(1.0, (0.9 - t) / 0.15);
    return 0.6 * qSin(phase + vibrato) * envelope;
}

double doorbell(double t) {
    const double second = t - 0.75;
    return 0.6 * bell(t, 659.3, 2.2) * (t < 0.75 ? 1 : qExp(-(t - 0.75) * 12)) +
           (second > 0 ? 0.6 * bell(second, 523.3, 2.0) : 0);
}

const Sound kSounds[] = {
    {"Sound/Chime.wav", 1.6, chime},
    {"Sound/Pop.wav", 0.25, pop},
    {"Sound/Whistle.wav", 0.9, whistle},
    {"Sound/Doorbell.wav", 2.0, doorbell},
};

} // namespace

StarterFiles starterSounds() {
    StarterFiles files;
    for (const Sound &sound : kSounds)
        files.append({QLatin1String(sound.path), wave(sound)});
    return files;
}
