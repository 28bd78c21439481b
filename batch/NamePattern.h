#pragma once
// Names of MP3 files made from a source's tags by a pattern such as
// "{albumartist}/{album}/{track} {title}": fields in braces, folders by "/",
// every part made safe for the disks music is copied to (FAT, exFAT, NTFS,
// Windows).

#include "tags/TagRecord.h"

#include <QString>

// The default pattern: the source's own name, as without a pattern.
inline constexpr char KDefaultNamePattern[] = "{name}";
// The default for the tracks of a CUE sheet.
inline constexpr char KDefaultTrackNamePattern[] = "{track} {title}";

// What a pattern's fields are made of: the source's tag record and its name
// without folder and extension.
struct TNameFields {
    TTags Tags;
    QString Name;
    // A track of a CUE sheet: the default pattern names it as
    // KDefaultTrackNamePattern does.
    bool Track = false;
};

// The relative name ("Artist/Album/01 Title.mp3") that `pattern` gives for
// `fields`. Fields: {artist}, {albumartist} (else the artist), {album},
// {title} (else the name), {track} (two digits; {track:N} N digits at least),
// {disc} ({disc:N}), {year}, {genre} (its name), {name}. A field the source
// lacks is empty, and the text between it and its neighbour goes with it
// ("{track} {title}" without a track is "Title"); a folder whose fields are
// all empty is left out, and a file name that comes out empty is the name.
// Braces that name no field stay as they are. Each part is a SafeNamePart,
// the last one with ".mp3".
QString NameFromPattern(const QString& pattern, const TNameFields& fields);

// `part` as a file or folder name that FAT, exFAT, NTFS and Windows take:
// \ / : * ? " < > | and control characters become "_", leading and trailing
// dots and spaces go, a name Windows reserves (CON, NUL, COM1, LPT1… also
// with an extension) gets a "_" after its stem, an empty one is "_", and the
// whole is cut on a character boundary to 255 bytes of UTF-8 with
// `extension` ("" or ".mp3") kept at its end.
QString SafeNamePart(const QString& part, const QString& extension = QString());

// Whether `pattern` is one NameFromPattern takes: not empty, no empty part
// between two "/", no absolute or ".." part, and at least one field or text
// in its last part.
bool IsValidNamePattern(const QString& pattern);
