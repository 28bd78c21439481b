#pragma once
// The tag record of a decoding stream of the emulated audio library: the tag
// readers on the stream's blocks, for what works with the library's handles.

#include "audio/LibraryTypes.h"
#include "tags/TagRecord.h"

// Reads the tags of an open decoding stream with the readers that suit its
// channel type. True when a tag was found and every field has been written;
// false leaves the record empty (texts empty, numbers 0).
bool ReadTags(DWORD channel, TTags& tags);
