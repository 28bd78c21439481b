#include "batch/CoreShare.h"

#include <algorithm>
#include <cmath>

int UnitsForStart(int freeCores, int waitingAfter, double seconds, double shortestPieceSeconds, int cores,
                  bool canSplit)
{
    const int spare = freeCores - std::max(0, waitingAfter);
    if (!canSplit || spare <= 1)
        return 1;
    const double most = 2.0 * std::max(1, cores);
    const double byLength =
        seconds > 0 && shortestPieceSeconds > 0 ? std::floor(seconds / shortestPieceSeconds) : most;
    return int(std::clamp(std::min(byLength, most), 1.0, most));
}
