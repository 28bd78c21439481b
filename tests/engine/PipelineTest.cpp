#include "support/QtPrinters.h"
#include "engine/ConversionEngine.h"
#include "common/FileNameBytes.h"
#include "support/MediaSuite.h"
#include "support/TestEngine.h"
#include "support/TestMedia.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <asffile.h>
#include <commentsframe.h>
#include <flacfile.h>
#include <id3v1tag.h>
#include <id3v2tag.h>
#include <mp4file.h>
#include <mpegfile.h>
#include <textidentificationframe.h>
#include <vorbisfile.h>
#include <xiphcomment.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <unistd.h>
#include <thread>
#include <vector>

namespace {

constexpr double KSeconds = 1.5;
constexpr std::int64_t KRate = 44100;
constexpr std::int64_t KMp3FrameSamples = 1152;  // MPEG-1 layer III at 44100 Hz

QStringList Words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

QStringList Tone(int channels)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(KSeconds), QStringLiteral("-ac"),
            QString::number(channels)};
}

QStringList Picture()
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=160x120:rate=10:duration=%1").arg(KSeconds)};
}

// No tags of ffmpeg's own (encoder names and the like).
QStringList Bare()
{
    return Words("-map_metadata -1 -fflags +bitexact -flags:a +bitexact");
}

// A source of the format test. `Slack`: how far, in sample frames, the
// decoder's length of the source may lie from the tone's length (a codec
// frame or two for the lossy formats), and its stated length from that.
struct TSource {
    const char* Name;
    QStringList Recipe;  // ffmpeg's options; empty: written as bytes
    int Channels;
    std::int64_t Slack;
};

std::vector<TSource> Sources()
{
    return {
        {"tone.wav", Tone(2), 2, 0},
        {"mono.wav", Tone(1), 1, 0},
        {"tone.flac", Tone(2), 2, 0},
        {"tone.ogg", Tone(2) + Words("-c:a libvorbis"), 2, 0},
        {"tone.mp3", Tone(2) + Words("-c:a libmp3lame"), 2, 1152},
        {"mono.mp2", Tone(1) + Words("-c:a mp2"), 1, 1152},
        {"tone.aac", Tone(2) + Words("-c:a aac"), 2, 2048},
        {"tone.m4a", Tone(2) + Words("-c:a aac"), 2, 1024},
        {"tone.m4b", Tone(2) + Words("-c:a aac"), 2, 1024},
        {"video.mp4", Picture() + Tone(2) + Words("-c:v mpeg4 -c:a aac"), 2, 1024},
        {"tone.wma", Tone(2) + Words("-c:a wmav2"), 2, 4096},
        {"video.wmv", Picture() + Tone(2) + Words("-c:v wmv2 -c:a wmav2"), 2, 4096},
        {"tone.asf", Tone(2) + Words("-c:a wmav2"), 2, 4096},
        {"tone.aiff", Tone(2), 2, 0},
        {"tune.mid", {}, 2, 0},
        {"six.flac", Tone(6), 6, 0},
    };
}

const QString KTenChannels =
    QStringLiteral("pan=10 channels|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0|c6=c0|c7=c0|c8=c0|c9=c0");

const TMediaSet KMedia(QStringLiteral("PipelineTest"), [] {
    std::vector<TMediaRecipe> recipes;
    for (const TSource& source : Sources()) {
        if (!source.Recipe.isEmpty())
            recipes.push_back({QString::fromLatin1(source.Name), source.Recipe + Bare()});
    }
    recipes.push_back({QStringLiteral("tune.mid"), {}, TinyMidi()});
    recipes.push_back({QStringLiteral("ten.wav"), Tone(1).mid(0, 4) + QStringList{QStringLiteral("-af"), KTenChannels}});
    return recipes;
});

struct TReport {
    std::int64_t Position;
    std::int64_t Size;
};

// Records every report; cancels on the report numbered `cancelOn` (from 1).
struct TRecorder {
    std::vector<TReport> Reports;
    std::size_t CancelOn = 0;

    TProgressProc Proc()
    {
        return [this](std::int64_t position, std::int64_t size, bool& cancel) {
            EXPECT_FALSE(cancel) << "Cancel starts false on every report";
            Reports.push_back({position, size});
            cancel = Reports.size() == CancelOn;
        };
    }
};

// Sets an environment variable (or removes it) while it lives.
class TScopedEnvironment {
public:
    TScopedEnvironment(const char* name, std::optional<QByteArray> value) : FName(name)
    {
        if (qEnvironmentVariableIsSet(name))
            FOld = qgetenv(name);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~TScopedEnvironment()
    {
        if (FOld)
            qputenv(FName, *FOld);
        else
            qunsetenv(FName);
    }
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;

private:
    const char* FName;
    std::optional<QByteArray> FOld;
};

// The plain C locale, as on a machine without LANG: the encoder's children
// inherit it unless the engine sets their locale itself.
struct TCLocale {
    TScopedEnvironment All{"LC_ALL", QByteArray("C")};
    TScopedEnvironment Lang{"LANG", std::nullopt};
    TScopedEnvironment CType{"LC_CTYPE", std::nullopt};
};

std::set<int> Distinct(const std::vector<int>& values)
{
    return {values.begin(), values.end()};
}

bool NoChildLeft()
{
    return ChildProcessesOf(::getpid()).empty();
}

// The hidden files of a folder: files in the making that were left behind.
QStringList HiddenFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// The CRC of an Ogg page (polynomial 0x04C11DB7, no reflection), its own
// field counted as zeros.
std::uint32_t OggPageCrc(const QByteArray& page)
{
    std::uint32_t crc = 0;
    for (qsizetype i = 0; i < page.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(i >= 22 && i < 26 ? 0 : page[i]);
        crc ^= static_cast<std::uint32_t>(byte) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// An Ogg Vorbis file whose setup header (the third packet) is followed by
// `extra` bytes of 0xFF within the same packet. libvorbis reads the setup
// header from its start and never looks past its end, so the file plays
// as before; FFmpeg's Vorbis parser looks for the header's last bit from the
// packet's end backwards, takes a bit of the extra bytes for it, finds no
// modes before it and gives up ("Invalid Setup header"): its Ogg reader
// then refuses the whole file. Empty when the file is not laid out as
// expected (the setup header ending on a page with room for the bytes).
QByteArray WithTrailingBytesAfterSetupHeader(const QByteArray& ogg, int extra)
{
    int packets = 0;
    for (qsizetype page = 0; page + 27 <= ogg.size() && ogg.mid(page, 4) == "OggS";) {
        const int segments = static_cast<std::uint8_t>(ogg[page + 26]);
        qsizetype body = 0;
        for (int i = 0; i < segments; ++i) {
            const int lacing = static_cast<std::uint8_t>(ogg[page + 27 + i]);
            body += lacing;
            if (lacing < 255 && ++packets == 3) {
                if (i != segments - 1 || lacing + extra > 254)
                    return {};
                const qsizetype end = page + 27 + segments + body;
                for (int j = i + 1; j < segments; ++j)
                    body += static_cast<std::uint8_t>(ogg[page + 27 + j]);
                QByteArray changed = ogg.mid(page, end - page) + QByteArray(extra, '\xFF');
                changed[27 + i] = static_cast<char>(lacing + extra);
                const std::uint32_t crc = OggPageCrc(changed);
                for (int k = 0; k < 4; ++k)
                    changed[22 + k] = static_cast<char>((crc >> (8 * k)) & 0xFF);
                return ogg.left(page) + changed + ogg.mid(end);
            }
        }
        page += 27 + segments + body;
    }
    return {};
}

}  // namespace

class PipelineTest : public TMediaLibrarySuite<KMedia> {
protected:
    // The suite's media, which no test changes.
    static QString Source(const char* name) { return Media->Path(name); }
    // A source that a test makes for itself, in its own folder.
    QString OwnSource(const char* name) const { return Out.filePath(QString::fromLatin1(name)); }
    QString Output(const QString& name) const { return Out.filePath(name); }
    QString Output(const char* name) const { return Output(QString::fromUtf8(name)); }

    static TConversionEngine Engine(TMP3EncodingMode mode, std::int32_t bitrate = 320, std::int32_t quality = 0)
    {
        return TestEngine(mode, bitrate, quality);
    }

    QTemporaryDir Out;
};


TEST_F(PipelineTest, EachFormatGivesOneMp3StreamOfItsLengthWithRisingReports)
{
    for (const TSource& source : Sources()) {
        SCOPED_TRACE(source.Name);
        const QString destination = Output(QString::fromLatin1(source.Name) + QStringLiteral(".mp3"));
        TRecorder recorder;
        ASSERT_TRUE(Engine(memCBR, 128).ConvertFile(Source(source.Name), destination, recorder.Proc()));

        const TProbeResult probe = ProbeMedia(destination);
        EXPECT_EQ(probe.AudioStreams, 1);
        EXPECT_EQ(probe.VideoStreams, 0);
        EXPECT_EQ(probe.AudioCodec, QStringLiteral("mp3"));
        EXPECT_EQ(probe.Channels, std::min(source.Channels, 2));
        EXPECT_EQ(probe.SampleRate, KRate);
        EXPECT_EQ(Distinct(Mp3FrameBitrates(destination)), std::set<int>{128});

        // The reports: milliseconds of the source's play time, rising to
        // its length, against a length that does not change.
        const std::vector<TReport>& reports = recorder.Reports;
        ASSERT_FALSE(reports.empty());
        const std::int64_t size = reports.front().Size;
        EXPECT_GT(reports.front().Position, 0);
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].Size, size) << i;
            if (i > 0) {
                EXPECT_GE(reports[i].Position, reports[i - 1].Position) << i;
            }
        }
        const std::int64_t decodedMs = reports.back().Position;
        const std::int64_t slackMs = source.Slack * 1000 / KRate + 1;
        EXPECT_LE(std::llabs(size - decodedMs), slackMs) << size;
        if (source.Recipe.isEmpty()) {
            // The tune lasts a second; the synthesizer's notes may ring on a little.
            EXPECT_GE(decodedMs, 1000);
            EXPECT_LE(decodedMs, 3000);
        } else {
            EXPECT_LE(std::llabs(decodedMs - static_cast<std::int64_t>(KSeconds * 1000)), slackMs);
        }

        // lame adds its delay and pads the last frame: the MP3 is longer by
        // less than two frames, and never shorter.
        const double decodedSeconds = static_cast<double>(decodedMs) / 1000;
        EXPECT_GE(probe.Duration, decodedSeconds);
        EXPECT_LE(probe.Duration, decodedSeconds + 0.001 + 2.0 * KMp3FrameSamples / KRate);
    }
}

TEST_F(PipelineTest, TheSettingsChooseTheBitrate)
{
    const auto outOfRange = static_cast<TMP3EncodingMode>(7);
    const struct {
        const char* name;
        TMP3EncodingMode mode;
        std::int32_t bitrate;
        std::int32_t quality;
        bool bestAlgorithms;
        std::set<int> rates;  // empty: a variable bitrate
    } cases[] = {
        {"auto", memAuto, 128, 5, true, {320}},
        {"auto-fast", memAuto, 32, 5, false, {320}},
        {"unknown-mode", outOfRange, 128, 5, true, {320}},
        {"cbr192", memCBR, 192, 0, true, {192}},
        {"cbr320-fast", memCBR, 320, 0, false, {320}},
        {"cbr64", memCBR, 64, 0, true, {64}},
        {"vbr0", memVBR, 128, 0, true, {}},
        {"vbr6-fast", memVBR, 128, 6, false, {}},
    };
    for (const char* sourceName : {"tone.wav", "six.flac"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(sourceName) + " " + c.name);
            const QString destination = Output(QStringLiteral("%1-%2.mp3").arg(QString::fromLatin1(sourceName),
                                                                               QString::fromLatin1(c.name)));
            TConversionEngine engine;
            engine.SetEncodingSettings({c.mode, c.bitrate, c.quality, c.bestAlgorithms});
            ASSERT_TRUE(engine.ConvertFile(Source(sourceName), destination, nullptr));
            const std::set<int> rates = Distinct(Mp3FrameBitrates(destination));
            if (c.rates.empty())
                EXPECT_GT(rates.size(), 1u);
            else
                EXPECT_EQ(rates, c.rates);
            const TProbeResult probe = ProbeMedia(destination);
            EXPECT_EQ(probe.Channels, 2);
            EXPECT_NEAR(probe.Duration, KSeconds, 0.1);
        }
    }
}

TEST_F(PipelineTest, TheProgressCountsThePlayTimeAlsoThroughTheDownmix)
{
    const std::int64_t frames = static_cast<std::int64_t>(KSeconds * KRate);
    const struct {
        const char* name;
        std::int64_t channels;
    } cases[] = {{"mono.wav", 1}, {"tone.wav", 2}, {"tone.flac", 2}, {"six.flac", 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRecorder recorder;
        const QString destination = Output(QString::fromLatin1(c.name) + QStringLiteral(".mp3"));
        ASSERT_TRUE(Engine(memAuto).ConvertFile(Source(c.name), destination, recorder.Proc()));
        const std::int64_t length = static_cast<std::int64_t>(KSeconds * 1000);
        ASSERT_FALSE(recorder.Reports.empty());
        EXPECT_EQ(recorder.Reports.back().Position, length);
        for (const TReport& report : recorder.Reports)
            EXPECT_EQ(report.Size, length);
        // One report per block that the encoder was given: 20000 bytes of
        // the source's 16-bit samples, or of the downmix's stereo floats.
        // (While lame keeps us waiting on a busy machine, the same position
        // is reported again: those repeats are not counted.)
        std::set<std::int64_t> positions;
        for (const TReport& report : recorder.Reports)
            positions.insert(report.Position);
        const std::int64_t pulledBytes = c.channels > 2 ? frames * 2 * 4 : frames * c.channels * 2;
        EXPECT_GE(static_cast<std::int64_t>(positions.size()), (pulledBytes + 19999) / 20000);
        EXPECT_LE(static_cast<std::int64_t>(positions.size()), (pulledBytes + 19999) / 20000 + 1);
    }
}

TEST_F(PipelineTest, TooManyChannelsForTheEncoderFailWithoutLeavingAProcess)
{
    TRecorder recorder;
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("ten.wav"), Output("ten.mp3"), recorder.Proc()));
    EXPECT_TRUE(NoChildLeft());
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("ten.wav"), Output("ten2.mp3"), nullptr));
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(PipelineTest, CancelStopsAtOnceUnlessTheWholeSourceWasPassedOn)
{
    // The positions a whole conversion reports. (While lame keeps us waiting
    // on a busy machine a position may be reported again; positions, not
    // reports, are counted.)
    TRecorder whole;
    ASSERT_TRUE(Engine(memAuto).ConvertFile(Source("tone.wav"), Output("whole.mp3"), whole.Proc()));
    std::vector<std::int64_t> positions;
    for (const TReport& report : whole.Reports)
        if (positions.empty() || positions.back() != report.Position)
            positions.push_back(report.Position);
    ASSERT_GT(positions.size(), 2u);

    const struct {
        const char* name;
        std::int64_t cancelAt;
        bool converted;
    } cases[] = {{"first.mp3", positions.front(), false},
                 {"before-last.mp3", positions[positions.size() - 2], false},
                 {"last.mp3", positions.back(), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int64_t> reported;
        const TProgressProc cancelling = [&](std::int64_t position, std::int64_t, bool& cancel) {
            EXPECT_FALSE(cancel) << "Cancel starts false on every report";
            reported.push_back(position);
            cancel = position == c.cancelAt;
        };
        TConversionReport report;
        EXPECT_EQ(Engine(memAuto).ConvertFile(Source("tone.wav"), Output(c.name), cancelling, &report), c.converted);
        EXPECT_EQ(report.FailureReason, c.converted ? QString() : QStringLiteral("Cancelled."));
        EXPECT_EQ(report.Cancelled, !c.converted);
        EXPECT_EQ(report.FailureKind, c.converted ? TFailureKind::None : TFailureKind::Cancelled);
        EXPECT_EQ(report.WrittenFile, c.converted ? Output(c.name) : QString());
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), c.cancelAt) << "no report after a cancel";
        EXPECT_EQ(std::count(reported.begin(), reported.end(), c.cancelAt), 1);
        EXPECT_TRUE(NoChildLeft());
        // A cancelled file leaves nothing: no half-made MP3 under its name,
        // no hidden file in the making.
        EXPECT_EQ(QFileInfo::exists(Output(c.name)), c.converted);
        EXPECT_TRUE(HiddenFiles(Out.path()).isEmpty()) << HiddenFiles(Out.path()).join(u' ').toStdString();
    }
    EXPECT_NEAR(ProbeMedia(Output("last.mp3")).Duration, ProbeMedia(Output("whole.mp3")).Duration, 0.001);
}

TEST_F(PipelineTest, AnExceptionFromTheCallbackPassesOnAndEndsTheEncoder)
{
    const TProgressProc throwing = [](std::int64_t, std::int64_t, bool&) { throw std::runtime_error("stop"); };
    for (const char* name : {"tone.wav", "six.flac"}) {
        SCOPED_TRACE(name);
        const QString destination = Output(QString::fromLatin1(name) + QStringLiteral(".mp3"));
        EXPECT_THROW(Engine(memAuto).ConvertFile(Source(name), destination, throwing), std::runtime_error);
        EXPECT_TRUE(NoChildLeft());
        EXPECT_FALSE(QFileInfo::exists(destination));
        EXPECT_TRUE(HiddenFiles(Out.path()).isEmpty());
    }
}

TEST_F(PipelineTest, ASourceWithoutSamplesFailsAndLeavesNoFile)
{
    const QString source = OwnSource("silence.wav");
    ASSERT_TRUE(MakeMedia(source, Tone(2) + Words("-t 0")));
    TRecorder recorder;
    TConversionReport report;
    EXPECT_FALSE(Engine(memAuto).ConvertFile(source, Output("silence.mp3"), recorder.Proc(), &report));
    EXPECT_EQ(report.FailureKind, TFailureKind::NoSound) << report.FailureReason.toStdString();
    for (const TReport& reported : recorder.Reports) {
        EXPECT_EQ(reported.Position, 0);
        EXPECT_EQ(reported.Size, 0);
    }
    EXPECT_FALSE(QFileInfo::exists(Output("silence.mp3")));
    EXPECT_TRUE(HiddenFiles(Out.path()).isEmpty()) << HiddenFiles(Out.path()).join(u' ').toStdString();
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(PipelineTest, WithoutACallbackTheWholeSourceIsConverted)
{
    for (const char* name : {"tone.ogg", "six.flac"}) {
        SCOPED_TRACE(name);
        const QString destination = Output(QString::fromLatin1(name) + QStringLiteral(".mp3"));
        EXPECT_TRUE(Engine(memAuto).ConvertFile(Source(name), destination, nullptr));
        const TProbeResult probe = ProbeMedia(destination);
        EXPECT_EQ(probe.Channels, 2);
        EXPECT_NEAR(probe.Duration, KSeconds, 2.0 * KMp3FrameSamples / KRate);
    }
}

TEST_F(PipelineTest, FailuresBeforeTheEncoderRunsCallNothingAndMakeNoFile)
{
    QTemporaryDir noLame;  // a program folder and a search path without lame
    QFile notAProgram(noLame.filePath(QStringLiteral("lame")));
    ASSERT_TRUE(notAProgram.open(QIODevice::WriteOnly));  // named lame, but not executable
    notAProgram.close();
    ASSERT_TRUE(WriteFile(OwnSource("text.mp3"), "This is no MP3 file.\n"));
    ASSERT_TRUE(WriteFile(OwnSource("empty.wav"), QByteArray()));

    const struct {
        const char* name;
        QString source;
        bool withoutLame;
    } cases[] = {
        {"no-lame", Source("tone.wav"), true},
        {"missing-source", Source("missing.flac"), false},
        {"not-audio", OwnSource("text.mp3"), false},
        {"empty-file", OwnSource("empty.wav"), false},
        {"folder", Media->Folder(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString destination = Output(QString::fromLatin1(c.name) + QStringLiteral(".mp3"));
        int calls = 0;
        const TProgressProc count = [&](std::int64_t, std::int64_t, bool&) { ++calls; };
        bool converted = true;
        if (c.withoutLame) {
            const TScopedEnvironment path("PATH", noLame.path().toLocal8Bit());
            converted = TConversionEngine(noLame.path()).ConvertFile(c.source, destination, count);
        } else {
            converted = Engine(memAuto).ConvertFile(c.source, destination, count);
        }
        EXPECT_FALSE(converted);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(QFileInfo::exists(destination));
        EXPECT_TRUE(NoChildLeft());
    }
}

TEST_F(PipelineTest, AnEncoderThatCannotFinishItsFileFails)
{
    QFile blocker(Output("a-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Stand-ins for lame in the program's folder: one that ends at once with
    // an error, one that ends "well" after reading a little.
    QTemporaryDir programs;
    const auto script = [&](const char* folder, const QByteArray& text) {
        EXPECT_TRUE(QDir(programs.path()).mkpath(QString::fromLatin1(folder)));
        const QString path = programs.filePath(QString::fromLatin1(folder) + QStringLiteral("/lame"));
        EXPECT_TRUE(WriteFile(path, "#!/bin/sh\n" + text));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return programs.filePath(QString::fromLatin1(folder));
    };
    const QString failing = script("failing", "exit 1\n");
    const QString quitting = script("quitting", "head -c 100 >/dev/null\nexit 0\n");

    const struct {
        const char* name;
        QString appPath;
        QString destination;
    } cases[] = {
        {"missing folder", QString(), Output("no/such/folder/x.mp3")},
        {"folder is a file", QString(), Output("a-file/x.mp3")},
        {"encoder fails", failing, Output("failing.mp3")},
        {"encoder stops reading", quitting, Output("quitting.mp3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TConversionEngine engine(c.appPath);
        TRecorder recorder;
        EXPECT_FALSE(engine.ConvertFile(Source("tone.wav"), c.destination, recorder.Proc()));
        EXPECT_TRUE(NoChildLeft());
        EXPECT_FALSE(engine.ConvertFile(Source("six.flac"), c.destination, nullptr));
        EXPECT_TRUE(NoChildLeft());
        EXPECT_FALSE(QFileInfo::exists(c.destination));
    }
    EXPECT_TRUE(QFileInfo(Output("a-file")).isFile());
    EXPECT_TRUE(HiddenFiles(Out.path()).isEmpty());
}

TEST_F(PipelineTest, ANameTakenMeanwhileGivesTheNextNumber)
{
    // Taken by a folder, by a file, or by both: the file takes the next free name.
    ASSERT_TRUE(QDir(Out.path()).mkdir(QStringLiteral("song.mp3")));
    ASSERT_TRUE(WriteFile(Output("song (2).mp3"), "someone else's"));
    TConversionReport report;
    ASSERT_TRUE(Engine(memAuto).ConvertFile(Source("tone.wav"), Output("song.mp3"), nullptr, &report));
    EXPECT_EQ(report.WrittenFile, Output("song (3).mp3"));
    EXPECT_EQ(ProbeMedia(report.WrittenFile).AudioStreams, 1);
    EXPECT_TRUE(QFileInfo(Output("song.mp3")).isDir());
    EXPECT_EQ(ReadFile(Output("song (2).mp3")), QByteArray("someone else's"));
    EXPECT_TRUE(HiddenFiles(Out.path()).isEmpty());

    // A name planned with a number goes on from that number of its plain
    // name, never a number on the number.
    ASSERT_TRUE(WriteFile(Output("song (4).mp3"), "taken meanwhile"));
    ASSERT_TRUE(Engine(memAuto).ConvertFile(Source("tone.wav"), TOutputName(Output("song.mp3"), 4), nullptr, &report));
    EXPECT_EQ(report.WrittenFile, Output("song (5).mp3"));
}

TEST_F(PipelineTest, FailedConversionsLeaveOtherFilesAlone)
{
    const QByteArray content = "an MP3 file of the user's";
    const QString existing = Output("existing.mp3");
    ASSERT_TRUE(WriteFile(existing, content));
    const QDateTime modified = QFileInfo(existing).lastModified();
    const QByteArray source = ReadFile(Source("tone.wav"));

    TRecorder cancelAtOnce;
    cancelAtOnce.CancelOn = 1;
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("tone.wav"), Output("cancelled.mp3"), cancelAtOnce.Proc()));
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("ten.wav"), Output("ten.mp3"), nullptr));
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("tone.wav"), Output("missing/existing.mp3"), nullptr));
    EXPECT_FALSE(Engine(memAuto).ConvertFile(Source("missing.wav"), Output("missing.mp3"), nullptr));

    EXPECT_EQ(ReadFile(existing), content);
    EXPECT_EQ(QFileInfo(existing).lastModified(), modified);
    EXPECT_EQ(ReadFile(Source("tone.wav")), source);
}

namespace {

TagLib::String ToTagLib(const QString& text)
{
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

QString FromTagLib(const TagLib::String& text)
{
    return QString::fromStdString(text.to8Bit(true));
}

// What a tag says, in the terms of the MP3 that comes out.
struct TTagValues {
    QString Title;
    QString Artist;
    QString Album;
    int Year = 0;
    QString Comment;
    QString Track;  // "3/12", "7"
    QString Genre;
    QString Copyright;
    QString Composer;
    QString Publisher;
};

// Values that a command line could get wrong: quotation marks, backslashes
// (one at the end), leading hyphens, and text beyond ISO-8859-1.
TTagValues Tricky()
{
    return {QStringLiteral(u"\u00C9t\u00E9 \"live\" \u266B \u6771\u4EAC"),
            QStringLiteral("-Artist"),
            QStringLiteral("C:\\Music\\"),
            2019,
            QStringLiteral(u"Say \"hi\" \\ to \u041F\u0440\u0438\u0432\u0435\u0442\\"),
            QStringLiteral("3/12"),
            QStringLiteral("Ambient \"Drone\""),
            QStringLiteral(u"\u2117 2019 \"Acme\" \\"),
            QStringLiteral("--help"),
            QStringLiteral(u"Label \U0001F3B5 \\\"x\\\"")};
}

void AddTextFrame(TagLib::ID3v2::Tag& tag, const char* id, const QString& text, TagLib::String::Type encoding)
{
    auto frame = std::make_unique<TagLib::ID3v2::TextIdentificationFrame>(TagLib::ByteVector(id), encoding);
    frame->setText(ToTagLib(text));
    tag.addFrame(frame.release());  // the tag owns its frames
}

bool WriteId3v2(const QString& path, const TTagValues& v, int version)
{
    TagLib::MPEG::File file(FileNameBytes(path).constData());
    TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
    const TagLib::String::Type encoding = version == 4 ? TagLib::String::UTF8 : TagLib::String::UTF16;
    AddTextFrame(*tag, "TIT2", v.Title, encoding);
    AddTextFrame(*tag, "TPE1", v.Artist, encoding);
    AddTextFrame(*tag, "TALB", v.Album, encoding);
    AddTextFrame(*tag, "TDRC", version == 4 ? QStringLiteral("2019-05-01T10:00") : QString::number(v.Year), encoding);
    AddTextFrame(*tag, "TRCK", v.Track, encoding);
    AddTextFrame(*tag, "TCON", v.Genre, encoding);
    AddTextFrame(*tag, "TCOP", v.Copyright, encoding);
    AddTextFrame(*tag, "TCOM", v.Composer, encoding);
    AddTextFrame(*tag, "TPUB", v.Publisher, encoding);
    auto comment = std::make_unique<TagLib::ID3v2::CommentsFrame>(encoding);
    comment->setLanguage("eng");
    comment->setText(ToTagLib(v.Comment));
    tag->addFrame(comment.release());
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers,
                     version == 4 ? TagLib::ID3v2::v4 : TagLib::ID3v2::v3);
}

bool WriteId3v1(const QString& path, const TTagValues& v)
{
    TagLib::MPEG::File file(FileNameBytes(path).constData());
    TagLib::ID3v1::Tag* tag = file.ID3v1Tag(true);
    tag->setTitle(ToTagLib(v.Title));
    tag->setArtist(ToTagLib(v.Artist));
    tag->setAlbum(ToTagLib(v.Album));
    tag->setYear(static_cast<unsigned>(v.Year));
    tag->setComment(ToTagLib(v.Comment));
    tag->setTrack(v.Track.toUInt());
    tag->setGenre(ToTagLib(v.Genre));
    return file.save(TagLib::MPEG::File::ID3v1, TagLib::File::StripOthers);
}

void AddXiphFields(TagLib::Ogg::XiphComment& comment, const TTagValues& v, bool separateTotal)
{
    const QStringList track = v.Track.split(u'/');
    comment.addField("TITLE", ToTagLib(v.Title));
    comment.addField("ARTIST", ToTagLib(v.Artist));
    comment.addField("ALBUM", ToTagLib(v.Album));
    comment.addField("DATE", ToTagLib(QString::number(v.Year) + QStringLiteral("-05-01")));
    comment.addField("COMMENT", ToTagLib(v.Comment));
    comment.addField("TRACKNUMBER", ToTagLib(separateTotal ? track.first() : v.Track));
    if (separateTotal)
        comment.addField("TRACKTOTAL", ToTagLib(track.last()));
    comment.addField("GENRE", ToTagLib(v.Genre));
    comment.addField("COPYRIGHT", ToTagLib(v.Copyright));
    comment.addField("COMPOSER", ToTagLib(v.Composer));
    comment.addField("PUBLISHER", ToTagLib(v.Publisher));
}

bool WriteFlac(const QString& path, const TTagValues& v)
{
    TagLib::FLAC::File file(FileNameBytes(path).constData());
    AddXiphFields(*file.xiphComment(true), v, true);
    return file.save();
}

bool WriteVorbis(const QString& path, const TTagValues& v)
{
    TagLib::Ogg::Vorbis::File file(FileNameBytes(path).constData());
    AddXiphFields(*file.tag(), v, false);
    return file.save();
}

bool WriteMp4(const QString& path, const TTagValues& v)
{
    TagLib::MP4::File file(FileNameBytes(path).constData());
    TagLib::MP4::Tag* tag = file.tag();
    const auto text = [&](const char* atom, const QString& value) {
        tag->setItem(TagLib::String(atom, TagLib::String::Latin1), TagLib::StringList(ToTagLib(value)));
    };
    text("\xA9nam", v.Title);
    text("\xA9" "ART", v.Artist);
    text("\xA9" "alb", v.Album);
    text("\xA9" "day", QString::number(v.Year) + QStringLiteral("-05-01T00:00:00Z"));
    text("\xA9" "cmt", v.Comment);
    const QStringList track = v.Track.split(u'/');
    tag->setItem("trkn", TagLib::MP4::Item(track.first().toInt(), track.last().toInt()));
    text("\xA9gen", v.Genre);
    text("cprt", v.Copyright);
    text("\xA9wrt", v.Composer);
    return file.save();
}

bool WriteAsf(const QString& path, const TTagValues& v)
{
    TagLib::ASF::File file(FileNameBytes(path).constData());
    TagLib::ASF::Tag* tag = file.tag();
    tag->setTitle(ToTagLib(v.Title));
    tag->setArtist(ToTagLib(v.Artist));
    tag->setCopyright(ToTagLib(v.Copyright));
    tag->setComment(ToTagLib(v.Comment));  // the Description: no comment of ours
    const auto text = [&](const char* name, const QString& value) {
        tag->setAttribute(name, TagLib::ASF::Attribute(ToTagLib(value)));
    };
    text("WM/AlbumTitle", v.Album);
    text("WM/Year", QString::number(v.Year));
    tag->setAttribute("WM/TrackNumber", TagLib::ASF::Attribute(v.Track.split(u'/').first().toUInt()));
    text("WM/Genre", v.Genre);
    text("WM/Composer", v.Composer);
    text("WM/Publisher", v.Publisher);
    return file.save();
}

QString FrameText(const TagLib::ID3v2::Tag* tag, const char* id)
{
    if (!tag)
        return {};
    const TagLib::ID3v2::FrameList& frames = tag->frameList(id);
    return frames.isEmpty() ? QString() : FromTagLib(frames.front()->toString());
}

// The MP3's tags as a player sees them: ID3v2 first, then ID3v1.
TTagValues ReadMp3Tags(const QString& path)
{
    TagLib::MPEG::File file(FileNameBytes(path).constData());
    TTagValues v;
    const TagLib::Tag* tag = file.tag();
    if (!tag)
        return v;
    v.Title = FromTagLib(tag->title());
    v.Artist = FromTagLib(tag->artist());
    v.Album = FromTagLib(tag->album());
    v.Year = static_cast<int>(tag->year());
    v.Comment = FromTagLib(tag->comment());
    v.Genre = FromTagLib(tag->genre());
    const TagLib::ID3v2::Tag* id3v2 = file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr;
    v.Track = FrameText(id3v2, "TRCK");
    if (v.Track.isEmpty() && tag->track() != 0)
        v.Track = QString::number(tag->track());
    v.Copyright = FrameText(id3v2, "TCOP");
    v.Composer = FrameText(id3v2, "TCOM");
    v.Publisher = FrameText(id3v2, "TPUB");
    return v;
}

void ExpectSameTags(const TTagValues& actual, const TTagValues& expected)
{
    EXPECT_EQ(actual.Title, expected.Title);
    EXPECT_EQ(actual.Artist, expected.Artist);
    EXPECT_EQ(actual.Album, expected.Album);
    EXPECT_EQ(actual.Year, expected.Year);
    EXPECT_EQ(actual.Comment, expected.Comment);
    EXPECT_EQ(actual.Track, expected.Track);
    EXPECT_EQ(actual.Genre, expected.Genre);
    EXPECT_EQ(actual.Copyright, expected.Copyright);
    EXPECT_EQ(actual.Composer, expected.Composer);
    EXPECT_EQ(actual.Publisher, expected.Publisher);
}

}  // namespace

TEST_F(PipelineTest, TagsArriveVerbatimInTheMp3)
{
    const TTagValues all = Tricky();
    // ID3v1 holds short ISO-8859-1 texts, a track without a count and a
    // genre number (lame names it); nothing of the other fields.
    const TTagValues id3v1{QStringLiteral("\"Quoted\" \\back\\"), QStringLiteral("-Artist"),
                           QStringLiteral(u"Caf\u00E9"), 1999, QStringLiteral("C:\\dir\\ \"x\""),
                           QStringLiteral("7"), QStringLiteral("Rock"), QString(), QString(), QString()};
    TTagValues mp4 = all;
    mp4.Publisher.clear();  // MP4 items have no publisher that we read
    TTagValues asf = all;  // the content description's Description is the comment
    asf.Track = QStringLiteral("3");

    const QStringList mp3 = Words("-c:a libmp3lame -id3v2_version 0 -write_id3v1 0");
    const struct {
        const char* name;
        QStringList recipe;
        std::function<bool(const QString&)> write;
        TTagValues expected;
    } cases[] = {
        {"id3v23.mp3", mp3, [&](const QString& p) { return WriteId3v2(p, all, 3); }, all},
        {"id3v24.mp3", mp3, [&](const QString& p) { return WriteId3v2(p, all, 4); }, all},
        {"id3v1.mp3", mp3, [&](const QString& p) { return WriteId3v1(p, id3v1); }, id3v1},
        {"tagged.flac", {}, [&](const QString& p) { return WriteFlac(p, all); }, all},
        {"tagged.ogg", Words("-c:a libvorbis"), [&](const QString& p) { return WriteVorbis(p, all); }, all},
        {"tagged.m4a", Words("-c:a aac"), [&](const QString& p) { return WriteMp4(p, all); }, mp4},
        {"tagged.wma", Words("-c:a wmav2"), [&](const QString& p) { return WriteAsf(p, all); }, asf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = OwnSource(c.name);
        ASSERT_TRUE(MakeMedia(source, Tone(2) + c.recipe + Bare()));
        ASSERT_TRUE(c.write(source));
        const QString destination = Output(QString::fromUtf8(c.name) + QStringLiteral(u" \"\u266B\" -.mp3"));
        {
            const TCLocale plainLocale;
            ASSERT_TRUE(Engine(memCBR, 128).ConvertFile(source, destination, nullptr));
        }
        ExpectSameTags(ReadMp3Tags(destination), c.expected);

        // A length stated in the tag is the MP3's own.
        TagLib::MPEG::File file(FileNameBytes(destination).constData());
        const QString statedLength = FrameText(file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr, "TLEN");
        if (!statedLength.isEmpty()) {
            EXPECT_NEAR(statedLength.toDouble(), ProbeMedia(destination).Duration * 1000, 100);
        }
    }
}

TEST_F(PipelineTest, ACommentTooLongForOneArgumentIsCutAndTheFileConverts)
{
    // 140,000 characters, 205,535 bytes of UTF-8: more than one argument of
    // a program may hold. It is cut at a character boundary to 131,071 bytes.
    TTagValues tags = Tricky();
    const QString eAcute(1, QChar(0x00E9));
    tags.Comment = eAcute.repeated(65535) + QString(74465, u'c');
    const QString source = Output("long-comment.flac");
    ASSERT_TRUE(MakeMedia(source, Tone(2) + Bare()));
    ASSERT_TRUE(WriteFlac(source, tags));
    const QString destination = Output("long-comment.mp3");
    TConversionReport report;
    ASSERT_TRUE(Engine(memCBR, 128).ConvertFile(source, destination, nullptr, &report)) << report.FailureReason.toStdString();
    TTagValues expected = tags;
    expected.Comment = eAcute.repeated(65535) + u'c';
    ExpectSameTags(ReadMp3Tags(destination), expected);
}

TEST_F(PipelineTest, AnEncoderThatTakesNoInputOrDoesNotEndCanStillBeCancelled)
{
    // A stand-in lame that neither reads nor ends. With a long source the
    // pump waits on its full pipe; with a short one, all of it fits and the
    // wait is for its end. Either way a cancel must still be heard.
    QTemporaryDir programs;
    ASSERT_TRUE(WriteFile(programs.filePath(QStringLiteral("lame")), "#!/bin/sh\nexec sleep 60\n", true));
    const QString longSource = Out.filePath(QStringLiteral("ten-seconds.wav"));
    ASSERT_TRUE(MakeMedia(longSource, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                       QStringLiteral("sine=duration=10"), QStringLiteral("-ac"), QStringLiteral("2")}));
    const struct {
        QString source;
        int cancelOn;  // more reports than the blocks of the source: the last come while waiting
    } cases[] = {{longSource, 75}, {Source("tone.wav"), 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        TConversionEngine engine(programs.path());
        int reports = 0;
        TConversionReport report;
        const bool converted = engine.ConvertFile(
            c.source, Output("stuck.mp3"), [&](std::int64_t, std::int64_t, bool& cancel) { cancel = ++reports >= c.cancelOn; },
            &report);
        EXPECT_FALSE(converted);
        EXPECT_TRUE(report.Cancelled) << report.FailureReason.toStdString();
        EXPECT_EQ(reports, c.cancelOn) << "no report after the cancel";
        EXPECT_TRUE(NoChildLeft());
        EXPECT_TRUE(HiddenFiles(Out.path()).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(Output("stuck.mp3")));
    }
}

TEST_F(PipelineTest, OneEngineServesSeveralConversionsAtOnce)
{
    // Every kind of source at once, each on a thread of its own, through one
    // engine: each MP3 file is the one its source gives alone.
    const TConversionEngine engine = Engine(memCBR, 128);
    const std::vector<TSource> sources = Sources();
    std::vector<char> converted(sources.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < sources.size(); ++i)
        threads.emplace_back([&, i] {
            const QString destination = Output(QStringLiteral("at-once-") + QString::fromLatin1(sources[i].Name) +
                                               QStringLiteral(".mp3"));
            converted[i] = engine.ConvertFile(Source(sources[i].Name), destination, nullptr) ? 1 : 0;
        });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < sources.size(); ++i) {
        SCOPED_TRACE(sources[i].Name);
        EXPECT_TRUE(converted[i]);
        const QString alone = Output(QStringLiteral("alone-") + QString::fromLatin1(sources[i].Name) + QStringLiteral(".mp3"));
        ASSERT_TRUE(engine.ConvertFile(Source(sources[i].Name), alone, nullptr));
        const TProbeResult atOnce =
            ProbeMedia(Output(QStringLiteral("at-once-") + QString::fromLatin1(sources[i].Name) + QStringLiteral(".mp3")));
        EXPECT_EQ(atOnce.Channels, std::min(sources[i].Channels, 2));
        EXPECT_EQ(atOnce.Duration, ProbeMedia(alone).Duration);
        EXPECT_EQ(Mp3FrameBitrates(alone).size(), Mp3FrameBitrates(Output(QStringLiteral("at-once-") +
                                                                          QString::fromLatin1(sources[i].Name) +
                                                                          QStringLiteral(".mp3"))).size());
    }
    EXPECT_TRUE(NoChildLeft());
    EXPECT_TRUE(HiddenFiles(Out.path()).isEmpty());
}

TEST_F(PipelineTest, TheTagIsCompletedSoThatEveryReaderTakesTheComment)
{
    // lame writes its comment frame in UTF-16 without a byte-order mark, which
    // FFmpeg's readers refuse ("Incorrect BOM value"). The MP3 file that
    // comes out carries ID3v2.3 with a comment every reader takes, and the
    // ID3v1 tag.
    TTagValues tags = Tricky();
    tags.Comment = QStringLiteral(u"A comment for every reader \u00E9");
    const QString source = OwnSource("commented.flac");
    ASSERT_TRUE(MakeMedia(source, Tone(2) + Bare()));
    ASSERT_TRUE(WriteFlac(source, tags));
    const QString destination = Output("commented.mp3");
    ASSERT_TRUE(Engine(memCBR, 128).ConvertFile(source, destination, nullptr));

    const QByteArray mp3 = ReadFile(destination);
    ASSERT_GE(mp3.size(), 256);
    EXPECT_EQ(mp3.left(4), QByteArray("ID3\x03", 4)) << "ID3v2.3";
    EXPECT_EQ(mp3.right(128).left(3), QByteArray("TAG")) << "the ID3v1 tag stays";
    QString complaints;
    ASSERT_TRUE(RunProgram(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("warning"), destination}, &complaints));
    EXPECT_TRUE(complaints.trimmed().isEmpty()) << complaints.toStdString();
    EXPECT_EQ(ProbeMedia(destination).Tags.value(QStringLiteral("comment")).toString(), tags.Comment);
    ExpectSameTags(ReadMp3Tags(destination), tags);
}

// What real files carry reaches the MP3: a FLAC comment stored as
// DESCRIPTION, an Ogg file's full date (the year in TYER, day and month in
// TDAT) and a wave file's LIST/INFO chunk.
TEST_F(PipelineTest, TheTagsOfRealFilesReachTheMp3)
{
    const auto metadata = [](std::initializer_list<const char*> entries) {
        QStringList options;
        for (const char* entry : entries)
            options << QStringLiteral("-metadata") << QString::fromLatin1(entry);
        return options;
    };
    const struct {
        const char* name;
        QStringList recipe;
        const char* field;  // as ffprobe names it in the MP3
        const char* expected;
    } cases[] = {
        {"description.flac", metadata({"DESCRIPTION=Described"}), "comment", "Described"},
        {"full-date.ogg", Words("-c:a libvorbis") + metadata({"DATE=2013-01-31"}), "date", "2013-01-31"},
        {"info.wav", metadata({"title=Wave title", "artist=Wave artist"}), "title", "Wave title"},
        {"info.wav", {}, "artist", "Wave artist"},
    };
    for (const auto& c : cases) {
        const QString source = OwnSource(c.name);
        if (!c.recipe.isEmpty()) {
            ASSERT_TRUE(MakeMedia(source, Tone(2) + Bare() + c.recipe)) << c.name;
        }
        const QString destination = Output(QString::fromLatin1(c.name) + QStringLiteral(".mp3"));
        if (!QFileInfo::exists(destination)) {
            ASSERT_TRUE(Engine(memCBR, 128).ConvertFile(source, destination, nullptr)) << c.name;
        }
        EXPECT_EQ(ProbeMedia(destination).Tags.value(QString::fromLatin1(c.field)).toString(),
                  QString::fromLatin1(c.expected))
            << c.name;
    }
    const QByteArray dated = ReadFile(Output("full-date.ogg.mp3"));
    EXPECT_TRUE(dated.contains(QByteArray("TYER\0\0\0\x05\0\0\0" "2013", 15)));
    EXPECT_TRUE(dated.contains(QByteArray("TDAT\0\0\0\x05\0\0\0" "3101", 15)));
}

// An Ogg Vorbis file that FFmpeg's Ogg reader refuses but libvorbis plays is
// decoded with libvorbisfile, whole.
TEST_F(PipelineTest, OggVorbisThatFFmpegRefusesIsDecodedWithLibvorbis)
{
    const QString plain = OwnSource("plain.ogg");
    ASSERT_TRUE(MakeMedia(plain, Tone(2) + Bare() + Words("-c:a libvorbis")));
    const QByteArray altered = WithTrailingBytesAfterSetupHeader(ReadFile(plain), 4);
    ASSERT_FALSE(altered.isEmpty());
    const QString source = OwnSource("refused.ogg");
    ASSERT_TRUE(WriteFile(source, altered));
    ASSERT_FALSE(ProbeMedia(source).Ok) << "FFmpeg was meant to refuse it";

    const QString destination = Output("refused.mp3");
    TConversionReport report;
    ASSERT_TRUE(Engine(memCBR, 128).ConvertFile(source, destination, nullptr, &report))
        << report.FailureReason.toStdString();
    const TProbeResult probe = ProbeMedia(destination);
    EXPECT_EQ(probe.AudioStreams, 1);
    EXPECT_EQ(probe.Channels, 2);
    EXPECT_EQ(probe.SampleRate, KRate);
    EXPECT_GE(probe.Duration, KSeconds);
    EXPECT_LE(probe.Duration, KSeconds + 2.0 * KMp3FrameSamples / KRate);
}
