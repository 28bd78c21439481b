#include "frames/Mp3InfoFrame.h"

#include "frames/Mp3Frames.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t KTocBytes = 100;
constexpr std::size_t KLameBytes = 36;
constexpr std::size_t KLameEncoderBytes = 9;
constexpr std::size_t KLameTagCrcAt = 34;  // in the extension
constexpr std::size_t KFfmpegTagCrcSpan = 190;
constexpr std::size_t KVbriAt = 36;        // always 32 bytes after the header
constexpr std::size_t KVbriBytes = 26;     // up to its table of contents

// Tables of the CRC-16 (polynomial 0x8005 reflected: 0xA001) that take eight
// bytes a step: table k holds the CRC of a byte followed by k zero bytes.
using TCrcTables = std::array<std::array<std::uint16_t, 256>, 8>;

constexpr TCrcTables MakeCrcTables()
{
    TCrcTables tables{};
    for (unsigned i = 0; i < 256; ++i) {
        unsigned crc = i;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? (crc >> 1) ^ 0xA001U : crc >> 1;
        tables[0][i] = static_cast<std::uint16_t>(crc);
    }
    for (std::size_t k = 1; k < tables.size(); ++k)
        for (std::size_t i = 0; i < 256; ++i)
            tables[k][i] = static_cast<std::uint16_t>((tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF]);
    return tables;
}

constexpr TCrcTables KCrcTables = MakeCrcTables();

std::uint8_t Byte(const char* data, std::size_t index)
{
    return static_cast<std::uint8_t>(data[index]);
}

std::uint32_t BigEndian(const char* data, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value = value << 8 | Byte(data, i);
    return value;
}

bool IsAllZero(const char* data, std::size_t count)
{
    return std::all_of(data, data + count, [](char c) { return c == 0; });
}

// ffmpeg's tag CRC: the first 190 bytes of the frame, with the CRC field and
// whatever lies past the frame's end taken as zero.
std::uint16_t FfmpegTagCrc(const char* frame, std::size_t size, std::size_t crcAt)
{
    std::array<char, KFfmpegTagCrcSpan> bytes{};
    std::memcpy(bytes.data(), frame, std::min(size, bytes.size()));
    for (std::size_t i = crcAt; i < crcAt + 2 && i < bytes.size(); ++i)
        bytes[i] = 0;
    return LameCrc16(bytes.data(), bytes.size());
}

// The extension at `at`, when the frame holds it and it is not all zeros
// (what writers without the extension leave there).
std::optional<TLameExtension> ParseLameExtension(const char* frame, std::size_t size, std::size_t at)
{
    if (size < at + KLameBytes || IsAllZero(frame + at, KLameBytes))
        return std::nullopt;
    const char* const e = frame + at;
    TLameExtension lame;
    lame.Offset = at;
    lame.Encoder.assign(e, KLameEncoderBytes);
    lame.Revision = Byte(e, 9) >> 4;
    lame.VbrMethod = Byte(e, 9) & 0x0F;
    lame.LowpassHz = Byte(e, 10) * 100;
    // Bytes 11..20: peak amplitude, two replay gains, flags, bitrate.
    const std::uint32_t delayPadding = BigEndian(e + 21, 3);
    lame.EncoderDelay = static_cast<int>(delayPadding >> 12);
    lame.EncoderPadding = static_cast<int>(delayPadding & 0xFFF);
    // Bytes 24..27: misc, MP3 gain, preset and surround.
    lame.MusicLength = BigEndian(e + 28, 4);
    lame.MusicCrc = static_cast<std::uint16_t>(BigEndian(e + 32, 2));
    lame.TagCrc = static_cast<std::uint16_t>(BigEndian(e + KLameTagCrcAt, 2));
    const std::size_t crcAt = at + KLameTagCrcAt;
    lame.TagCrcValid = lame.TagCrc == LameCrc16(frame, crcAt) || lame.TagCrc == FfmpegTagCrc(frame, size, crcAt);
    return lame;
}

// A Xing/Info header at `at`, when its fields fit in the frame.
std::optional<TMp3InfoFrame> ParseXing(const char* frame, std::size_t size, std::size_t at)
{
    if (size < at + 8)
        return std::nullopt;
    const bool isInfo = std::memcmp(frame + at, "Info", 4) == 0;
    if (!isInfo && std::memcmp(frame + at, "Xing", 4) != 0)
        return std::nullopt;
    TMp3InfoFrame info;
    info.Kind = isInfo ? TMp3InfoKind::Info : TMp3InfoKind::Xing;
    info.Offset = at;
    info.Flags = BigEndian(frame + at + 4, 4);
    std::size_t next = at + 8;
    const auto field = [&](std::uint32_t flag, std::size_t bytes) -> std::optional<std::uint32_t> {
        if (!(info.Flags & flag))
            return std::nullopt;
        const std::size_t here = next;
        next += bytes;
        return next <= size ? std::optional<std::uint32_t>(BigEndian(frame + here, std::min<std::size_t>(bytes, 4)))
                            : std::nullopt;
    };
    info.FrameCount = field(KXingFrames, 4);
    info.ByteCount = field(KXingBytes, 4);
    field(KXingToc, KTocBytes);
    info.Quality = field(KXingQuality, 4);
    if (next > size)
        return std::nullopt;
    info.Lame = ParseLameExtension(frame, size, next);
    return info;
}

std::optional<TMp3InfoFrame> ParseVbri(const char* frame, std::size_t size)
{
    if (size < KVbriAt + KVbriBytes || std::memcmp(frame + KVbriAt, "VBRI", 4) != 0)
        return std::nullopt;
    TMp3InfoFrame info;
    info.Kind = TMp3InfoKind::Vbri;
    info.Offset = KVbriAt;
    info.Flags = KXingFrames | KXingBytes;
    info.ByteCount = BigEndian(frame + KVbriAt + 10, 4);
    info.FrameCount = BigEndian(frame + KVbriAt + 14, 4);
    return info;
}

void PutBigEndian(std::string& frame, std::size_t at, std::uint32_t value, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        frame[at + i] = static_cast<char>(value >> (8 * (count - 1 - i)) & 0xFF);
}

// The table of contents as lame fills it: entry i (from 1) is the sum of
// the bitrates up to and with frame floor(i% of the frames), in 256ths of
// the sum over all frames, at most 255; entry 0 is 0. Padding bytes do not
// count.
std::array<std::uint8_t, KTocBytes> MakeToc(const std::vector<std::uint16_t>& bitrates)
{
    std::uint64_t sum = 0;
    for (const std::uint16_t bitrate : bitrates)
        sum += bitrate;
    std::array<std::uint8_t, KTocBytes> toc{};
    if (sum == 0)
        return toc;
    // The points come in the frames' order: one walk sums up to each.
    std::uint64_t upTo = 0;
    std::size_t summed = 0;
    for (std::size_t i = 1; i < toc.size(); ++i) {
        const std::size_t frame = i * bitrates.size() / 100;
        for (; summed <= frame; ++summed)
            upTo += bitrates[summed];
        toc[i] = static_cast<std::uint8_t>(std::min<std::uint64_t>(255, 256 * upTo / sum));
    }
    return toc;
}

}  // namespace

std::optional<TMp3InfoFrameBuilder> TMp3InfoFrameBuilder::FromModel(const char* model, std::size_t modelSize)
{
    const std::optional<TMp3InfoFrame> info = ParseMp3InfoFrame(model, modelSize);
    const std::uint32_t fields = KXingFrames | KXingBytes | KXingToc | KXingQuality;
    if (!info || !info->Lame || info->Kind == TMp3InfoKind::Vbri || (info->Flags & fields) != fields)
        return std::nullopt;
    const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(model, modelSize);
    if (static_cast<std::size_t>(header->FrameBytes) > modelSize)
        return std::nullopt;
    TMp3InfoFrameBuilder builder;
    builder.FFrame.assign(model, static_cast<std::size_t>(header->FrameBytes));
    builder.FInfoAt = info->Offset;
    builder.FLameAt = info->Lame->Offset;
    return builder;
}

void TMp3InfoFrameBuilder::AddFrame(int bitrate)
{
    FBitrates.push_back(static_cast<std::uint16_t>(bitrate));
}

void TMp3InfoFrameBuilder::AddAudio(const char* data, std::size_t size)
{
    FMusicCrc = LameCrc16(data, size, FMusicCrc);
    FAudioBytes += size;
}

std::optional<std::string> TMp3InfoFrameBuilder::Finish(int encoderDelay, int encoderPadding) const
{
    const std::uint64_t total = FFrame.size() + FAudioBytes;
    if (FBitrates.empty() || encoderDelay < 0 || encoderDelay > 0xFFF || encoderPadding < 0 ||
        encoderPadding > 0xFFF || total > 0xFFFFFFFFU)
        return std::nullopt;
    std::string frame = FFrame;
    PutBigEndian(frame, FInfoAt + 8, static_cast<std::uint32_t>(FBitrates.size()), 4);
    PutBigEndian(frame, FInfoAt + 12, static_cast<std::uint32_t>(total), 4);
    const std::array<std::uint8_t, KTocBytes> toc = MakeToc(FBitrates);
    std::copy(toc.begin(), toc.end(), frame.begin() + static_cast<std::ptrdiff_t>(FInfoAt + 16));
    const std::size_t lame = FLameAt;
    std::fill(frame.begin() + static_cast<std::ptrdiff_t>(lame + 11), frame.begin() + static_cast<std::ptrdiff_t>(lame + 19), 0);
    PutBigEndian(frame, lame + 21, static_cast<std::uint32_t>(encoderDelay) << 12 | static_cast<std::uint32_t>(encoderPadding), 3);
    PutBigEndian(frame, lame + 28, static_cast<std::uint32_t>(total), 4);
    PutBigEndian(frame, lame + 32, FMusicCrc, 2);
    PutBigEndian(frame, lame + KLameTagCrcAt, LameCrc16(frame.data(), lame + KLameTagCrcAt), 2);
    return frame;
}

std::optional<std::string> RebuildMp3InfoFrame(const char* model, std::size_t modelSize, const char* audio,
                                               std::size_t audioSize, int encoderDelay, int encoderPadding)
{
    std::optional<TMp3InfoFrameBuilder> builder = TMp3InfoFrameBuilder::FromModel(model, modelSize);
    if (!builder)
        return std::nullopt;
    // The audio must be whole frames; the loop ends since every frame takes bytes.
    for (std::size_t at = 0; at < audioSize;) {
        const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(audio + at, audioSize - at);
        if (!header || static_cast<std::size_t>(header->FrameBytes) > audioSize - at)
            return std::nullopt;
        builder->AddFrame(header->Bitrate);
        at += static_cast<std::size_t>(header->FrameBytes);
    }
    builder->AddAudio(audio, audioSize);
    return builder->Finish(encoderDelay, encoderPadding);
}

std::uint16_t LameCrc16(const char* data, std::size_t size, std::uint16_t crc)
{
    const auto& t = KCrcTables;
    std::size_t i = 0;
    // The CRC so far meets the first two bytes of each step of eight.
    for (; i + 8 <= size; i += 8) {
        const unsigned first = crc ^ (Byte(data, i) | Byte(data, i + 1) << 8);
        crc = static_cast<std::uint16_t>(t[7][first & 0xFF] ^ t[6][first >> 8] ^ t[5][Byte(data, i + 2)] ^
                                         t[4][Byte(data, i + 3)] ^ t[3][Byte(data, i + 4)] ^ t[2][Byte(data, i + 5)] ^
                                         t[1][Byte(data, i + 6)] ^ t[0][Byte(data, i + 7)]);
    }
    for (; i < size; ++i)
        crc = static_cast<std::uint16_t>((crc >> 8) ^ t[0][(crc ^ Byte(data, i)) & 0xFF]);
    return crc;
}

std::optional<TMp3InfoFrame> ParseMp3InfoFrame(const char* frame, std::size_t size)
{
    const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(frame, size);
    if (!header || header->Layer != 3)
        return std::nullopt;
    const std::size_t bytes = std::min(size, static_cast<std::size_t>(header->FrameBytes));
    const std::size_t afterSideInfo = KMp3HeaderBytes + static_cast<std::size_t>(header->SideInfoBytes());
    if (std::optional<TMp3InfoFrame> info = ParseXing(frame, bytes, afterSideInfo))
        return info;
    if (header->HasCrc)
        if (std::optional<TMp3InfoFrame> info = ParseXing(frame, bytes, afterSideInfo + 2))
            return info;
    return ParseVbri(frame, bytes);
}
