#pragma once
// corvantis-cli --show-tags: what a conversion would carry over into the MP3 files.

#include "common/Picture.h"
#include "common/TerminalText.h"
#include "tags/CueSheet.h"
#include "tags/TagFields.h"
#include "tags/TagRecord.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <optional>
#include <vector>

// The record as "Name: value" lines, only the fields that carry something;
// each value shown terminal-safe. A field of the record that `fields` holds
// with several values (ARTIST, GENRE…) shows them all, as the MP3 gets them.
QStringList DescribeTags(const TTags& tags, const TTagFields& fields = {});

// The other fields that reach the MP3, one "NAME: value" line each under
// TagLib's name, several values parted by "; ".
QStringList DescribeFields(const TTagFields& fields);

// "Picture: Front cover, image/png, 32x24, 1234 bytes": the picture that goes
// into the MP3 file.
QString DescribePicture(const TPicture& picture);

// Prints, for each file, its type and its tags, until `interrupted`.
// Returns 0 when every file could be read, 1 otherwise, 130 (cliCancelled)
// when interrupted.
// A file with a track (CollectSourceFiles' Tracks) is that track of a CUE
// sheet: its tags as the track's MP3 file gets them.
int ShowTags(const QStringList& files, const std::vector<std::optional<TSheetTrack>>& tracks, std::FILE* out,
             std::FILE* err, const std::atomic<bool>& interrupted);
