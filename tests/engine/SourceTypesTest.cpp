// The audio types and the videos whose sound the program decodes itself
// (besides WAV, FLAC, MP3 and the like): each is taken, goes to the decoder
// pipeline rather than to the ffmpeg program, and converts whole.

#include "support/QtPrinters.h"
#include "batch/SourceFiles.h"
#include "engine/ConversionEngine.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr double KSeconds = 1.5;

QStringList Words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

QStringList Tone(int channels, int rate = 44100)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(rate).arg(KSeconds),
            QStringLiteral("-ac"), QString::number(channels)};
}

QStringList Picture()
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc=size=160x120:rate=10:duration=%1").arg(KSeconds)};
}

QStringList Bare()
{
    return Words("-map_metadata -1 -fflags +bitexact -flags:a +bitexact");
}

// A source made with ffmpeg: its decoded sound has Rate and Channels, and
// lasts KSeconds give or take Slack sample frames (a codec frame or two of
// the lossy formats, and their priming).
struct TTypeSource {
    const char* Name;
    QStringList Recipe;
    int Rate;
    int Channels;
    std::int64_t Slack;
};

// .ape (no encoder in ffmpeg) and .amr (Debian's ffmpeg has no AMR encoder)
// cannot be made here.
std::vector<TTypeSource> TypeSources()
{
    return {
        {"tone.opus", Tone(2) + Words("-c:a libopus"), 48000, 2, 960},
        {"flac.oga", Tone(2) + Words("-c:a flac"), 44100, 2, 0},
        {"tone.aif", Tone(2), 44100, 2, 0},
        {"float.aifc", Tone(2) + Words("-c:a pcm_f32be -f aiff"), 44100, 2, 0},
        {"tone.wv", Tone(2) + Words("-c:a wavpack"), 44100, 2, 0},
        {"vorbis.mka", Tone(2) + Words("-c:a libvorbis"), 44100, 2, 2048},
        {"six.ac3", Tone(6) + Words("-c:a ac3"), 44100, 6, 1536},
        {"tone.eac3", Tone(2) + Words("-c:a eac3"), 44100, 2, 1536},
        {"tone.dts", Tone(2) + Words("-c:a dca -strict -2"), 44100, 2, 1024},
        {"tone.tta", Tone(2) + Words("-c:a tta"), 44100, 2, 0},
        {"tone.caf", Tone(2), 44100, 2, 0},
        {"mono.au", Tone(1) + Words("-c:a pcm_s16be"), 44100, 1, 0},
        {"speech.spx", Tone(1, 16000) + Words("-c:a libspeex"), 16000, 1, 640},
        {"ring.m4r", Tone(2) + Words("-c:a aac -f ipod"), 44100, 2, 1024},
        {"clip.ts", Picture() + Tone(2) + Words("-c:v mpeg2video -c:a mp2"), 44100, 2, 1152},
        // AAC in a Blu-ray-style stream is declared as private data.
        {"clip.m2ts", Picture() + Tone(2) + Words("-c:v mpeg2video -c:a aac -f mpegts -mpegts_m2ts_mode 1"), 44100,
         2, 2048},
        {"clip.mts", Picture() + Tone(2) + Words("-c:v mpeg2video -c:a aac -f mpegts"), 44100, 2, 2048},
        {"six.vob", Picture() + Tone(6) + Words("-c:v mpeg2video -c:a ac3 -f vob"), 44100, 6, 1536},
        {"clip.ogv", Picture() + Tone(2) + Words("-c:v libtheora -c:a libvorbis"), 44100, 2, 2048},
        {"clip.divx", Picture() + Tone(2) + Words("-c:v mpeg4 -c:a libmp3lame -f avi"), 44100, 2, 2304},
        {"clip.f4v", Picture() + Tone(2) + Words("-c:v mpeg4 -c:a aac -f mp4"), 44100, 2, 1024},
        // A Creative Voice file states no length: FFmpeg estimates it from its size.
        {"mono.voc", Tone(1) + Words("-c:a pcm_s16le"), 44100, 1, 441},
        {"tone.ra", Tone(2) + Words("-c:a ac3 -f rm"), 44100, 2, 1536},
        {"clip.mpeg", Picture() + Tone(2) + Words("-r 25 -c:v mpeg1video -c:a mp2 -f mpeg"), 44100, 2, 1152},
        {"clip.rmvb", Picture() + Tone(2) + Words("-s 160x112 -c:v rv10 -c:a ac3 -f rm"), 44100, 2, 1536},
    };
}

// A ProTracker module ("M.K.", four channels) of one pattern: two notes of a
// looped square-wave sample, then a pattern break at row 15 that ends the
// song. At speed 6 and 125 beats a minute a row lasts 0.12 s: 1.92 s in all.
QByteArray TrackerModule()
{
    const auto bigEndian16 = [](int value) { return QByteArray().append(char(value >> 8)).append(char(value & 0xFF)); };
    QByteArray module = QByteArray("tone module").leftJustified(20, '\0');
    // The sample: 32 words long, full volume, looped over all of it.
    module += QByteArray("square").leftJustified(22, '\0') + bigEndian16(32) + char(0) + char(64) + bigEndian16(0) +
              bigEndian16(32);
    for (int i = 1; i < 31; ++i)
        module += QByteArray(22, '\0') + bigEndian16(0) + char(0) + char(0) + bigEndian16(0) + bigEndian16(1);
    module += char(1);  // one position in the song
    module += char(0);
    module += QByteArray(128, '\0');  // which plays pattern 0
    module += "M.K.";
    QByteArray pattern(64 * 4 * 4, '\0');
    const auto note = [&](int row, int channel, int sample, int period, int effect) {
        const int at = (row * 4 + channel) * 4;
        pattern[at] = char((sample & 0xF0) | (period >> 8));
        pattern[at + 1] = char(period & 0xFF);
        pattern[at + 2] = char(((sample & 0x0F) << 4) | effect);
    };
    note(0, 0, 1, 428, 0);
    note(0, 1, 1, 320, 0);
    note(15, 2, 0, 0, 0xD);
    module += pattern;
    module += QByteArray(32, '\x40') + QByteArray(32, '\xC0');
    return module;
}

const TMediaSet KMedia(QStringLiteral("SourceTypesTest"), [] {
    std::vector<TMediaRecipe> recipes;
    for (const TTypeSource& source : TypeSources())
        recipes.push_back({QString::fromLatin1(source.Name), source.Recipe + Bare()});
    recipes.push_back({QStringLiteral("tune.mod"), {}, TrackerModule()});
    return recipes;
});

struct TReport {
    std::int64_t Position;
    std::int64_t Size;
};

// What lame adds to the sound: its delay (576 + 529 sample frames) and the
// padding of the last frame, which is 1152 sample frames long from 32000 Hz
// up and 576 below. Two frames of 1152 cover both.
constexpr std::int64_t KLameAddsAtMost = 2 * 1152;

}  // namespace

TEST(SourceTypeMasksTest, EachTypeIsTakenAndDecodedByTheProgramItself)
{
    const struct {
        const char* name;
        bool video;  // sound of a video (for the window's image)
    } cases[] = {
        {"a.opus", false}, {"a.oga", false},  {"a.aif", false},  {"a.aifc", false}, {"a.wv", false},
        {"a.ape", false},  {"a.mka", false},  {"a.ac3", false},  {"a.eac3", false}, {"a.dts", false},
        {"a.tta", false},  {"a.caf", false},  {"a.au", false},   {"a.spx", false},  {"a.amr", false},
        {"a.m4r", false},  {"A.OPUS", false}, {"b.ts", true},    {"b.m2ts", true},  {"b.mts", true},
        {"b.vob", true},   {"b.ogv", true},   {"b.divx", true},  {"b.f4v", true},   {"B.M2TS", true},
        {"clip.mkv.ts", true},
        {"a.voc", false},  {"a.ra", false},   {"a.mod", false},  {"a.xm", false},   {"a.it", false},
        {"a.s3m", false},  {"b.mpeg", true},  {"b.rmvb", true},
    };
    for (const auto& c : cases) {
        const QString name = QStringLiteral("/media/") + QString::fromLatin1(c.name);
        EXPECT_TRUE(IsSupportedFile(name)) << c.name;
        EXPECT_FALSE(IsVideoFile(name)) << c.name << " goes to the decoder pipeline, not to ffmpeg";
    }
}

TEST(SourceTypeMasksTest, TheVideoContainersStillGoToFFmpeg)
{
    for (const char* name : {"a.avi", "a.mpg", "a.flv", "a.mkv", "a.rm", "a.mov", "a.3gp", "a.webm", "a.ts.mkv"}) {
        const QString file = QStringLiteral("/media/") + QString::fromLatin1(name);
        EXPECT_TRUE(IsSupportedFile(file)) << name;
        EXPECT_TRUE(IsVideoFile(file)) << name;
    }
    for (const char* name : {"a.tsx", "a.m2t", "a.opus.txt", "a.ape2", "a.divx.part"})
        EXPECT_FALSE(IsSupportedFile(QStringLiteral("/media/") + QString::fromLatin1(name))) << name;
}

class SourceTypesTest : public TMediaLibrarySuite<KMedia> {
protected:
    QTemporaryDir Out;
};

TEST_F(SourceTypesTest, EachTypeGivesOneMp3StreamOfItsLengthWithRisingReports)
{
    TConversionEngine engine;
    engine.SetEncodingSettings({memCBR, 128, 0, false});
    for (const TTypeSource& source : TypeSources()) {
        SCOPED_TRACE(source.Name);
        const QString destination = Out.filePath(QString::fromLatin1(source.Name) + QStringLiteral(".mp3"));
        std::vector<TReport> reports;
        const TProgressProc proc = [&](std::int64_t position, std::int64_t size, bool&) {
            reports.push_back({position, size});
        };
        TConversionReport report;
        ASSERT_TRUE(engine.ConvertFile(Media->Path(source.Name), destination, proc, &report))
            << report.FailureReason.toStdString();

        const TProbeResult probe = ProbeMedia(destination);
        EXPECT_EQ(probe.AudioStreams, 1);
        EXPECT_EQ(probe.VideoStreams, 0);
        EXPECT_EQ(probe.AudioCodec, QStringLiteral("mp3"));
        EXPECT_EQ(probe.Channels, std::min(source.Channels, 2));
        EXPECT_EQ(probe.SampleRate, source.Rate);

        // The reports count milliseconds of the source's play time, rising
        // to its length against a length that does not change.
        ASSERT_FALSE(reports.empty());
        const std::int64_t size = reports.front().Size;
        for (std::size_t i = 1; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].Size, size) << i;
            EXPECT_GE(reports[i].Position, reports[i - 1].Position) << i;
        }
        const std::int64_t decodedMs = reports.back().Position;
        const std::int64_t slackMs = source.Slack * 1000 / source.Rate + 1;
        EXPECT_LE(std::llabs(decodedMs - static_cast<std::int64_t>(KSeconds * 1000)), slackMs);
        EXPECT_LE(std::llabs(size - decodedMs), slackMs) << size;

        // lame adds its delay and pads the last frame.
        const double decodedSeconds = static_cast<double>(decodedMs) / 1000;
        EXPECT_GE(probe.Duration, decodedSeconds);
        EXPECT_LE(probe.Duration, decodedSeconds + 0.001 + static_cast<double>(KLameAddsAtMost) / source.Rate);
    }
}

// FFmpeg plays tracker modules through libopenmpt, in stereo at 48000 Hz.
TEST_F(SourceTypesTest, ATrackerModuleConvertsWhole)
{
    TConversionEngine engine;
    engine.SetEncodingSettings({memCBR, 128, 0, true});
    const QString destination = Out.filePath(QStringLiteral("tune.mp3"));
    TConversionReport report;
    ASSERT_TRUE(engine.ConvertFile(Media->Path("tune.mod"), destination, nullptr, &report))
        << report.FailureReason.toStdString();
    const TProbeResult probe = ProbeMedia(destination);
    EXPECT_EQ(probe.AudioStreams, 1);
    EXPECT_EQ(probe.Channels, 2);
    EXPECT_EQ(probe.SampleRate, 48000);
    // The song's 1.92 s, with lame's delay and padding and what libopenmpt
    // renders past the last row (a little over a tenth of a second).
    EXPECT_GE(probe.Duration, 1.92);
    EXPECT_LE(probe.Duration, 2.2);
}
