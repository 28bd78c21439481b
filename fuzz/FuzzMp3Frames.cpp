// Feeds arbitrary bytes to the frame header parser, the header frame parser
// and the layout check, and holds them to what their callers rely on: frame
// lengths within the known bounds, offsets inside the file, a whole file's
// frames ending where its trailing tags start, and the same answer however
// few bytes each read hands over.

#include "frames/Mp3Check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void CheckHeader(const char* data, std::size_t size)
{
    const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(data, size);
    if (header && (header->FrameBytes < KMinMp3FrameBytes || header->FrameBytes > KMaxMp3FrameBytes ||
                   header->Layer < 1 || header->Layer > 3 || header->SamplesPerFrame <= 0))
        std::abort();
}

void CheckInfoFrame(const char* data, std::size_t size)
{
    const std::optional<TMp3InfoFrame> info = ParseMp3InfoFrame(data, size);
    if (info && (info->Offset >= size || (info->Lame && info->Lame->Offset + 36 > size)))
        std::abort();
}

void CheckLayout(const TMp3Check& check, std::size_t size)
{
    const auto fileSize = static_cast<std::int64_t>(size);
    if (check.FileSize != fileSize)
        std::abort();
    if (!check.Whole()) {
        if (check.FlawOffset < 0 || check.FlawOffset > fileSize)
            std::abort();
        return;
    }
    if (check.FlawOffset != -1 || check.AudioStart < 0 || check.AudioStart > check.AudioEnd ||
        check.AudioEnd > fileSize || check.FramesEnd != check.AudioEnd || check.AudioFrames < 0 || !check.FirstHeader)
        std::abort();
}

bool SameAnswer(const TMp3Check& a, const TMp3Check& b)
{
    return a.Flaw == b.Flaw && a.FlawOffset == b.FlawOffset && a.AudioStart == b.AudioStart &&
           a.AudioEnd == b.AudioEnd && a.FramesEnd == b.FramesEnd && a.AudioFrames == b.AudioFrames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = reinterpret_cast<const char*>(data);
    CheckHeader(bytes, size);
    CheckInfoFrame(bytes, size);

    const TMp3Check inMemory = CheckMp3Layout(bytes, size);
    CheckLayout(inMemory, size);

    // The same bytes read a few at a time, as a pipe or a slow file may give them.
    const std::int64_t most = static_cast<std::int64_t>(size % 13) + 1;
    const TMp3ReadAt fewAtATime = [&](std::int64_t offset, char* out, std::int64_t count) -> std::int64_t {
        if (offset < 0 || count <= 0 || offset > static_cast<std::int64_t>(size))
            std::abort();  // the check asks only for bytes inside the file
        const std::int64_t copied = std::min({count, most, static_cast<std::int64_t>(size) - offset});
        if (copied > 0)
            std::memcpy(out, bytes + offset, static_cast<std::size_t>(copied));
        return copied;
    };
    if (!SameAnswer(inMemory, CheckMp3Layout(static_cast<std::int64_t>(size), fewAtATime)))
        std::abort();
    return 0;
}
