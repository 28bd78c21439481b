// Feeds arbitrary bytes as layer III frames through the side information,
// the cut of each frame's main data and the laying again, and holds them to
// what the join relies on: side information written back is the bytes it was
// read from, frames read from a file a few bytes at a time are cut as the
// whole bytes are, and frames cut and laid again unchanged are the same
// bytes (but for CRCs, which are computed anew).

#include "frames/Mp3JoinStream.h"
#include "frames/Mp3MainData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void CheckSideInfoRoundTrip(const char* data, std::size_t size)
{
    const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(data, size);
    if (!header || header->Layer != 3)
        return;
    const std::optional<TMp3SideInfo> info = ParseMp3SideInfo(*header, data, size);
    if (!info)
        return;
    const auto bytes = static_cast<std::size_t>(MainDataOffset(*header));
    std::vector<char> written(data, data + bytes);
    WriteMp3SideInfo(*header, *info, written.data());
    if (std::memcmp(written.data(), data, bytes) != 0)
        std::abort();
}

void CheckCutAndLay(const char* data, std::size_t size)
{
    const std::optional<std::vector<TMp3FrameSpan>> spans = FindMp3Frames(data, size);
    if (!spans || spans->empty())
        return;
    const std::optional<std::vector<TMp3CutFrame>> cut = CutMp3MainData(data, size, *spans);
    if (!cut)
        return;
    const std::optional<TMp3Bytes> laid = LayMp3MainData(*cut);
    if (!laid || laid->size() != size)
        std::abort();
    std::vector<char> expected(data, data + size);
    for (const TMp3FrameSpan& span : *spans)
        if (span.Header.HasCrc)
            std::memcpy(expected.data() + span.Offset + 4, laid->data() + span.Offset + 4, 2);
    if (std::memcmp(expected.data(), laid->data(), size) != 0)
        std::abort();
}

// The frames read one by one, the file giving at most 97 bytes a read.
void CheckReadOneByOne(const char* data, std::size_t size)
{
    const std::optional<std::vector<TMp3CutFrame>> whole = CutMp3MainData(data, size);
    const TMp3ReadAt memory = MemoryMp3ReadAt(data, size);
    TMp3FrameReader reader([&memory](std::int64_t offset, char* out, std::int64_t count) {
        return memory(offset, out, std::min<std::int64_t>(count, 97));
    }, 0);
    std::vector<TMp3CutFrame> read;
    while (std::optional<TMp3CutFrame> frame = reader.Next())
        read.push_back(std::move(*frame));
    if (reader.Failed() != !whole)
        std::abort();
    if (!whole)
        return;
    if (read.size() != whole->size())
        std::abort();
    for (std::size_t i = 0; i < read.size(); ++i)
        if (read[i].MainData != (*whole)[i].MainData || read[i].SideInfo.MainDataBegin != (*whole)[i].SideInfo.MainDataBegin ||
            read[i].Header.FrameBytes != (*whole)[i].Header.FrameBytes)
            std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const auto* data = reinterpret_cast<const char*>(bytes);
    CheckSideInfoRoundTrip(data, size);
    CheckCutAndLay(data, size);
    CheckReadOneByOne(data, size);
    return 0;
}
