// Feeds arbitrary text to the readers of ffmpeg's messages and of its
// progress report.

#include "engine/FFmpeg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    static_cast<void>(FFmpegDuration(text));
    static_cast<void>(FFmpegProgressTime(text));
    return 0;
}
