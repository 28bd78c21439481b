#include "batch/ProgressMath.h"

#include <cmath>

std::int32_t FilePercent(std::int64_t Position, std::int64_t Size)
{
    if (Size == 0)
        return 0;
    // Halves to even, as the processor rounds by default.
    return static_cast<std::int32_t>(
        std::nearbyint(static_cast<double>(Position) / static_cast<double>(Size) * 100.0));
}
