#pragma once
// Helpers for tests that work on real media: making small clips with the
// ffmpeg program, probing results with ffprobe, and looking for child processes.

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <vector>

// Runs a program to its end; true when it exited with status 0.
bool RunProgram(const QString& program, const QStringList& arguments, QString* output = nullptr);

// Makes a media file with ffmpeg from lavfi sources: `inputs` are the options
// that come between "ffmpeg -y" and the file name (e.g. -f lavfi -i sine...).
bool MakeMedia(const QString& path, const QStringList& inputs);

// A clip of `seconds` of test picture and, with `withAudio`, a 440 Hz tone;
// codecs chosen by the extension of `path` (.mkv, .avi, .webm, .mov…).
bool MakeVideoClip(const QString& path, double seconds, bool withAudio = true);

struct TProbeResult {
    bool Ok = false;
    int AudioStreams = 0;
    int VideoStreams = 0;
    QString AudioCodec;
    int Channels = 0;
    int SampleRate = 0;
    double Duration = 0;        // seconds
    std::int64_t BitRate = 0;   // bit/s of the audio stream, or of the format
    QString FormatName;
    QJsonObject Tags;           // the format's tags, names lower-cased
};

TProbeResult ProbeMedia(const QString& path);

// Bitrates (kbit/s) of the MP3 frames of a file, read from the frame headers.
std::vector<int> Mp3FrameBitrates(const QString& path);

// A one-second MIDI tune of four notes: one track, 96 ticks a quarter at 120
// beats a minute.
QByteArray TinyMidi();

// Writes the bytes to a new file (with `executable`, one its owner may run);
// true when all were written.
bool WriteFile(const QString& path, const QByteArray& bytes, bool executable = false);

// Processes whose parent is `pid` right now.
std::vector<long> ChildProcessesOf(long pid);
