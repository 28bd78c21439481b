#pragma once
// The tag record of a source and its readers: ID3v1 and ID3v2 blocks, and the
// name=value lists of Ogg/FLAC comments, MP4 items and ASF attributes.
//
// The parsing works on bytes (tags/ID3Readers.h, tags/NameValueReaders.h);
// the functions here choose the readers by the stream's format and fetch the
// blocks from the audio library.

#include "audio/AudioSource.h"
#include "audio/LibraryTypes.h"
#include "tags/TagRecord.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Reads the tags of a typed source with the readers that suit its kind, on
// its blocks. True when a tag was found and every field has been written;
// false leaves the record empty (texts empty, numbers 0). ReadTags
// (engine/LibraryTags.h) does the same on a stream of the emulated library.
bool ReadSourceTags(TAudioSource& source, TTags& tags);

// --- Choice of readers ------------------------------------------------------

enum class TTagReaderKind {
    ID3v2,      // ParseID3v2Block on the BASS_TAG_ID3V2 block
    ID3v1,      // ParseID3v1Block on the BASS_TAG_ID3 block
    NameValue,  // ParseNameValueBlock on the block of TagType
};

struct TTagReaderStep {
    TTagReaderKind Kind;
    DWORD TagType;  // the block asked for
};

// The readers for a channel type, in the order they are tried; empty for a
// type that carries no tags we read (wave, MIDI, MP3 inside ASF…).
std::vector<TTagReaderStep> TagReadersFor(DWORD channelType);

// Gives the tag block of a kind, or {nullptr, 0} when there is none.
using TTagBlockSource = std::function<TTagBlock(DWORD tagType)>;

// ReadTags on blocks: tries the readers of the channel type in order until
// one accepts its block; that one alone fills the record. False, with an
// empty record, when none does.
bool ReadTagsFromBlocks(DWORD channelType, const TTagBlockSource& blocks, TTags& tags);

// --- Texts shared by the readers --------------------------------------------

// The value of the text's leading ASCII digits when there are one to four of
// them ("2019-05-01" gives 2019), else 0.
std::int32_t ParseYear(const QString& text);

// The month and day of a date that begins "YYYY-MM-DD" (a time or zone may
// follow); both 0 when it does not, or when they are no calendar date.
void ParseMonthAndDay(const QString& text, std::int32_t& month, std::int32_t& day);

// The parts before and after the first "/"; without one, the whole text and "".
void SplitNumberPair(const QString& text, QString& first, QString& second);

// The text read as a whole 32-bit signed integer, else 0. Leading blanks are
// skipped, then an optional sign, then decimal digits or hexadecimal digits
// after "$", "x", "X", "0x" or "0X" (32 bits, taken as signed). Nothing may
// follow the digits.
std::int32_t TextToInt(const QString& text);

// The same, telling a text that is no integer (no value) from one that reads 0.
std::optional<std::int32_t> TryTextToInt(const QString& text);
