#pragma once
// The encoding settings as the program stores them with QSettings.

#include "engine/ConversionTypes.h"

#include <QString>

class QSettings;

// What the MP3 files get of ReplayGain: the values measured on the samples
// that go to lame (replacing the source's), the source's own as they are, or
// none at all. Stored as these numbers under kReplayGainSetting.
enum TReplayGainMode : std::int32_t { rgMeasure = 0, rgKeep = 1, rgNone = 2 };

struct TEncodingSettings {
    TMP3EncodingMode Mode = memAuto;
    std::int32_t Bitrate = 320;
    std::int32_t Quality = 0;
    bool BestAlgorithms = true;
    TReplayGainMode ReplayGain = rgMeasure;
};

// Reads an integer value: missing gives the default; a text is read as a
// decimal integer, and a text that is no integer gives the default.
std::int32_t ReadSettingsInteger(const QSettings& settings, const QString& name, std::int32_t defaultValue);

// A Boolean is an integer value that is not 0.
bool ReadSettingsBoolean(const QSettings& settings, const QString& name, bool defaultValue);

// "Mode", "Bitrate", "Quality", "BestAlgorithms" and kReplayGainSetting with
// their defaults. The mode is kept in its byte without a range check, as
// stored; a ReplayGain value other than 0, 1 and 2 measures.
TEncodingSettings ReadEncodingSettings(const QSettings& settings);

// The values that lame and ffmpeg may be given for the settings: a bitrate
// that is no MP3 bitrate (32…320 kbit/s as the settings dialog offers them,
// and 8, 16, 24 and 144 for the lower sample rates, which the command line
// takes too) becomes the default 320; a quality outside 0 (best) … 9 becomes
// the default 0. The mode and the choice of algorithms stay as they are: a
// mode outside the known ones already encodes as automatic. The stored
// settings are left as stored; only what reaches the tools is checked.
TEncodingSettings SettingsForTools(const TEncodingSettings& settings);

// The settings store of the program: QSettings("Veltrane", "Corvantis").
inline constexpr char kSettingsOrganization[] = "Veltrane";
inline constexpr char kSettingsApplication[] = "Corvantis";
