#pragma once
// MPEG audio frames as bytes: the 4-byte frame header (MPEG-1, 2 and 2.5,
// layers I, II and III) and the tag blocks that may stand around the frames
// of an MP3 file (ID3v2 at the start, ID3v1, APEv2 and an appended ID3v2 at
// the end). Everything here reads the bytes it is given and nothing else.

#include <cstddef>
#include <cstdint>
#include <optional>

enum class TMpegVersion : std::uint8_t { Mpeg1, Mpeg2, Mpeg25 };

// In the order of the header's two mode bits.
enum class TChannelMode : std::uint8_t { Stereo, JointStereo, DualChannel, Mono };

// The fields of one frame header, and what follows from them.
struct TMp3FrameHeader {
    TMpegVersion Version = TMpegVersion::Mpeg1;
    int Layer = 3;                 // 1, 2 or 3
    bool HasCrc = false;           // a 16-bit CRC follows the header (protection bit 0)
    int BitrateIndex = 0;          // 1..14
    int Bitrate = 0;               // kbit/s
    int SampleRateIndex = 0;       // 0..2
    int SampleRate = 0;            // Hz
    bool Padding = false;          // one slot more (4 bytes in layer I, else 1)
    bool Private = false;
    TChannelMode ChannelMode = TChannelMode::Stereo;
    int ModeExtension = 0;         // 0..3, for joint stereo
    bool Copyright = false;
    bool Original = false;
    int Emphasis = 0;              // 0 none, 1 50/15 µs, 3 CCITT J.17
    int FrameBytes = 0;            // the whole frame, header included
    int SamplesPerFrame = 0;       // per channel

    int Channels() const { return ChannelMode == TChannelMode::Mono ? 1 : 2; }
    // Layer III: the bytes of side information after the header (and its CRC).
    int SideInfoBytes() const;
    // True when a frame with this header may follow one with `other` in the
    // same stream: same version, layer, sample rate and number of channels.
    bool SameStreamAs(const TMp3FrameHeader& other) const;
};

inline constexpr std::size_t KMp3HeaderBytes = 4;

// The smallest and largest frame any valid header describes: MPEG-2 layer III
// at 8 kbit/s and 24 kHz; MPEG-2.5 layer II at 160 kbit/s and 8 kHz, padded.
inline constexpr int KMinMp3FrameBytes = 24;
inline constexpr int KMaxMp3FrameBytes = 2881;

// The header in the first 4 bytes of `data`. Nothing when there are fewer
// bytes, the 11 sync bits are not all set, or a field holds a reserved value
// (version 01, layer 00, bitrate index 15, sample rate index 3, emphasis 2)
// or free format (bitrate index 0), whose frame length no header gives.
std::optional<TMp3FrameHeader> ParseMp3FrameHeader(const char* data, std::size_t size);

// ---------------------------------------------------------------------------
// Tags around the frames. Each function takes bytes the caller read from the
// file and says how many bytes of the file the tag takes; the sizes inside
// the tag are not checked against the file here.

inline constexpr std::size_t KID3v2HeaderBytes = 10;
inline constexpr std::size_t KID3v1Bytes = 128;
inline constexpr std::size_t KApeFooterBytes = 32;

// An ID3v2 tag header ("ID3", major version 2 to 4, revision not 0xFF, a
// synchsafe size) in the first 10 bytes of `data`: the bytes the whole tag
// takes, header and the footer of version 2.4 included. Nothing when the
// bytes are not such a header.
std::optional<std::uint64_t> ID3v2TagBytes(const char* data, std::size_t size);

// An ID3v2.4 footer ("3DI" …) in the 10 bytes at `data`, the last of a tag
// appended at the end of a file: the bytes the whole tag takes, its header
// and this footer included. Nothing when the bytes are not such a footer.
std::optional<std::uint64_t> ID3v2FooterTagBytes(const char* data, std::size_t size);

// True when the 128 bytes at `data` are an ID3v1 tag (they begin with "TAG").
bool IsID3v1Tag(const char* data, std::size_t size);

// An APEv2 (or APEv1) tag footer in the 32 bytes at `data`: the bytes the
// whole tag takes, the optional header included. Nothing when the bytes are
// not a footer ("APETAGEX", version 1000 or 2000, a size of at least the
// footer).
std::optional<std::uint64_t> ApeTagBytes(const char* data, std::size_t size);
