// A failed conversion says what kind of failure it was beside its sentence,
// so that callers act on the kind and not on the words.

#include "support/QtPrinters.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"
#include "engine/ConversionEngine.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The first two files are made from ffmpeg options; notes.mp3 has none and is written from its
// bytes. The pan filter copies the one sine channel ten times. The set is a template argument of
// the fixture below, so it must stay a namespace-scope object and cannot become a local.
const TMediaSet KMedia(QStringLiteral("FailureKindsTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("tone.wav"),
         {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("sine=frequency=440:sample_rate=44100:duration=2"), QStringLiteral("-ac"),
          QStringLiteral("2")}},
        {QStringLiteral("ten.wav"),
         {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=1"),
          QStringLiteral("-af"),
          QStringLiteral("pan=10 channels|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0|c6=c0|c7=c0|c8=c0|c9=c0")}},
        {QStringLiteral("notes.mp3"), {}, "these are words, not sound"},
    };
});

// The wave file with the sample rate in its header changed to `rate`.
QByteArray WithSampleRate(QByteArray wave, std::uint32_t rate)
{
    // The rate is stored low byte first in bytes 24 to 27: 44100 (0xAC44) reads 44 AC 00 00, and a
    // rate of 1 becomes 01 00 00 00. This counts on the fmt chunk coming first. `wave` is a copy,
    // so the caller's bytes stay as they were.
    for (int i = 0; i < 4; ++i)
        wave[24 + i] = static_cast<char>((rate >> (8 * i)) & 0xFF);
    return wave;
}

}  // namespace

class FailureKindsTest : public TMediaLibrarySuite<KMedia> {
protected:
    QString Own(const char* name) const { return FOwn.filePath(QString::fromLatin1(name)); }
    QString Out(const char* name) const { return FOut.filePath(QString::fromLatin1(name)); }

    // A conversion that succeeds is counted as a test failure here, but the report is still
    // returned, so a loop over several sources goes on to the next one.
    static TConversionReport Convert(const TConversionEngine& engine, const QString& source, const QString& destination,
                                     const TProgressProc& progress = nullptr)
    {
        TConversionReport report;
        EXPECT_FALSE(engine.ConvertFile(source, destination, progress, &report)) << source.toStdString();
        return report;
    }

    // Sources and outputs have separate folders so that a test can demand an empty output folder.
    // Each test gets a new fixture, and with it two new folders.
    QTemporaryDir FOwn;
    QTemporaryDir FOut;
};

TEST_F(FailureKindsTest, EachSourceThatCannotBeConvertedSaysWhichKindOfFailureItIs)
{
    const QByteArray tone = ReadFile(Media->Path("tone.wav"));
    ASSERT_TRUE(WriteFile(Own("one-hz.wav"), WithSampleRate(tone, 1)));
    QByteArray unknownCodec = tone;
    // Low byte first, so 0x1234 is stored as 34 12. Only the codec number changes; the samples and
    // the rest of the header stay valid.
    unknownCodec[20] = '\x34';  // wFormatTag 0x1234
    unknownCodec[21] = '\x12';
    ASSERT_TRUE(WriteFile(Own("unknown-codec.wav"), unknownCodec));
    ASSERT_TRUE(MakeVideoClip(Own("pictures.mp4"), 1, false));
    ASSERT_TRUE(MakeVideoClip(Own("pictures.avi"), 1, false));
    ASSERT_TRUE(QDir().mkpath(Own("folder.wav")));
    // Each link points to the other, so a path through them never reaches a file. An existence
    // check that follows links says no here, yet the expected kind is SourceUnreadable, not
    // SourceMissing.
    ASSERT_TRUE(QFile::link(Own("loop-b.wav"), Own("loop-a.wav")));
    ASSERT_TRUE(QFile::link(Own("loop-a.wav"), Own("loop-b.wav")));
    const struct {
        QString source;
        TFailureKind kind;
    } cases[] = {
        {Own("missing.wav"), TFailureKind::SourceMissing},
        {Own("missing.mkv"), TFailureKind::SourceMissing},
        {Own("folder.wav"), TFailureKind::NotAFile},
        {Own("loop-a.wav"), TFailureKind::SourceUnreadable},
        {Media->Path("notes.mp3"), TFailureKind::NotAudio},
        {Media->Path("ten.wav"), TFailureKind::TooManyChannels},
        {Own("one-hz.wav"), TFailureKind::NotAudibleRate},
        {Own("unknown-codec.wav"), TFailureKind::CannotDecode},
        {Own("pictures.mp4"), TFailureKind::NoSound},
        {Own("pictures.avi"), TFailureKind::NoSound},
    };
    const TConversionEngine engine;
    for (const auto& c : cases) {
        // All cases share one output name, which works because each of them must fail and leave
        // nothing behind.
        const TConversionReport report = Convert(engine, c.source, Out("out.mp3"));
        EXPECT_EQ(report.FailureKind, c.kind) << c.source.toStdString() << ": " << report.FailureReason.toStdString();
        EXPECT_FALSE(report.FailureReason.isEmpty());
        EXPECT_FALSE(report.Cancelled);
    }
    // Hidden files are listed too, so an unfinished file under a dotted name would also be found.
    EXPECT_TRUE(QDir(FOut.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(FailureKindsTest, TheToolsTheOutputAndTheCallerHaveKindsOfTheirOwn)
{
    // A program folder whose lame and ffmpeg fail at once (found there first).
    const QByteArray failing = "#!/bin/sh\necho 'cannot go on: simulated trouble' >&2\nexit 1\n";
    ASSERT_TRUE(WriteFile(Own("lame"), failing, true));
    ASSERT_TRUE(WriteFile(Own("ffmpeg"), failing, true));
    ASSERT_TRUE(MakeVideoClip(Own("clip.mkv"), 1, true));
    const QString tone = Media->Path("tone.wav");
    // FOwn serves as the program folder here, so its two scripts are run. The engine made further
    // down has no such folder and does not pick them up, although clip.mkv lies beside them.
    const TConversionEngine failingTools(FOwn.path());
    EXPECT_EQ(Convert(failingTools, tone, Out("a.mp3")).FailureKind, TFailureKind::ToolStopped);
    EXPECT_EQ(Convert(failingTools, Own("clip.mkv"), Out("b.mp3")).FailureKind, TFailureKind::ToolStopped);

    const TConversionEngine engine;
    // The folder "gone" is never created, so the output has no parent folder.
    EXPECT_EQ(Convert(engine, tone, Out("gone/c.mp3")).FailureKind, TFailureKind::OutputFolderGone);

    const TProgressProc cancelAtOnce = [](std::int64_t, std::int64_t, bool& cancel) { cancel = true; };
    // The cancel is tried on a plain sound file and on a video; both must give the same kind, flag
    // and sentence.
    for (const QString& source : {tone, Own("clip.mkv")}) {
        const TConversionReport cancelled = Convert(engine, source, Out("d.mp3"), cancelAtOnce);
        EXPECT_EQ(cancelled.FailureKind, TFailureKind::Cancelled) << source.toStdString();
        EXPECT_TRUE(cancelled.Cancelled);
        EXPECT_EQ(cancelled.FailureReason, QStringLiteral("Cancelled."));
    }
}
