/*
 * Turns the packed bits between a layer III frame's header and its main data into a TMp3SideInfo
 * and back, and computes the CRC that covers them. A single walk, VisitSideInfo, fixes the order
 * and widths of the fields; parsing hands it a callback that reads bits and writing one that
 * stores them, so both directions share one layout. The frame header decides the shape of that
 * walk. Mp3FrameCrc works on the bytes in the frame, so it has to run after any change to the side
 * information.
 */
#include "frames/Mp3SideInfo.h"

#include <type_traits>

namespace {

// Reads bits highest first from a span whose length the caller checked.
class TBitReader {
public:
    explicit TBitReader(const char* data) : FData(data) {}

    int Read(int count)
    {
        int value = 0;
        for (int i = 0; i < count; ++i, ++FBit) {
            // Bit 9, for example, is in byte 1 and comes down by 7 - 1 = 6 places.
            const auto byte = static_cast<std::uint8_t>(FData[FBit / 8]);
            value = value << 1 | ((byte >> (7 - FBit % 8)) & 1);
        }
        return value;
    }

private:
    const char* FData;
    int FBit = 0;
};

class TBitWriter {
public:
    explicit TBitWriter(char* data) : FData(data) {}

    // Sets or clears each bit in place, so old contents need no clearing and neighbouring bits
    // survive. Bits of `value` above `count` are dropped: 300 in 8 bits is stored as 44.
    void Write(int value, int count)
    {
        for (int i = count - 1; i >= 0; --i, ++FBit) {
            const auto mask = static_cast<std::uint8_t>(0x80 >> (FBit % 8));
            auto& byte = reinterpret_cast<std::uint8_t&>(FData[FBit / 8]);
            byte = ((value >> i) & 1) ? static_cast<std::uint8_t>(byte | mask)
                                      : static_cast<std::uint8_t>(byte & ~mask);
        }
    }

private:
    char* FData;
    int FBit = 0;
};

// The widths of the fields that differ between MPEG-1 and MPEG-2/2.5.
struct TSideInfoWidths {
    bool Mpeg1 = true;
    int MainDataBegin = 9;
    int PrivateBits = 3;
    int ScalefacCompress = 4;
};

// With these widths the fields fill whole bytes: MPEG-1 stereo takes 9 + 3 + 8 + 4 * 59 = 256
// bits, or 32 bytes, and MPEG-2 mono 8 + 1 + 63 = 72 bits, or 9 bytes.
TSideInfoWidths WidthsOf(const TMp3FrameHeader& header)
{
    const bool mono = header.Channels() == 1;
    if (header.Version == TMpegVersion::Mpeg1)
        return {true, 9, mono ? 5 : 3, 4};
    return {false, 8, mono ? 1 : 2, 9};
}

// Reads or writes one granule's fields in their order; `io` is called with
// a field and its width.
template <typename TField, typename TGranule>
void VisitGranule(const TSideInfoWidths& widths, TGranule& g, TField&& io)
{
    io(g.Part23Length, 12);
    io(g.BigValues, 9);
    io(g.GlobalGain, 8);
    io(g.ScalefacCompress, widths.ScalefacCompress);
    io(g.WindowSwitching, 1);
    // When reading, the flag was filled by the call just above, so it must come before this
    // branch. Both branches take 22 bits, and fields of the branch not taken keep their defaults.
    if (g.WindowSwitching) {
        io(g.BlockType, 2);
        io(g.MixedBlock, 1);
        io(g.TableSelect[0], 5);
        io(g.TableSelect[1], 5);
        for (auto& gain : g.SubblockGain)
            io(gain, 3);
    } else {
        for (auto& table : g.TableSelect)
            io(table, 5);
        io(g.Region0Count, 4);
        io(g.Region1Count, 3);
    }
    if (widths.Mpeg1)
        io(g.Preflag, 1);
    io(g.ScalefacScale, 1);
    io(g.Count1TableSelect, 1);
}

template <typename TField, typename TInfo>
void VisitSideInfo(const TSideInfoWidths& widths, TInfo& info, TField&& io)
{
    io(info.MainDataBegin, widths.MainDataBegin);
    io(info.PrivateBits, widths.PrivateBits);
    if (widths.Mpeg1)
        for (int ch = 0; ch < info.Channels; ++ch)
            for (auto& band : info.Scfsi[static_cast<std::size_t>(ch)])
                io(band, 1);
    for (int gr = 0; gr < info.Granules; ++gr)
        for (int ch = 0; ch < info.Channels; ++ch)
            VisitGranule(widths, info.Granule[static_cast<std::size_t>(gr)][static_cast<std::size_t>(ch)], io);
}

int CrcBytesOf(const TMp3FrameHeader& header)
{
    return header.HasCrc ? 2 : 0;
}

}  // namespace

int TMp3SideInfo::MainDataBits() const
{
    // Counts just the granules and channels in use; entries beyond them may hold stale values.
    int bits = 0;
    for (int gr = 0; gr < Granules; ++gr)
        for (int ch = 0; ch < Channels; ++ch)
            bits += Granule[static_cast<std::size_t>(gr)][static_cast<std::size_t>(ch)].Part23Length;
    return bits;
}

int MaxMainDataBegin(TMpegVersion version)
{
    return version == TMpegVersion::Mpeg1 ? 511 : 255;
}

int MainDataOffset(const TMp3FrameHeader& header)
{
    return static_cast<int>(KMp3HeaderBytes) + CrcBytesOf(header) + header.SideInfoBytes();
}

std::optional<TMp3SideInfo> ParseMp3SideInfo(const TMp3FrameHeader& header, const char* frame, std::size_t size)
{
    // The bit reader has no bounds check of its own, so this test is what keeps it inside the
    // buffer.
    if (header.Layer != 3 || size < static_cast<std::size_t>(MainDataOffset(header)))
        return std::nullopt;
    TMp3SideInfo info;
    info.Granules = header.Version == TMpegVersion::Mpeg1 ? 2 : 1;
    info.Channels = header.Channels();
    TBitReader reader(frame + KMp3HeaderBytes + CrcBytesOf(header));
    VisitSideInfo(WidthsOf(header), info, [&reader](auto& field, int width) {
        field = static_cast<std::remove_reference_t<decltype(field)>>(reader.Read(width));
    });
    return info;
}

void WriteMp3SideInfo(const TMp3FrameHeader& header, const TMp3SideInfo& info, char* frame)
{
    TBitWriter writer(frame + KMp3HeaderBytes + CrcBytesOf(header));
    // The header, not `info`, decides the shape, so a copy is adjusted. Writing two-granule
    // information to an MPEG-2 frame drops the second granule and Preflag.
    TMp3SideInfo shaped = info;
    shaped.Granules = header.Version == TMpegVersion::Mpeg1 ? 2 : 1;
    shaped.Channels = header.Channels();
    VisitSideInfo(WidthsOf(header), shaped, [&writer](auto& field, int width) {
        writer.Write(static_cast<int>(field), width);
    });
}

// Skips two CRC bytes after the header whatever HasCrc says, so the result has meaning just for a
// frame that has a CRC.
std::uint16_t Mp3FrameCrc(const TMp3FrameHeader& header, const char* frame)
{
    unsigned crc = 0xFFFF;
    const auto feed = [&crc](std::uint8_t byte) {
        for (int bit = 7; bit >= 0; --bit) {
            // The polynomial is applied when the bit leaving the register differs from the
            // incoming one.
            const bool top = ((crc >> 15) & 1) != ((byte >> bit) & 1);
            crc = (crc << 1) & 0xFFFF;
            if (top)
                crc ^= 0x8005;
        }
    };
    feed(static_cast<std::uint8_t>(frame[2]));
    feed(static_cast<std::uint8_t>(frame[3]));
    for (int i = 0; i < header.SideInfoBytes(); ++i)
        feed(static_cast<std::uint8_t>(frame[static_cast<int>(KMp3HeaderBytes) + 2 + i]));
    return static_cast<std::uint16_t>(crc);
}
