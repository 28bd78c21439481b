#pragma once
// CUE sheets: an album kept as one image (or a few) with a sheet that says
// where each track starts. Parsed by libcue; what it leaves to remarks that
// it does not read (REM GENRE, REM DISCNUMBER, REM COMMENT) is read from the
// sheet's own lines.

#include "tags/TagRecord.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// CD frames a second: positions in a sheet are minutes:seconds:frames.
inline constexpr std::int64_t KCueFramesPerSecond = 75;

struct TCueTrack {
    std::int32_t Number = 0;
    QString File;  // the image, as the sheet names it (relative to the sheet's folder, or absolute)
    // The track's place in its file, in CD frames: from its INDEX 01 (0 for
    // the first track of a file, so that a file's lead-in stays in its first
    // track) to the next track's INDEX 01 in the same file; -1: to the end
    // of the file.
    std::int64_t StartFrame = 0;
    std::int64_t EndFrame = -1;
    QString Title;
    QString Performer;
    QString Songwriter;
    QString Isrc;
};

struct TCueSheet {
    QString Title;
    QString Performer;
    QString Songwriter;
    QString Date;
    QString Genre;
    QString Comment;
    std::int32_t DiscNumber = 0;
    std::int32_t DiscCount = 0;
    std::vector<TCueTrack> Tracks;
};

// The sheet in `text` (UTF-8, with or without a byte-order mark, else
// Latin-1), or nothing when it is no sheet with audio tracks; `error` then
// says what is wrong, in words for the user.
std::optional<TCueSheet> ParseCueSheet(const QByteArray& text, QString* error = nullptr);

// The tag record of track `index` of `sheet`: its title and performer (else
// the album's), the album's title and performer as album and album artist,
// its number of the sheet's count, the date's year, the genre and the disc.
// Fields the sheet lacks are taken from `image`, the image's own tags.
TTags CueTrackTags(const TCueSheet& sheet, std::size_t index, const TTags& image = {});

// A sample frame at `rate` Hz of a place in CD frames.
std::int64_t CueFrameToSample(std::int64_t cueFrame, std::int64_t rate);

// One track of a sheet taken as a source of its own; the tracks of a sheet
// share it.
struct TSheetTrack {
    std::shared_ptr<const TCueSheet> Sheet;
    std::size_t Index = 0;  // into Sheet->Tracks
    QString SheetFile;      // the .cue file, or the FLAC file whose sheet it is

    const TCueTrack& Track() const { return Sheet->Tracks.at(Index); }
};

// Whether the name is a CUE sheet's (".cue", any letter case).
bool IsCueSheetName(const QString& fileName);

// Whether the name may stand for the tracks of a sheet: a CUE sheet's, or a
// FLAC file's (which may hold a sheet of its own).
bool MayHoldCueTracks(const QString& fileName);

// The sheet of a .cue file; nothing when it cannot be read or is no sheet,
// `error` then says why.
std::optional<TCueSheet> ReadCueSheetFile(const QString& file, QString* error = nullptr);

// The sheet that a FLAC file holds: its CUESHEET block, else a CUESHEET
// comment, each track's File being the FLAC file itself. Nothing when it
// holds none, or one of a single track (a track ripped on its own).
std::optional<TCueSheet> ReadFlacCueSheet(const QString& file);

// The image that a sheet names, as a full name: the name as written
// ("CD1/album.flac" below the sheet's folder, or a full name), else its bare
// name beside the sheet (the folder of the machine it was ripped on left
// out), else a file of the same name with the extension of another audio
// type (sheets often name the .wav that was compressed into a .flac since),
// letter case ignored. Empty when none is there.
QString FindCueImage(const QString& sheetFile, const QString& named);
