#pragma once
// The video route: the ffmpeg program reads the source and writes the MP3
// file itself; we follow its console output for progress and cancel.

#include "engine/ConversionTypes.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

// The options for the encoding settings: "-vn -ab 320k" (memAuto and any
// mode outside the known ones), "-vn -ab <Bitrate>k" (memCBR), "-vn -aq <Quality>" (memVBR).
// Bitrate and Quality are checked with SettingsForTools first: a value that
// ffmpeg should not get is replaced by its default.
QStringList FFmpegOptions(TMP3EncodingMode Mode, std::int32_t Bitrate, std::int32_t Quality);

// The arguments that ffmpeg is started with: -y -i SOURCE OPTIONS… -f mp3 DESTINATION.
// The format is named because the destination may be a temporary name
// whose extension says nothing.
QStringList FFmpegArguments(const QString& Source, const QString& Destination, const QStringList& Options);

// The same as one text, for display: ffmpeg -y -i "SOURCE" OPTIONS -f mp3 "DESTINATION".
QString FFmpegCommandLine(const QString& Source, const QString& Destination, const QStringList& Options);

// Runs ffmpeg (`ExePath`) on Source and Destination. Its standard error is
// read as it comes into Output, in pieces of at most 4096 bytes. After each
// piece, and whenever ffmpeg has said nothing for a while (200 ms), the
// progress goes to ProgressProc: the highest time read so far and the
// input's length, in milliseconds, so it never goes back. That way a cancel
// is seen even while ffmpeg is silent, and it ends the program at once.
// True when the program ended with status 0 and nobody cancelled.
// `outputFd` (if not -1) is handed to ffmpeg as the file it writes; the
// Destination is then ChildOutputPath().
bool RunFFmpeg(const QString& ExePath, const QString& Source, const QString& Destination,
               const QStringList& Options, QString& Output, const TProgressProc& ProgressProc, int outputFd = -1);

// The last line of ffmpeg's output that is neither blank nor a progress
// line: its own word on why it failed.
QString FFmpegErrorLine(const QString& Output);

// Follows ffmpeg's console output, given in pieces of any size as it comes.
// Only ffmpeg's own lines count, never text of the file it reads (its tags
// are printed too, and may say anything):
// - the length is read from the input's "  Duration: 00:01:23.45, start: …"
//   line, the first line that begins with exactly two blanks and
//   "Duration: " after the "Input #0, …" line ("N/A": not known, 0);
// - the time is read from the progress lines that come after it, those that
//   begin with "size=" or "frame=", from their " time=" field
//   ("00:01:23.45", or plain seconds "83.45"; "N/A" is no time, and a
//   negative time reads as 0). The highest one counts.
// Lines end with a line feed or a carriage return (progress lines are
// redrawn with the latter); a line is read once its end has come, so a line
// cut between two pieces is never read half. A line longer than any that
// ffmpeg writes itself is not read at all.
class TFFmpegOutputReader {
public:
    void Add(QStringView Text);

    // In milliseconds; 0 until known.
    std::int32_t Time() const { return FTime; }
    std::int32_t Duration() const { return FDuration; }

private:
    void ReadLine(QStringView Line);

    QString FPending;          // the line whose end has not come yet
    bool FSkipping = false;    // the pending line is too long to be ffmpeg's own
    bool FInputSeen = false;   // "Input #0, …" has come
    bool FDurationSeen = false;
    std::int32_t FDuration = 0;
    std::int32_t FTime = 0;
};

// The length and time that a TFFmpegOutputReader reads from the whole text,
// in milliseconds; 0 for what is not found.
void ParseFFmpegOutput(const QString& Text, std::int32_t& Time, std::int32_t& Duration);
