#pragma once
// The header frame an encoder puts before the audio frames of an MP3 file:
// a layer III frame without sound that holds a Xing or Info header (with the
// LAME extension that lame and ffmpeg add to it) or Fraunhofer's VBRI header.
//
// What Debian's lame 3.100 and ffmpeg 5.1 write (measured on their output,
// CBR and VBR, mono and stereo, 8 to 48 kHz; see tests/frames):
// - "Info" for constant, "Xing" for variable bitrate; flags 0x0F (frame
//   count, byte count, table of contents, quality), then the LAME extension,
//   whose encoder field reads "LAME3.100" (lame) or "Lavc59.37" (ffmpeg).
// - The frame count is the number of audio frames AFTER this frame: the
//   header frame itself is not counted.
// - The byte count runs from this frame's first byte to the end of the last
//   audio frame: the header frame is counted, tags before and after are not.
//   The extension's music length holds the same number.
// - The music CRC is the CRC-16 (below) of the audio frames after this one,
//   up to the end of the last.
// - lame's table of contents: entry 0 is 0; entry i is 256 times the sum of
//   the bitrates of the audio frames up to and with frame floor(i * frames /
//   100), over the sum for all frames, rounded down, at most 255 (padding
//   bytes do not count; measured on CBR and VBR files).
// - The tag CRC: lame's is the CRC of the frame's bytes before the field.
//   ffmpeg's is the CRC of the frame's first 190 bytes with the field taken
//   as zero (and bytes past a shorter frame as zero), which is the same only
//   where the extension ends at byte 192 (MPEG-1 with two channels).
// - The header is placed after the side information as if the frame had no
//   CRC: lame -p leaves it at byte 36 of a two-channel MPEG-1 frame although
//   the CRC moves the side information two bytes on. Both places are read.
// - lame writes no header frame when its frames are too small to hold one
//   (e.g. 32 kbit/s at 16 or 22.05 kHz: 104- and 144-byte frames); ffmpeg
//   then gives the header frame a higher bitrate than the audio frames.
//
// VBRI headers were not measured here (neither program writes them); what
// their counts include is not pinned.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class TMp3InfoKind : std::uint8_t { Xing, Info, Vbri };

// The flags of a Xing/Info header: which fields follow it.
enum : std::uint32_t {
    KXingFrames = 1,
    KXingBytes = 2,
    KXingToc = 4,
    KXingQuality = 8,
};

// The 36 bytes that lame (and ffmpeg) append to a Xing/Info header.
struct TLameExtension {
    std::size_t Offset = 0;            // of the extension in the frame
    std::string Encoder;               // 9 bytes: "LAME3.100", "Lavc59.37"…
    int Revision = 0;                  // of the extension's layout
    int VbrMethod = 0;                 // 1 constant, 2 average, 3..6 variable bitrate (lame -V: 4); ffmpeg: 0
    int LowpassHz = 0;                 // stored in hundreds of Hz
    int EncoderDelay = 0;              // samples added before the sound
    int EncoderPadding = 0;            // samples added after it
    std::uint32_t MusicLength = 0;     // bytes, as the byte count
    std::uint16_t MusicCrc = 0;        // of the audio frames after the header frame
    std::uint16_t TagCrc = 0;
    bool TagCrcValid = false;          // the stored tag CRC matches lame's or ffmpeg's reading
};

struct TMp3InfoFrame {
    TMp3InfoKind Kind = TMp3InfoKind::Xing;
    std::size_t Offset = 0;            // of "Xing"/"Info"/"VBRI" in the frame
    std::uint32_t Flags = 0;           // Xing/Info flags; VBRI: frames and bytes
    std::optional<std::uint32_t> FrameCount;
    std::optional<std::uint32_t> ByteCount;
    std::optional<std::uint32_t> Quality;
    std::optional<TLameExtension> Lame;  // when the 36 bytes after the fields are not all zero
};

// The header in a frame: `frame` holds the frame's bytes from its header on,
// `size` of them (at most the frame's length is read). Nothing when the frame
// is not layer III or holds no such header, or the fields its flags announce
// do not fit in the frame.
std::optional<TMp3InfoFrame> ParseMp3InfoFrame(const char* frame, std::size_t size);

// The CRC-16 of the LAME extension's two CRCs: polynomial 0x8005, bits taken
// lowest first, starting from 0. `crc` continues an earlier run.
std::uint16_t LameCrc16(const char* data, std::size_t size, std::uint16_t crc = 0);

// The header frame for the audio frames `audio` (`audioSize` bytes of
// frames back to back), made from `model`, a header frame lame wrote with
// the LAME extension (flags 0x0F): the frame count, byte count, table of
// contents, encoder delay and padding, music length, music CRC and tag CRC
// are set as lame sets them for these frames; the peak and both ReplayGain
// fields are cleared, since the model's cover only the piece it came from.
// Everything else stays the model's. Nothing when the model is not such a
// frame or the audio is not whole frames.
std::optional<std::string> RebuildMp3InfoFrame(const char* model, std::size_t modelSize, const char* audio,
                                               std::size_t audioSize, int encoderDelay, int encoderPadding);

// The same header frame made while the audio frames go by, without holding
// them: each frame's bitrate is kept (2 bytes a frame) for the table of
// contents, whose points are known only once the frame count is, and the
// music CRC and byte count run on.
class TMp3InfoFrameBuilder {
public:
    // From a model as RebuildMp3InfoFrame takes it; nothing when the model
    // is not such a frame.
    static std::optional<TMp3InfoFrameBuilder> FromModel(const char* model, std::size_t modelSize);

    // One audio frame of `bitrate` kbit/s, and then or before its bytes.
    void AddFrame(int bitrate);
    // Audio bytes, in the stream's order, in pieces of any size.
    void AddAudio(const char* data, std::size_t size);

    // The header frame for the frames and bytes added. Nothing when no frame
    // was added, the delay or padding does not fit in its 12 bits, or the
    // file would pass 4 GiB.
    std::optional<std::string> Finish(int encoderDelay, int encoderPadding) const;

    // The header frame's bytes: the model's frame.
    std::size_t FrameBytes() const { return FFrame.size(); }
    std::uint64_t AudioFrames() const { return FBitrates.size(); }
    // The bytes held for the table of contents.
    std::size_t HeldBytes() const { return FBitrates.size() * sizeof(std::uint16_t); }

private:
    TMp3InfoFrameBuilder() = default;

    std::string FFrame;             // the model's frame
    std::size_t FInfoAt = 0;        // of "Xing"/"Info" in it
    std::size_t FLameAt = 0;        // of the LAME extension in it
    std::vector<std::uint16_t> FBitrates;
    std::uint64_t FAudioBytes = 0;
    std::uint16_t FMusicCrc = 0;
};
