#include "sound/cls_SoundVolume.h"

#include <algorithm>

cls_SoundVolume::cls_SoundVolume(media::IMediaControl &control) : m_control(control) {}

void cls_SoundVolume::of_SetMaxVolume() {
    for (Line &line : m_lines) {
        // A play repeated before the stop must not take the raised value for the user's.
        if (line.saved < 0) line.saved = m_control.volume(line.line);
        m_control.setVolume(line.line, media::VolumeMaximum);
    }
}

void cls_SoundVolume::of_RestoreVolume() {
    for (Line &line : m_lines) {
        if (line.saved < 0) continue;
        m_control.setVolume(line.line,
                            std::clamp(line.saved, media::VolumeMinimum, media::VolumeMaximum));
        line.saved = -1;
    }
}
