// Feeds arbitrary bytes to the ID3v2 block parser and checks the promises
// its callers rely on.

#include "tags/ID3Readers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TTags tags;
    const bool accepted = ParseID3v2Block(reinterpret_cast<const char*>(data), size, tags);
    if (tags.Year < 0 || tags.Year > 9999)
        std::abort();
    if (!accepted && (!tags.Title.isEmpty() || tags.TrackNumber != 0 || tags.TrackCount != 0))
        std::abort();
    return 0;
}
