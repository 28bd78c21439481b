#pragma once
// The reader of name=value tag lists: Ogg/FLAC comments (BASS_TAG_OGG), MP4
// items (BASS_TAG_MP4) and ASF attributes (BASS_TAG_WMA). The block is a run
// of zero-terminated UTF-8 "name=value" texts ended by an empty text.

#include "tags/SourceTags.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <initializer_list>

// The texts of a block, in order, up to its empty text or its end. A text cut
// off by the end of the block counts as far as it goes. Invalid UTF-8 becomes
// U+FFFD.
QStringList DecodeNameValueEntries(const char* data, std::size_t size);

// The value of the first entry whose name (the part before its first "=")
// equals `name`, ASCII letters compared without regard to case; "" when none.
QString LookupTagValue(const QStringList& entries, QStringView name);

// The first non-empty value among the names, in order; for BASS_TAG_WMA each
// name is followed by its "WM/" form.
QString FindTagValue(const QStringList& entries, std::initializer_list<const char*> names, DWORD tagType);

// Fills every field from a block of the given tag type. False, with an empty
// record, when the block holds no entry.
bool ParseNameValueBlock(const char* data, std::size_t size, DWORD tagType, TTags& tags);
