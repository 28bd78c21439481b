#pragma once
// The tag record of a source and its readers: ID3v1 and ID3v2 blocks, and the
// name=value lists of Ogg/FLAC comments, MP4 items and ASF attributes.

#include "engine/AudioLibrary.h"

#include <QString>

#include <cstdint>

// What a conversion carries over into the MP3 file. An empty text or 0 means
// that the source gave nothing usable for the field.
struct TTags {
    QString Title;
    QString Artist;
    QString Album;
    std::int32_t Year = 0;
    QString Comment;
    std::int32_t TrackNumber = 0;
    std::int32_t TrackCount = 0;
    QString Genre;  // as the source states it: a name, "17" or "(17)"
    QString Copyright;
    QString Composer;
    QString Publisher;
};

// Reads the tags of an open decoding stream with the readers that suit its
// channel type. True when a tag was found and every field has been written.
bool ReadTags(DWORD channel, TTags& tags);
