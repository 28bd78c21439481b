#pragma once
// One long source encoded on several cores: its samples are cut into pieces
// on multiples of 1152 samples (a frame), each piece is decoded from the
// source and encoded by a lame of its own into an unnamed file, starting a
// warm-up of frames before its cut and running a few frames past the next,
// and the pieces' frames are joined into one stream (frames/Mp3Join) with
// one header frame made again for the whole. A join is only taken where our
// own checks say that it holds; where no frame of the warm-up does, the
// piece is encoded again from further back, and where that fails too the
// caller encodes the source whole.

#include "engine/AudrelTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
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

// What the pieces are encoded with.
struct TSplitJob {
    QString Source;
    QString Destination;       // the MP3 file asked for: the pieces are made in its folder
    QStringList Encoder;       // lame's full name and its options, writing to ChildOutputPath(), without tags
    QStringList Environment;   // for lame
    bool VariableBitrate = false;
    int Pieces = 2;
    std::int64_t Samples = 0;  // sample frames of the source, as its length says
    std::int64_t BytesPerSample = 0;  // of the source's 16-bit samples of all channels: the progress measure
    double Rate = 0;
};

enum class TSplitResult {
    Joined,     // the joined stream is in the output file
    NoJoin,     // no join could be trusted, or the joined stream could not be written: encode the source whole
    Failed,     // a piece failed; the reason says why
    Cancelled,
};

struct TSplitOutcome {
    TSplitResult Result = TSplitResult::Failed;
    TFailure Failure;
};

// Encodes the source in pieces and writes the joined stream (header frame,
// audio frames; no tags) into `output`, an empty file open for reading and
// writing. `progress` is called on this thread with the pieces' shares done
// summed, in bytes of the source's 16-bit samples. A failing piece stops its
// siblings (their lame ends at once); nothing of the pieces outlives the call.
TSplitOutcome EncodeInPieces(const TSplitJob& job, int output, const TProgressProc& progress);
