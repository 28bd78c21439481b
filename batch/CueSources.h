#pragma once
// CUE sheets as sources: a listed .cue file stands for the tracks of the
// image (or images) it names, and a FLAC file with a sheet of its own for
// its tracks. Each track is converted as a range of its image.

#include "batch/SourceFiles.h"
#include "tags/CueSheet.h"

#include <QString>

#include <vector>

// The tracks of a listed sheet, each with its image as File and the
// sub-folder of the sheet; none when the sheet cannot be read or an image it
// names is missing.
std::vector<TFolderFile> ReadSheetTracks(const QString& sheetFile, const QString& subFolder = QString());

// `files` as a batch converts them: each CUE sheet that can be read stands
// for its tracks, in its place, and the images it names are left out
// wherever they are listed; a FLAC file that holds a sheet of two tracks or
// more stands for its tracks. A sheet that cannot be read stays as it is:
// its conversion fails and says why.
std::vector<TFolderFile> ExpandCueSheets(std::vector<TFolderFile> files);

// What tells listed sources apart: the file's FileNameKey, for a track that
// of its sheet with the track's number.
QString ListKey(const TFolderFile& file);

// A track as a list shows it: "03 Title — album.cue".
QString TrackCaption(const TSheetTrack& track);

// A track as lines and summaries name it: the sheet's full name and the
// track's number, "/music/album.cue#03".
QString TrackSourceName(const TSheetTrack& track);
