#pragma once
// How file names compare: letter case counts where the file system tells
// "Song.wav" and "song.wav" apart (Linux and other Unix systems), and is
// ignored on Windows. The file list and the folders that "Show Files" opens
// both go by this.

#include <QtGlobal>

constexpr Qt::CaseSensitivity FileNameCase()
{
#ifdef _WIN32
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}
