#pragma once
// The video route: the ffmpeg program reads the source and writes the MP3
// file itself; we follow its progress report and its messages for progress,
// cancel and the reason of a failure.

#include "engine/ConversionTypes.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <cstdint>

// The options for the encoding settings: "-vn -ab 320k" (memAuto and any
// mode outside the known ones), "-vn -ab <Bitrate>k" (memCBR), "-vn -aq <Quality>" (memVBR).
// Bitrate and Quality are checked with SettingsForTools first: a value that
// ffmpeg should not get is replaced by its default.
QStringList FFmpegOptions(TMP3EncodingMode Mode, std::int32_t Bitrate, std::int32_t Quality);

// The arguments that ffmpeg is started with:
// -nostats -progress pipe:1 -y -i SOURCE OPTIONS… -f mp3 DESTINATION.
// Its progress comes as key=value lines on its standard output (the file it
// writes is never that); its standard error keeps its own messages. The
// format is named because the destination may be a temporary name whose
// extension says nothing.
QStringList FFmpegArguments(const QString& Source, const QString& Destination, const QStringList& Options);

// The conversion's command as one text, for display (without the options
// by which we follow it): ffmpeg -y -i "SOURCE" OPTIONS -f mp3 "DESTINATION".
QString FFmpegCommandLine(const QString& Source, const QString& Destination, const QStringList& Options);

// Runs ffmpeg (`ExePath`) on Source and Destination. Its standard output
// (the progress report) and standard error (its messages, kept in Output)
// are read as they come, in pieces of at most 4096 bytes, both at once so
// that ffmpeg never waits on a full pipe. After each piece, and whenever
// ffmpeg has said nothing for a while (200 ms), the progress goes to
// ProgressProc: the highest time reported so far and the input's length,
// in milliseconds, so it never goes back. That way a cancel is seen even
// while ffmpeg is silent, and it ends the program at once.
// True when the program ended with status 0 and nobody cancelled.
// `outputFd` (if not -1) is handed to ffmpeg as the file it writes; the
// Destination is then ChildOutputPath().
bool RunFFmpeg(const QString& ExePath, const QString& Source, const QString& Destination,
               const QStringList& Options, QString& Output, const TProgressProc& ProgressProc, int outputFd = -1);

// The last line of ffmpeg's messages that is neither blank nor a line of
// its statistics: its own word on why it failed.
QString FFmpegErrorLine(const QString& Output);

// Cuts text that comes in pieces of any size into lines. Lines end with a
// line feed or a carriage return; a line is passed on once its end has
// come, so a line cut between two pieces is never read half. Of a line
// longer than `Longest`, only its beginning is kept: ReadLine(line, whole)
// hears whether it was.
class TLineCutter {
public:
    explicit TLineCutter(qsizetype Longest) : FLongest(Longest) {}

    template <typename TReadLine>
    void Add(QStringView Text, const TReadLine& ReadLine)
    {
        qsizetype start = 0;
        for (qsizetype i = 0; i < Text.size(); ++i) {
            if (Text[i] != u'\n' && Text[i] != u'\r')
                continue;
            if (FPending.isEmpty() && !FCut) {
                ReadLine(Text.mid(start, std::min(i - start, FLongest)), i - start <= FLongest);
            } else {
                Keep(Text.mid(start, i - start));
                ReadLine(QStringView(FPending), !FCut);
                FPending.clear();
                FCut = false;
            }
            start = i + 1;
        }
        Keep(Text.mid(start));
    }

private:
    void Keep(QStringView Text);

    qsizetype FLongest;
    QString FPending;   // the line whose end has not come yet
    bool FCut = false;  // of which only the beginning is kept
};

// Follows ffmpeg's messages (its standard error) for the input's length.
// Only ffmpeg's own lines count, never text of the file it reads (its tags
// are printed too, and may say anything): the length is read from the
// input's "  Duration: 00:01:23.45, start: …" line, the first line that
// begins with exactly two blanks and "Duration: " after the "Input #0, …"
// line ("N/A": not known, 0). A line longer than any that ffmpeg writes
// itself is read only as far as that length.
class TFFmpegOutputReader {
public:
    void Add(QStringView Text);

    // In milliseconds; 0 until known.
    std::int32_t Duration() const { return FDuration; }

private:
    void ReadLine(QStringView Line);

    TLineCutter FLines{8192};  // ffmpeg's own lines are short; the input's line names the source
    bool FInputSeen = false;   // "Input #0, …" has come
    bool FDurationSeen = false;
    std::int32_t FDuration = 0;
};

// Follows ffmpeg's progress report (-progress): blocks of key=value lines,
// each closed by "progress=continue" or, at the end, "progress=end". The
// time is read from "out_time_us=" (microseconds of output written; "N/A"
// is no time, a negative time reads as 0); the highest one counts. No text
// of the source ever reaches this report.
class TFFmpegProgressReader {
public:
    void Add(QStringView Text);

    // In milliseconds; 0 until known.
    std::int32_t Time() const { return FTime; }
    // "progress=end" has come.
    bool Ended() const { return FEnded; }

private:
    void ReadLine(QStringView Line);

    TLineCutter FLines{256};
    std::int32_t FTime = 0;
    bool FEnded = false;
};

// The input's length that a TFFmpegOutputReader reads from ffmpeg's whole
// messages, in milliseconds; 0 when not found.
std::int32_t FFmpegDuration(const QString& Messages);

// The time that a TFFmpegProgressReader reads from a whole progress
// report, in milliseconds; 0 when not found.
std::int32_t FFmpegProgressTime(const QString& Report);
