#pragma once
// corvantis-cli --show-tags: what a conversion would carry over into the MP3 files.

#include "audio/AudioLibrary.h"
#include "tags/AudrelTags.h"

#include <QString>
#include <QStringList>

#include <cstdio>

// A readable name for a channel type ("FLAC", "MP3", "Ogg", …).
QString ChannelTypeName(DWORD ctype);

// The record as "Name: value" lines, only the fields that carry something.
QStringList DescribeTags(const TTags& tags);

// Prints, for each file, its type and its tags. Returns 0 when every file
// could be read, 1 otherwise.
int ShowTags(const QStringList& files, std::FILE* out, std::FILE* err);
