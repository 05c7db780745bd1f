#pragma once

#include <QtGlobal>

// How large a WAVE or MIDI file may be, since the sound layer reads it whole into memory.
// "User/User.INI", section "Sound", key "MaxFileBytes" may change the default of 1 GB.
class SoundLimits {
public:
    // The limit of the user settings (a missing, non-numeric or non-positive value gives
    // the default).
    static SoundLimits fromSettings();

    qint64 fileBytes;
};
