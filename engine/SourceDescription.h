#pragma once
// What the engine makes of a source before converting it: its kind, its
// format, and the tags that would reach its MP3 file.

#include "engine/TagCompletion.h"
#include "tags/CueSheet.h"
#include "tags/TagRecord.h"

#include <QString>

#include <cstdint>

class TAudioSource;

struct TSourceDescription {
    bool Opened = false;     // it opens as audio
    QString TypeName;        // "FLAC", "MP3", "Ogg"…, or "other"; when Opened
    std::uint32_t Rate = 0;  // when Opened
    std::uint32_t Channels = 0;
    std::uint64_t LengthFrames = 0;  // from the header; 0 when it does not tell
    bool HasTags = false;    // a tag that suits its kind was read into Tags
    TTags Tags;
    // What completes the MP3's tag; for a source that does not open, the
    // cover file beside it alone.
    TTagExtras Extras;
};

// The description of `source`, opened from `file`: what the conversion
// uses (tags for lame's command line and for the completion of the MP3's
// tag) and what --show-tags shows, read once.
TSourceDescription DescribeSource(TAudioSource& source, const QString& file);

// Opens the source for its description alone (MIDI files with the SoundFont
// the program was started with); nothing is decoded beyond the first samples.
TSourceDescription InspectSource(const QString& file);

// The description of a CUE track's image made the track's: the sheet's
// tags over the image's own (the album artist, disc and date among the
// extras), and of the image's other fields what they say of the album, not
// of one recording (its title's sort name, MusicBrainz track id, lyrics…);
// the sheet's ISRC. What a conversion of the track carries, and what
// --show-tags shows of it.
void DescribeAsTrack(TSourceDescription& description, const TSheetTrack& track);
