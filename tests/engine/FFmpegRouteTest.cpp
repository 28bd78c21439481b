/*
 * Converts short generated video clips through TConversionEngine and checks what comes back: the
 * MP3 data, the progress reports and the result on failure or cancel. The source clips come from
 * the recipes in KMedia, while outputs go to a temporary folder that belongs to one test. The
 * routing test stands apart, as it looks at file names alone. Two tests give the engine a program
 * folder of their own, one to leave it without a tool and one to put a shell script in the tool's
 * place.
 */
#include "support/QtPrinters.h"
#include "engine/ConversionEngine.h"
#include "engine/FFmpeg.h"
#include "support/MediaSuite.h"
#include "support/TestEngine.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <unistd.h>

// None of these paths is created, so the answer has to come from the name. The last extension
// decides, in either case of letters: "Holiday.AVI" is a video and "a.mkv.wav" is not. Some
// extensions that can hold video, such as .mp4 and .wmv, are expected to give false.
TEST(RoutingTest, VideoContainersGoToFFmpeg)
{
    struct Case {
        const char* name;
        bool video;
    } const cases[] = {
        {"D:\\Clips\\Holiday.AVI", true}, {"/clips/a.mkv", true}, {"/clips/a.webm", true}, {"/c/a.mov", true},
        {"/c/a.mpg", true}, {"/c/a.flv", true}, {"/c/a.rm", true}, {"/c/a.3gp", true},
        {"/c/song.mp4", false}, {"/c/talk.wmv", false}, {"/c/movie.asf", false}, {"/c/tape.rmvb", false},
        {"/c/noextension", false}, {"/c/a.mkv.wav", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsVideoFile(QString::fromUtf8(c.name)), c.video) << c.name;
}

namespace {

// The length of 4.0 seconds is repeated in the tests below, as 4.0 for probed files and as 4000
// for reports in milliseconds, so a change here has to be carried over to them.
const TMediaSet KMedia(QStringLiteral("FFmpegRouteTest"), [] {
    std::vector<TMediaRecipe> recipes;
    for (const char* name : {"clip.mkv", "clip.avi", "clip.webm", "Holiday.AVI"})
        recipes.push_back({QString::fromLatin1(name), VideoClipOptions(QString::fromLatin1(name), 4.0)});
    // The last argument leaves out the sound, which gives FailuresReturnFalse a source that exists
    // but has nothing to encode.
    recipes.push_back({QStringLiteral("silent.mkv"), VideoClipOptions(QStringLiteral("silent.mkv"), 2.0, false)});
    return recipes;
});

}  // namespace

// GoogleTest builds a new fixture object for each test, so Out starts empty every time and equal
// output names in two tests cannot collide.
class FFmpegRouteTest : public TMediaSuite<KMedia> {
protected:
    QString Source(const char* name) const { return Media->Path(name); }
    QString Output(const char* name) const { return Out.filePath(QString::fromLatin1(name)); }

    static TConversionEngine Engine(TMP3EncodingMode mode, std::int32_t bitrate = 320, std::int32_t quality = 0)
    {
        return TestEngine(mode, bitrate, quality, true);
    }

    // Deletes the folder and all that was written to it when the fixture is destroyed.
    QTemporaryDir Out;
};

TEST_F(FFmpegRouteTest, EachContainerGivesOneMp3StreamAtTheBitrateAskedFor)
{
    const TConversionEngine engine = Engine(memCBR, 128);
    for (const char* name : {"clip.mkv", "clip.avi", "clip.webm", "Holiday.AVI"}) {
        // The suffix is added to the full source name, giving "clip.mkv.mp3" and "clip.avi.mp3",
        // so clips that differ just in their extension keep separate outputs.
        const QString destination = Output(name) + QStringLiteral(".mp3");
        ASSERT_TRUE(engine.ConvertFile(Source(name), destination, nullptr)) << name;
        const TProbeResult probe = ProbeMedia(destination);
        EXPECT_EQ(probe.AudioStreams, 1) << name;
        EXPECT_EQ(probe.VideoStreams, 0) << name;
        EXPECT_EQ(probe.AudioCodec, QStringLiteral("mp3")) << name;
        // MP3 sound comes in whole frames and the encoder pads it, so the length is compared with
        // a tolerance.
        EXPECT_NEAR(probe.Duration, 4.0, 0.15) << name;
        const std::vector<int> rates = Mp3FrameBitrates(destination);
        ASSERT_FALSE(rates.empty()) << name;
        // The set folds equal frame rates into one, so it equals {128} only if every frame listed
        // has that rate.
        EXPECT_EQ(std::set<int>(rates.begin(), rates.end()), std::set<int>{128}) << name;
    }
}

TEST_F(FFmpegRouteTest, AutomaticIsConstant320WhateverTheBitrateAndVbrVaries)
{
    const QString automatic = Output("auto.mp3");
    // The 128 is there to be ignored: automatic mode has to give 320 in every frame all the same.
    ASSERT_TRUE(Engine(memAuto, 128).ConvertFile(Source("clip.mkv"), automatic, nullptr));
    const std::vector<int> autoRates = Mp3FrameBitrates(automatic);
    EXPECT_EQ(std::set<int>(autoRates.begin(), autoRates.end()), std::set<int>{320});

    const QString variable = Output("vbr.mp3");
    ASSERT_TRUE(Engine(memVBR, 320, 2).ConvertFile(Source("clip.mkv"), variable, nullptr));
    const std::vector<int> vbrRates = Mp3FrameBitrates(variable);
    // More than one distinct frame rate is what tells a variable encoding from a constant one.
    EXPECT_GT(std::set<int>(vbrRates.begin(), vbrRates.end()).size(), 1u);
    EXPECT_NEAR(ProbeMedia(variable).Duration, 4.0, 0.15);
}

TEST_F(FFmpegRouteTest, ReportsTheDurationAndARisingTime)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    const TProgressProc record = [&](std::int64_t position, std::int64_t size, bool& cancel) {
        EXPECT_FALSE(cancel);
        reports.emplace_back(position, size);
    };
    ASSERT_TRUE(Engine(memAuto).ConvertFile(Source("clip.mkv"), Output("p.mp3"), record));
    ASSERT_FALSE(reports.empty());
    // Both numbers are in milliseconds, so the clip of 4.0 seconds is reported as about 4000.
    EXPECT_NEAR(reports.back().second, 4000, 100);
    // Equal neighbours are allowed, since a position may be reported twice; it just may not fall.
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i].first, reports[i - 1].first);
    EXPECT_GT(reports.back().first, 3000);
}

TEST_F(FFmpegRouteTest, CancelOnTheFirstReportEndsTheChild)
{
    int calls = 0;
    const TProgressProc cancelAtOnce = [&](std::int64_t, std::int64_t, bool& cancel) {
        ++calls;
        cancel = true;
    };
    TConversionReport report;
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("clip.mkv"), Output("c.mp3"), cancelAtOnce, &report));
    EXPECT_EQ(report.FailureReason, QStringLiteral("Cancelled."));
    EXPECT_TRUE(report.Cancelled);
    // A count of one shows that no further report follows once the callback has set cancel.
    EXPECT_EQ(calls, 1);
    // By the time ConvertFile returns, the test process must have no child left.
    EXPECT_TRUE(ChildProcessesOf(::getpid()).empty());
}

TEST_F(FFmpegRouteTest, FailuresReturnFalse)
{
    // A source without sound.
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("silent.mkv"), Output("s.mp3"), nullptr));
    // A source that does not exist, and a folder that does not exist.
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("missing.mkv"), Output("m.mp3"), nullptr));
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("clip.mkv"), Output("no/such/dir/x.mp3"), nullptr));
    // A tool that is neither in the program's folder nor on the PATH.
    const QByteArray path = qgetenv("PATH");
    // Out serves as both the program folder and the whole PATH, and holds no ffmpeg. The variable
    // belongs to the whole process, so the old value is put back before the results are checked.
    qputenv("PATH", Out.path().toLocal8Bit());
    TConversionEngine engine(Out.path());
    int calls = 0;
    const bool converted = engine.ConvertFile(Source("clip.mkv"), Output("t.mp3"),
                                              [&](std::int64_t, std::int64_t, bool&) { ++calls; });
    qputenv("PATH", path);
    EXPECT_FALSE(converted);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(QFileInfo::exists(Output("t.mp3")));
}

TEST_F(FFmpegRouteTest, ToolInTheProgramFolderComesFirst)
{
    // A stand-in "ffmpeg" in the program's folder that says how it was called
    // and writes a ready MP3 file where it is told to.
    ASSERT_TRUE(MakeMedia(Output("ready.mp3"), {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                QStringLiteral("sine=duration=1")}));
    const QString fake = Out.filePath(QStringLiteral("ffmpeg"));
    QFile script(fake);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script writes its arguments one per line to args.txt beside itself, then copies
    // ready.mp3 to the path given last. It announces a duration on standard error and a time on
    // standard output, the two streams on which ffmpeg's messages and progress are expected.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n"
                 "for a; do last=$a; done; cat \"$(dirname \"$0\")/ready.mp3\" > \"$last\"\n"
                 "echo \"Input #0, matroska,webm, from 'x.mkv':\" >&2\n"
                 "echo '  Duration: 00:00:10.00, start: 0.000000, bitrate: 1 kb/s' >&2\n"
                 "printf 'out_time_us=5000000\\nprogress=end\\n'\nexit 0\n");
    // Closing flushes the script and has to come before the run, because Linux refuses to execute
    // a file that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // A shell would expand or split this name. Finding it unchanged on one line of args.txt shows
    // that it reached the tool as a single argument.
    const QString source = Out.filePath(QStringLiteral("it's \"quoted\" $(rm -rf x) `y`;.mkv"));
    ASSERT_TRUE(WriteFile(source, "a source that only the stand-in sees"));
    std::vector<std::int64_t> positions;
    TConversionEngine engine(Out.path());
    engine.SetEncodingSettings({memVBR, 0, 3, true});
    EXPECT_TRUE(engine.ConvertFile(source, Output("o.mp3"),
                                   [&](std::int64_t position, std::int64_t, bool&) { positions.push_back(position); }));
    QFile args(Out.filePath(QStringLiteral("args.txt")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()),
              QStringList({QStringLiteral("-nostats"), QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                           QStringLiteral("-y"), QStringLiteral("-i"), source, QStringLiteral("-vn"),
                           QStringLiteral("-aq"), QStringLiteral("3"), QStringLiteral("-f"), QStringLiteral("mp3"),
                           QStringLiteral("/dev/fd/3")})
                      .join(u'\n') + u'\n')
        << "ffmpeg writes a file of ours that has no name yet";
    // One second is the length of ready.mp3, not the ten that the script announces, so the sound
    // must have come from the script's copy.
    EXPECT_NEAR(ProbeMedia(Output("o.mp3")).Duration, 1.0, 0.1) << "which takes its name once ffmpeg has ended well";
    ASSERT_FALSE(positions.empty());
    // The script's 5000000 microseconds become 5000 milliseconds.
    EXPECT_EQ(positions.back(), 5000);
}

TEST_F(FFmpegRouteTest, TagsThatReadLikeFFmpegsLinesDoNotMoveTheProgress)
{
    const QString spoofed = Out.filePath(QStringLiteral("spoofed.mkv"));
    // The streams are copied, so the clip still lasts 4 seconds and only its tags differ. The line
    // break in the artist tag puts the false duration at the start of a line, indented as ffmpeg's
    // own is.
    ASSERT_TRUE(MakeMedia(spoofed, {QStringLiteral("-i"), Source("clip.mkv"), QStringLiteral("-c"), QStringLiteral("copy"),
                                    QStringLiteral("-metadata"), QStringLiteral("title=Duration: 00:00:00.01"),
                                    QStringLiteral("-metadata"), QStringLiteral("comment=time=5000.00"),
                                    QStringLiteral("-metadata"), QStringLiteral("artist=a\n  Duration: 00:00:00.02"),
                                    QStringLiteral("-metadata:s:a:0"), QStringLiteral("title=size= 1kB time=9999.00 x")}));
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    const TProgressProc record = [&](std::int64_t position, std::int64_t size, bool&) {
        reports.emplace_back(position, size);
    };
    ASSERT_TRUE(Engine(memAuto).ConvertFile(spoofed, Output("spoofed.mp3"), record));
    ASSERT_FALSE(reports.empty());
    for (const auto& [position, size] : reports) {
        // A size of 0 is accepted for reports made before the duration is known. The false
        // durations would show up as 10 or 20 and fail here.
        EXPECT_TRUE(size == 0 || std::abs(size - 4000) <= 100) << size;
        // A time taken from the tags would be far above this limit: 5000.00 seconds is 5000000
        // milliseconds.
        EXPECT_LE(position, 4100);
    }
    EXPECT_NEAR(reports.back().second, 4000, 100);
    EXPECT_GT(reports.back().first, 3000);
}

// The format must not follow the extension: even "song.wav" has to hold MP3 data.
TEST_F(FFmpegRouteTest, ADestinationThatDoesNotEndInMp3IsStillAnMp3File)
{
    for (const char* name : {"song.mp3.part", ".song.mp3.part", "noextension", "song.wav"}) {
        const QString destination = Output(name);
        ASSERT_TRUE(Engine(memCBR, 128).ConvertFile(Source("clip.avi"), destination, nullptr)) << name;
        const TProbeResult probe = ProbeMedia(destination);
        EXPECT_EQ(probe.FormatName, QStringLiteral("mp3")) << name;
        EXPECT_EQ(probe.AudioCodec, QStringLiteral("mp3")) << name;
        EXPECT_EQ(probe.VideoStreams, 0) << name;
        EXPECT_NEAR(probe.Duration, 4.0, 0.15) << name;
        const std::vector<int> rates = Mp3FrameBitrates(destination);
        EXPECT_EQ(std::set<int>(rates.begin(), rates.end()), std::set<int>{128}) << name;
    }
}

TEST_F(FFmpegRouteTest, SettingsEditedByHandReachFFmpegChecked)
{
    // Gives an empty array if the file cannot be opened, which is why the expected bytes are
    // checked for being non-empty before the comparison.
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Each edited setting converts as the checked one does, to the byte.
    struct Case {
        // Each pair differs only in the values to be corrected: a constant rate of 100 must act as
        // 320, and a variable quality of -3 as 0. Where the mode does not use a value, as with
        // quality 100 at a constant 64, it must not change the output.
        TEncodingSettings edited;
        TEncodingSettings checked;
    } const cases[] = {
        {{memCBR, -5, 0, true}, {memCBR, 320, 0, true}},
        {{memCBR, 100, 0, true}, {memCBR, 320, 0, true}},
        {{memCBR, 64, 100, true}, {memCBR, 64, 0, true}},
        {{memVBR, -5, 100, true}, {memVBR, 320, 0, true}},
        {{memVBR, 320, -3, true}, {memVBR, 320, 0, true}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The counter is raised here and reused on the next line, so both files of a pair carry
        // the same number.
        const QString editedFile = Out.filePath(QStringLiteral("edited%1.mp3").arg(++n));
        const QString checkedFile = Out.filePath(QStringLiteral("checked%1.mp3").arg(n));
        TConversionEngine edited;
        edited.SetEncodingSettings(c.edited);
        TConversionEngine checked;
        checked.SetEncodingSettings(c.checked);
        ASSERT_TRUE(edited.ConvertFile(Source("clip.mkv"), editedFile, nullptr))
            << c.edited.Bitrate << ' ' << c.edited.Quality;
        ASSERT_TRUE(checked.ConvertFile(Source("clip.mkv"), checkedFile, nullptr));
        const QByteArray expected = bytes(checkedFile);
        ASSERT_FALSE(expected.isEmpty());
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole MP3 files.
        EXPECT_TRUE(bytes(editedFile) == expected) << c.edited.Bitrate << ' ' << c.edited.Quality;
    }
}
