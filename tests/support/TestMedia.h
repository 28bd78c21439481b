#pragma once
// Helpers for tests that work on real media: making small clips with the
// ffmpeg program, probing results with ffprobe, and looking for child processes.

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

// Runs a program to its end; true when it exited with status 0.
bool RunProgram(const QString& program, const QStringList& arguments, QString* output = nullptr);

// The file decoded by ffmpeg to 32-bit float samples (channels interleaved)
// under its strict checks; `messages` gets what ffmpeg says. Empty when it fails.
std::vector<float> DecodeStrictly(const QString& path, QString* messages);

// What ffmpeg's ebur128 filter measures of the files laid end to end (one
// path: that file): the integrated loudness in LUFS, to three decimals, and
// the sample peak of ffmpeg's decoding of them (1.0 at full scale). Nothing
// when ffmpeg fails.
struct TFFmpegLoudness {
    double Lufs = 0;
    double Peak = 0;
};
std::optional<TFFmpegLoudness> FFmpegLoudness(const QStringList& paths);

// The error energy against `source` in each window of `window` samples.
std::vector<double> WindowErrors(const std::vector<float>& decoded, const std::vector<float>& source,
                                 std::size_t window);

// The full name of `program` on PATH (so that a stand-in of the same name can
// run the real one), else its bare name.
QByteArray ProgramOnPath(const QString& program);

// Makes a media file with ffmpeg from lavfi sources: `inputs` are the options
// that come between "ffmpeg -y" and the file name (e.g. -f lavfi -i sine...).
bool MakeMedia(const QString& path, const QStringList& inputs);

// ffmpeg's options for a clip of `seconds` of test picture and, with
// `withAudio`, a 440 Hz tone; codecs chosen by the extension of `name` (.mkv,
// .avi, .webm, .mov…).
QStringList VideoClipOptions(const QString& name, double seconds, bool withAudio = true);

// Such a clip made at `path`.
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
// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& path);

// Removes the folder with everything below it, names that are not UTF-8 and
// trees deeper than a path may be included (QTemporaryDir leaves those).
bool RemoveTree(const QString& folder);

// Processes whose parent is `pid` right now.
std::vector<long> ChildProcessesOf(long pid);

// The id of a process that has ended: it names no process any more.
long EndedProcess();

// ---------------------------------------------------------------------------
// Media that a suite only reads.
//
// Tests run one to a process under CTest, so a suite that made its media in
// SetUpTestSuite made them again for every test. Instead the test run starts
// with "corvantis_tests --make-media FOLDER" (and the same for the QtTest
// programs that have media), which makes the media of every suite into
// FOLDER/<suite>/; the tests find FOLDER in the environment variable
// CORVANTIS_TEST_MEDIA. A suite run without it (by hand, from a debugger)
// makes its media into a temporary folder of its own, as before.
//
// The media folder is shared by tests that run at the same time: a test
// never writes there, and makes or copies whatever it changes into a folder
// of its own.

// How one file is made: ffmpeg's options (between "ffmpeg -y" and the file
// name), or, when there are none, the file's bytes.
struct TMediaRecipe {
    TMediaRecipe(QString name, QStringList options, QByteArray bytes = {})
        : Name(std::move(name)), Options(std::move(options)), Bytes(std::move(bytes))
    {
    }

    QString Name;
    QStringList Options;
    QByteArray Bytes;
};

// The media of one suite. A set is defined once, at namespace scope, next to
// the suite's tests; it enters a list of the program's sets that
// "--make-media" goes through.
class TMediaSet {
public:
    TMediaSet(QString suite, std::function<std::vector<TMediaRecipe>()> recipes);
    TMediaSet(const TMediaSet&) = delete;
    TMediaSet& operator=(const TMediaSet&) = delete;

    const QString& Suite() const { return FSuite; }
    std::vector<TMediaRecipe> Recipes() const { return FRecipes(); }

private:
    QString FSuite;
    std::function<std::vector<TMediaRecipe>()> FRecipes;
};

// With "--make-media FOLDER" on the command line: makes the media of every
// set of this program into FOLDER/<suite>/, each set anew, and gives the exit
// status. Otherwise nothing.
std::optional<int> MakeMediaIfAsked(int argc, char* argv[]);

// A suite's media as its tests see them: the folder made for this test run
// when CORVANTIS_TEST_MEDIA names one that holds this set as it is now
// defined, otherwise a temporary folder in which files are made on demand.
class TSuiteMedia {
public:
    explicit TSuiteMedia(const TMediaSet& set);
    TSuiteMedia(const TSuiteMedia&) = delete;
    TSuiteMedia& operator=(const TSuiteMedia&) = delete;

    // True when the folder made for the test run is used.
    bool Shared() const { return !FOwn; }
    QString Folder() const { return FFolder; }

    // Where a file of this name is or would be; makes nothing.
    QString Path(const QString& name) const;
    QString Path(const char* name) const { return Path(QString::fromLatin1(name)); }

    // Makes every file not made yet, several at a time (nothing in the folder
    // of the test run); false when some could not be made, their names in
    // `failed`.
    bool MakeAll(QString* failed = nullptr);

    // The path of a file of the set, made first if needed; empty when the set
    // does not know the name or the file could not be made. Safe to call from
    // several threads.
    QString File(const QString& name);
    QString File(const char* name) { return File(QString::fromLatin1(name)); }

private:
    std::vector<TMediaRecipe> FRecipes;
    std::unique_ptr<QTemporaryDir> FOwn;
    QString FFolder;
    std::mutex FLock;
    std::set<QString> FMade;
};
