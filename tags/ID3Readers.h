#pragma once
// The ID3 readers: the 128-byte ID3v1 block and the ID3v2 tag (versions 2.2,
// 2.3 and 2.4). The parsers take the block as bytes and a length and never
// read outside it, whatever the sizes inside it claim.

#include "tags/SourceTags.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

// Fills every field from an ID3v1 block (at least 128 bytes; only the first
// 128 are read). False, with an empty record, for a shorter block.
bool ParseID3v1Block(const char* data, std::size_t size, TTags& tags);

// Fills every field from an ID3v2 block: the 10-byte tag header and the frame
// area. False, with an empty record, when the header is rejected (not "ID3",
// an unknown version, revision 0xFF, unsynchronisation, a flag the version
// leaves undefined, a size that is not synchsafe, a bad extended header).
// True once the header is accepted, whether or not a frame gives a value.
bool ParseID3v2Block(const char* data, std::size_t size, TTags& tags);

// One frame of an ID3v2 tag: its identifier, its data after the frame header,
// its format flags (compression, encryption…; always 0 in version 2.2) and the
// tag's version.
struct TID3v2Frame {
    std::string_view Id;
    const char* Data;
    std::size_t Size;
    std::uint8_t FormatFlags;
    std::uint8_t Version;
};
using TID3v2FrameVisitor = std::function<void(const TID3v2Frame&)>;

// Visits the frames of an ID3v2 block in order, as ParseID3v2Block reads
// them. False when the header is rejected (no frame is visited).
bool ForEachID3v2Frame(const char* data, std::size_t size, const TID3v2FrameVisitor& visit);

// The bytes that a zero-terminated text of the given encoding takes at the
// start of `data`, its terminator included (all of them when it has none).
std::size_t SkipFrameText(const char* data, std::size_t length, std::uint8_t encoding);

// An ID3v1 field: its bytes up to the first zero byte as ISO-8859-1, with
// trailing characters up to and including the blank removed.
QString DecodeFixedField(const char* bytes, std::size_t width);

// The first text of an ID3v2 frame's data in the given encoding (0 ISO-8859-1,
// 1 UTF-16 with byte order mark, 2 UTF-16 big-endian, 3 UTF-8). With
// skipDescription the zero-terminated description before it is stepped over.
// A byte order mark at the text's start decides its byte order. Unpaired
// surrogates and invalid UTF-8 become U+FFFD.
QString DecodeFrameText(const char* data, std::size_t length, std::uint8_t encoding, bool skipDescription);

// The big-endian number in `count` bytes (at most 4), 7 bits a byte when
// synchsafe. False when synchsafe and a byte has its top bit set.
bool ReadBigEndianValue(const char* bytes, std::size_t count, bool synchsafe, std::uint32_t& value);

// True when every character is 0-9 or A-Z (so also for an empty identifier).
bool IsValidFrameId(std::string_view id);
