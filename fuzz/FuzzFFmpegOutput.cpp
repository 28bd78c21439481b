// Feeds arbitrary console output to the ffmpeg progress parser.

#include "engine/FFmpeg.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromLocal8Bit(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::int32_t time = 0;
    std::int32_t duration = 0;
    ParseFFmpegOutput(text, time, duration);
    return 0;
}
