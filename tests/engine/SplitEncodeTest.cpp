// A long source encoded in pieces on several cores and joined: the file
// decodes under FFmpeg's strict checks to the source's length, sample for
// sample, the error at the joins stays within what the rest of the file
// shows, and the failures, the cancel and the fallback to one lame leave no
// child and no file behind.

#include "support/QtPrinters.h"
#include "engine/ConversionEngine.h"
#include "engine/SplitEncode.h"
#include "frames/Mp3Check.h"
#include "support/AudioLibrarySuite.h"
#include "support/TestEngine.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

constexpr int KRate = 44100;
constexpr double KSeconds = 20;
constexpr double KMinPiece = 5;  // seconds: 20 s give up to 4 pieces here
constexpr std::int64_t KFrame = 1152;

// Tones with a click every 0.37 s (short blocks at many places) and a little
// noise, stereo, 20 s and a few samples that are no whole frame; tagged.
bool MakeClickTrack(const QString& path)
{
    const QString expression = QStringLiteral(
        "0.3*sin(2*PI*440*t)+0.2*sin(2*PI*3100*t)+0.6*lt(mod(t\\,0.37)\\,0.001)+0.05*(random(0)-0.5)|"
        "0.3*sin(2*PI*660*t)+0.6*lt(mod(t+0.1\\,0.37)\\,0.001)+0.05*(random(1)-0.5)");
    return MakeMedia(path, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("aevalsrc=%1:s=%2:d=%3").arg(expression).arg(KRate).arg(KSeconds + 1),
                            QStringLiteral("-af"), QStringLiteral("atrim=end_sample=%1").arg(std::int64_t(KSeconds * KRate) - 333),
                            QStringLiteral("-metadata"), QStringLiteral("title=Clicks \"and\" tones"),
                            QStringLiteral("-metadata"), QStringLiteral("artist=Corvantis"),
                            QStringLiteral("-c:a"), QStringLiteral("pcm_s16le")});
}

double SignalToError(const std::vector<float>& decoded, const std::vector<float>& source)
{
    double signal = 0;
    double error = 0;
    for (std::size_t i = 0; i < std::min(decoded.size(), source.size()); ++i) {
        signal += double(source[i]) * source[i];
        error += (decoded[i] - source[i]) * static_cast<double>(decoded[i] - source[i]);
    }
    return 10 * std::log10(signal / std::max(error, 1e-30));
}

bool NoChildLeft()
{
    return ChildProcessesOf(::getpid()).empty();
}

// Everything in the folder, hidden entries included.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Stand-ins for lame made from a shell script; `body` may run the real one.
QString StandInLame(const QTemporaryDir& programs, const QByteArray& body)
{
    const QString path = programs.filePath(QStringLiteral("lame"));
    return WriteFile(path, "#!/bin/sh\n" + body, true) ? programs.path() : QString();
}

}  // namespace

class SplitEncodeTest : public TAudioLibrarySuite<SplitEncodeTest> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Out.isValid());
        Source = Out.filePath(QStringLiteral("source.wav"));
        ASSERT_TRUE(MakeClickTrack(Source));
        Target = Out.filePath(QStringLiteral("target"));
        ASSERT_TRUE(QDir().mkpath(Target));
    }

    static TConversionEngine Engine(TMP3EncodingMode mode, std::int32_t value, const QString& appPath = QString())
    {
        TConversionEngine engine =
            TestEngine(mode, mode == memVBR ? 320 : value, mode == memVBR ? value : 0, false, appPath);
        engine.SetMinPieceSeconds(KMinPiece);
        return engine;
    }

    QString Destination(const QString& name) const { return QDir(Target).filePath(name); }

    QTemporaryDir Out;
    QString Source;
    QString Target;
};

TEST(SplitPlanTest, PiecesAreLongEnoughAndCutOnWholeFrames)
{
    const struct {
        std::int64_t samples;
        int maxPieces;
        int pieces;
    } cases[] = {
        {0, 8, 1},                    // length not known
        {44100 * 239, 2, 1},          // under two minutes a piece
        {44100 * 240, 2, 2},
        {44100 * 600, 4, 4},
        {44100 * 600, 8, 5},          // no more than the length allows
        {44100 * 3600, 1, 1},         // one job
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samples);
        EXPECT_EQ(SplitPieceCount(c.samples, 44100, c.maxPieces, 120), c.pieces);
    }
    const std::vector<std::int64_t> cuts = SplitCuts(44100 * 600 + 17, 3);
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[0], 0);
    for (const std::int64_t cut : cuts)
        EXPECT_EQ(cut % KFrame, 0);
    EXPECT_NEAR(double(cuts[1]), 44100 * 200, KFrame);
    EXPECT_NEAR(double(cuts[2]), 44100 * 400, KFrame);
}

TEST_F(SplitEncodeTest, PiecesJoinToTheSourcesLengthWithTheErrorOfLameAlone)
{
    QString messages;
    const std::vector<float> original = DecodeStrictly(Source, &messages);
    ASSERT_FALSE(original.empty());
    const std::int64_t samples = std::int64_t(original.size()) / 2;

    const struct {
        const char* name;
        TMP3EncodingMode mode;
        std::int32_t value;
        int pieces;
    } cases[] = {{"CBR 320, 3 pieces", memCBR, 320, 3}, {"VBR 2, 2 pieces", memVBR, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TConversionEngine engine = Engine(c.mode, c.value);
        TConversionReport alone;
        ASSERT_TRUE(engine.ConvertFile(Source, Destination(QStringLiteral("alone.mp3")), nullptr, &alone));
        std::vector<std::pair<std::int64_t, std::int64_t>> reports;
        TConversionReport split;
        ASSERT_TRUE(engine.ConvertFile(
            Source, Destination(QStringLiteral("split.mp3")),
            [&](std::int64_t position, std::int64_t size, bool&) { reports.emplace_back(position, size); }, &split,
            c.pieces))
            << split.FailureReason.toStdString();

        // One header frame for the whole, the counts and CRCs its own.
        const QByteArray bytes = ReadFile(split.WrittenFile);
        const TMp3Check check = CheckMp3Layout(bytes.constData(), std::size_t(bytes.size()));
        EXPECT_TRUE(check.Whole()) << Mp3FlawName(check.Flaw);
        ASSERT_TRUE(check.Info && check.Info->Lame);
        EXPECT_EQ(check.Info->Lame->EncoderDelay, 576);

        // The progress rises to the source's play time in milliseconds.
        ASSERT_FALSE(reports.empty());
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        EXPECT_EQ(reports.back().first, samples * 1000 / KRate);
        EXPECT_EQ(reports.back().second, samples * 1000 / KRate);

        // The tags are written once, after the join.
        const TProbeResult probe = ProbeMedia(split.WrittenFile);
        EXPECT_EQ(probe.AudioStreams, 1);
        EXPECT_EQ(probe.Tags.value(QStringLiteral("title")).toString(), QStringLiteral("Clicks \"and\" tones"));
        EXPECT_EQ(probe.Tags.value(QStringLiteral("artist")).toString(), QStringLiteral("Corvantis"));

        const std::vector<float> ours = DecodeStrictly(split.WrittenFile, &messages);
        EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
        ASSERT_EQ(ours.size(), original.size()) << "sample for sample";
        const std::vector<float> lameAlone = DecodeStrictly(alone.WrittenFile, &messages);
        ASSERT_EQ(lameAlone.size(), original.size());
        EXPECT_NEAR(SignalToError(ours, original), SignalToError(lameAlone, original), 0.1);

        // The windows where a join may lie (the warm-up before each cut and
        // the frame after it) against the worst window elsewhere.
        const std::vector<double> errors = WindowErrors(ours, original, 2 * KFrame);
        std::vector<bool> nearJoin(errors.size(), false);
        for (const std::int64_t cut : SplitCuts(samples, c.pieces)) {
            if (cut == 0)
                continue;
            const std::int64_t frame = cut / KFrame;
            for (std::int64_t w = frame - KSplitRetryWarmUpFrames - 1; w <= frame + 2; ++w)
                if (w >= 0 && w < std::int64_t(errors.size()))
                    nearJoin[std::size_t(w)] = true;
        }
        double worstElsewhere = 0;
        for (std::size_t w = 2; w + 2 < errors.size(); ++w) {
            if (!nearJoin[w])
                worstElsewhere = std::max(worstElsewhere, errors[w]);
        }
        for (std::size_t w = 0; w < errors.size(); ++w) {
            if (nearJoin[w]) {
                EXPECT_LE(errors[w], worstElsewhere) << "window " << w;
            }
        }
    }
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(SplitEncodeTest, FramesOfOtherSizesAndResampledPiecesStayExact)
{
    // At 22.05 kHz lame writes MPEG-2 frames of 576 samples: the cuts fall
    // on every second frame. At 32 kbit/s lame resamples 44.1 kHz, and the
    // pieces cannot be joined at the source's samples: the file is encoded
    // whole. Either way the file is whole and decodes as lame alone's does.
    const QString mpeg2 = Out.filePath(QStringLiteral("mono22.wav"));
    ASSERT_TRUE(MakeMedia(mpeg2, {QStringLiteral("-i"), Source, QStringLiteral("-ac"), QStringLiteral("1"),
                                  QStringLiteral("-ar"), QStringLiteral("22050"), QStringLiteral("-c:a"),
                                  QStringLiteral("pcm_s16le")}));
    // A stand-in that counts the lame processes started.
    QTemporaryDir programs;
    const QString appPath =
        StandInLame(programs, "echo started >> \"$0.starts\"\nexec " + ProgramOnPath(QStringLiteral("lame")) + " \"$@\"\n");
    ASSERT_FALSE(appPath.isEmpty());
    const QString starts = programs.filePath(QStringLiteral("lame.starts"));
    const struct {
        const char* name;
        QString source;
        std::int32_t bitrate;
        int lameStarts;  // for the file in pieces
    } cases[] = {{"MPEG-2 frames (20 s give two pieces)", mpeg2, 64, 2}, {"resampled by lame", Source, 32, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TConversionEngine engine = Engine(memCBR, c.bitrate, appPath);
        TConversionReport alone;
        ASSERT_TRUE(engine.ConvertFile(c.source, Destination(QStringLiteral("alone.mp3")), nullptr, &alone));
        QFile::remove(starts);
        TConversionReport split;
        ASSERT_TRUE(engine.ConvertFile(c.source, Destination(QStringLiteral("split.mp3")), nullptr, &split, 3))
            << split.FailureReason.toStdString();
        EXPECT_EQ(ReadFile(starts).count("started"), c.lameStarts) << "the pieces, and the whole where they do not join";
        const QByteArray bytes = ReadFile(split.WrittenFile);
        EXPECT_TRUE(CheckMp3Layout(bytes.constData(), std::size_t(bytes.size())).Whole());
        QString messages;
        const std::vector<float> ours = DecodeStrictly(split.WrittenFile, &messages);
        const std::vector<float> lameAlone = DecodeStrictly(alone.WrittenFile, &messages);
        ASSERT_FALSE(lameAlone.empty());
        EXPECT_EQ(ours.size(), lameAlone.size());
        EXPECT_EQ(ProbeMedia(split.WrittenFile).SampleRate, ProbeMedia(alone.WrittenFile).SampleRate);
        ASSERT_TRUE(QFile::remove(split.WrittenFile) && QFile::remove(alone.WrittenFile));
    }
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(SplitEncodeTest, AFailingPieceFailsTheFileAndStopsItsSiblings)
{
    // The first lame started neither reads nor ends; the others fail at once
    // with a word of their own.
    QTemporaryDir programs;
    const QString appPath = StandInLame(
        programs, "if mkdir \"$0.first\" 2>/dev/null; then exec sleep 60; fi\n"
                  "echo 'piece refused' >&2\nexit 3\n");
    ASSERT_FALSE(appPath.isEmpty());
    TConversionReport report;
    EXPECT_FALSE(Engine(memCBR, 320, appPath).ConvertFile(Source, Destination(QStringLiteral("x.mp3")), nullptr,
                                                          &report, 3));
    EXPECT_FALSE(report.Cancelled);
    EXPECT_TRUE(report.FailureReason.contains(QStringLiteral("piece refused"))) << report.FailureReason.toStdString();
    EXPECT_TRUE(NoChildLeft());
    EXPECT_TRUE(Entries(Target).isEmpty()) << Entries(Target).join(u' ').toStdString();
}

TEST_F(SplitEncodeTest, ACancelEndsEveryPieceAndLeavesNothing)
{
    // Stand-ins for lame that neither read nor end: the pieces wait on their
    // full pipes, and a cancel must still end every one of them.
    QTemporaryDir programs;
    const QString appPath = StandInLame(programs, "exec sleep 60\n");
    ASSERT_FALSE(appPath.isEmpty());
    for (const int cancelOn : {1, 4}) {
        SCOPED_TRACE(cancelOn);
        int reports = 0;
        TConversionReport report;
        EXPECT_FALSE(Engine(memCBR, 320, appPath).ConvertFile(
            Source, Destination(QStringLiteral("x.mp3")),
            [&](std::int64_t, std::int64_t, bool& cancel) { cancel = ++reports >= cancelOn; }, &report, 3));
        EXPECT_TRUE(report.Cancelled) << report.FailureReason.toStdString();
        EXPECT_EQ(reports, cancelOn) << "no report after the cancel";
        EXPECT_TRUE(NoChildLeft());
        EXPECT_TRUE(Entries(Target).isEmpty()) << Entries(Target).join(u' ').toStdString();
    }
}

TEST_F(SplitEncodeTest, PiecesThatDoNotJoinGiveWayToOneLameForTheWholeFile)
{
    // The first lame encodes in stereo, every later one in mono: the pieces
    // are of two streams, which never join, and the file is encoded whole
    // (by a later one, in mono).
    QTemporaryDir programs;
    const QString appPath = StandInLame(
        programs, "mkdir \"$0.count\" 2>/dev/null && exec " + ProgramOnPath(QStringLiteral("lame")) + " \"$@\"\n"
                  "echo started >> \"$0.starts\"\nexec " + ProgramOnPath(QStringLiteral("lame")) + " -m m \"$@\"\n");
    ASSERT_FALSE(appPath.isEmpty());
    TConversionReport report;
    ASSERT_TRUE(Engine(memCBR, 128, appPath).ConvertFile(Source, Destination(QStringLiteral("x.mp3")), nullptr,
                                                         &report, 2))
        << report.FailureReason.toStdString();
    EXPECT_EQ(ReadFile(programs.filePath(QStringLiteral("lame.starts"))).count("started"), 2) << "a piece, then the whole";
    const QByteArray bytes = ReadFile(report.WrittenFile);
    EXPECT_TRUE(CheckMp3Layout(bytes.constData(), std::size_t(bytes.size())).Whole());
    const TProbeResult probe = ProbeMedia(report.WrittenFile);
    EXPECT_EQ(probe.Channels, 1);
    EXPECT_NEAR(probe.Duration, KSeconds, 0.1);
    EXPECT_EQ(Entries(Target), QStringList{QStringLiteral("x.mp3")});
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(SplitEncodeTest, PiecesOfCompressedSourcesStartWhereAWholeDecodingHasThem)
{
    // Pieces of FLAC and MP3 sources are placed where they start rather
    // than decoded from the start: the file still decodes to the source's
    // length, sample for sample, and as close to it as lame alone's.
    const struct {
        const char* name;
        QStringList codec;
    } cases[] = {{"source.flac", {QStringLiteral("-c:a"), QStringLiteral("flac")}},
                 {"source.mp3", {QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-b:a"),
                                 QStringLiteral("256k")}}};
    const TConversionEngine engine = Engine(memCBR, 320);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = Out.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(MakeMedia(source, QStringList{QStringLiteral("-i"), Source} + c.codec));
        QString messages;
        const std::vector<float> original = DecodeStrictly(source, &messages);
        ASSERT_FALSE(original.empty());
        TConversionReport alone;
        ASSERT_TRUE(engine.ConvertFile(source, Destination(QStringLiteral("alone.mp3")), nullptr, &alone));
        TConversionReport split;
        ASSERT_TRUE(engine.ConvertFile(source, Destination(QStringLiteral("split.mp3")), nullptr, &split, 3))
            << split.FailureReason.toStdString();
        const QByteArray bytes = ReadFile(split.WrittenFile);
        EXPECT_TRUE(CheckMp3Layout(bytes.constData(), std::size_t(bytes.size())).Whole());
        const std::vector<float> ours = DecodeStrictly(split.WrittenFile, &messages);
        EXPECT_TRUE(messages.isEmpty()) << messages.toStdString();
        ASSERT_EQ(ours.size(), original.size()) << "sample for sample";
        const std::vector<float> lameAlone = DecodeStrictly(alone.WrittenFile, &messages);
        ASSERT_EQ(lameAlone.size(), original.size());
        EXPECT_NEAR(SignalToError(ours, original), SignalToError(lameAlone, original), 0.1);
        ASSERT_TRUE(QFile::remove(split.WrittenFile) && QFile::remove(alone.WrittenFile));
    }
    EXPECT_TRUE(NoChildLeft());
}
