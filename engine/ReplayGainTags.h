#pragma once
// The ReplayGain frames of an MP3 file in the making: the TXXX frames
// REPLAYGAIN_TRACK_GAIN ("-6.52 dB"), REPLAYGAIN_TRACK_PEAK ("0.988525"),
// REPLAYGAIN_ALBUM_GAIN and REPLAYGAIN_ALBUM_PEAK that players read from
// MP3 files, set after the tag completion and before the file has its name.

#include "engine/ConversionTypes.h"
#include "engine/EncodingSettings.h"
#include "engine/Loudness.h"

#include <optional>

struct TReplayGainTags {
    // rgKeep leaves the tag as it is (the source's values as they were
    // carried); rgNone takes every REPLAYGAIN_* frame out; rgMeasure takes
    // them out and writes Track and Album, those of them that are there.
    TReplayGainMode Mode = rgKeep;
    std::optional<TReplayGain> Track;
    std::optional<TReplayGain> Album;
};

// Sets the frames of the MP3 file `mp3` (a descriptor open for reading and
// writing, never a name) as `values` says, in its ID3v2.3 tag; the file is
// written only when that changes something. The reason when it cannot be
// read or written.
std::optional<TFailure> WriteReplayGain(int mp3, const TReplayGainTags& values);
