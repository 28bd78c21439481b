#pragma once
// Types shared by the conversion routes and their callers.

#include <QString>

#include <cstdint>
#include <functional>

// How the MP3 bitrate is chosen. Stored in one byte: a settings value outside
// 0..2 is kept as it is, and the routes treat it as memAuto.
enum TMP3EncodingMode : std::uint8_t {
    memAuto = 0,  // constant 320 kbit/s
    memCBR = 1,   // constant bitrate of FBitrate kbit/s
    memVBR = 2,   // variable bitrate of quality FQuality (0 best .. 9 worst)
};

// Progress of the file in hand. Position and Size are in the route's own
// measure (bytes of decoded audio, or milliseconds); Size 0 means not known
// yet, and Position may pass Size. Set Cancel to true to stop the conversion.
using TProgressProc = std::function<void(std::int64_t Position, std::int64_t Size, bool& Cancel)>;

// What a conversion tells beyond its Boolean result.
struct TConversionReport {
    // Why it failed, in one sentence for the user; empty after success.
    QString FailureReason;
    // True when it failed because the caller cancelled.
    bool Cancelled = false;
    // The MP3 file written, after success: the destination asked for, or the
    // next free numbered name when that was taken meanwhile.
    QString WrittenFile;
};
