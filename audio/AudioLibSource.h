#pragma once
// Inside the audio library layer: what every kind of decoding stream (a file
// decoded by FFmpeg, a MIDI file rendered by FluidSynth) offers to the
// channel that owns it. Not part of the layer's interface.

#include "audio/AudioSource.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace AudioLib {

// Where a stream's name=value tag list comes from, if it can carry one.
// Container: the tags and attached pictures FFmpeg found in the container
// (Matroska, WavPack, APE, Speex, CAF…).
enum class TTagListKind { None, OggVorbis, OggOpus, Flac, OggFlac, Mp4, Asf, Container };

// The format a stream delivers and what is known about it at open.
struct TSourceInfo {
    std::uint32_t Rate = 0;
    std::uint32_t Channels = 0;
    bool Float = false;           // 32-bit floats, else 16-bit integers
    TSourceKind Kind = TSourceKind::Other;
    std::uint64_t LengthFrames = 0;  // sample frames; 0 when not known
    TTagListKind TagList = TTagListKind::None;
    // With TTagListKind::Container: the name=value texts (each ended by a
    // zero byte, then an empty text; empty for none) and the pictures.
    std::string ContainerTags;
    std::vector<TPicture> ContainerPictures;
};

using TOpenError = TSourceOpenError;

// What became of a request to place a stream at a sample frame.
enum class TSeekResult : std::uint8_t {
    Placed,    // the next samples read are those a whole decoding gives from there on
    NotTried,  // it cannot be placed exactly: it stands where it stood
    Lost,      // it cannot be placed exactly, and found out only after it moved: not to be read further
};

// A producer of interleaved samples in its own format.
class TSource {
public:
    virtual ~TSource() = default;
    virtual const TSourceInfo& Info() const = 0;
    // Why the source ended early, once it has: a read error or damaged data.
    // The position is in sample frames delivered before the fault.
    virtual TSourceFault Fault() const { return {}; }
    // Writes up to `bytes` bytes (whole sample frames) into `buffer` and
    // returns how many it wrote; fewer only at the end, when it sets `ended`
    // (it may also set it together with a full buffer).
    virtual std::size_t Read(void* buffer, std::size_t bytes, bool& ended) = 0;
    // Places the stream at sample frame `frame` of the source, counted as a
    // whole decoding counts them; faults then count frames from the source's
    // start as well.
    virtual TSeekResult Seek(std::uint64_t) { return TSeekResult::NotTried; }
};

}  // namespace AudioLib
