#pragma once

#include "platform/media/AudioBackend.h"
#include "platform/media/IMediaControl.h"

#include <memory>

namespace media {

// The program-wide media control; made on first use with the default back-end unless a
// test installed its own.
IMediaControl &mediaControl();
// Returns the previous one so a scope can put it back; null returns to the default.
IMediaControl *setMediaControl(IMediaControl *control);

// The silent device when QUILLO_AUDIO is "null" (then it reports a sound output) or when
// the machine has no sound output (then it reports none); else the machine's devices.
std::unique_ptr<IAudioBackend> createDefaultBackend();

} // namespace media
