#pragma once
// The video route: the ffmpeg program reads the source and writes the MP3
// file itself; we follow its console output for progress and cancel.

#include "engine/AudrelTypes.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The options for the encoding settings: "-vn -ab 320k" (memAuto and any
// mode outside the known ones), "-vn -ab <Bitrate>k" (memCBR), "-vn -aq <Quality>" (memVBR).
QStringList FFmpegOptions(TMP3EncodingMode Mode, std::int32_t Bitrate, std::int32_t Quality);

// The arguments that ffmpeg is started with: -y -i SOURCE OPTIONS… DESTINATION.
QStringList FFmpegArguments(const QString& Source, const QString& Destination, const QStringList& Options);

// The same as one text, for display: ffmpeg -y -i "SOURCE" OPTIONS "DESTINATION".
QString FFmpegCommandLine(const QString& Source, const QString& Destination, const QStringList& Options);

// Runs ffmpeg (`ExePath`) on Source and Destination. Its standard error is
// read in chunks of at most 4096 bytes into Output; after each chunk the
// progress (milliseconds) goes to ProgressProc. True when the program ended
// with status 0 and nobody cancelled. A cancel ends the program at once.
bool RunFFmpeg(const QString& ExePath, const QString& Source, const QString& Destination,
               const QStringList& Options, QString& Output, const TProgressProc& ProgressProc);

// The last line of ffmpeg's output that is neither blank nor a progress
// line: its own word on why it failed.
QString FFmpegErrorLine(const QString& Output);

// Finds the input's length ("Duration: 01:02:03.45") and the last progress
// time ("time=83.45" or "time=00:01:23.45") in the output, in milliseconds;
// 0 for what is not found.
void ParseFFmpegOutput(const QString& Text, std::int32_t& Time, std::int32_t& Duration);
