#pragma once
// The tag record: what a conversion carries over from a source's tags into
// its MP3 file.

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
    // Carried by completing the MP3's tag after the encoder, not by lame.
    QString AlbumArtist;
    std::int32_t DiscNumber = 0;
    std::int32_t DiscCount = 0;
    // The rest of a full date ("2013-01-31"): 1..12 and 1..31, else 0.
    std::int32_t Month = 0;
    std::int32_t Day = 0;
};
