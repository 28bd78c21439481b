#pragma once
// A source file opened for decoding: what it is, the samples it delivers,
// how it ended, its tag blocks and its pictures. FFmpeg's libraries decode
// every format but MIDI (and the Ogg Vorbis files FFmpeg refuses, which
// libvorbisfile reads), FluidSynth renders MIDI with a General MIDI
// SoundFont, TagLib reads the name=value tag lists and their pictures, and
// the ID3 blocks come from the file itself.
//
// A source is used by one thread at a time; several sources may be used on
// several threads at once.

#include "common/Picture.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// What kind of file a source is, as far as the tags it can carry go.
enum class TSourceKind : std::uint8_t {
    Other,     // a format without a kind of its own below (Matroska, WavPack, APE…)
    Ogg,       // Ogg Vorbis or Opus
    Mp1,
    Mp2,
    Mp3,
    Aiff,
    Wav,
    Wma,
    WmaMp3,    // MP3 inside ASF
    Flac,
    FlacOgg,   // FLAC inside Ogg
    Aac,       // ADTS AAC
    Mp4,
    Midi,
};

enum class TSampleFormat : std::uint8_t {
    Int16,    // interleaved 16-bit integers
    Float32,  // interleaved 32-bit IEEE floats
};

// Why a source did not open.
enum class TOpenFailure : std::uint8_t {
    None,
    Unreadable,    // the file cannot be opened or read (Text: the system's words)
    NotAFile,      // a folder, a pipe, a socket or a device
    NotAudio,      // not an audio file, or not of a format that decodes
    NoSound,       // it opens, but holds no audio stream (a silent video)
    CannotDecode,  // a kind that decodes, but what it needs is missing (Text says what)
    OutOfMemory,
};

struct TSourceOpenError {
    TOpenFailure Kind = TOpenFailure::None;
    QString Text;  // the system's or the decoder's own words, where there are some
};

// How a source ended early.
enum class TFaultKind : std::uint8_t {
    None,      // not (yet): it ended at its end
    Read,      // the file could not be read further
    Damaged,   // the data stopped decoding for good
    CutShort,  // the file ends before the length its own header states
};

struct TSourceFault {
    TFaultKind Kind = TFaultKind::None;
    std::uint64_t Frame = 0;  // sample frames delivered before the fault
    QString Text;             // the system's or the decoder's words, if any
    // CutShort: the sample frames the header states; 0 when it states no
    // length but the file plainly stops inside its last block (an Ogg page).
    std::uint64_t StatedFrames = 0;
};

// The tag blocks a source may carry.
enum class TTagBlockKind : std::uint8_t {
    Id3v1,          // the file's last 128 bytes when they begin with "TAG"
    Id3v2,          // the ID3v2 tag at the start (for AIFF its "ID3 " chunk), its first 20 MB at most
    VorbisComments, // Ogg and FLAC comments: name=value texts
    Mp4Items,       // MP4 items under plain names: name=value texts
    AsfAttributes,  // ASF attributes: name=value texts
    Container,      // the container's own tags as FFmpeg names them: name=value texts
};

// A tag block: bytes and their count, owned by the source (valid until it goes).
// The name=value kinds are zero-terminated UTF-8 texts ended by an empty text.
struct TTagBlock {
    const char* Data = nullptr;
    std::size_t Size = 0;
};

struct TSourceOptions {
    TSampleFormat Format = TSampleFormat::Int16;
    // A part of the file: from `Offset`, `Length` bytes (0: to its end).
    std::uint64_t Offset = 0;
    std::uint64_t Length = 0;
    // The SoundFont for MIDI files (a UTF-8 file name); empty: the default
    // set with SetDefaultSoundFont, else the system's General MIDI SoundFont.
    std::string SoundFont;
};

namespace AudioLib {
class TSource;
class TTagBlocks;
}  // namespace AudioLib

class TAudioSource {
public:
    // Opens a regular file (a pipe or a device could keep a reader waiting
    // for ever): MIDI files by their signature, everything else by what
    // FFmpeg finds in it. Null when it does not open; `error` says why.
    static std::unique_ptr<TAudioSource> Open(const QString& file, const TSourceOptions& options,
                                              TSourceOpenError& error);

    TAudioSource(const TAudioSource&) = delete;
    TAudioSource& operator=(const TAudioSource&) = delete;
    ~TAudioSource();

    TSourceKind Kind() const;
    TSampleFormat Format() const;
    std::uint32_t Rate() const;
    std::uint32_t Channels() const;
    // Sample frames from the header; 0 when the file does not tell.
    std::uint64_t LengthFrames() const;
    // Play time in seconds from the header; 0 when the file does not tell.
    double Seconds() const;
    // Bytes of one sample of one channel in Format().
    std::size_t SampleBytes() const;

    // Writes up to `bytes` bytes (whole sample frames) into `buffer` and
    // returns how many it wrote; fewer only at the end, when it sets `ended`
    // (it may also set it together with a full buffer).
    std::size_t Read(void* buffer, std::size_t bytes, bool& ended);
    // Places the source at sample frame `frame`: the next Read delivers the
    // very samples a whole decoding delivers from there on, and a fault's
    // frame counts from the source's start. For a source as opened (nothing
    // read yet). False when it cannot be placed exactly (MIDI, formats whose
    // seeks or timestamps are not exact): the source then stands at its
    // start, from where SkipFrames reaches the frame.
    bool Seek(std::uint64_t frame);
    // Whether it ended on a read error or on damaged data, and where.
    TSourceFault Fault() const;

    // The block of that kind; Data null when the file has none. Read on first
    // request, kept while the source lives; safe from several threads.
    TTagBlock TagBlock(TTagBlockKind kind);
    // The pictures of the file's tag list (FLAC PICTURE blocks, Vorbis and
    // Opus METADATA_BLOCK_PICTURE, MP4 "covr", ASF WM/Picture, attached
    // pictures of other containers), usable images only. ID3v2 pictures stay
    // in the ID3v2 block.
    std::vector<TPicture> Pictures();

private:
    struct TKey {
        explicit TKey() = default;  // only Open makes one
    };

public:
    TAudioSource(TKey, std::unique_ptr<AudioLib::TSource> source, std::unique_ptr<AudioLib::TTagBlocks> tags,
                 QString file, TSourceOptions options);

private:
    // What it was opened from and with, to open it anew.
    QString FFile;
    TSourceOptions FOptions;
    std::unique_ptr<AudioLib::TSource> FSource;
    std::unique_ptr<AudioLib::TTagBlocks> FTags;
};

// The SoundFont that MIDI sources use when their options name none (a UTF-8
// file name; empty: the system's). Set when the program starts.
void SetDefaultSoundFont(std::string soundFont);
std::string DefaultSoundFont();

// The libraries print nothing: FFmpeg's warnings are kept for the reasons of
// failures, TagLib's dropped. FluidSynth is silenced when it is first loaded.
void QuietAudioLibraries();
