#pragma once
// Splitting full file names into folder and file name, the way the file list
// and the destination names need it. A folder part keeps its trailing
// delimiter, so that folder + file name gives back the full name.

#include <QString>

// True for the characters that end a folder part: '/' everywhere, and also
// '\\' and the ':' of a drive on Windows.
bool IsPathDelimiter(QChar c);

// Index of the first character of the file-name part (after the last delimiter).
qsizetype FileNamePartStart(const QString& path);

// The file-name part: "song.mp3" of "/music/song.mp3".
QString ExtractFileName(const QString& path);

// The folder part with its trailing delimiter: "/music/" of "/music/song.mp3".
QString ExtractFilePath(const QString& path);

// The extension of the file-name part from its last '.' on, dot included;
// empty when the file name has no dot.
QString ExtractFileExt(const QString& path);

// The folder with one delimiter appended unless it already ends in one.
QString IncludeTrailingPathDelimiter(const QString& folder);

// How file names compare: letter case counts where the file system tells
// "Song.wav" and "song.wav" apart (Linux and other Unix systems), and is
// ignored on Windows.
constexpr Qt::CaseSensitivity FileNameCase()
{
#ifdef _WIN32
    return Qt::CaseInsensitive;
#else
    return Qt::CaseSensitive;
#endif
}

// The form under which two file names name the same file, by FileNameCase():
// the name itself, or folded where case does not count.
QString FileNameKey(const QString& name);
