#pragma once
// Why a conversion failed, in one short sentence that a user understands,
// with its kind. Each is made where the failure happened; the texts can be
// translated.

#include "engine/ConversionTypes.h"

#include <QString>

#include <cstdint>

namespace FailureReason {

TFailure SourceMissing();
// `systemText`: the system's words ("Permission denied").
TFailure SourceUnreadable(const QString& systemText);
// A read error part-way, at `seconds` into the source.
TFailure SourceUnreadableAt(double seconds, const QString& systemText);
TFailure NotAudio();
// A CUE sheet whose image `named` (as the sheet writes it) is not there.
TFailure CueImageMissing(const QString& named);
// A CUE sheet that cannot be read, and `why` in words for the user.
TFailure CueSheetUnreadable(const QString& why);
// A folder, a pipe, a socket or a device: nothing that is read as a file.
TFailure NotARegularFile();
// The file is of a kind that decodes, but something it needs is missing.
TFailure CannotDecode(const QString& detail);
TFailure Damaged(double seconds);
// The file ends at `seconds`, before the `statedSeconds` its header states
// (0: it states none, but plainly stops inside its last block).
TFailure CutShort(double seconds, double statedSeconds);
TFailure TooManyChannels(int channels);
// `tool`: "lame" or "ffmpeg".
TFailure ToolMissing(const QString& tool);
// `error`: the errno of the write or open that failed; a full disk or an
// exhausted quota is of its own kind.
TFailure OutputFolderNotWritable(int error);
// The MP3 file's frames end before the file does, or fall short of its count.
TFailure OutputIncomplete();
// The folder that was being written to was removed meanwhile.
TFailure OutputFolderGone();
// A sample rate that no one can hear and lame cannot take.
TFailure NotAudibleRate(std::int64_t rate);
// No audio stream, or one without channels.
TFailure NoSound();
// The tool's own last error line; may be empty.
TFailure ToolFailed(const QString& tool, const QString& line);
// The MP3 file was written, but its tags could not be completed.
TFailure TagsNotCompleted();
// Why a tag was not written through a stream whose last error is
// `streamError` (0: none): a write that failed is the file system's to
// explain, anything else leaves the tags not completed.
TFailure TagWriteFailure(int streamError);
TFailure Cancelled();

// "m:ss", or "h:mm:ss" from an hour on.
QString PlayTime(double seconds);

}  // namespace FailureReason
