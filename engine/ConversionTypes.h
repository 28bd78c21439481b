#pragma once
// Types shared by the conversion routes and their callers.

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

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

// What kind of failure ended a conversion, for callers that act on it (and
// tests that check it) rather than on the sentence shown to the user.
enum class TFailureKind : std::uint8_t {
    None,              // it did not fail
    SourceMissing,     // the file does not exist
    SourceUnreadable,  // it cannot be opened or read
    NotAFile,          // a folder, a pipe, a socket or a device
    NotAudio,          // not audio, or not the kind its name says
    CannotDecode,      // a kind that decodes, but something it needs is missing
    Damaged,           // the data stop decoding part-way
    CutShort,          // the file ends before the length its own header states
    ReadError,         // a read error part-way
    NoSound,           // no audio stream, or one without channels
    NotAudibleRate,    // a sample rate that is not audio
    TooManyChannels,   // more channels than the downmix takes
    ToolMissing,       // lame or ffmpeg was not found
    ToolStopped,       // lame or ffmpeg failed or stopped before the end
    OutputNotWritable, // the output folder cannot be written
    DiskFull,          // the output's file system is full, or the quota used up
    OutputFolderGone,  // the output folder was removed meanwhile
    OutputIncomplete,  // the MP3 file was not written whole
    Tags,              // the MP3 file's tags could not be completed
    Cancelled,         // the caller cancelled
};

// A failure: its kind and the sentence for the user.
struct TFailure {
    TFailureKind Kind = TFailureKind::None;
    QString Text;
};

// What a conversion tells beyond its Boolean result.
struct TConversionReport {
    // Why it failed, in one sentence for the user; empty after success.
    QString FailureReason;
    // True when it failed because the caller cancelled.
    bool Cancelled = false;
    // The MP3 file written, after success: the destination asked for, or the
    // next free numbered name when that was taken meanwhile.
    QString WrittenFile;
    // The kind of the failure; TFailureKind::None after success.
    TFailureKind FailureKind = TFailureKind::None;
};

// Records `failure` in the report (a cancel also sets Cancelled).
inline void SetFailure(TConversionReport& report, TFailure failure)
{
    report.FailureReason = std::move(failure.Text);
    report.FailureKind = failure.Kind;
    report.Cancelled = failure.Kind == TFailureKind::Cancelled;
}
