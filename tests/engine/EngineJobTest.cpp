// The one encoding loop over a range of a source, and the engine's job as
// units: ranges give lame exactly their frames (and the observer sees them
// as lame does), units of a split source may run in any order and the file
// still joins whole, units beyond the pieces a source has end at once, and a
// cancel through one unit ends the job without a file.

#include "support/QtPrinters.h"
#include "audio/AudioSource.h"
#include "common/ChildProcess.h"
#include "common/UniqueFd.h"
#include "engine/Downmix.h"
#include "engine/LameCommandLine.h"
#include "engine/ConversionEngine.h"
#include "engine/ConversionSteps.h"
#include "engine/RangeEncode.h"
#include "engine/ToolLocator.h"
#include "support/AudioLibrarySuite.h"
#include "support/TestEngine.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Must agree with the rate written into the ffmpeg expressions, since expected frame counts are
// worked out from it: 3 s are 132300 frames.
constexpr std::int64_t KRate = 44100;

// The sine source is mono and "-ac" spreads it over the wanted channels. No codec is named, which
// leaves the choice to the extension of the output path, WAV or FLAC.
QStringList Tone(double seconds, int channels)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds), QStringLiteral("-ac"),
            QString::number(channels)};
}

// The root mean square of every `step`-th float from `first` on.
double Rms(const float* samples, std::size_t count, std::size_t first, std::size_t step)
{
    double sum = 0;
    std::size_t n = 0;
    // For interleaved stereo a step of 2 picks one side: left from 0, right from 1. An empty
    // selection gives 0 instead of dividing by zero.
    for (std::size_t i = first; i < count; i += step, ++n)
        sum += double(samples[i]) * samples[i];
    return n > 0 ? std::sqrt(sum / double(n)) : 0;
}

// Everything in the folder, hidden entries included.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}  // namespace

class EngineJobTest : public TAudioLibrarySuite<EngineJobTest> {
protected:
    // Hides the base class's function of the same name, so that one has to be called here
    // explicitly, and before Path uses Media. The sources are made once and shared, so the tests
    // must leave them unchanged.
    static void SetUpTestSuite()
    {
        TAudioLibrarySuite<EngineJobTest>::SetUpTestSuite();
        ASSERT_TRUE(MakeMedia(Path("stereo.wav"), Tone(3, 2)));
        ASSERT_TRUE(MakeMedia(Path("six.flac"), Tone(3, 6)));
        ASSERT_TRUE(MakeMedia(Path("long.flac"), Tone(20, 2)));
        // 24-bit 5.1 with a tone at -100 dBFS in the front left alone: below
        // what 16 bits hold, well within 24.
        ASSERT_TRUE(MakeMedia(Path("quiet51.flac"),
                              {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                               QStringLiteral("aevalsrc=1e-5*sin(2*PI*1000*t)|0|0|0|0|0:s=44100:d=2"),
                               QStringLiteral("-channel_layout"), QStringLiteral("5.1"), QStringLiteral("-c:a"),
                               QStringLiteral("flac"), QStringLiteral("-sample_fmt"), QStringLiteral("s32")}));
    }

    static QString Path(const char* name) { return Media->filePath(QString::fromLatin1(name)); }

    // gtest builds a new fixture object for each test, so every test starts with an empty folder,
    // which the checks for leftover files depend on.
    QTemporaryDir Out;
};

TEST_F(EngineJobTest, ARangeGivesLameExactlyItsFramesAndTheObserverSeesThem)
{
    const QString lame = FindTool(QString(), QStringLiteral("lame"));
    ASSERT_FALSE(lame.isEmpty());
    // The output named to lame is ChildOutputPath(), while the real file is opened below and its
    // descriptor is handed to EncodeRange.
    const TLameCommandLine commandLine = BuildLameCommandLine(ChildOutputPath(), lbmCBR, 128, false, nullptr);
    // Asking for more frames than remain ends as SourceEnded: from 100 frames before the end, a
    // request for 1000 encodes 100. The same start with -1 is a full success, as no particular
    // number was asked for. Starting right at the end has nothing to encode and is SourceEnded
    // even with -1. The six channel row must reach lame as stereo.
    const struct {
        const char* source;
        std::int64_t skip;
        std::int64_t frames;  // -1: to the end
        TRangeEnd end;
        std::int64_t encoded;
        std::uint32_t lameChannels;
    } cases[] = {
        {"stereo.wav", 0, -1, TRangeEnd::Encoded, 3 * KRate, 2},
        {"stereo.wav", 10000, 50000, TRangeEnd::Encoded, 50000, 2},
        {"stereo.wav", 3 * KRate - 100, -1, TRangeEnd::Encoded, 100, 2},
        {"stereo.wav", 3 * KRate - 100, 1000, TRangeEnd::SourceEnded, 100, 2},
        {"stereo.wav", 3 * KRate, -1, TRangeEnd::SourceEnded, 0, 2},
        {"six.flac", 44100, 44100, TRangeEnd::Encoded, 44100, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " from " + std::to_string(c.skip));
        TSourceOpenError error;
        const std::unique_ptr<TAudioSource> source = TAudioSource::Open(Path(c.source), {}, error);
        ASSERT_TRUE(source);
        // A range has no start of its own: it begins wherever the source stands, so the skip has
        // to be complete before EncodeRange runs.
        ASSERT_EQ(SkipFrames(*source, c.skip, {}), c.skip);
        const QString mp3 = Out.filePath(QStringLiteral("range.mp3"));
        const UniqueFd output(::open(QFile::encodeName(mp3).constData(), O_RDWR | O_CREAT | O_TRUNC, 0600));
        ASSERT_GE(output.Get(), 0);
        std::int64_t observed = 0;
        std::int64_t lastReport = 0;
        const TRangeOutcome outcome = EncodeRange(
            *source, c.frames, {EncoderArguments(lame, commandLine), commandLine.Environment, output.Get()},
            [&](std::int64_t frames) {
                // Progress may repeat a number but must not go back. Returning true lets the
                // encoding carry on.
                EXPECT_GE(frames, lastReport);
                lastReport = frames;
                return true;
            },
            [&](const void*, std::size_t frames) { observed += std::int64_t(frames); });
        EXPECT_EQ(outcome.End, c.end);
        EXPECT_EQ(outcome.Frames, c.encoded);
        EXPECT_EQ(observed, c.encoded);
        EXPECT_EQ(EncoderFormatOf(source->Rate(), source->Channels()).Channels, c.lameChannels);
        // MP3 frames at this rate hold 1152 samples, and 50000 is no multiple of that. The decoded
        // length can match only if the encoder's delay and padding are recorded in the file and
        // dropped again on decoding.
        if (c.end == TRangeEnd::Encoded) {
            QString messages;
            const std::vector<float> decoded = DecodeStrictly(mp3, &messages);
            EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
            EXPECT_EQ(std::int64_t(decoded.size()) / c.lameChannels, c.encoded) << "sample for sample";
        }
        ASSERT_TRUE(QFile::remove(mp3));
    }
}

TEST_F(EngineJobTest, UnitsRunInAnyOrderAndThoseBeyondThePiecesEndAtOnce)
{
    // 20 s in pieces of 5 s at least: four pieces, whatever the units.
    TConversionEngine engine = TestEngine(memCBR, 128);
    // Lowers the limit so that a short file is split at all: 20 s / 5 s gives four pieces,
    // numbered 0 to 3.
    engine.SetMinPieceSeconds(5);
    ASSERT_TRUE(engine.Traits().CanSplit);
    EXPECT_EQ(engine.Traits().ShortestPieceSeconds, 5);
    QString messages;
    const std::vector<float> original = DecodeStrictly(Path("long.flac"), &messages);
    ASSERT_FALSE(original.empty());
    // The length of `order` is also the number of units asked for. In the second case units 5 and
    // 4 have no piece and run before any real work is done; in the last a single unit has to
    // produce the whole file.
    const struct {
        const char* name;
        std::vector<int> order;
    } cases[] = {{"backwards", {3, 2, 1, 0}}, {"extra units first", {5, 4, 0, 2, 1, 3}}, {"one unit", {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString destination = Out.filePath(QStringLiteral("out.mp3"));
        const std::unique_ptr<TConversionJob> job =
            engine.Prepare(Path("long.flac"), destination, int(c.order.size()));
        ASSERT_EQ(job->Units(), int(c.order.size()));
        std::int64_t shares = 0;
        for (const int unit : c.order) {
            // Stays 0 for a unit that reports nothing, and otherwise keeps the last size reported.
            // Added up over the units this must be 20000, the 20 s in milliseconds, however the
            // work was shared out.
            std::int64_t share = 0;
            job->RunUnit(unit, [&](std::int64_t done, std::int64_t size, bool&) {
                EXPECT_LE(done, size);
                share = size;
            });
            shares += share;
        }
        EXPECT_EQ(shares, 20000) << "the units' shares make the play time";
        TConversionReport report;
        // Asked for only after the last unit has returned, since the result needs the pieces of
        // all of them.
        ASSERT_TRUE(job->Result(report)) << report.FailureReason.toStdString();
        EXPECT_EQ(report.WrittenFile, destination);
        const std::vector<float> decoded = DecodeStrictly(destination, &messages);
        EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
        // Equal length means that joining the pieces neither dropped samples nor left padding at
        // the seams.
        EXPECT_EQ(decoded.size(), original.size()) << "sample for sample";
        // With the finished file gone the folder must be empty, so a temporary piece left behind,
        // even a hidden one, fails the next check.
        ASSERT_TRUE(QFile::remove(destination));
        EXPECT_TRUE(Entries(Out.path()).isEmpty()) << Entries(Out.path()).join(u' ').toStdString();
    }
}

TEST_F(EngineJobTest, ACancelThroughOneUnitEndsTheWholeJob)
{
    TConversionEngine engine = TestEngine(memCBR, 128);
    engine.SetMinPieceSeconds(5);
    const QString destination = Out.filePath(QStringLiteral("out.mp3"));
    const std::unique_ptr<TConversionJob> job = engine.Prepare(Path("long.flac"), destination, 4);
    int cancelledReports = 0;
    // Unit 1 goes first and cancels at its first report. The units run afterwards never set the
    // flag themselves, so the job has to remember the cancel for them.
    job->RunUnit(1, [&](std::int64_t, std::int64_t, bool& cancel) {
        ++cancelledReports;
        cancel = true;
    });
    EXPECT_EQ(cancelledReports, 1) << "no report after the cancel";
    for (const int unit : {0, 2, 3})
        job->RunUnit(unit, [](std::int64_t, std::int64_t, bool&) {});
    TConversionReport report;
    EXPECT_FALSE(job->Result(report));
    EXPECT_TRUE(report.Cancelled) << report.FailureReason.toStdString();
    // Neither a destination file nor partial pieces may remain, and the line below checks that no
    // encoder process is left under this one.
    EXPECT_TRUE(Entries(Out.path()).isEmpty()) << Entries(Out.path()).join(u' ').toStdString();
    EXPECT_TRUE(ChildProcessesOf(::getpid()).empty());
}

TEST_F(EngineJobTest, AQuietToneBelowSixteenBitsOfAMultichannelSourceReachesLame)
{
    // A stand-in lame that keeps a copy of its input and runs the real one.
    QTemporaryDir programs;
    const QString script = programs.filePath(QStringLiteral("lame"));
    // tee writes the bytes it passes on to the script's own path plus ".input". The real lame is
    // named by what ProgramOnPath finds, and "$@" hands over the arguments unchanged, spaces
    // included.
    ASSERT_TRUE(WriteFile(script, "#!/bin/sh\ntee \"$0.input\" | " + ProgramOnPath(QStringLiteral("lame")) + " \"$@\"\n", true));
    const TConversionEngine engine = TestEngine(memCBR, 320, 0, false, programs.path());
    TConversionReport report;
    ASSERT_TRUE(engine.ConvertFile(Path("quiet51.flac"), Out.filePath(QStringLiteral("quiet.mp3")), nullptr, &report))
        << report.FailureReason.toStdString();

    // lame read stereo floats after its header: the left one carries the
    // tone as the mix weighs the front left, the right one nothing.
    const QByteArray input = ReadFile(script + QStringLiteral(".input"));
    // In a WAV header the samples follow the four letters "data" and a four byte length, hence the
    // 8 bytes skipped.
    const int data = input.indexOf("data");
    ASSERT_GE(data, 0);
    const auto* samples = reinterpret_cast<const float*>(input.constData() + data + 8);
    const std::size_t count = std::size_t(input.size() - data - 8) / sizeof(float);
    // 2 s of two channels at 44100 Hz are 176400 floats. Input of 16 bits would give half that
    // number and fail here.
    ASSERT_EQ(count, std::size_t(2 * 2 * KRate));
    TDownmixInfo mix;
    mix.ChannelCount = 6;
    ASSERT_TRUE(FillMixingFactors(mix));
    // A sine's level is its amplitude divided by the square root of 2, so 1e-5 gives 7.07e-6, and
    // the weight 0.2929 brings it to 2.07e-6. One step of 16 bits is 3.05e-5, so rounding to 16
    // bits on the way would turn this tone into silence.
    const double expected = 1e-5 / std::sqrt(2.0) * mix.LeftChannelMixingFactors[0];
    EXPECT_NEAR(Rms(samples, count, 0, 2), expected, expected * 0.01);
    // Exactly zero: the front left has no weight on the right side and the other five channels are
    // silent, so even added dither would be noticed.
    EXPECT_EQ(Rms(samples, count, 1, 2), 0.0);
}
