#pragma once
// How one long source is cut for several cores: its samples are cut into
// pieces on multiples of 1152 samples (a frame), each piece is encoded by a
// lame of its own (engine/EngineJob), starting a warm-up of frames before its
// cut and running a few frames past the next, and the pieces' frames are
// joined into one stream (frames/Mp3JoinStream) with one header frame made
// again for the whole. A join is only taken where our own checks say that it
// holds; where no frame of the warm-up does, the piece is encoded again from
// further back, and where that fails too the source is encoded whole.

#include <cstdint>
#include <vector>

// The shortest piece worth a lame of its own: below half a minute a piece
// gains less than starting lame, decoding the warm-up and joining cost on a
// busy machine (measured with bench/run.sh: a 30-second source in two
// pieces takes as long as whole, a 60-second one about 0.75 of it).
inline constexpr double KMinSplitPieceSeconds = 30;

// Frames of warm-up a piece is encoded with before its cut, and on the
// second try; frames a piece runs past the next cut.
inline constexpr std::int64_t KSplitWarmUpFrames = 32;
inline constexpr std::int64_t KSplitRetryWarmUpFrames = 96;
inline constexpr std::int64_t KSplitTailFrames = 4;

inline constexpr std::int64_t KSplitFrameSamples = 1152;

// How many pieces a source of `samples` sample frames at `rate` Hz is cut
// into when up to `maxPieces` may run: as many as have at least
// `minPieceSeconds` each, 1 when the length is not known.
int SplitPieceCount(std::int64_t samples, std::int64_t rate, int maxPieces,
                    double minPieceSeconds = KMinSplitPieceSeconds);

// Where the pieces of a source of `samples` sample frames are cut into
// `pieces`: the first sample of each piece's own share, the first 0, each a
// multiple of 1152 (round(k * frames / pieces) frames).
std::vector<std::int64_t> SplitCuts(std::int64_t samples, int pieces);
