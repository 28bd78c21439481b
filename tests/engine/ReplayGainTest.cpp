// ReplayGain measured on the samples that go to lame: each MP3 file's track
// values agree with what ffmpeg's ebur128 filter measures of its source, a
// source split in pieces gets the values it gets whole, the ReplayGain
// frames already in a file give way as the choice says, and the video route,
// which measures nothing, keeps or drops the source's values.

#include "support/QtPrinters.h"
#include "engine/ConversionEngine.h"
#include "engine/EngineJob.h"
#include "engine/ReplayGainTags.h"
#include "support/AudioLibrarySuite.h"
#include "support/MediaSuite.h"
#include "support/TestEngine.h"
#include "support/Mp3Tags.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>

#include <id3v2tag.h>
#include <mpegfile.h>
#include <textidentificationframe.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace {

// The volume factor 0.15+0.85*abs(sin(t/3)) runs from 0.15 at t=0 up to 1.0 at about 4.7 s and is
// back at 0.15 at about 9.4 s. eval=frame is needed because ffmpeg's volume filter otherwise works
// its expression out once and the level would stay flat. The fixed seed gives the same samples
// every run. `extra` is glued straight onto the end of the filter chain, so it has to begin with a
// comma, as ",volume=-20dB" does.
QStringList Noise(double seconds, int channels, const char* extra = "")
{
    // Pink noise whose level swells and falls, so that the gating has work.
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("anoisesrc=color=pink:amplitude=0.3:seed=11:duration=%1,"
                           "volume='0.15+0.85*abs(sin(t/3))':eval=frame%2")
                .arg(seconds)
                .arg(QString::fromLatin1(extra)),
            QStringLiteral("-ac"), QString::number(channels), QStringLiteral("-ar"), QStringLiteral("44100")};
}

}  // namespace

class ReplayGainTest : public TAudioLibrarySuite<ReplayGainTest> {
protected:
    // Gives back the full path of the file made, or an empty string when MakeMedia fails. Callers
    // assert that it is not empty before they use it, so a source that could not be made stops the
    // test there and does not show up later as a failed conversion.
    QString Made(const QString& name, const QStringList& inputs)
    {
        const QString path = QDir(Media->path()).filePath(name);
        return MakeMedia(path, inputs) ? path : QString();
    }

    static TConversionEngine Engine(TReplayGainMode replayGain)
    {
        TConversionEngine engine;
        engine.SetEncodingSettings({memCBR, 192, 0, false, replayGain});
        engine.SetMinPieceSeconds(5);
        return engine;
    }
};

// The sources differ in channels, rate and level, so that a slip in any of these shows. The sine
// comes out of ffmpeg at an eighth of full scale, and volume=8 lifts it to about full scale, for a
// peak near 1. The quiet one needs a large gain upwards.
TEST_F(ReplayGainTest, TrackValuesAgreeWithFFmpegsMeasureOfTheSource)
{
    const struct {
        const char* name;
        QStringList inputs;
    } cases[] = {
        {"stereo.flac", Noise(6, 2)},
        {"mono.wav", {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                      QStringLiteral("sine=frequency=1000:duration=4,volume=8"), QStringLiteral("-ar"),
                      QStringLiteral("48000")}},
        {"quiet.ogg", Noise(5, 2, ",volume=-20dB")},
    };
    const TConversionEngine engine = Engine(rgMeasure);
    for (const auto& c : cases) {
        const QString source = Made(QString::fromLatin1(c.name), c.inputs);
        ASSERT_FALSE(source.isEmpty()) << c.name;
        const QString mp3 = source + QStringLiteral(".mp3");
        TConversionReport report;
        ASSERT_TRUE(engine.ConvertFile(source, TOutputName(mp3), {}, &report)) << report.FailureReason.toStdString();
        const std::optional<TFFmpegLoudness> expected = FFmpegLoudness({source});
        ASSERT_TRUE(expected) << c.name;
        const std::map<QString, QString> frames = Mp3UserTextFrames(mp3);
        // An assertion, not an expectation: at() below throws when the key is missing.
        ASSERT_EQ(frames.count(QStringLiteral("REPLAYGAIN_TRACK_GAIN")), 1u) << c.name;
        EXPECT_TRUE(frames.at(QStringLiteral("REPLAYGAIN_TRACK_GAIN")).endsWith(QLatin1String(" dB"))) << c.name;
        // ReplayGain 2 aims at -18 LUFS, so the gain is the distance from the source's loudness to
        // that level: a source at -23 LUFS gets +5 dB, one at -10 LUFS gets -8 dB.
        EXPECT_NEAR(GainOf(frames.at(QStringLiteral("REPLAYGAIN_TRACK_GAIN"))), -18 - expected->Lufs, 0.1) << c.name;
        EXPECT_NEAR(frames.at(QStringLiteral("REPLAYGAIN_TRACK_PEAK")).toDouble(), expected->Peak, 0.001) << c.name;
        // One file on its own has no album.
        EXPECT_EQ(frames.count(QStringLiteral("REPLAYGAIN_ALBUM_GAIN")), 0u) << c.name;
    }
}

// Each source is converted as one unit and as four, through TEngineJob directly, since the test
// needs the job's own list of loudness meters as well as the file. 40 seconds in four pieces make
// 10 seconds each on average, and the swell of the noise gives the pieces different levels, so
// averaging the gains of the pieces would not pass for the gain of the whole.
TEST_F(ReplayGainTest, ASourceInPiecesGetsTheValuesItGetsWhole)
{
    const struct {
        const char* name;
        int channels;  // six: floats mixed down are measured
    } cases[] = {{"long.flac", 2}, {"long.wav", 1}, {"surround.wav", 6}};
    for (const auto& c : cases) {
        const QString source = Made(QString::fromLatin1(c.name), Noise(40, c.channels));
        ASSERT_FALSE(source.isEmpty()) << c.name;
        std::map<QString, QString> values[2];
        for (const int units : {1, 4}) {
            const QString mp3 = source + QStringLiteral(".%1.mp3").arg(units);
            TEngineJob job({{memCBR, 192, 0, false, rgMeasure}, QString(), 5}, source, TOutputName(mp3), units);
            // The units run one after another on this thread, and the result is asked for only
            // once all of them have run.
            for (int unit = 0; unit < job.Units(); ++unit)
                job.RunUnit(unit, {});
            TConversionReport report;
            ASSERT_TRUE(job.Result(report)) << c.name << ": " << report.FailureReason.toStdString();
            // Measured a piece at a time: one meter each.
            EXPECT_EQ(job.Loudness().size(), std::size_t(units)) << c.name;
            // Slot 0 holds the frames of the file converted whole, slot 1 those of the file
            // converted in four units.
            values[units == 1 ? 0 : 1] = Mp3UserTextFrames(mp3);
        }
        const QString gain = QStringLiteral("REPLAYGAIN_TRACK_GAIN");
        ASSERT_EQ(values[0].count(gain), 1u) << c.name;
        ASSERT_EQ(values[1].count(gain), 1u) << c.name;
        // The gain may differ by 0.02 dB, but the peak must match as text: the highest of the
        // pieces' peaks is the peak of the whole, wherever the cuts fall.
        EXPECT_NEAR(GainOf(values[0][gain]), GainOf(values[1][gain]), 0.02) << c.name;
        EXPECT_EQ(values[0][QStringLiteral("REPLAYGAIN_TRACK_PEAK")], values[1][QStringLiteral("REPLAYGAIN_TRACK_PEAK")])
            << c.name;
        // Left out for six channels: ffmpeg measures the source's six channels, while the values
        // here come from the mix made of them, so the two need not agree.
        if (c.channels <= 2) {
            const std::optional<TFFmpegLoudness> expected = FFmpegLoudness({source});
            ASSERT_TRUE(expected);
            EXPECT_NEAR(GainOf(values[1][gain]), -18 - expected->Lufs, 0.1) << c.name;
        }
    }
}

// Calls WriteReplayGain on a finished MP3 file, without a conversion. Track and album values are
// handed over under rgKeep and rgNone too, to show that those modes write none of them.
TEST_F(ReplayGainTest, FramesInTheFileGiveWayAsTheChoiceSays)
{
    const QString source = Made(QStringLiteral("tagged.wav"), Noise(2, 2));
    ASSERT_FALSE(source.isEmpty());
    // Halves and quarters are exact in binary, so the texts expected below, such as "-4.50 dB" and
    // "0.500000", do not hang on rounding.
    const TReplayGain track{-4.5, 0.5};
    const TReplayGain album{-3.25, 0.75};
    const struct {
        const char* name;
        TReplayGainTags tags;
        // The whole set, compared as a map: a frame too many fails the case just as a missing one
        // does, and the names count with their letter case.
        std::map<QString, QString> left;  // the frames afterwards
    } cases[] = {
        {"keep: as they were", {rgKeep, track, album},
         {{QStringLiteral("replaygain_track_gain"), QStringLiteral("+1.00 dB")},
          {QStringLiteral("REPLAYGAIN_ALBUM_PEAK"), QStringLiteral("0.9")},
          {QStringLiteral("MOOD"), QStringLiteral("calm")}}},
        {"none: every ReplayGain frame goes, in any letter case", {rgNone, track, album},
         {{QStringLiteral("MOOD"), QStringLiteral("calm")}}},
        {"measure: ours in place of the old ones", {rgMeasure, track, album},
         {{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-4.50 dB")},
          {QStringLiteral("REPLAYGAIN_TRACK_PEAK"), QStringLiteral("0.500000")},
          {QStringLiteral("REPLAYGAIN_ALBUM_GAIN"), QStringLiteral("-3.25 dB")},
          {QStringLiteral("REPLAYGAIN_ALBUM_PEAK"), QStringLiteral("0.750000")},
          {QStringLiteral("MOOD"), QStringLiteral("calm")}}},
        {"measure without an album: the old album values go too", {rgMeasure, track, std::nullopt},
         {{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("-4.50 dB")},
          {QStringLiteral("REPLAYGAIN_TRACK_PEAK"), QStringLiteral("0.500000")},
          {QStringLiteral("MOOD"), QStringLiteral("calm")}}},
    };
    for (const auto& c : cases) {
        // An MP3 file with frames of a tagger's: ReplayGain ones and another.
        const QString mp3 = QDir(Media->path()).filePath(QStringLiteral("frames.mp3"));
        // WriteReplayGain changes the file in place, so each case starts from a newly made one.
        QFile::remove(mp3);
        ASSERT_TRUE(MakeMedia(mp3, {QStringLiteral("-i"), source, QStringLiteral("-metadata"),
                                    QStringLiteral("replaygain_track_gain=+1.00 dB"), QStringLiteral("-metadata"),
                                    QStringLiteral("REPLAYGAIN_ALBUM_PEAK=0.9"), QStringLiteral("-metadata"),
                                    QStringLiteral("MOOD=calm"), QStringLiteral("-id3v2_version"), QStringLiteral("3")}));
        const int fd = ::open(QFile::encodeName(mp3).constData(), O_RDWR | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const std::optional<TFailure> failure = WriteReplayGain(fd, c.tags);
        ::close(fd);
        EXPECT_FALSE(failure) << c.name;
        std::map<QString, QString> frames = Mp3UserTextFrames(mp3);
        // Not one of the frames under test; erase does nothing when there is no such entry.
        frames.erase(QStringLiteral("encoder"));
        EXPECT_EQ(frames, c.left) << c.name;
        ExpectWholeMp3(mp3, 2);
    }
}

// With nothing measured on this route, rgMeasure has no new values to put in place of the old, so
// it leaves the source's value as rgKeep does. Only rgNone takes it out.
TEST_F(ReplayGainTest, TheVideoRouteKeepsOrDropsTheSourcesValues)
{
    const QString video = QDir(Media->path()).filePath(QStringLiteral("clip.mkv"));
    QStringList inputs = VideoClipOptions(QStringLiteral("clip.mkv"), 2);
    inputs += {QStringLiteral("-metadata"), QStringLiteral("REPLAYGAIN_TRACK_GAIN=-3.00 dB")};
    ASSERT_TRUE(MakeMedia(video, inputs));
    const struct {
        TReplayGainMode mode;
        bool kept;
    } cases[] = {{rgMeasure, true}, {rgKeep, true}, {rgNone, false}};
    for (const auto& c : cases) {
        // The mode's number goes into the name, so each mode writes a file of its own.
        const QString mp3 = video + QStringLiteral(".%1.mp3").arg(int(c.mode));
        TConversionReport report;
        ASSERT_TRUE(Engine(c.mode).ConvertFile(video, TOutputName(mp3), {}, &report))
            << report.FailureReason.toStdString();
        const std::map<QString, QString> frames = Mp3UserTextFrames(mp3);
        EXPECT_EQ(frames.count(QStringLiteral("REPLAYGAIN_TRACK_GAIN")), c.kept ? 1u : 0u) << int(c.mode);
    }
}
