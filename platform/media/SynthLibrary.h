#pragma once

#include <fluidsynth.h>

namespace media {

// The synthesiser's library, bound when music first plays: linked in, it and the sound
// systems it depends on would be loaded at every start of the program.
struct SynthLibrary {
    decltype(&new_fluid_settings) newSettings;
    decltype(&delete_fluid_settings) deleteSettings;
    decltype(&fluid_settings_setnum) setNum;
    decltype(&fluid_settings_setstr) setStr;
    decltype(&new_fluid_synth) newSynth;
    decltype(&delete_fluid_synth) deleteSynth;
    decltype(&fluid_synth_sfload) loadSoundFont;
    decltype(&fluid_synth_all_sounds_off) allSoundsOff;
    decltype(&fluid_synth_write_s16) writeS16;
    decltype(&new_fluid_player) newPlayer;
    decltype(&delete_fluid_player) deletePlayer;
    decltype(&fluid_player_add_mem) addMem;
    decltype(&fluid_player_play) play;
    decltype(&fluid_player_seek) seek;
    decltype(&fluid_player_stop) stop;

    // Null when the library or one of its functions cannot be found.
    static const SynthLibrary *get();
};

} // namespace media
