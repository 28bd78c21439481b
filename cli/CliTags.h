#pragma once
// corvantis-cli --show-tags: what a conversion would carry over into the MP3 files.

#include "audio/AudioLibrary.h"
#include "tags/AudrelTags.h"
#include "tags/TagPictures.h"

#include <QString>
#include <QStringList>

#include <cstdio>

// A readable name for a channel type ("FLAC", "MP3", "Ogg", …).
QString ChannelTypeName(DWORD ctype);

// The text as it is shown on a terminal, one line that cannot steer it:
// control characters (ESC, BEL, tab, line ends, C1 controls…), line and
// paragraph separators and the marks that reorder text from right to left
// become escapes ("\x1b", "\t", "\u202e"); a backslash becomes "\\" so that
// an escape is never ambiguous. Other characters stay as they are.
QString TerminalSafeText(const QString& text);

// The record as "Name: value" lines, only the fields that carry something;
// each value shown terminal-safe.
QStringList DescribeTags(const TTags& tags);

// "Picture: Front cover, image/png, 32x24, 1234 bytes": the picture that goes
// into the MP3 file.
QString DescribePicture(const TPicture& picture);

// Prints, for each file, its type and its tags. Returns 0 when every file
// could be read, 1 otherwise.
int ShowTags(const QStringList& files, std::FILE* out, std::FILE* err);
