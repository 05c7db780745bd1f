/*
 * Renders the synthesiser's output on demand as interleaved 16-bit stereo frames of 4 bytes each,
 * counting down a fixed frame budget until the stream ends.
 */
#include "platform/media/SynthStream.h"

#include "platform/media/SynthLibrary.h"

#include <algorithm>

namespace media {

SynthStream::SynthStream(fluid_synth_t *synth, qint64 frames)
    : m_synth(synth), m_framesLeft(frames) {
    open(QIODevice::ReadOnly);
}

qint64 SynthStream::readData(char *data, qint64 maxSize) {
    const int frames = int(std::min<qint64>({maxSize / 4, m_framesLeft, 1 << 20}));
    if (frames <= 0) return 0;
    // Left and right samples interleave in the one buffer: offsets 0 and 1, each with a stride of
    // 2 samples.
    if (SynthLibrary::get()->writeS16(m_synth, frames, data, 0, 2, data, 1, 2) != FLUID_OK)
        return -1;
    m_framesLeft -= frames;
    return qint64(frames) * 4;
}

} // namespace media
