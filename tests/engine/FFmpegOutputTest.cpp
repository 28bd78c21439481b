#include "support/QtPrinters.h"
#include "engine/FFmpeg.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

namespace {

// The shapes of ffmpeg 5.1's console output.
const std::string kInput = "Input #0, matroska,webm, from 'clip.mkv':\n";
const std::string kDuration20 = kInput + "  Duration: 00:00:20.00, start: 0.000000, bitrate: 180 kb/s\n";

std::string Progress(const char* time, char end = '\r')
{
    return std::string("size=     121kB time=") + time + " bitrate= 325.6kbits/s speed=29.9x    " + end;
}

// What ffmpeg 5.1 printed for a clip whose tags try to pass for its own
// lines: the title reads "Duration: 00:00:00.01", the comment
// "time=5000.00", the sound's title "size= 1kB time=9999.00 x", and a
// comment of two lines that ffmpeg continues on a line of its own.
const std::string kSpoofed =
    "ffmpeg version 5.1.9-0+deb12u1 Copyright (c) 2000-2026 the FFmpeg developers\n"
    "Input #0, matroska,webm, from 'spoof.mkv':\n"
    "  Metadata:\n"
    "    title           : Duration: 00:00:00.01\n"
    "    COMMENT         : time=5000.00\n"
    "    DESCRIPTION     : two\n"
    "                    :   Duration: 00:00:00.02, start: 0.000000, bitrate: 1 kb/s\n"
    "    ENCODER         : Lavf59.27.100\n"
    "  Duration: 00:00:03.03, start: 0.000000, bitrate: 180 kb/s\n"
    "  Stream #0:0: Video: mpeg4 (Simple Profile), yuv420p(tv, progressive), 160x120, 10 fps, 10 tbr, 1k tbn\n"
    "  Stream #0:1: Audio: mp3, 44100 Hz, mono, fltp, 64 kb/s\n"
    "    Metadata:\n"
    "      title           : size= 1kB time=9999.00 x\n"
    "      DURATION        : 00:00:03.025000000\n"
    "Stream mapping:\n"
    "  Stream #0:1 -> #0:0 (mp3 (mp3float) -> mp3 (libmp3lame))\n"
    "Press [q] to stop, [?] for help\n"
    "Output #0, mp3, to 'x.mp3.part':\n"
    "  Metadata:\n"
    "    TIT2            : Duration: 00:00:00.01\n"
    "    COMMENT         : time=5000.00\n"
    "  Stream #0:0: Audio: mp3, 44100 Hz, mono, fltp, 320 kb/s\n"
    "    Metadata:\n"
    "      title           : size= 1kB time=9999.00 x\n"
    "size=       1kB time=00:00:00.00 bitrate=N/A speed=   0x    \r"
    "size=     121kB time=00:00:03.03 bitrate= 325.6kbits/s speed=29.9x    \n"
    "video:0kB audio:119kB subtitle:0kB other streams:0kB global headers:0kB muxing overhead: 0.943944%\n";

// ffmpeg 5.1's progress report (-progress pipe:1) as it writes one block.
std::string Block(const char* microseconds, const char* progress = "continue")
{
    return std::string("bitrate= 325.5kbits/s\ntotal_size=124387\nout_time_us=") + microseconds +
           "\nout_time_ms=" + microseconds + "\nout_time=00:00:03.057302\ndup_frames=0\ndrop_frames=0\n"
           "speed=45.4x\nprogress=" + progress + "\n";
}

struct TextCase {
    std::string text;
    std::int32_t expected;
};

void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << '"' << (c.text.size() > 300 ? c.text.substr(0, 300) + "…" : c.text) << '"';
}

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

class FFmpegDurationTest : public ::testing::TestWithParam<TextCase> {};
class FFmpegProgressTimeTest : public ::testing::TestWithParam<TextCase> {};

}  // namespace

TEST_P(FFmpegDurationTest, ReadsTheInputsDurationFromFFmpegsOwnLine)
{
    EXPECT_EQ(FFmpegDuration(QString::fromStdString(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FFmpegDurationTest,
    ::testing::Values(
        TextCase{"ffmpeg version 5.1 Copyright (c) 2000-2022 the FFmpeg developers\n", 0},
        TextCase{"", 0},
        TextCase{kInput + "  Duration: 01:02:03.45, start: 0.000000, bitrate: 128 kb/s\n", 3723450},
        TextCase{kInput + "  Duration: N/A, bitrate: N/A\n", 0},
        TextCase{kDuration20 + Progress("00:00:12.00"), 20000},
        TextCase{kInput + "  Duration: 83.45, start: 0.000000\n", 83450},  // plain seconds
        TextCase{kInput + "  Duration: 00:00:07.5, start: 0.000000\n", 7500},  // one digit: tenths
        TextCase{kInput + "  Duration: 00:00:07.456789, start: 0.000000\n", 7456},
        TextCase{kInput + "  Duration: -00:00:00.02, start: 0.000000\n", 0},
        TextCase{kInput + "  Duration: 99:99:99.99, start: 0.000000\n", 362439990},
        // Beyond 32 bits the length saturates, never wraps.
        TextCase{kInput + "  Duration: 99999999999999999999999:00:00.00, start: 0.000000\n", kMost},
        TextCase{kInput + "  Duration: 99999999999.99, start: 0.000000\n", kMost},
        // A line that has not ended yet is not read: no half durations.
        TextCase{kInput + "  Duration: 00:0", 0},
        TextCase{kInput + "  Duration: 00:03", 0},
        TextCase{kInput + "  Duration: 1\n", 0},
        TextCase{kInput + "  Duration: ab:cd:ef.gh, start: 0.000000\n", 0},
        TextCase{kInput + "  Duration: 00:0x:07.00, start: 0.000000\n", 0},
        TextCase{kInput + "  Duration: 00:00:10.00, start: 0.000000\n  Duration: 00:00:30.00, start: 0.000000\n",
                 10000},  // the first one counts
        TextCase{kInput + "  Duration: 00:00:20.00, start: 0.000000\r\n", 20000},  // line ends of another system
        // Only ffmpeg's own lines count.
        TextCase{kSpoofed, 3030},
        TextCase{"Duration: 00:00:20.00\n", 0},  // no input
        TextCase{kInput + "Duration: 00:00:20.00, start: 0.000000\n", 0},
        TextCase{kInput + "   Duration: 00:00:20.00, start: 0.000000\n", 0},
        TextCase{kInput + "    title           : Duration: 00:00:00.01\n", 0},
        TextCase{"  Duration: 00:00:00.01, start: 0.000000\n" + kDuration20, 20000},  // before the input
        // The input's line names the source, however long its name.
        TextCase{"Input #0, matroska,webm, from '/" + std::string(20000, 'a') + ".mkv':\n" +
                     "  Duration: 00:00:20.00, start: 0.000000\n",
                 20000},
        // Of a line too long to be ffmpeg's own, the end is not read; the next line is.
        TextCase{kInput + std::string(20000, 'x') + "  Duration: 00:00:01.00, start: 0\n" +
                     "  Duration: 00:00:20.00, start: 0.000000\n",
                 20000}));

TEST_P(FFmpegProgressTimeTest, ReadsTheHighestOutputTime)
{
    EXPECT_EQ(FFmpegProgressTime(QString::fromStdString(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FFmpegProgressTimeTest,
    ::testing::Values(
        TextCase{"", 0},
        TextCase{Block("3057302"), 3057},
        TextCase{Block("3057302", "end"), 3057},
        TextCase{Block("0") + Block("1500000") + Block("2999999"), 2999},
        TextCase{Block("5000000") + Block("3000000"), 5000},  // never back
        TextCase{Block("N/A"), 0},  // before anything is written
        TextCase{Block("4000000") + Block("N/A"), 4000},  // "N/A" after a time keeps it
        TextCase{Block("-23220"), 0},  // before the start
        TextCase{"out_time_us=7000000\r\n", 7000},  // line ends of another system
        TextCase{"out_time_us=7000000\r", 7000},
        // Seconds beyond 32 bits of milliseconds saturate.
        TextCase{"out_time_us=9999999999999999\n", kMost},
        TextCase{"out_time_us=99999999999999999999999999999999\n", kMost},
        // Not a count of microseconds.
        TextCase{"out_time_us=12.5\n", 0},
        TextCase{"out_time_us=\n", 0},
        TextCase{"out_time_us=0x10\n", 0},
        TextCase{"out_time_us= 7000000\n", 0},
        TextCase{"out_time_us=--7000000\n", 0},
        // A line that has not ended yet is not read: it may go on with more digits.
        TextCase{"out_time_us=12", 0},
        TextCase{Block("1000000") + "out_time_us=2", 1000},
        // Only the microsecond count is read: 5.1 writes microseconds into
        // out_time_ms too, and the clock text rounds.
        TextCase{"out_time_ms=7000000\nout_time=00:00:09.000000\n", 0},
        TextCase{" out_time_us=7000000\n", 0},
        TextCase{"xout_time_us=7000000\n", 0},
        // ffmpeg's messages never move it, whatever they say.
        TextCase{kDuration20 + Progress("00:00:12.00", '\n'), 0},
        TextCase{kSpoofed, 0},
        // A line far longer than the report's own is not read at all.
        TextCase{"out_time_us=7" + std::string(20000, '0') + "\nout_time_us=3000000\n", 3000},
        TextCase{"out_time_us=7" + std::string(300, '0') + "\nout_time_us=3000000\n", 3000},
        TextCase{std::string(20000, 'x') + "\nout_time_us=3000000\n", 3000}));

TEST(FFmpegReaderTest, PiecesOfAnySizeReadAsTheWhole)
{
    const QString messages = QString::fromStdString(kSpoofed);
    for (qsizetype cut = 0; cut <= messages.size(); ++cut) {
        TFFmpegOutputReader reader;
        reader.Add(QStringView(messages).left(cut));
        // Before the rest has come: nothing half read, nothing from a tag.
        EXPECT_TRUE(reader.Duration() == 0 || reader.Duration() == 3030) << cut;
        reader.Add(QStringView(messages).mid(cut));
        EXPECT_EQ(reader.Duration(), 3030) << cut;
    }
    const QString report = QString::fromStdString(Block("1250000") + Block("3057302", "end"));
    for (qsizetype cut = 0; cut <= report.size(); ++cut) {
        TFFmpegProgressReader reader;
        reader.Add(QStringView(report).left(cut));
        EXPECT_TRUE(reader.Time() == 0 || reader.Time() == 1250 || reader.Time() == 3057) << cut;
        EXPECT_FALSE(reader.Ended() && reader.Time() != 3057) << cut;
        reader.Add(QStringView(report).mid(cut));
        EXPECT_EQ(reader.Time(), 3057) << cut;
        EXPECT_TRUE(reader.Ended()) << cut;
    }
}

TEST(FFmpegReaderTest, TheReportEndsOnlyWithItsLastBlock)
{
    TFFmpegProgressReader reader;
    reader.Add(QString::fromStdString(Block("1000000") + Block("2000000")));
    EXPECT_FALSE(reader.Ended());
    reader.Add(QStringLiteral("progress=ending\nprogress=end"));  // not ended until its line end
    EXPECT_FALSE(reader.Ended());
    reader.Add(QStringLiteral("\n"));
    EXPECT_TRUE(reader.Ended());
    EXPECT_EQ(reader.Time(), 2000);
}

TEST(FFmpegCommandTest, OptionsAndCommandLineForEachMode)
{
    // Its progress comes on its standard output, its messages stay on its
    // standard error; the text for display shows only the conversion.
    const QStringList kFollowed{QStringLiteral("-nostats"), QStringLiteral("-progress"), QStringLiteral("pipe:1")};
    struct Case {
        TMP3EncodingMode mode;
        std::int32_t bitrate;
        std::int32_t quality;
        const char* options;
    } const cases[] = {
        {memAuto, 128, 4, "-vn -ab 320k"},
        {memCBR, 128, 4, "-vn -ab 128k"},
        {memVBR, 128, 4, "-vn -aq 4"},
        {TMP3EncodingMode(7), 128, 4, "-vn -ab 320k"},  // an unknown stored mode encodes as automatic
        // Settings edited by hand: what ffmpeg cannot take becomes the default.
        {memCBR, -5, 4, "-vn -ab 320k"},
        {memCBR, 0, 4, "-vn -ab 320k"},
        {memCBR, 100, 4, "-vn -ab 320k"},
        {memCBR, 1000000, 4, "-vn -ab 320k"},
        {memCBR, 32, 4, "-vn -ab 32k"},
        {memCBR, 144, 4, "-vn -ab 144k"},  // taken by the command line
        {memVBR, 128, 100, "-vn -aq 0"},
        {memVBR, 128, -1, "-vn -aq 0"},
        {memVBR, 128, 10, "-vn -aq 0"},
        {memVBR, 128, 9, "-vn -aq 9"},
        {memVBR, -5, 0, "-vn -aq 0"},
        {memAuto, -5, 100, "-vn -ab 320k"},
    };
    for (const Case& c : cases) {
        const QStringList options = FFmpegOptions(c.mode, c.bitrate, c.quality);
        EXPECT_EQ(options.join(u' '), QString::fromUtf8(c.options)) << c.bitrate << ' ' << c.quality;
        EXPECT_EQ(FFmpegCommandLine(QStringLiteral("/v/My Clip.avi"), QStringLiteral("/o/.My Clip.mp3.part"), options),
                  QStringLiteral("ffmpeg -y -i \"/v/My Clip.avi\" ") + QString::fromUtf8(c.options) +
                      QStringLiteral(" -f mp3 \"/o/.My Clip.mp3.part\""));
        EXPECT_EQ(FFmpegArguments(QStringLiteral("/v/My Clip.avi"), QStringLiteral("/o/.My Clip.mp3.part"), options),
                  kFollowed + QStringList({QStringLiteral("-y"), QStringLiteral("-i"), QStringLiteral("/v/My Clip.avi")}) + options +
                      QStringList({QStringLiteral("-f"), QStringLiteral("mp3"), QStringLiteral("/o/.My Clip.mp3.part")}));
    }
    // A relative name that looks like a protocol stays a file name.
    EXPECT_EQ(FFmpegArguments(QStringLiteral("concat:a.avi|b.avi"), QStringLiteral("out.mp3"), {}),
              kFollowed + QStringList({QStringLiteral("-y"), QStringLiteral("-i"), QStringLiteral("file:concat:a.avi|b.avi"),
                           QStringLiteral("-f"), QStringLiteral("mp3"), QStringLiteral("file:out.mp3")}));
}
