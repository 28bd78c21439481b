/*
 * Walks the chunks of a wave file's first bytes, staying within them, until the format chunk gives
 * the sample rate.
 */
#include "engine/WaveHeader.h"

namespace {

std::uint32_t LittleEndian32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    // From the highest byte down: 44 AC 00 00 (hex) gives 44100.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<std::uint32_t> WaveSampleRate(const QByteArray& head)
{
    if (head.size() < 12 || (!head.startsWith("RIFF") && !head.startsWith("RF64")) || head.mid(8, 4) != "WAVE")
        return std::nullopt;
    // Chunks: an id, a 32-bit size, the data, padded to an even length.
    for (qsizetype at = 12; at + 8 <= head.size();) {
        const std::uint32_t size = LittleEndian32(head, at + 4);
        // The rate lies 4 bytes into the chunk's data, 12 after its id.
        if (head.mid(at, 4) == "fmt ")
            return size >= 16 && at + 16 <= head.size() ? std::optional(LittleEndian32(head, at + 12)) : std::nullopt;
        // Counted in 64 bits, as a size near 4 GiB would overflow 32. A size of 5 moves on by 14.
        const qint64 next = qint64(at) + 8 + size + (size & 1);
        if (next > head.size())
            break;
        at = qsizetype(next);
    }
    return std::nullopt;
}
