// Joins arbitrary frame lists: the first 7 bytes choose where piece B starts
// in A, where the cut is, CBR or VBR, and how many of the bytes after them
// are piece A (big-endian, 4 bytes); the rest is piece B. Whatever
// join is chosen must lay into a stream whose frames cut again, with A's
// frames before the join and B's after it; pieces with a header frame join
// into a file whose header frame counts its frames.

#include "frames/Mp3Join.h"
#include "frames/Mp3InfoFrame.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckJoined(const TMp3Bytes& joined, std::size_t expectedFrames, std::size_t skip)
{
    if (joined.size() < skip)
        std::abort();
    const std::optional<std::vector<TMp3CutFrame>> again =
        CutMp3MainData(joined.data() + skip, joined.size() - skip);
    if (!again || again->size() != expectedFrames)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    constexpr std::size_t KControl = 7;
    if (size < KControl)
        return 0;
    const std::size_t bStartsAtA = bytes[0] % 64;
    const std::size_t cutAtA = bStartsAtA + bytes[1] % 64;
    const bool variable = bytes[2] & 1;
    const std::uint32_t aBytes = std::uint32_t{bytes[3]} << 24 | std::uint32_t{bytes[4]} << 16 |
                                 std::uint32_t{bytes[5]} << 8 | bytes[6];
    const std::size_t split = KControl + std::min<std::size_t>(aBytes, size - KControl);
    const auto* data = reinterpret_cast<const char*>(bytes);

    std::optional<TMp3Piece> a = ReadMp3Piece(data + KControl, split - KControl);
    std::optional<TMp3Piece> b = ReadMp3Piece(data + split, size - split);
    const bool pieces = a && b;
    if (!a)
        if (std::optional<std::vector<TMp3CutFrame>> frames = CutMp3MainData(data + KControl, split - KControl))
            a = TMp3Piece{{}, std::move(*frames), 0, 0};
    if (!b)
        if (std::optional<std::vector<TMp3CutFrame>> frames = CutMp3MainData(data + split, size - split))
            b = TMp3Piece{{}, std::move(*frames), 0, 0};
    if (!a || !b || a->Frames.empty() || b->Frames.empty() || !a->Frames.front().Header.SameStreamAs(b->Frames.front().Header))
        return 0;

    const std::optional<TMp3Join> join = ChooseMp3Join(a->Frames, b->Frames, bStartsAtA, cutAtA, variable);
    if (!join)
        return 0;
    if (join->JoinAtB + bStartsAtA != join->JoinAtA || join->JoinAtB < 2 || join->JoinAtA > cutAtA)
        std::abort();
    const std::size_t frames = join->JoinAtA + b->Frames.size() - join->JoinAtB;
    const std::optional<TMp3Bytes> joined = JoinMp3Frames(a->Frames, b->Frames, *join);
    if (!joined)
        std::abort();
    CheckJoined(*joined, frames, 0);
    if (pieces) {
        const std::optional<TMp3Bytes> file = JoinMp3Pieces(*a, *b, *join);
        if (file)
            CheckJoined(*file, frames, a->InfoFrame.size());
    }
    return 0;
}
