#pragma once
// The one loop that encodes a range of a source: the typed source read from
// where it stands, mixed down to stereo when it has more than two channels,
// fed to lame, with the progress counted in sample frames of the source. A
// whole file, a piece of a long one and a CUE track all go through it.

#include "audio/AudioSource.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>

// What lame is started with.
struct TEncoderTarget {
    QStringList Encoder;      // lame's full name, then its options
    QStringList Environment;  // "NAME=value" entries set for lame
    int OutputFd = -1;        // the file lame writes (ChildOutputPath() on its command line)
};

// The samples that lame reads: the source's own 16-bit integers for one or
// two channels, stereo 32-bit floats mixed down from more (best from a
// source opened as SourceFormatFor says).
struct TEncoderFormat {
    std::uint32_t Rate = 0;
    std::uint32_t Channels = 0;
    bool Float = false;
};
TEncoderFormat EncoderFormatOf(std::uint32_t rate, std::uint32_t sourceChannels);
// The sample format to open a source of that many channels in for
// EncodeRange: floats where they are mixed down, so that no bit below the
// 16th is lost before the mix.
TSampleFormat SourceFormatFor(std::uint32_t sourceChannels);

// Sees the samples as they go to lame: `frames` interleaved frames of the
// TEncoderFormat. Must not keep the pointer.
using TSampleObserver = std::function<void(const void* samples, std::size_t frames)>;

// Asked after each block that went to lame, and every quarter of a second
// while lame keeps the loop waiting, with the source's sample frames of the
// range read so far; false stops the range. Once it said false it is not
// asked again.
using TRangeProgress = std::function<bool(std::int64_t frames)>;

enum class TRangeEnd : std::uint8_t {
    Encoded,        // every frame asked for reached lame, and lame ended well
    SourceEnded,    // the source ended well but before the range did (a whole range: without one sample)
    SourceFailed,   // the source ended on its fault (Fault)
    EncoderFailed,  // lame did not start, ended before its input did, or ended badly (ErrorLine)
    Stopped,        // the progress said stop before the whole range reached lame
};

struct TRangeOutcome {
    TRangeEnd End = TRangeEnd::EncoderFailed;
    std::int64_t Frames = 0;  // sample frames of the source that went to lame
    TSourceFault Fault;       // SourceFailed
    QString ErrorLine;        // EncoderFailed: lame's last line on its standard error
};

// Encodes `frames` sample frames of `source` from where it stands (-1: to
// its end) with a lame started for `target`. A source of one or two
// channels must deliver 16-bit integers. Unless the range was encoded,
// lame has been ended and what it wrote is not to be kept. An exception from
// `progress` or `observer` passes through, ending lame on its way.
TRangeOutcome EncodeRange(TAudioSource& source, std::int64_t frames, const TEncoderTarget& target,
                          const TRangeProgress& progress, const TSampleObserver& observer = {});

// Decodes and drops `frames` sample frames of `source`, asking `keepGoing`
// (if any) between blocks: the frames it dropped, fewer when the source
// ended or keepGoing said no.
std::int64_t SkipFrames(TAudioSource& source, std::int64_t frames, const std::function<bool()>& keepGoing);
