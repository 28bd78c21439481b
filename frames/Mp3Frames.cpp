/*
 * Turns raw bytes into a decoded MPEG frame header or into the total length of a tag. The frame
 * parser rejects reserved bit patterns first, then looks up bitrate and sample rate in the tables,
 * and computes the frame length last from those fields. The two ID3v2 entry points differ in the
 * identifier they accept and share one validator for the rest, while the APE parser reads its own
 * little-endian footer. No state is kept between calls, and each public parser checks the byte
 * count before it touches the data, which the internal helpers rely on.
 */
#include "frames/Mp3Frames.h"

#include <array>
#include <cstring>

namespace {

using TBitrateRow = std::array<int, 15>;  // kbit/s by bitrate index 0..14; index 0 is free format

constexpr TBitrateRow KMpeg1Layer1 = {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448};
constexpr TBitrateRow KMpeg1Layer2 = {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384};
constexpr TBitrateRow KMpeg1Layer3 = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr TBitrateRow KMpeg2Layer1 = {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256};
constexpr TBitrateRow KMpeg2Layer23 = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};

constexpr std::array<int, 3> KMpeg1Rates = {44100, 48000, 32000};

std::uint8_t Byte(const char* data, std::size_t index)
{
    // Plain char may be signed, so without the cast a 0xFF byte would compare as -1 and shifts
    // would carry sign bits along.
    return static_cast<std::uint8_t>(data[index]);
}

const TBitrateRow& BitrateRow(TMpegVersion version, int layer)
{
    if (version == TMpegVersion::Mpeg1)
        return layer == 1 ? KMpeg1Layer1 : layer == 2 ? KMpeg1Layer2 : KMpeg1Layer3;
    // MPEG-2 and 2.5 share these rows, and layers II and III share one between them.
    return layer == 1 ? KMpeg2Layer1 : KMpeg2Layer23;
}

int SampleRateOf(TMpegVersion version, int index)
{
    // The index must be 0 to 2. Index 0 gives 44100, 22050 or 11025 Hz for MPEG-1, 2 and 2.5.
    const int rate = KMpeg1Rates[static_cast<std::size_t>(index)];
    return version == TMpegVersion::Mpeg1 ? rate : version == TMpegVersion::Mpeg2 ? rate / 2 : rate / 4;
}

int SamplesPerFrameOf(TMpegVersion version, int layer)
{
    if (layer == 1)
        return 384;
    // Layer III outside MPEG-1 carries half the samples, which also halves the frame length at a
    // given bitrate and sample rate.
    return layer == 3 && version != TMpegVersion::Mpeg1 ? 576 : 1152;
}

// Bytes of a frame: a slot is 4 bytes in layer I and 1 byte otherwise; a
// frame holds samples/8 bits a sample of slots at the bitrate, plus padding.
int FrameBytesOf(const TMp3FrameHeader& header)
{
    const int slotBytes = header.Layer == 1 ? 4 : 1;
    const long bitsPerSecond = header.Bitrate * 1000L;
    // Multiplying before dividing by the sample rate keeps the rounding down to whole slots as the
    // final step. Layer III at 128 kbit/s and 44100 Hz gives 144 * 128000 / 44100 = 417 slots, so
    // 417 bytes, or 418 with padding.
    const long slots = header.SamplesPerFrame / 8 / slotBytes * bitsPerSecond / header.SampleRate;
    return static_cast<int>((slots + (header.Padding ? 1 : 0)) * slotBytes);
}

std::uint32_t LittleEndian32(const char* data)
{
    // Each byte is widened before its shift, since a top byte of 0x80 or more shifted by 24 as an
    // int would reach the sign bit.
    return static_cast<std::uint32_t>(Byte(data, 0)) | static_cast<std::uint32_t>(Byte(data, 1)) << 8 |
           static_cast<std::uint32_t>(Byte(data, 2)) << 16 | static_cast<std::uint32_t>(Byte(data, 3)) << 24;
}

// The 28-bit size of an ID3v2 header or footer (bytes 6 to 9), when every
// byte keeps its top bit clear.
std::optional<std::uint64_t> SynchsafeSize(const char* data)
{
    std::uint64_t size = 0;
    for (std::size_t i = 6; i < 10; ++i) {
        if (Byte(data, i) & 0x80)
            return std::nullopt;
        // Seven bits are taken from each byte, so 00 00 02 01 gives 2 * 128 + 1 = 257.
        size = size << 7 | Byte(data, i);
    }
    return size;
}

// The bytes of an ID3v2 header or footer after its 3-byte identifier, when
// they are valid: the whole tag's size, header and footer included.
std::optional<std::uint64_t> ID3v2Bytes(const char* data, bool isFooter)
{
    const std::uint8_t major = Byte(data, 3);
    const std::uint8_t revision = Byte(data, 4);
    const std::uint8_t flags = Byte(data, 5);
    if (major < 2 || major > 4 || revision == 0xFF)
        return std::nullopt;
    const bool hasFooter = major == 4 && (flags & 0x10);
    // A footer whose own flag denies that a footer exists is refused, as is one from a version
    // before 2.4.
    if (isFooter && !hasFooter)
        return std::nullopt;
    const std::optional<std::uint64_t> body = SynchsafeSize(data);
    if (!body)
        return std::nullopt;
    // The stored size leaves out the header and footer, so a body of 257 bytes makes a tag of 267,
    // or 277 with a footer.
    return KID3v2HeaderBytes + *body + (hasFooter ? KID3v2HeaderBytes : 0);
}

}  // namespace

int TMp3FrameHeader::SideInfoBytes() const
{
    if (Version == TMpegVersion::Mpeg1)
        return ChannelMode == TChannelMode::Mono ? 17 : 32;
    return ChannelMode == TChannelMode::Mono ? 9 : 17;
}

bool TMp3FrameHeader::SameStreamAs(const TMp3FrameHeader& other) const
{
    // Bitrate, padding and the choice between stereo and joint stereo may change from frame to
    // frame, so they are not compared.
    return Version == other.Version && Layer == other.Layer && SampleRate == other.SampleRate &&
           Channels() == other.Channels();
}

std::optional<TMp3FrameHeader> ParseMp3FrameHeader(const char* data, std::size_t size)
{
    if (size < KMp3HeaderBytes || Byte(data, 0) != 0xFF || (Byte(data, 1) & 0xE0) != 0xE0)
        return std::nullopt;
    const int versionBits = (Byte(data, 1) >> 3) & 3;
    const int layerBits = (Byte(data, 1) >> 1) & 3;
    const int bitrateIndex = Byte(data, 2) >> 4;
    const int rateIndex = (Byte(data, 2) >> 2) & 3;
    const int emphasis = Byte(data, 3) & 3;
    // These checks also guard the lookups below: bitrate index 15 and rate index 3 would run past
    // their tables, and layer bits 0 would yield layer 4.
    if (versionBits == 1 || layerBits == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3 ||
        emphasis == 2)
        return std::nullopt;

    TMp3FrameHeader header;
    header.Version = versionBits == 3 ? TMpegVersion::Mpeg1 : versionBits == 2 ? TMpegVersion::Mpeg2
                                                                               : TMpegVersion::Mpeg25;
    header.Layer = 4 - layerBits;
    header.HasCrc = (Byte(data, 1) & 1) == 0;
    header.BitrateIndex = bitrateIndex;
    header.Bitrate = BitrateRow(header.Version, header.Layer)[static_cast<std::size_t>(bitrateIndex)];
    header.SampleRateIndex = rateIndex;
    header.SampleRate = SampleRateOf(header.Version, rateIndex);
    header.Padding = (Byte(data, 2) >> 1) & 1;
    header.Private = Byte(data, 2) & 1;
    header.ChannelMode = static_cast<TChannelMode>(Byte(data, 3) >> 6);
    header.ModeExtension = (Byte(data, 3) >> 4) & 3;
    header.Copyright = (Byte(data, 3) >> 3) & 1;
    header.Original = (Byte(data, 3) >> 2) & 1;
    header.Emphasis = emphasis;
    header.SamplesPerFrame = SamplesPerFrameOf(header.Version, header.Layer);
    // Must come after the layer, bitrate, sample rate, padding and samples are set; the default
    // sample rate of 0 would be a division by zero.
    header.FrameBytes = FrameBytesOf(header);
    return header;
}

std::optional<std::uint64_t> ID3v2TagBytes(const char* data, std::size_t size)
{
    if (size < KID3v2HeaderBytes || std::memcmp(data, "ID3", 3) != 0)
        return std::nullopt;
    return ID3v2Bytes(data, false);
}

std::optional<std::uint64_t> ID3v2FooterTagBytes(const char* data, std::size_t size)
{
    if (size < KID3v2HeaderBytes || std::memcmp(data, "3DI", 3) != 0)
        return std::nullopt;
    return ID3v2Bytes(data, true);
}

bool IsID3v1Tag(const char* data, std::size_t size)
{
    return size >= KID3v1Bytes && std::memcmp(data, "TAG", 3) == 0;
}

std::optional<std::uint64_t> ApeTagBytes(const char* data, std::size_t size)
{
    // "APETAGEX", version, size of the items and this footer, item count,
    // flags (bit 31: the tag has a header too), 8 reserved bytes; little-endian.
    if (size < KApeFooterBytes || std::memcmp(data, "APETAGEX", 8) != 0)
        return std::nullopt;
    const std::uint32_t version = LittleEndian32(data + 8);
    const std::uint32_t tagSize = LittleEndian32(data + 12);
    const std::uint32_t flags = LittleEndian32(data + 20);
    if ((version != 1000 && version != 2000) || tagSize < KApeFooterBytes)
        return std::nullopt;
    const bool hasHeader = version == 2000 && (flags & 0x80000000U);
    // The stored size covers the items and the footer but not the header, so a size of 200 with
    // the header flag set gives 232.
    return std::uint64_t{tagSize} + (hasHeader ? KApeFooterBytes : 0);
}
