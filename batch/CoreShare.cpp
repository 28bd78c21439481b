#include "batch/CoreShare.h"

#include <algorithm>
#include <cmath>

int UnitsForStart(int freeCores, int waitingAfter, double seconds, double workLeft, double shortestPieceSeconds,
                  int cores, bool canSplit)
{
    if (!canSplit)
        return 1;
    const double most = 2.0 * std::max(1, cores);
    const double byLength =
        seconds > 0 && shortestPieceSeconds > 0 ? std::floor(seconds / shortestPieceSeconds) : most;
    // Cores spare: every piece its length holds.
    const double spare = freeCores - std::max(0, waitingAfter) > 1 ? std::min(byLength, most) : 1.0;
    // Longer than a core's share of the work left: pieces no longer than that share.
    const double share = std::max(shortestPieceSeconds, std::max(workLeft, seconds) / std::max(1, cores));
    const double byShare = seconds > 0 ? std::min(std::ceil(seconds / share), byLength) : 1.0;
    return int(std::clamp(std::max(spare, byShare), 1.0, most));
}
