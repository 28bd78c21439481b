#include "batch/ProgressMath.h"

#include <cmath>

namespace {

// Halves to even, as the processor rounds by default.
std::int64_t RoundEven(double value)
{
    return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace

std::int32_t FilePercent(std::int64_t Position, std::int64_t Size)
{
    if (Size == 0)
        return 0;
    return static_cast<std::int32_t>(RoundEven(static_cast<double>(Position) / static_cast<double>(Size) * 100.0));
}

std::int32_t OverallPercent(std::int64_t ProcessedFilesSize, std::int64_t CurFileSize,
                            std::int64_t TotalFileSize, std::int64_t Position, std::int64_t Size)
{
    if (TotalFileSize == 0)
        return 0;
    std::int64_t done = ProcessedFilesSize;
    if (Size != 0)
        done += RoundEven(static_cast<double>(Position) / static_cast<double>(Size) * static_cast<double>(CurFileSize));
    return static_cast<std::int32_t>(RoundEven(static_cast<double>(100 * done) / static_cast<double>(TotalFileSize)));
}

std::int64_t DoneShare(std::int64_t FileSize, std::int64_t Position, std::int64_t Size)
{
    if (Size <= 0 || Position <= 0)
        return 0;
    const std::int64_t share = RoundEven(static_cast<double>(Position) / static_cast<double>(Size) *
                                         static_cast<double>(FileSize));
    return share < FileSize ? share : FileSize;
}

std::int32_t BatchPercent(std::int64_t DoneBytes, std::int64_t TotalBytes)
{
    if (TotalBytes <= 0)
        return 0;
    return static_cast<std::int32_t>(RoundEven(static_cast<double>(100 * DoneBytes) / static_cast<double>(TotalBytes)));
}

double SecondsLeft(std::int64_t DoneBytes, std::int64_t TotalBytes, double ElapsedSeconds)
{
    // The first seconds (starting the tools, the first blocks) say little of the pace.
    constexpr double KSettleSeconds = 3.0;
    if (ElapsedSeconds < KSettleSeconds || DoneBytes <= 0 || TotalBytes <= 0)
        return -1;
    const std::int64_t rest = TotalBytes > DoneBytes ? TotalBytes - DoneBytes : 0;
    return ElapsedSeconds * static_cast<double>(rest) / static_cast<double>(DoneBytes);
}
