// Feeds arbitrary bytes to the ID3v1 block parser and checks the promises
// its callers rely on.

#include "tags/ID3Readers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TTags tags;
    const bool accepted = ParseID3v1Block(reinterpret_cast<const char*>(data), size, tags);
    if (accepted != (size >= 128))
        std::abort();
    if (tags.TrackNumber < 0 || tags.TrackNumber > 255 || tags.TrackCount != 0)
        std::abort();
    if (accepted && tags.Genre.isEmpty())
        std::abort();
    return 0;
}
