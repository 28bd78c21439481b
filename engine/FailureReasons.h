#pragma once
// Why a conversion failed, in one short sentence that a user understands.
// Each is made where the failure happened; the texts can be translated.

#include <QString>

#include <cstdint>

namespace FailureReason {

QString SourceMissing();
// `systemText`: the system's words ("Permission denied").
QString SourceUnreadable(const QString& systemText);
// A read error part-way, at `seconds` into the source.
QString SourceUnreadableAt(double seconds, const QString& systemText);
QString NotAudio();
// A folder, a pipe, a socket or a device: nothing that is read as a file.
QString NotARegularFile();
// The file is of a kind that decodes, but something it needs is missing.
QString CannotDecode(const QString& detail);
QString Damaged(double seconds);
QString TooManyChannels(int channels);
// `tool`: "lame" or "ffmpeg".
QString ToolMissing(const QString& tool);
QString OutputFolderNotWritable(const QString& systemText);
// The MP3 file's frames end before the file does, or fall short of its count.
QString OutputIncomplete();
// The folder that was being written to was removed meanwhile.
QString OutputFolderGone();
// A sample rate that no one can hear and lame cannot take.
QString NotAudibleRate(std::int64_t rate);
// No audio stream, or one without channels.
QString NoSound();
// The tool's own last error line; may be empty.
QString ToolFailed(const QString& tool, const QString& line);
QString Cancelled();

// "m:ss", or "h:mm:ss" from an hour on.
QString PlayTime(double seconds);

}  // namespace FailureReason
