// Frame headers and the sizes of the tags around the frames, from bytes.

#include "frames/Mp3Frames.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

std::optional<TMp3FrameHeader> Parse(const char* hex)
{
    // Two hex digits make a byte, so shorter strings test headers of fewer than four bytes.
    const QByteArray bytes = QByteArray::fromHex(hex);
    return ParseMp3FrameHeader(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

TEST(Mp3FrameHeaderTest, FieldsOfValidHeaders)
{
    using V = TMpegVersion;
    using M = TChannelMode;
    const struct {
        const char* hex;
        V version;
        int layer;
        // True when the lowest bit of the second byte is 0: FB has no CRC, FA has one.
        bool crc;
        int bitrate;
        int sampleRate;
        bool padding;
        M mode;
        int frameBytes;
        int samples;
    } cases[] = {
        {"FFFB9064", V::Mpeg1, 3, false, 128, 44100, false, M::JointStereo, 417, 1152},   // lame -b 128
        {"FFFB9264", V::Mpeg1, 3, false, 128, 44100, true, M::JointStereo, 418, 1152},    // padded
        {"FFFA9064", V::Mpeg1, 3, true, 128, 44100, false, M::JointStereo, 417, 1152},    // lame -p
        {"FFFBE064", V::Mpeg1, 3, false, 320, 44100, false, M::JointStereo, 1044, 1152},
        {"FFFBB0C0", V::Mpeg1, 3, false, 192, 44100, false, M::Mono, 626, 1152},          // ffmpeg mono
        {"FFFBE404", V::Mpeg1, 3, false, 320, 48000, false, M::Stereo, 960, 1152},
        {"FFFB1880", V::Mpeg1, 3, false, 32, 32000, false, M::DualChannel, 144, 1152},
        {"FFF380C0", V::Mpeg2, 3, false, 64, 22050, false, M::Mono, 208, 576},
        {"FFF31440", V::Mpeg2, 3, false, 8, 24000, false, M::JointStereo, 24, 576},       // the smallest frame
        {"FFF3E8C0", V::Mpeg2, 3, false, 160, 16000, false, M::Mono, 720, 576},
        {"FFE338C0", V::Mpeg25, 3, false, 24, 8000, false, M::Mono, 216, 576},
        {"FFE3E2C0", V::Mpeg25, 3, false, 160, 11025, true, M::Mono, 1045, 576},
        {"FFFDC400", V::Mpeg1, 2, false, 256, 48000, false, M::Stereo, 768, 1152},
        {"FFF5E400", V::Mpeg2, 2, false, 160, 24000, false, M::Stereo, 960, 1152},
        {"FFE5EA00", V::Mpeg25, 2, false, 160, 8000, true, M::Stereo, 2881, 1152},        // the largest frame
        {"FFFFC200", V::Mpeg1, 1, false, 384, 44100, true, M::Stereo, 420, 384},
        {"FFF7E800", V::Mpeg2, 1, false, 256, 16000, false, M::Stereo, 768, 384},
    };
    for (const auto& c : cases) {
        const std::optional<TMp3FrameHeader> header = Parse(c.hex);
        // Has to stop the test here, as the lines below dereference the header.
        ASSERT_TRUE(header) << c.hex;
        EXPECT_EQ(header->Version, c.version) << c.hex;
        EXPECT_EQ(header->Layer, c.layer) << c.hex;
        EXPECT_EQ(header->HasCrc, c.crc) << c.hex;
        EXPECT_EQ(header->Bitrate, c.bitrate) << c.hex;
        EXPECT_EQ(header->SampleRate, c.sampleRate) << c.hex;
        EXPECT_EQ(header->Padding, c.padding) << c.hex;
        EXPECT_EQ(header->ChannelMode, c.mode) << c.hex;
        EXPECT_EQ(header->FrameBytes, c.frameBytes) << c.hex;
        EXPECT_EQ(header->SamplesPerFrame, c.samples) << c.hex;
    }
}

TEST(Mp3FrameHeaderTest, TheLastByteCarriesModeExtensionCopyrightOriginalAndEmphasis)
{
    // The third byte, 91, differs from the usual 90 only in its lowest bit, the private one.
    const std::optional<TMp3FrameHeader> header = Parse("FFFB917D");  // private bit; 01 11 1 1 01
    ASSERT_TRUE(header);
    EXPECT_TRUE(header->Private);
    EXPECT_EQ(header->ChannelMode, TChannelMode::JointStereo);
    EXPECT_EQ(header->ModeExtension, 3);
    EXPECT_TRUE(header->Copyright);
    EXPECT_TRUE(header->Original);
    EXPECT_EQ(header->Emphasis, 1);
}

TEST(Mp3FrameHeaderTest, ReservedValuesFreeFormatAndBrokenSyncAreRejected)
{
    // The rows of four bytes each change one field of the valid header FFFB9064, so a rejection
    // can have no other cause.
    const struct {
        const char* hex;
        const char* why;
    } cases[] = {
        {"FFFB0064", "free format (bitrate index 0)"},
        {"FFFBF064", "bitrate index 15"},
        {"FFFB9C64", "sample rate index 3"},
        {"FFEB9064", "version 01"},
        {"FFF99064", "layer 00"},
        {"FFFB9066", "emphasis 2"},
        {"FEFB9064", "sync: first byte"},
        {"FF1B9064", "sync: second byte"},
        {"FFFB90", "three bytes"},
        {"", "no bytes"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(Parse(c.hex)) << c.why;
}

TEST(Mp3FrameHeaderTest, EveryValidHeaderDescribesAFrameWithinTheKnownBounds)
{
    int smallest = std::numeric_limits<int>::max();
    int largest = 0;
    int valid = 0;
    char bytes[4] = {static_cast<char>(0xFF), 0, 0, 0};
    // The second byte starts at E0 because its top three bits belong to the sync. With the two
    // loops inside, that makes 32 * 65536 = 2097152 headers.
    for (int b1 = 0xE0; b1 <= 0xFF; ++b1)
        for (int b2 = 0; b2 <= 0xFF; ++b2)
            for (int b3 = 0; b3 <= 0xFF; ++b3) {
                bytes[1] = static_cast<char>(b1);
                bytes[2] = static_cast<char>(b2);
                bytes[3] = static_cast<char>(b3);
                const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(bytes, 4);
                if (!header)
                    continue;
                // Counting the accepted headers guards both sides: a parser too strict or too lax
                // by a single field value misses the 580608 expected below.
                ++valid;
                smallest = std::min(smallest, header->FrameBytes);
                largest = std::max(largest, header->FrameBytes);
            }
    // 3 versions x 3 layers x 14 bitrates x 3 rates x 2 paddings x 2 CRC
    // flags x 2 private bits x 256 values of the last byte but 64 with emphasis 2.
    EXPECT_EQ(valid, 3 * 3 * 14 * 3 * 2 * 2 * 2 * 192);
    // Both bounds must be reached, not merely kept. They are the 24 and 2881 bytes marked in the
    // table of FieldsOfValidHeaders.
    EXPECT_EQ(smallest, KMinMp3FrameBytes);
    EXPECT_EQ(largest, KMaxMp3FrameBytes);
}

TEST(Mp3FrameHeaderTest, SideInformationByVersionAndChannels)
{
    // The side information decides where a Xing header begins, right behind it: at offset 4 + 32 =
    // 36 in MPEG-1 stereo and at 4 + 17 = 21 in mono.
    EXPECT_EQ(Parse("FFFB9064")->SideInfoBytes(), 32);
    EXPECT_EQ(Parse("FFFB90C4")->SideInfoBytes(), 17);
    EXPECT_EQ(Parse("FFF38044")->SideInfoBytes(), 17);
    EXPECT_EQ(Parse("FFE338C0")->SideInfoBytes(), 9);
}

TEST(Mp3FrameHeaderTest, FramesOfOneStreamShareVersionLayerRateAndChannels)
{
    const TMp3FrameHeader joint = *Parse("FFFB9064");
    // Frames of one stream may switch between joint and plain stereo, so the number of channels is
    // compared, not the mode.
    EXPECT_TRUE(joint.SameStreamAs(*Parse("FFFBE204"))) << "another bitrate, padding, plain stereo";
    EXPECT_FALSE(joint.SameStreamAs(*Parse("FFFB90C4"))) << "mono";
    EXPECT_FALSE(joint.SameStreamAs(*Parse("FFFB9464"))) << "48 kHz";
    EXPECT_FALSE(joint.SameStreamAs(*Parse("FFFD9064"))) << "layer II";
    EXPECT_FALSE(joint.SameStreamAs(*Parse("FFF39064"))) << "MPEG-2";
}

TEST(Mp3FrameHeaderTest, TagSizes)
{
    const auto bytes = [](const char* hex) { return QByteArray::fromHex(hex); };
    const auto id3v2 = [&](const char* hex) {
        // A named copy keeps the bytes alive while the function reads through the pointer.
        const QByteArray b = bytes(hex);
        return ID3v2TagBytes(b.constData(), static_cast<std::size_t>(b.size()));
    };
    // "ID3", version, revision, flags, synchsafe size.
    EXPECT_EQ(id3v2("49443303000000000201"), std::optional<std::uint64_t>(10 + 257));
    // A synchsafe size has seven bits a byte, so 02 01 above is 2 * 128 + 1 = 257. It leaves out
    // the header and the footer, ten bytes each; flag 10 announces the footer.
    EXPECT_EQ(id3v2("4944330400100000007F"), std::optional<std::uint64_t>(10 + 127 + 10)) << "2.4 with footer";
    EXPECT_EQ(id3v2("49443302000000000000"), std::optional<std::uint64_t>(10));
    EXPECT_EQ(id3v2("4944337F7F7F7F7F7F7F"), std::nullopt) << "version 0x7F";
    EXPECT_EQ(id3v2("49443303FF0000000000"), std::nullopt) << "revision 0xFF";
    // 80 has its top bit set, which no byte of a synchsafe size may have.
    EXPECT_EQ(id3v2("49443303000000000080"), std::nullopt) << "not synchsafe";
    EXPECT_EQ(id3v2("494433030000000000"), std::nullopt) << "nine bytes";
    EXPECT_EQ(id3v2("54414703000000000000"), std::nullopt) << "TAG";

    const auto footer = [&](const char* hex) {
        const QByteArray b = bytes(hex);
        return ID3v2FooterTagBytes(b.constData(), static_cast<std::size_t>(b.size()));
    };
    // 01 7F is 128 + 127 = 255. The result is the length of the whole tag, so that its start can
    // be found from the footer's end.
    EXPECT_EQ(footer("3344490400100000017F"), std::optional<std::uint64_t>(10 + 255 + 10));
    EXPECT_EQ(footer("3344490400000000017F"), std::nullopt) << "no footer flag";
    EXPECT_EQ(footer("3344490300100000017F"), std::nullopt) << "2.3 has no footer";

    const auto ape = [&](const QByteArray& version, const char* size, const char* flags) {
        // Makes a 32-byte footer: mark, version, size, item count, flags and eight zero bytes,
        // with the numbers little-endian.
        const QByteArray b = "APETAGEX" + version + bytes(size) + bytes("05000000") + bytes(flags) + QByteArray(8, 0);
        return ApeTagBytes(b.constData(), static_cast<std::size_t>(b.size()));
    };
    const QByteArray v2 = bytes("D0070000");
    const QByteArray v1 = bytes("E8030000");
    // 00010000 is 256 when read little-endian, and this already includes the footer. The header's
    // 32 bytes are added only when the top flag bit is set, which 00000080 is in this byte order.
    EXPECT_EQ(ape(v2, "00010000", "00000080"), std::optional<std::uint64_t>(256 + 32)) << "with header";
    EXPECT_EQ(ape(v2, "00010000", "00000000"), std::optional<std::uint64_t>(256));
    // Version 1000 has no header, so the flag that adds 32 bytes in version 2000 must be ignored.
    EXPECT_EQ(ape(v1, "00010000", "00000080"), std::optional<std::uint64_t>(256)) << "version 1: no header";
    EXPECT_EQ(ape(bytes("D1070000"), "00010000", "00000000"), std::nullopt) << "version 2001";
    // 1F is 31, one less than the footer the size has to include.
    EXPECT_EQ(ape(v2, "1F000000", "00000000"), std::nullopt) << "smaller than its footer";

    const QByteArray v1Tag = "TAG" + QByteArray(125, ' ');
    EXPECT_TRUE(IsID3v1Tag(v1Tag.constData(), 128));
    // The mark alone is not enough: all 128 bytes have to be there.
    EXPECT_FALSE(IsID3v1Tag(v1Tag.constData(), 127));
    EXPECT_FALSE(IsID3v1Tag(("TAB" + QByteArray(125, ' ')).constData(), 128));
}
