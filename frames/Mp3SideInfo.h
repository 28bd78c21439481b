#pragma once
// Layer III side information: the bits after a frame's header (and its CRC)
// that say where the frame's main data starts in the bit reservoir, how many
// bits each granule and channel takes, and which windows each granule uses.
// MPEG-1 frames carry two granules, MPEG-2 and 2.5 frames one.

#include "frames/Mp3Frames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// One granule of one channel.
struct TMp3GranuleInfo {
    int Part23Length = 0;           // bits of scale factors and Huffman data
    int BigValues = 0;
    int GlobalGain = 0;
    int ScalefacCompress = 0;       // 4 bits in MPEG-1, 9 in MPEG-2/2.5
    bool WindowSwitching = false;
    int BlockType = 0;              // 0 long, 1 start, 2 short, 3 stop (0 without window switching)
    bool MixedBlock = false;
    std::array<int, 3> TableSelect{};
    std::array<int, 3> SubblockGain{};
    int Region0Count = 0;
    int Region1Count = 0;
    bool Preflag = false;           // MPEG-1 only
    bool ScalefacScale = false;
    bool Count1TableSelect = false;

    // Long windows: block type 0 (normal) or 3 (stop) ends a granule long;
    // 0 or 1 (start) begins one long.
    bool EndsLong() const { return BlockType == 0 || BlockType == 3; }
    bool StartsLong() const { return BlockType == 0 || BlockType == 1; }
};

struct TMp3SideInfo {
    int MainDataBegin = 0;          // bytes back from this frame's main data area
    int PrivateBits = 0;
    std::array<std::array<bool, 4>, 2> Scfsi{};   // MPEG-1: per channel and band group
    int Granules = 2;               // 2 in MPEG-1, 1 in MPEG-2/2.5
    int Channels = 2;
    std::array<std::array<TMp3GranuleInfo, 2>, 2> Granule{};  // [granule][channel]

    // The bits of main data all granules and channels take, and the same in
    // bytes rounded up.
    int MainDataBits() const;
    int MainDataBytes() const { return (MainDataBits() + 7) / 8; }
};

// The largest main_data_begin a frame of this version can hold: 511 bytes
// in MPEG-1, 255 in MPEG-2 and 2.5.
int MaxMainDataBegin(TMpegVersion version);

// The bytes of a layer III frame after its header and CRC, and before its
// main data.
int MainDataOffset(const TMp3FrameHeader& header);

// The side information of the layer III frame whose bytes (header first)
// are at `frame`. Nothing when the frame is not layer III or `size` does not
// reach past its side information.
std::optional<TMp3SideInfo> ParseMp3SideInfo(const TMp3FrameHeader& header, const char* frame, std::size_t size);

// Writes `info` as the side information of the frame at `frame` (which holds
// at least MainDataOffset(header) bytes): every field, in the frame's
// version and number of channels. Values are cut to their fields' widths.
void WriteMp3SideInfo(const TMp3FrameHeader& header, const TMp3SideInfo& info, char* frame);

// The frame's CRC-16 (polynomial 0x8005, starting from 0xFFFF, highest bit
// first) over the header's last two bytes and the side information.
std::uint16_t Mp3FrameCrc(const TMp3FrameHeader& header, const char* frame);
