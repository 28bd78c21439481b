#include "support/QtPrinters.h"
#include "engine/FFmpeg.h"

#include <gtest/gtest.h>

struct OutputCase {
    const char* text;
    std::int32_t time;
    std::int32_t duration;
};

class ParseFFmpegOutputTest : public ::testing::TestWithParam<OutputCase> {};

TEST_P(ParseFFmpegOutputTest, ReadsDurationAndLastTime)
{
    const OutputCase& c = GetParam();
    std::int32_t time = -1;
    std::int32_t duration = -1;
    ParseFFmpegOutput(QString::fromUtf8(c.text), time, duration);
    EXPECT_EQ(time, c.time) << c.text;
    EXPECT_EQ(duration, c.duration) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseFFmpegOutputTest,
    ::testing::Values(
        OutputCase{"ffmpeg version 5.1 Copyright (c) 2000-2022 the FFmpeg developers\n", 0, 0},
        OutputCase{"", 0, 0},
        OutputCase{"time=12.00 before any duration", 0, 0},  // no duration: no time either
        OutputCase{"  Duration: 01:02:03.45, start: 0.000000", 0, 3723450},
        OutputCase{"  Duration: N/A, bitrate: N/A\nsize= 1kB time=12.00 ", 12000, 0},
        OutputCase{"Duration: 00:00:20.00\ntime=12.00 x\rtime=13.50 y", 13500, 20000},
        OutputCase{"Duration: 00:00:20.00\ntime=00:01:23.45 bitrate=", 83450, 20000},  // hours:minutes:seconds
        OutputCase{"Duration: 00:00:20.00\ntime=01:00:00.00 ", 3600000, 20000},
        OutputCase{"Duration: 00:00:20.00\ntime=-00:00:00.02 ", 20, 20000},
        OutputCase{"Duration: 00:00:20.00\ntime=N/A bitrate=N/A speed=N/A", 0, 20000},  // no '.' after it
        OutputCase{"Duration: 00:00:20.00\ntime=N/A bitrate=N/A speed=1.5x", 0, 20000},
        OutputCase{"Duration: 00:00:20.00\ntime=7", 0, 20000},
        OutputCase{"Duration: 00:00:20.00\ntime=7.5", 7050, 20000},  // a hundredths field cut short: 5 hundredths
        OutputCase{"Duration: 00:00:20.00\ntime=99999999999.99", 990, 20000},  // seconds beyond 32 bits count 0
        OutputCase{"Duration: 00:0", 0, 0},        // cut by a chunk boundary: what is there is read
        OutputCase{"Duration: 00:03", 0, 180000},
        OutputCase{"Duration: 1", 0, 3600000},
        OutputCase{"Duration: ab:cd:ef.gh", 0, 0},
        OutputCase{"Duration: 00:00:10.00 Duration: 00:00:30.00", 0, 10000},  // the first one counts
        OutputCase{"Duration: 99:99:99.99\ntime=2147483.64", 2147483640, 362439990},
        OutputCase{"Duration: 00:00:01.00\ntime=2147483.99", 2147483647, 1000}));  // saturates, never wraps

TEST(FFmpegCommandTest, OptionsAndCommandLineForEachMode)
{
    struct Case {
        TMP3EncodingMode mode;
        const char* options;
    } const cases[] = {
        {memAuto, "-vn -ab 320k"},
        {memCBR, "-vn -ab 128k"},
        {memVBR, "-vn -aq 4"},
        {TMP3EncodingMode(7), "-vn -ab 320k"},  // an unknown stored mode encodes as automatic
    };
    for (const Case& c : cases) {
        const QStringList options = FFmpegOptions(c.mode, 128, 4);
        EXPECT_EQ(options.join(u' '), QString::fromUtf8(c.options));
        EXPECT_EQ(FFmpegCommandLine(QStringLiteral("/v/My Clip.avi"), QStringLiteral("/o/My Clip.mp3"), options),
                  QStringLiteral("ffmpeg -y -i \"/v/My Clip.avi\" ") + QString::fromUtf8(c.options) +
                      QStringLiteral(" \"/o/My Clip.mp3\""));
        EXPECT_EQ(FFmpegArguments(QStringLiteral("/v/My Clip.avi"), QStringLiteral("/o/My Clip.mp3"), options),
                  QStringList({QStringLiteral("-y"), QStringLiteral("-i"), QStringLiteral("/v/My Clip.avi")}) + options +
                      QStringList{QStringLiteral("/o/My Clip.mp3")});
    }
    // A relative name that looks like a protocol stays a file name.
    EXPECT_EQ(FFmpegArguments(QStringLiteral("concat:a.avi|b.avi"), QStringLiteral("out.mp3"), {}),
              QStringList({QStringLiteral("-y"), QStringLiteral("-i"), QStringLiteral("file:concat:a.avi|b.avi"),
                           QStringLiteral("file:out.mp3")}));
}
