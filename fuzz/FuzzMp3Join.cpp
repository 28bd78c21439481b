// Joins arbitrary pieces as the program joins them, one after the other
// while they come: the first byte says how many pieces (2 to 4) and CBR or
// VBR; then for each piece but the first 2 bytes (where it starts in the
// piece before, where its cut is) and for each piece but the last 4 bytes
// (big-endian: how many of the bytes after the control bytes it takes); the
// rest is the last piece. Whatever the stream takes must lay into a file of
// whole frames that cut again, whose header frame counts them; whatever it
// refuses must leave it saying so; nothing may crash.

#include "frames/Mp3JoinStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct TPlace {
    std::int64_t First = 0;
    std::int64_t Cut = 0;
};

void CheckJoined(const std::string& file, const std::string& header, std::size_t expectedFrames)
{
    if (file.size() < header.size())
        std::abort();
    const std::optional<std::vector<TMp3CutFrame>> again =
        CutMp3MainData(file.data() + header.size(), file.size() - header.size());
    const std::optional<TMp3InfoFrame> info = ParseMp3InfoFrame(header.data(), header.size());
    if (!again || again->size() != expectedFrames || !info || info->FrameCount != expectedFrames ||
        info->ByteCount != file.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t count = 2 + bytes[0] % 3;
    const bool variable = bytes[0] & 0x80;
    const std::size_t control = 1 + 2 * (count - 1) + 4 * (count - 1);
    if (size < control)
        return 0;
    const auto* data = reinterpret_cast<const char*>(bytes);
    std::vector<std::string> pieces;
    std::size_t at = control;
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const std::uint8_t* length = bytes + 1 + 2 * (count - 1) + 4 * k;
        const std::uint32_t take = std::uint32_t{length[0]} << 24 | std::uint32_t{length[1]} << 16 |
                                   std::uint32_t{length[2]} << 8 | length[3];
        const std::size_t bytesOf = std::min<std::size_t>(take, size - at);
        pieces.emplace_back(data + at, bytesOf);
        at += bytesOf;
    }
    pieces.emplace_back(data + at, size - at);

    // Places in frames of 1152 samples; the stream's frames may be of 576.
    std::vector<TPlace> places{{0, 0}};
    for (std::size_t k = 1; k < count; ++k) {
        const std::uint8_t* place = bytes + 1 + 2 * (k - 1);
        const std::int64_t first = places.back().First / 1152 + place[0] % 64;
        places.push_back({first * 1152, (first + place[1] % 64) * 1152});
    }

    std::string file;
    TMp3JoinStream join(
        [&file](const char* chunk, std::size_t chunkSize) {
            file.append(chunk, chunkSize);
            return true;
        },
        {variable, 100 * 1152});
    bool failed = false;
    for (std::size_t k = 0; k < count && !failed; ++k) {
        const TMp3JoinStep step =
            join.AddPiece(MemoryMp3ReadAt(pieces[k].data(), pieces[k].size()), places[k].First, places[k].Cut);
        if (step == TMp3JoinStep::NeedsMoreWarmUp) {
            // Added again as it is: refused again, and the stream still whole.
            if (join.AddPiece(MemoryMp3ReadAt(pieces[k].data(), pieces[k].size()), places[k].First, places[k].Cut) !=
                TMp3JoinStep::NeedsMoreWarmUp)
                std::abort();
            return 0;
        }
        failed = step == TMp3JoinStep::Failed;
        if (join.HeldFrames() > 0 && join.PeakHeldFrames() < join.HeldFrames())
            std::abort();
    }
    const std::optional<std::string> header = join.Finish();
    if (failed) {
        if (header)
            std::abort();
        return 0;
    }
    if (!header)
        return 0;
    // The frames kept: each piece's from its join on, up to the next join.
    std::size_t frames = 0;
    const std::vector<TMp3Join>& joins = join.Joins();
    if (joins.size() + 1 != count)
        std::abort();
    for (std::size_t k = 0; k < count; ++k) {
        const std::optional<TMp3Piece> piece = ReadMp3Piece(pieces[k].data(), pieces[k].size());
        if (!piece)
            std::abort();
        const std::size_t from = k == 0 ? 0 : joins[k - 1].JoinAtB;
        const std::size_t to = k + 1 < count ? joins[k].JoinAtA : piece->Frames.size();
        if (to <= from || to > piece->Frames.size())
            std::abort();
        frames += to - from;
    }
    file.replace(0, header->size(), *header);
    CheckJoined(file, *header, frames);
    return 0;
}
