#include "engine/PlayTime.h"

#include "audio/SourceLength.h"
#include "engine/ConversionEngine.h"

namespace {

// ffmpeg reports its time and the input's duration in milliseconds.
constexpr double KFFmpegUnitsPerSecond = 1000.0;
// The decoder's position counts bytes of 16-bit samples.
constexpr double KBytesPerSample = 2.0;

}  // namespace

TPlayTime ProbePlayTime(const QString& source)
{
    TSourceLength length;
    if (!ReadSourceLength(source, length) || length.Seconds <= 0)
        return {};
    if (IsVideoFile(source))
        return {length.Seconds, KFFmpegUnitsPerSecond};
    return {length.Seconds, static_cast<double>(length.Rate) * length.Channels * KBytesPerSample};
}
