/*
 * Finds where a file's own structure says its sound ends, or whether the file stops in the middle
 * of a page. WaveDataChunk and AsfFileProperties step from one chunk or object to the next by the
 * size each one states, and give nullopt when a header cannot be read whole. EndsInsideOggPage
 * follows pages the same way, but there a short read is the very answer sought. The functions
 * share no state and need no order of calls.
 */
#include "audio/AudioLibStatedEnd.h"

#include <cstdint>
#include <string>

namespace AudioLib {

namespace {

constexpr std::int64_t KChunkHeaderBytes = 8;
constexpr std::uint32_t KUnknownSize = 0xFFFFFFFF;
// More chunks than this before the data are no wave file a recorder wrote.
constexpr int KMaxChunksBeforeData = 1000;

constexpr std::int64_t KOggHeaderBytes = 27;
constexpr std::int64_t KOggMaxSegments = 255;

// The cast to unsigned char keeps bytes from 0x80 up from being sign-extended over the higher
// ones. The caller must have checked that four bytes lie from `at` on.
std::uint32_t LittleEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

std::uint64_t LittleEndian64(const std::string& bytes, std::size_t at)
{
    return LittleEndian32(bytes, at) | static_cast<std::uint64_t>(LittleEndian32(bytes, at + 4)) << 32;
}

// The GUIDs of ASF's header object and of its file properties object, as
// they lie in the file.
const std::string KAsfHeaderId("\x30\x26\xB2\x75\x8E\x66\xCF\x11\xA6\xD9\x00\xAA\x00\x62\xCE\x6C", 16);
// The length 16 is given because the GUIDs contain zero bytes, at the first of which the string
// would otherwise end.
const std::string KAsfFilePropertiesId("\xA1\xDC\xAB\x8C\x47\xA9\xCF\x11\x8E\xE4\x00\xC0\x0C\x20\x53\x65", 16);
constexpr std::int64_t KAsfHeaderBytes = 30;      // GUID, size, object count, two reserved bytes
constexpr std::int64_t KAsfObjectBytes = 24;      // GUID, size
constexpr std::int64_t KAsfPropertiesBytes = 104; // up to the maximum bitrate
constexpr std::uint32_t KMaxAsfObjects = 1000;
constexpr std::uint32_t KAsfBroadcast = 1;

bool IsOggPageStart(const std::string& bytes)
{
    return bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0;
}

}  // namespace

std::optional<TWaveData> WaveDataChunk(TFileWindow& file)
{
    const std::string riff = file.ReadBytes(0, 12);
    if (riff.size() < 12 || riff.compare(0, 4, "RIFF") != 0 || riff.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    std::int64_t position = 12;
    for (int chunk = 0; chunk < KMaxChunksBeforeData && position < file.Size(); ++chunk) {
        const std::string header = file.ReadBytes(position, KChunkHeaderBytes);
        if (header.size() < KChunkHeaderBytes)
            return std::nullopt;
        const std::uint32_t size = LittleEndian32(header, 4);
        if (header.compare(0, 4, "data") == 0) {
            if (size == 0 || size == KUnknownSize)
                return std::nullopt;
            // With a "fmt " chunk of 16 bytes at 12, the next header lies at 12 + 8 + 16 = 36 and
            // the sound starts at 44. The size is passed on as stated, even when it reaches beyond
            // the end of the file.
            return TWaveData{position + KChunkHeaderBytes, static_cast<std::int64_t>(size)};
        }
        // Chunks are padded to an even size.
        position += KChunkHeaderBytes + static_cast<std::int64_t>(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<TAsfFileProperties> AsfFileProperties(TFileWindow& file)
{
    const std::string header = file.ReadBytes(0, KAsfHeaderBytes);
    if (header.size() < KAsfHeaderBytes || header.compare(0, 16, KAsfHeaderId) != 0)
        return std::nullopt;
    const std::uint32_t objects = LittleEndian32(header, 24);
    std::int64_t position = KAsfHeaderBytes;
    for (std::uint32_t i = 0; i < objects && i < KMaxAsfObjects; ++i) {
        const std::string object = file.ReadBytes(position, KAsfPropertiesBytes);
        if (object.size() < KAsfObjectBytes)
            return std::nullopt;
        const std::uint64_t size = LittleEndian64(object, 16);
        if (object.compare(0, 16, KAsfFilePropertiesId) == 0) {
            if (object.size() < KAsfPropertiesBytes || (LittleEndian32(object, 88) & KAsfBroadcast) != 0)
                return std::nullopt;
            const std::uint64_t fileSize = LittleEndian64(object, 40);
            const std::uint64_t playTime = LittleEndian64(object, 64);  // 100 ns units
            const std::uint64_t preroll = LittleEndian64(object, 80);   // milliseconds
            // The preroll is taken off the play time: 1830000000 units are 183 s, and a preroll of
            // 3000 ms leaves 180 s.
            const double seconds = static_cast<double>(playTime) / 1e7 - static_cast<double>(preroll) / 1e3;
            if (fileSize == 0 || fileSize > static_cast<std::uint64_t>(INT64_MAX) || seconds <= 0)
                return std::nullopt;
            return TAsfFileProperties{static_cast<std::int64_t>(fileSize), seconds};
        }
        // A size under 24 could leave the walk standing on the same object; one above the file
        // size might not fit the signed position.
        if (size < KAsfObjectBytes || size > static_cast<std::uint64_t>(file.Size()))
            return std::nullopt;
        position += static_cast<std::int64_t>(size);
    }
    return std::nullopt;
}

bool EndsInsideOggPage(TFileWindow& file)
{
    std::int64_t position = 0;
    while (position < file.Size()) {
        const std::string header = file.ReadBytes(position, KOggHeaderBytes + KOggMaxSegments);
        if (!IsOggPageStart(header))
            return false;
        if (static_cast<std::int64_t>(header.size()) < KOggHeaderBytes)
            return true;
        // The last of the 27 fixed bytes counts the segments, whose lengths follow as one byte
        // each. Two segments of 255 and 10 bytes make a page of 27 + 2 + 265 = 294 bytes.
        const auto segments = static_cast<unsigned char>(header[KOggHeaderBytes - 1]);
        if (header.size() < static_cast<std::size_t>(KOggHeaderBytes) + segments)
            return true;
        std::int64_t body = 0;
        for (std::size_t i = 0; i < segments; ++i)
            body += static_cast<unsigned char>(header[static_cast<std::size_t>(KOggHeaderBytes) + i]);
        position += KOggHeaderBytes + segments + body;
    }
    // A last page that fits exactly leaves the position at the file size, which is not a cut.
    return position > file.Size();
}

}  // namespace AudioLib
