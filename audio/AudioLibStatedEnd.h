#pragma once
// Inside the audio library layer: where a file's own structure says that its
// sound ends, for the formats whose length FFmpeg does not take from the
// header once the file is shorter than the header says (a WAV file's data
// chunk, an ASF file's properties), or that state no length at all (Ogg,
// whose pages show only where the file stops).

#include "audio/AudioLibFile.h"

#include <cstdint>
#include <optional>

namespace AudioLib {

// The data chunk of a RIFF/WAVE file: where its bytes begin, and how many
// the header says it holds.
struct TWaveData {
    std::int64_t Start = 0;
    std::int64_t Size = 0;
};

// Nothing when the file is no RIFF/WAVE file, has no data chunk, or states
// no size for it (0 or 0xFFFFFFFF: a recorder that never finished its header).
std::optional<TWaveData> WaveDataChunk(TFileWindow& file);

// What an ASF file's header states of the whole file: its size in bytes and
// its play time (without the preroll). Nothing when the file is no ASF file,
// or a broadcast one, whose header knows neither.
struct TAsfFileProperties {
    std::int64_t FileSize = 0;
    double Seconds = 0;
};

std::optional<TAsfFileProperties> AsfFileProperties(TFileWindow& file);

// Whether the file stops inside an Ogg page: its pages, followed from the
// first on, end with one whose header or body the file does not hold whole.
// Bytes after the last whole page that begin no page (a tag appended by some
// program) are not a page; a file that does not begin with a page is not
// followed at all.
bool EndsInsideOggPage(TFileWindow& file);

}  // namespace AudioLib
