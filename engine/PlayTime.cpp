#include "engine/PlayTime.h"

#include "audio/SourceLength.h"

namespace {

// Both routes report milliseconds of play time: ffmpeg its time and the
// input's duration, the decoder its sample frames.
constexpr double KUnitsPerSecond = 1000.0;

}  // namespace

TPlayTime ProbePlayTime(const QString& source)
{
    TSourceLength length;
    if (!ReadSourceLength(source, length) || length.Seconds <= 0)
        return {};
    return {length.Seconds, KUnitsPerSecond};
}
