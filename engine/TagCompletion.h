#pragma once
// The tag of an MP3 file that lame has written, completed before the file
// takes its final name.

#include <QString>

#include <optional>

// Rewrites an ID3v2 tag that lame wrote as ID3v2.3, the version every player
// reads, keeping the ID3v1 tag: lame's comment frame (UTF-16 without a
// byte-order mark) then carries one, so that every reader accepts it. A
// file with no ID3v2 tag is left as it is. The reason when the file cannot
// be read or written.
std::optional<QString> CompleteMp3Tag(const QString& mp3);
