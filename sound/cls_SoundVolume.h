#pragma once

#include "platform/media/IMediaControl.h"

// Turns the synthesizer and wave-out volumes of the media layer up while a sound plays and
// back on stop. The system's mixer is never touched.
class cls_SoundVolume {
public:
    explicit cls_SoundVolume(media::IMediaControl &control);

    // Before each play: keeps each volume and sets it to the maximum.
    void of_SetMaxVolume();
    // On stop: puts the kept volumes back.
    void of_RestoreVolume();

private:
    struct Line {
        media::VolumeLine line;
        int saved = -1; // -1 while nothing is kept
    };

    media::IMediaControl &m_control;
    Line m_lines[2] = {{media::VolumeLine::Synthesizer}, {media::VolumeLine::WaveOut}};
};
