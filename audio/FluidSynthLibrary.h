#pragma once
// Inside the audio library layer: FluidSynth, loaded when the first MIDI file
// comes. The library brings some thirty others with it (sound servers, SDL,
// D-Bus); a run that converts no MIDI file never loads them.

#include <fluidsynth.h>

namespace AudioLib {

// The calls of FluidSynth that the MIDI streams make.
struct TFluidSynth {
    decltype(&::new_fluid_settings) NewSettings;
    decltype(&::delete_fluid_settings) DeleteSettings;
    decltype(&::fluid_settings_setnum) SettingsSetNum;
    decltype(&::fluid_settings_setint) SettingsSetInt;
    decltype(&::fluid_settings_setstr) SettingsSetStr;
    decltype(&::new_fluid_synth) NewSynth;
    decltype(&::delete_fluid_synth) DeleteSynth;
    decltype(&::fluid_is_soundfont) IsSoundFont;
    decltype(&::fluid_synth_sfload) SynthSfLoad;
    decltype(&::fluid_synth_write_float) SynthWriteFloat;
    decltype(&::fluid_synth_write_s16) SynthWriteS16;
    decltype(&::new_fluid_player) NewPlayer;
    decltype(&::delete_fluid_player) DeletePlayer;
    decltype(&::fluid_player_add_mem) PlayerAddMem;
    decltype(&::fluid_player_play) PlayerPlay;
    decltype(&::fluid_player_stop) PlayerStop;
    decltype(&::fluid_player_get_status) PlayerGetStatus;
    decltype(&::fluid_set_log_function) SetLogFunction;
};

// FluidSynth's calls, loaded (and its messages silenced) on the first call;
// null when the library cannot be loaded. Safe from any thread.
const TFluidSynth* FluidSynth();

}  // namespace AudioLib
