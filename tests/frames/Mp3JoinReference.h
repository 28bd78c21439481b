#pragma once
// The join as the program made it before it streamed: every piece read
// whole, its frames cut at once, the joins chosen on whole pieces, the
// joined frames laid at once and the header frame made from the laid bytes.
// Kept here, apart from the code it checks, so that the streaming forms can
// be held to it byte for byte.

#include "frames/Mp3Join.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Mp3JoinReference {

std::optional<std::vector<TMp3CutFrame>> Cut(const char* data, std::size_t size);
std::optional<TMp3Bytes> Lay(const std::vector<TMp3CutFrame>& frames);
std::optional<std::string> RebuildInfoFrame(const char* model, std::size_t modelSize, const char* audio,
                                            std::size_t audioSize, int encoderDelay, int encoderPadding);
// The join chosen with `freeBefore[i]` the reservoir before A's frame i
// (-1 where not known).
std::optional<TMp3Join> Choose(const std::vector<TMp3CutFrame>& a, const std::vector<TMp3CutFrame>& b,
                               std::size_t bStartsAtA, std::size_t cutAtA, bool variableBitrate,
                               const std::vector<int>& freeBefore);

// Which reservoir a piece's frames are taken to lay after when a join is
// chosen on them: the piece's own, counted from its start (as the program
// chose before it streamed), or that of the joined frames laid before.
enum class TReservoir { OwnPiece, Laid };

// A piece file and its place: its first sample and its cut (0 and 0 for the first).
struct TPlacedPiece {
    std::string Bytes;
    std::int64_t FirstSample = 0;
    std::int64_t CutSample = 0;
};

// The joined file (header frame and frames) and the joins taken; nothing
// when a piece does not read or a join is not found.
struct TJoined {
    std::string File;
    std::vector<TMp3Join> Joins;
};
std::optional<TJoined> JoinPieces(const std::vector<TPlacedPiece>& pieces, bool variableBitrate,
                                  TReservoir reservoir = TReservoir::Laid);

}  // namespace Mp3JoinReference
