#pragma once
// The main data of layer III frames taken out of their frames, and laid
// into frames again. A frame's main data may start in earlier frames' bytes
// (main_data_begin bytes back from its own main data area, the bit
// reservoir); cut out, each frame's main data is a span of bytes of its own,
// and a sequence of such frames can be laid again at other bitrates or
// joined with frames from another stream.

#include "frames/Mp3Frames.h"
#include "frames/Mp3SideInfo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using TMp3Bytes = std::vector<char>;

// One frame with its main data cut out.
struct TMp3CutFrame {
    TMp3FrameHeader Header;        // as read; the bitrate and padding are laid as they stand here
    TMp3SideInfo SideInfo;         // as read; MainDataBegin is set anew when laid
    // The frame's main data, and the bytes after it up to where the next
    // frame's main data starts (ancillary bytes, zeros lame leaves), so
    // that laying the frames again as they were gives the same bytes.
    TMp3Bytes MainData;

    // The bytes the main data needs (MainData may hold more).
    int NeededBytes() const { return SideInfo.MainDataBytes(); }
};

// Where one frame lies in a sequence of frames: [Offset, Offset + Bytes).
struct TMp3FrameSpan {
    std::size_t Offset = 0;
    TMp3FrameHeader Header;
};

// The layer III frames of one stream that stand back to back in `data`
// (audio frames only: a header frame before them is the caller's to skip).
// Nothing when the bytes are not whole frames of one stream.
std::optional<std::vector<TMp3FrameSpan>> FindMp3Frames(const char* data, std::size_t size);

// Cuts the main data of each frame of `frames` out of the bytes they stand
// in. The first frame's main data must start in its own bytes
// (main_data_begin 0, as at the start of a stream); each frame's main data
// must end inside its frame and start after the previous frame's.
std::optional<std::vector<TMp3CutFrame>> CutMp3MainData(const char* data, std::size_t size,
                                                        const std::vector<TMp3FrameSpan>& frames);

// The same from bytes: FindMp3Frames, then CutMp3MainData.
std::optional<std::vector<TMp3CutFrame>> CutMp3MainData(const char* data, std::size_t size);

// Cuts frames one at a time, as CutMp3MainData cuts them all: a frame's
// main data is known whole when the next frame says where its own starts,
// so each frame handed in gives the one before it. Only the reservoir the
// frames may still reach back into is held (main_data_begin reaches at most
// 511 bytes back), and the frame waiting for its end.
class TMp3MainDataCutter {
public:
    // Takes the next frame: `frame` holds its bytes, header first,
    // header.FrameBytes of them. The frame before it, now whole; nothing for
    // the first frame, or when the frame does not cut (Failed() then says so,
    // and every later call gives nothing).
    std::optional<TMp3CutFrame> Push(const TMp3FrameHeader& header, const char* frame);
    // The last frame: its main data runs to the end of its own area.
    std::optional<TMp3CutFrame> Finish();
    bool Failed() const { return FFailed; }
    // The reservoir bytes held, for the bounds of memory.
    std::size_t HeldBytes() const { return FBytes.size(); }

private:
    std::optional<TMp3CutFrame> Fail();

    // Main data areas from reservoir position FBase on; a position counts
    // the bytes of all areas before it.
    std::vector<char> FBytes;
    std::uint64_t FBase = 0;
    std::uint64_t FAreasEnd = 0;
    std::optional<TMp3CutFrame> FWaiting;   // its main data, from FWaitingStart on, is not known whole yet
    std::uint64_t FWaitingStart = 0;
    bool FFailed = false;
};

// Takes bytes in order; false when they could not be written.
using TMp3Sink = std::function<bool(const char* data, std::size_t size)>;

// Lays frames one at a time, as LayMp3MainData lays them all, and hands
// each byte to the sink as soon as no later frame can write into it: only
// the frames whose main data areas still have free bytes are held.
class TMp3FrameLayer {
public:
    explicit TMp3FrameLayer(TMp3Sink sink) : FSink(std::move(sink)) {}

    // Lays `frame` (at its header's bitrate and padding) after the frames
    // laid before. False when its main data does not fit in the reservoir
    // and its own frame, or the sink refused bytes; the layer is spent then.
    bool Lay(const TMp3CutFrame& frame);
    // Hands the bytes held to the sink, the free ones as zeros.
    bool Finish();

    // The reservoir: the bytes the frames laid leave free for the next
    // frame's main data (main_data_begin reaches back at most its version's
    // limit of them).
    int FreeBytes() const { return FFreeBytes; }
    // The bytes held that the sink has not had yet.
    std::size_t HeldBytes() const { return FHeld.size(); }
    bool Failed() const { return FFailed; }

private:
    bool Flush(std::uint64_t upTo);

    TMp3Sink FSink;
    TMp3Bytes FHeld;                // the stream's bytes from FHeldAt on
    std::uint64_t FHeldAt = 0;
    // The free parts of main data areas, (stream offset, bytes), oldest first.
    std::deque<std::pair<std::uint64_t, std::size_t>> FFree;
    int FFreeBytes = 0;
    bool FFailed = false;
};

// Lays `frames` one after the other, each at its header's bitrate and
// padding: every frame's main data starts as early as the reservoir and
// main_data_begin's limit allow (right after the previous frame's bytes),
// ancillary bytes the frame does not need are dropped where they would not
// fit, and the bytes a frame leaves free at the end of the stream are zero.
// The side information is written with the new main_data_begin and the CRC
// recomputed where the frames carry one. Nothing when a frame's main data
// does not fit in the reservoir and its own frame.
std::optional<TMp3Bytes> LayMp3MainData(const std::vector<TMp3CutFrame>& frames);

// The main data bytes a frame with `header` can hold when the frames before
// it leave `freeBytes` free: what main_data_begin reaches back, and its own
// main data area.
int MainDataRoom(const TMp3FrameHeader& header, int freeBytes);

// The 4 bytes of a frame header with these fields.
std::array<char, 4> EncodeMp3FrameHeader(const TMp3FrameHeader& header);

// The header `header` with another bitrate index and padding bit, its frame
// size recomputed. Nothing when the index is not one of a valid header.
std::optional<TMp3FrameHeader> WithBitrate(const TMp3FrameHeader& header, int bitrateIndex, bool padding);

// The padding bits lame gives `frames` audio frames of a constant bitrate
// stream with `header`'s bitrate: each frame takes the fraction of a byte its
// bitrate leaves over at the sample rate, and is padded whenever the sum runs
// past a whole byte; the first audio frame is not padded. (lame pads no
// frame of a variable bitrate stream.)
std::vector<bool> LameCbrPadding(const TMp3FrameHeader& header, std::size_t frames);
