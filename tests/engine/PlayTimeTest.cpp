// The play time a batch weighs a source with, probed from its header: its
// length on each route, in the measure that route reports its progress in,
// and the same length that the conversion itself then reports.

#include "support/QtPrinters.h"
#include "engine/ConversionEngine.h"
#include "engine/PlayTime.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QStringList Words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

QStringList Tone(double seconds, int channels, int rate = 44100)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(rate).arg(seconds),
            QStringLiteral("-ac"), QString::number(channels)};
}

struct TPlayTimeSource {
    const char* Name;
    double Seconds;          // 0: none can be told
    double UnitsPerSecond;   // of the route that converts it
    double Slack;            // seconds the header may be off (codec frames, the MIDI tail)
};

const TPlayTimeSource KSources[] = {
    {"tone.flac", 3.0, 1000, 0.001},
    {"tone.ogg", 2.5, 1000, 0.05},
    {"six.ac3", 2.0, 1000, 0.05},
    {"tone.opus", 2.0, 1000, 0.05},
    {"clip.mkv", 2.0, 1000, 0.1},            // the sound of a video: ffmpeg's own milliseconds
    {"tune.mid", 2.0, 1000, 0.01},  // one second of notes and a second of fading
    {"notes.wav", 0, 0, 0},                  // text named like sound
};

const TMediaSet KMedia(QStringLiteral("PlayTimeTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("tone.flac"), Tone(3.0, 2)},
        {QStringLiteral("tone.ogg"), Tone(2.5, 2) + Words("-c:a libvorbis")},
        {QStringLiteral("six.ac3"), Tone(2.0, 6, 48000) + Words("-c:a ac3")},
        {QStringLiteral("tone.opus"), Tone(2.0, 2) + Words("-c:a libopus")},
        {QStringLiteral("clip.mkv"), VideoClipOptions(QStringLiteral("clip.mkv"), 2.0)},
        {QStringLiteral("tune.mid"), {}, TinyMidi()},
        {QStringLiteral("notes.wav"), {}, QByteArray("These are notes, not sound.\n")},
    };
});

}  // namespace

class PlayTimeTest : public TMediaLibrarySuite<KMedia> {};

TEST_F(PlayTimeTest, TheHeaderTellsThePlayTimeInTheRoutesMeasure)
{
    for (const TPlayTimeSource& source : KSources) {
        const TPlayTime playTime = ProbePlayTime(Media->Path(source.Name));
        EXPECT_NEAR(playTime.Seconds, source.Seconds, source.Slack) << source.Name;
        EXPECT_DOUBLE_EQ(playTime.UnitsPerSecond, source.UnitsPerSecond) << source.Name;
    }
    EXPECT_EQ(ProbePlayTime(Media->Folder() + QStringLiteral("/missing.flac")).Seconds, 0.0);
    EXPECT_EQ(ProbePlayTime(Media->Folder()).Seconds, 0.0);
    // A pipe named like sound is not opened: that would wait for a writer.
    const QTemporaryDir own;
    const QString pipe = own.filePath(QStringLiteral("pipe.flac"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(ProbePlayTime(pipe).Seconds, 0.0);
}

// What the probe says is what the conversion then reports as its length.
TEST_F(PlayTimeTest, TheConversionReportsTheLengthTheProbeTold)
{
    TConversionEngine engine;
    engine.SetEncodingSettings({memCBR, 64, 0, false});
    const QTemporaryDir out;
    for (const TPlayTimeSource& source : KSources) {
        if (source.Seconds == 0)
            continue;
        const TPlayTime playTime = ProbePlayTime(Media->Path(source.Name));
        std::int64_t size = 0;
        const TProgressProc proc = [&](std::int64_t, std::int64_t Size, bool&) { size = Size; };
        TConversionReport report;
        ASSERT_TRUE(engine.ConvertFile(Media->Path(source.Name),
                                       out.filePath(QString::fromLatin1(source.Name) + QStringLiteral(".mp3")), proc,
                                       &report))
            << source.Name << ": " << report.FailureReason.toStdString();
        EXPECT_NEAR(static_cast<double>(size) / playTime.UnitsPerSecond, playTime.Seconds, 0.05) << source.Name;
    }
}
