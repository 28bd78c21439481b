#pragma once
// The tags of a source as fields, for what the MP3's tag gains beyond the
// record: TagLib's reading (tags/SourceProperties.h), else FFmpeg's.

#include "tags/TagFields.h"

#include <QString>

#include <vector>

// The tags of the file, the one that wins first: those TagLib reads, else
// (Matroska, an Ogg file whose first stream is a video, AVI…) FFmpeg's
// metadata of the container and of the sound's stream as one tag. Empty
// when neither reads one.
std::vector<TTagFields> ReadSourceFieldTags(const QString& file);

// FFmpeg's metadata of the container, then of its sound's stream, under
// the names TagLib gives those fields (album_artist as ALBUMARTIST, track as
// TRACKNUMBER, publisher as LABEL…; the rest upper case), without what only
// describes the streams (DURATION, handler_name, Matroska's statistics…).
// The file is opened for reading only and no other file is opened from it.
TTagFields ReadContainerFields(const QString& file);

// A name of FFmpeg's metadata under TagLib's name for it; empty for one
// that only describes the streams.
QString FieldNameOfFFmpegName(const QString& name, bool ofStream);
