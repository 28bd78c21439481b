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

struct OutputCase {
    std::string text;
    std::int32_t time;
    std::int32_t duration;
};

void PrintTo(const OutputCase& c, std::ostream* os)
{
    *os << '"' << (c.text.size() > 300 ? c.text.substr(0, 300) + "…" : c.text) << '"';
}

constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

class ParseFFmpegOutputTest : public ::testing::TestWithParam<OutputCase> {};

}  // namespace

TEST_P(ParseFFmpegOutputTest, ReadsTheInputsDurationAndTheHighestProgressTime)
{
    const OutputCase& c = GetParam();
    std::int32_t time = -1;
    std::int32_t duration = -1;
    ParseFFmpegOutput(QString::fromStdString(c.text), time, duration);
    EXPECT_EQ(time, c.time) << c.text;
    EXPECT_EQ(duration, c.duration) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseFFmpegOutputTest,
    ::testing::Values(
        OutputCase{"ffmpeg version 5.1 Copyright (c) 2000-2022 the FFmpeg developers\n", 0, 0},
        OutputCase{"", 0, 0},
        OutputCase{Progress("00:00:12.00"), 0, 0},  // no duration: no time either
        OutputCase{kInput + "  Duration: 01:02:03.45, start: 0.000000, bitrate: 128 kb/s\n", 0, 3723450},
        OutputCase{kInput + "  Duration: N/A, bitrate: N/A\n" + Progress("00:00:12.00"), 12000, 0},
        OutputCase{kDuration20 + Progress("00:00:12.00") + Progress("00:00:13.50", '\n'), 13500, 20000},
        OutputCase{kDuration20 + Progress("00:01:23.45"), 83450, 20000},  // hours:minutes:seconds
        OutputCase{kDuration20 + Progress("01:00:00.00"), 3600000, 20000},
        OutputCase{kDuration20 + Progress("83.45"), 83450, 20000},  // plain seconds, as older ffmpegs wrote
        OutputCase{kDuration20 + "frame=   30 fps=0.0 q=-0.0 size=     0kB time=00:00:01.00 bitrate=   0.4kbits/s "
                                 "speed=1.9x    \r",
                   1000, 20000},
        // A time before the start reads as the start (this read 20 before).
        OutputCase{kDuration20 + Progress("-00:00:00.02"), 0, 20000},
        OutputCase{kDuration20 + "size=       0kB time=N/A bitrate=N/A speed=N/A    \r", 0, 20000},
        OutputCase{kDuration20 + Progress("00:00:05.00") + "size=       1kB time=N/A bitrate=N/A speed=N/A    \r",
                   5000, 20000},  // "N/A" after a time keeps it
        OutputCase{kDuration20 + Progress("00:00:05.00") + Progress("00:00:03.00"), 5000, 20000},  // never back
        OutputCase{kDuration20 + Progress("7"), 0, 20000},
        // A fraction of one digit is tenths (this read 7050 when a line cut short was still read).
        OutputCase{kDuration20 + Progress("7.5"), 7500, 20000},
        OutputCase{kDuration20 + Progress("00:00:07.456789"), 7456, 20000},
        // Seconds beyond 32 bits saturate (they counted 0 before).
        OutputCase{kDuration20 + Progress("99999999999.99"), kMost, 20000},
        OutputCase{kDuration20 + Progress("99999999999999999999999:00:00.00"), kMost, 20000},
        OutputCase{kDuration20 + Progress("00:0x:07.00"), 0, 20000},
        // A line that has not ended yet is not read: no half durations (these
        // read 0 and 180000 before, the rest of the line still to come).
        OutputCase{kInput + "  Duration: 00:0", 0, 0},
        OutputCase{kInput + "  Duration: 00:03", 0, 0},
        OutputCase{kDuration20 + "size=     121kB time=00:00:13.50", 0, 20000},
        OutputCase{kInput + "  Duration: 1\n", 0, 0},
        OutputCase{kInput + "  Duration: ab:cd:ef.gh, start: 0.000000\n", 0, 0},
        OutputCase{kInput + "  Duration: 00:00:10.00, start: 0.000000\n  Duration: 00:00:30.00, start: 0.000000\n",
                   0, 10000},  // the first one counts
        OutputCase{kInput + "  Duration: 99:99:99.99, start: 0.000000\n" + Progress("2147483.64"), 2147483640,
                   362439990},
        OutputCase{kInput + "  Duration: 00:00:01.00, start: 0.000000\n" + Progress("2147483.99"), kMost,
                   1000},  // saturates, never wraps
        OutputCase{kInput + "  Duration: 00:00:20.00, start: 0.000000\r\n" + Progress("00:00:02.00", '\n'), 2000,
                   20000},  // line ends of another system
        // Only ffmpeg's own lines count.
        OutputCase{kSpoofed, 3030, 3030},
        OutputCase{"Duration: 00:00:20.00\ntime=12.00 x\rtime=13.50 y\n", 0, 0},  // no input, no progress lines
        OutputCase{kInput + "Duration: 00:00:20.00, start: 0.000000\n", 0, 0},
        OutputCase{kInput + "   Duration: 00:00:20.00, start: 0.000000\n", 0, 0},
        OutputCase{kInput + "    title           : Duration: 00:00:00.01\n", 0, 0},
        OutputCase{"  Duration: 00:00:00.01, start: 0.000000\n" + kDuration20, 0, 20000},  // before the input
        OutputCase{kDuration20 + "    comment         : time=5000.00\n", 0, 20000},
        OutputCase{kDuration20 + "[mp3 @ 0x5581] time=5000.00 \n", 0, 20000},
        OutputCase{kDuration20 + " size=  1kB time=00:05:00.00 \n", 0, 20000},
        OutputCase{kDuration20 + "      title           : size= 1kB time=9999.00 x\n", 0, 20000},
        OutputCase{kDuration20 + "size=  1kB out_time=00:05:00.00 \n", 0, 20000},
        // The input's line names the source, however long its name.
        OutputCase{"Input #0, matroska,webm, from '/" + std::string(20000, 'a') + ".mkv':\n" +
                       "  Duration: 00:00:20.00, start: 0.000000\n" + Progress("00:00:01.00"),
                   1000, 20000},
        // Of a line too long to be ffmpeg's own, the end is not read; the next line is.
        OutputCase{kDuration20 + std::string(20000, 'x') + '\n' + Progress("00:00:01.00"), 1000, 20000},
        OutputCase{kDuration20 + "size=  1kB" + std::string(20000, ' ') + " time=00:05:00.00 \n", 0, 20000}));

TEST(FFmpegOutputReaderTest, PiecesOfAnySizeReadAsTheWhole)
{
    const QString text = QString::fromStdString(kSpoofed);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        TFFmpegOutputReader reader;
        reader.Add(QStringView(text).left(cut));
        // Before the rest has come: nothing half read, nothing from a tag.
        EXPECT_TRUE(reader.Duration() == 0 || reader.Duration() == 3030) << cut;
        EXPECT_TRUE(reader.Time() == 0 || reader.Time() == 3030) << cut;
        reader.Add(QStringView(text).mid(cut));
        EXPECT_EQ(reader.Time(), 3030) << cut;
        EXPECT_EQ(reader.Duration(), 3030) << cut;
    }
}

TEST(FFmpegOutputReaderTest, TimeNeverGoesBack)
{
    const char* const times[] = {"00:00:01.00", "00:00:04.00", "N/A", "00:00:02.00", "-00:00:00.05", "00:00:04.50"};
    const std::int32_t highest[] = {1000, 4000, 4000, 4000, 4000, 4500};
    TFFmpegOutputReader reader;
    reader.Add(QString::fromStdString(kDuration20));
    for (std::size_t i = 0; i < std::size(times); ++i) {
        reader.Add(QString::fromStdString(Progress(times[i])));
        EXPECT_EQ(reader.Time(), highest[i]) << times[i];
        EXPECT_EQ(reader.Duration(), 20000);
    }
}

TEST(FFmpegCommandTest, OptionsAndCommandLineForEachMode)
{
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
                  QStringList({QStringLiteral("-y"), QStringLiteral("-i"), QStringLiteral("/v/My Clip.avi")}) + options +
                      QStringList({QStringLiteral("-f"), QStringLiteral("mp3"), QStringLiteral("/o/.My Clip.mp3.part")}));
    }
    // A relative name that looks like a protocol stays a file name.
    EXPECT_EQ(FFmpegArguments(QStringLiteral("concat:a.avi|b.avi"), QStringLiteral("out.mp3"), {}),
              QStringList({QStringLiteral("-y"), QStringLiteral("-i"), QStringLiteral("file:concat:a.avi|b.avi"),
                           QStringLiteral("-f"), QStringLiteral("mp3"), QStringLiteral("file:out.mp3")}));
}
