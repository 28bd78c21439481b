/*
 * Plans the split of a long source: how many pieces, then the sample each one starts at.
 */
#include "engine/SplitEncode.h"

#include <algorithm>
#include <cmath>

int SplitPieceCount(std::int64_t samples, std::int64_t rate, int maxPieces, double minPieceSeconds)
{
    if (samples <= 0 || rate <= 0 || maxPieces <= 1)
        return 1;
    const double seconds = double(samples) / double(rate);
    const double byLength = minPieceSeconds > 0 ? std::floor(seconds / minPieceSeconds) : double(maxPieces);
    // Each piece needs frames enough for its warm-up and the join's search.
    const double byFrames = std::floor(double(samples / KSplitFrameSamples) / double(KSplitRetryWarmUpFrames + KSplitWarmUpFrames));
    // A source shorter than minPieceSeconds floors to 0 and is raised to 1; clamp needs maxPieces
    // of at least 1, which the early return ensures.
    return int(std::clamp(std::min(byLength, byFrames), 1.0, double(maxPieces)));
}

std::vector<std::int64_t> SplitCuts(std::int64_t samples, int pieces)
{
    // A partial last frame moves no cut; 10 frames in 3 pieces are cut at frames 0, 3 and 7.
    const std::int64_t frames = samples / KSplitFrameSamples;
    std::vector<std::int64_t> cuts;
    for (int k = 0; k < pieces; ++k)
        cuts.push_back(std::llround(double(k) * double(frames) / pieces) * KSplitFrameSamples);
    return cuts;
}
