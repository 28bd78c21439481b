/*
 * Shares out cores by plain arithmetic, with no state kept; the choice to wait counts the pieces a
 * file can really be cut into, not just its cores.
 */
#include "batch/CoreShare.h"

#include <algorithm>
#include <cmath>

int CoresForStart(int freeCores, int waitingAfter)
{
    return std::max(1, freeCores - std::max(0, waitingAfter));
}

namespace {

// The pieces a file of `seconds` is cut into on `cores` cores.
int UsablePieces(int cores, double seconds, double minPieceSeconds)
{
    const double byLength = minPieceSeconds > 0 ? std::floor(seconds / minPieceSeconds) : double(cores);
    return int(std::clamp(byLength, 1.0, double(std::max(1, cores))));
}

}  // namespace

bool BetterAfterNextEnd(int freeCores, int waitingAfter, double seconds, double soonestEnd, double minPieceSeconds)
{
    if (seconds <= 0 || soonestEnd <= 0 || waitingAfter > 0)
        return false;
    const int now = UsablePieces(CoresForStart(freeCores, waitingAfter), seconds, minPieceSeconds);
    const int later = UsablePieces(CoresForStart(freeCores + 1, waitingAfter), seconds, minPieceSeconds);
    // With 1 core free, 600 seconds to encode, pieces of at least 60 and an end in 200, waiting
    // gives 200 + 300 = 500 against 600. On a tie the file starts now.
    return later > now && soonestEnd + seconds / later < seconds / now;
}
