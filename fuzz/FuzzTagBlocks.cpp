// Writes arbitrary bytes to a file in memory and finds its ID3 blocks as a
// conversion does (the ID3v2 tag at the start or an AIFF "ID3 " chunk, the
// ID3v1 block at the end), checks what was found and parses it.

#include "audio/AudioLibFile.h"
#include "audio/AudioLibTagBlocks.h"
#include "tags/ID3Readers.h"
#include "MemoryFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool StartsWith(const std::string& text, const std::uint8_t* data, std::size_t size)
{
    return text.size() <= size && std::memcmp(text.data(), data, text.size()) == 0;
}

void CheckId3v1(const std::string& block, const std::uint8_t* data, std::size_t size)
{
    if (block.empty())
        return;
    if (block.size() != 128 || size < 128 || std::memcmp(block.data(), data + size - 128, 128) != 0 ||
        block.compare(0, 3, "TAG") != 0)
        std::abort();
    TTags tags;
    if (!ParseID3v1Block(block.data(), block.size(), tags))
        std::abort();
}

void CheckId3v2(const std::string& block, const std::uint8_t* data, std::size_t size)
{
    if (block.size() > size || static_cast<std::int64_t>(block.size()) > AudioLib::KMaxTagBlockBytes)
        std::abort();
    // A tag at the start is handed out as the file's first bytes.
    if (size >= 3 && std::memcmp(data, "ID3", 3) == 0 && !StartsWith(block, data, size))
        std::abort();
    TTags tags;
    ParseID3v2Block(block.data(), block.size(), tags);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemoryFile memory;
    if (!memory.Write(data, size))
        std::abort();
    AudioLib::TFileWindow file(memory.Name(), 0, 0);
    if (!file.IsOpen() || file.Size() != static_cast<std::int64_t>(size))
        std::abort();
    CheckId3v1(AudioLib::ReadId3v1Block(file), data, size);
    CheckId3v2(AudioLib::ReadId3v2Block(file), data, size);
    return 0;
}
