// Feeds arbitrary bytes to the name=value block parser. The first byte picks
// the tag type (Ogg comments, MP4 items or ASF attributes); the rest is the block.

#include "tags/NameValueReaders.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr DWORD tagTypes[] = {BASS_TAG_OGG, BASS_TAG_MP4, BASS_TAG_WMA};
    const DWORD tagType = tagTypes[data[0] % 3];
    TTags tags;
    ParseNameValueBlock(reinterpret_cast<const char*>(data + 1), size - 1, tagType, tags);
    if (tags.Year < 0 || tags.Year > 9999)
        std::abort();
    return 0;
}
