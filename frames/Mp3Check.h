#pragma once
// Whether an MP3 file that was just written is whole: its tags at the start
// and the end fit in the file, its frames follow each other from the end of
// the leading tags to the start of the trailing ones, the last frame ends
// where they start, and the header frame's counts (and CRCs, when it has the
// LAME extension) agree with the frames found.
//
// The bytes come from the caller: a read function over a file of a known
// size, or bytes in memory. The file is read from start to end once, in
// pieces of 64 KiB, whatever its size; the work grows with the file's size
// and nothing else.

#include "frames/Mp3Frames.h"
#include "frames/Mp3InfoFrame.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

// Reads up to `size` bytes at `offset` into `data`: the number of bytes read
// (fewer only at the end of the file), or -1 when reading failed. A pread()
// of an open file does it.
using TMp3ReadAt = std::function<std::int64_t(std::int64_t offset, char* data, std::int64_t size)>;

// The first thing found wrong, in the order the file is read.
enum class TMp3Flaw : std::uint8_t {
    None,
    Unreadable,          // a read failed, or the file ended before its size
    TruncatedTag,        // a tag runs past the end of the file, or the file ends inside one
    NoFrames,            // no frame where the audio should start
    JunkBetweenFrames,   // bytes that are not a frame of the stream, with frames after them
    TruncatedFrame,      // the file (before its trailing tags) ends inside a frame
    JunkAfterFrames,     // after the last frame, bytes that are neither a frame nor a tag
    FrameCountMismatch,  // the header frame's frame count is not the number of frames found
    ByteCountMismatch,   // its byte count (or music length) is not the bytes of the frames
    TagCrcMismatch,      // the LAME extension's own CRC does not match its frame
    MusicCrcMismatch,    // the CRC of the audio frames is not the one the LAME extension holds
};

struct TMp3Check {
    TMp3Flaw Flaw = TMp3Flaw::None;
    std::int64_t FlawOffset = -1;       // where in the file the flaw was found
    std::int64_t FileSize = 0;
    std::int64_t AudioStart = 0;        // after the leading ID3v2 tag(s)
    std::int64_t AudioEnd = 0;          // where the trailing tags start (the file's size without them)
    std::int64_t FramesEnd = 0;         // the end of the last whole frame found
    std::int64_t AudioFrames = 0;       // the frames found, not counting a header frame
    std::optional<TMp3FrameHeader> FirstHeader;  // of the first frame, the header frame when there is one
    std::optional<TMp3InfoFrame> Info;  // the header frame's content, when the first frame is one

    bool Whole() const { return Flaw == TMp3Flaw::None; }
};

// Checks the layout of a file of `fileSize` bytes read through `readAt`.
TMp3Check CheckMp3Layout(std::int64_t fileSize, const TMp3ReadAt& readAt);

// The same for a file's bytes in memory.
TMp3Check CheckMp3Layout(const char* data, std::size_t size);

// The flaw's name as written in TMp3Flaw ("TruncatedFrame"), for logs and
// test messages.
const char* Mp3FlawName(TMp3Flaw flaw);
