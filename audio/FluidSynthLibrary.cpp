/*
 * Opens FluidSynth at run time and gathers its functions into one table of pointers. The first
 * call of FluidSynth() runs Load(), which opens the library, resolves each entry and silences the
 * log. That outcome is kept, failure included, so a failed load is not tried again in the same
 * run.
 */
#include "audio/FluidSynthLibrary.h"

#include <dlfcn.h>

#include <memory>
#include <optional>

namespace AudioLib {

namespace {

void NoLog(int, const char*, void*) {}

template <typename T>
bool Resolve(void* library, const char* name, T& call)
{
    // T comes from the field, not from the name: a name paired with the wrong field still compiles
    // and is then called with the wrong signature.
    call = reinterpret_cast<T>(::dlsym(library, name));
    return call != nullptr;
}

std::optional<TFluidSynth> Load()
{
    void* library = nullptr;
    // RTLD_NOW makes unresolved functions fail here, not at a later call; RTLD_LOCAL keeps the
    // library's symbols from libraries loaded afterwards.
    for (const char* name : {"libfluidsynth.so.3", "libfluidsynth.so"})
        if ((library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr)
            break;
    if (!library)
        return std::nullopt;
    // The library stays loaded for the rest of the run.
    TFluidSynth calls{};
    // Stops at the first missing name. A field added to TFluidSynth needs its line here, or it
    // stays null in a table that counts as complete.
    const bool complete =
        Resolve(library, "new_fluid_settings", calls.NewSettings) &&
        Resolve(library, "delete_fluid_settings", calls.DeleteSettings) &&
        Resolve(library, "fluid_settings_setnum", calls.SettingsSetNum) &&
        Resolve(library, "fluid_settings_setint", calls.SettingsSetInt) &&
        Resolve(library, "fluid_settings_setstr", calls.SettingsSetStr) &&
        Resolve(library, "new_fluid_synth", calls.NewSynth) &&
        Resolve(library, "delete_fluid_synth", calls.DeleteSynth) &&
        Resolve(library, "fluid_is_soundfont", calls.IsSoundFont) &&
        Resolve(library, "fluid_synth_sfload", calls.SynthSfLoad) &&
        Resolve(library, "fluid_synth_write_float", calls.SynthWriteFloat) &&
        Resolve(library, "fluid_synth_write_s16", calls.SynthWriteS16) &&
        Resolve(library, "new_fluid_player", calls.NewPlayer) &&
        Resolve(library, "delete_fluid_player", calls.DeletePlayer) &&
        Resolve(library, "fluid_player_add_mem", calls.PlayerAddMem) &&
        Resolve(library, "fluid_player_play", calls.PlayerPlay) &&
        Resolve(library, "fluid_player_stop", calls.PlayerStop) &&
        Resolve(library, "fluid_player_get_status", calls.PlayerGetStatus) &&
        Resolve(library, "fluid_set_log_function", calls.SetLogFunction);
    if (!complete)
        return std::nullopt;
    // Our output stays clean: FluidSynth prints nothing.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        calls.SetLogFunction(level, &NoLog, nullptr);
    return calls;
}

}  // namespace

const TFluidSynth* FluidSynth()
{
    static const std::optional<TFluidSynth> calls = Load();  // made once, by the first caller
    // Points into the static above, so callers share it and must not free it.
    return calls ? &*calls : nullptr;
}

}  // namespace AudioLib
