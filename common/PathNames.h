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

// The form under which two file names name the same file: the name itself
// where the file system tells letter case apart (Linux), folded where it
// does not (Windows). "Song.wav" and "song.wav" are two files here.
QString FileNameKey(const QString& name);
