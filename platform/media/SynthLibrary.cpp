/*
 * Loads the synthesiser's shared library at run time and resolves each FluidSynth entry point it
 * needs into a SynthLibrary table of function pointers. get() binds on its first call through a
 * function-local static, so the lookup runs once and every later call shares the same table or the
 * same null.
 */
#include "platform/media/SynthLibrary.h"

#include <optional>
#include <QLibrary>

namespace media {

namespace {

// Resolves one exported name and casts the address to the pointer type of the field it fills;
// false when the library has no such symbol.
template <typename Function> bool bind(QLibrary &library, const char *name, Function &function) {
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<SynthLibrary> bindAll() {
    // The library the build found (its soname); it stays loaded once bound.
    QLibrary library(QStringLiteral(QUILLO_SYNTH_LIBRARY));
    if (!library.load()) return std::nullopt;
    SynthLibrary bound{};
    // The && chain stops at the first missing symbol, so a library lacking any one function gives
    // no table at all rather than one with null members.
    if (bind(library, "new_fluid_settings", bound.newSettings) &&
        bind(library, "delete_fluid_settings", bound.deleteSettings) &&
        bind(library, "fluid_settings_setnum", bound.setNum) &&
        bind(library, "fluid_settings_setstr", bound.setStr) &&
        bind(library, "new_fluid_synth", bound.newSynth) &&
        bind(library, "delete_fluid_synth", bound.deleteSynth) &&
        bind(library, "fluid_synth_sfload", bound.loadSoundFont) &&
        bind(library, "fluid_synth_all_sounds_off", bound.allSoundsOff) &&
        bind(library, "fluid_synth_write_s16", bound.writeS16) &&
        bind(library, "new_fluid_player", bound.newPlayer) &&
        bind(library, "delete_fluid_player", bound.deletePlayer) &&
        bind(library, "fluid_player_add_mem", bound.addMem) &&
        bind(library, "fluid_player_play", bound.play) &&
        bind(library, "fluid_player_seek", bound.seek) &&
        bind(library, "fluid_player_stop", bound.stop))
        return bound;
    return std::nullopt;
}

} // namespace

const SynthLibrary *SynthLibrary::get() {
    // The static is initialised once, under the language's thread-safe rule for local statics; a
    // failed load is never retried.
    static const std::optional<SynthLibrary> library = bindAll();
    return library ? &*library : nullptr;
}

} // namespace media
