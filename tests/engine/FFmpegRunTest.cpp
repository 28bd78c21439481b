// RunFFmpeg with stand-ins for ffmpeg: shell scripts that print what ffmpeg
// would, go quiet, close their error output or print a great deal.

#include "support/QtPrinters.h"
#include "engine/FFmpeg.h"
#include "support/TestMedia.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

namespace {

// The input, its length of 10 s and a first progress line at 5 s, in one write.
const std::string kHeader =
    "printf 'Input #0, matroska,webm, from \\047x.mkv\\047:\\n"
    "  Duration: 00:00:10.00, start: 0.000000, bitrate: 1 kb/s\\n"
    "size=       1kB time=00:00:05.00 bitrate=   1.6kbits/s speed=  10x    \\r' >&2\n";

struct StandInCase {
    const char* name;
    std::string script;    // after "#!/bin/sh"
    int cancelAtCall;      // the report that sets Cancel; 0 for none
    bool result;
    std::pair<std::int64_t, std::int64_t> lastReport;  // position and size
    const char* outputHas; // a text that Output holds
};

void PrintTo(const StandInCase& c, std::ostream* os)
{
    *os << c.name;
}

class RunFFmpegTest : public ::testing::TestWithParam<StandInCase> {};

}  // namespace

TEST_P(RunFFmpegTest, FollowsTheStandIn)
{
    const StandInCase& c = GetParam();
    const QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("ffmpeg"));
    ASSERT_TRUE(WriteFile(tool, QByteArray("#!/bin/sh\n") + QByteArray::fromStdString(c.script), true));

    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    const TProgressProc record = [&](std::int64_t position, std::int64_t size, bool& cancel) {
        EXPECT_FALSE(cancel);
        reports.emplace_back(position, size);
        cancel = int(reports.size()) == c.cancelAtCall;
    };
    QString output;
    EXPECT_EQ(RunFFmpeg(tool, QStringLiteral("x.mkv"), dir.filePath(QStringLiteral("x.mp3")), {}, output, record),
              c.result);

    ASSERT_FALSE(reports.empty());
    if (c.cancelAtCall) {
        EXPECT_EQ(int(reports.size()), c.cancelAtCall);  // nothing after the cancel
    }
    EXPECT_EQ(reports.back(), c.lastReport);
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_GE(reports[i].first, reports[i - 1].first) << i;
    EXPECT_TRUE(output.contains(QString::fromUtf8(c.outputHas))) << output.right(300).toStdString();
    EXPECT_TRUE(ChildProcessesOf(::getpid()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    StandIns, RunFFmpegTest,
    ::testing::Values(
        // Silent after its first lines, as when stuck on an input: the
        // reports go on with the last position, and a cancel ends it.
        StandInCase{"Silent", kHeader + "exec sleep 20\n", 3, false, {5000, 10000}, "time=00:00:05.00"},
        // Its error output closed, it runs on: the wait for its end is cancelled too.
        StandInCase{"ErrorOutputClosed", kHeader + "exec 2>&-\nexec sleep 20\n", 3, false, {5000, 10000},
                    "Duration: 00:00:10.00"},
        // Far more than a pipe holds: all of it is read, and it ends well.
        StandInCase{"Plenty",
                    "echo \"Input #0, matroska,webm, from 'x.mkv':\" >&2\n"
                    "echo '  Duration: 05:33:20.00, start: 0.000000, bitrate: 1 kb/s' >&2\n"
                    "seq 1 20000 | sed 's/.*/size=       1kB time=&.00 bitrate=N\\/A speed=  1x    /' >&2\n"
                    "echo 'video:0kB audio:1kB subtitle:0kB other streams:0kB' >&2\n",
                    0, true, {20000000, 20000000}, "time=20000.00 bitrate=N/A speed=  1x    \nvideo:0kB"},
        StandInCase{"Fails",
                    kHeader + "echo 'x.mkv: Invalid data found when processing input' >&2\nexit 1\n", 0, false,
                    {5000, 10000}, "x.mkv: Invalid data found when processing input"},
        StandInCase{"TimeGoesBack",
                    kHeader + "printf 'size=       1kB time=00:00:03.00 bitrate=N/A    \\n' >&2\n", 0, true,
                    {5000, 10000}, "time=00:00:03.00"},
        // A character cut between two writes stays whole.
        StandInCase{"CharacterCut",
                    "printf 'Input #0, matroska,webm, from \\047caf\\303' >&2\nsleep 0.3\n"
                    "printf '\\251.mkv\\047:\\n  Duration: 00:00:10.00, start: 0.000000\\n' >&2\n",
                    0, true, {0, 10000}, "from 'caf\u00e9.mkv':"}),
    [](const ::testing::TestParamInfo<StandInCase>& info) { return std::string(info.param.name); });

TEST(RunFFmpegWithoutProgressTest, RunsToTheEnd)
{
    const QTemporaryDir dir;
    const QString tool = dir.filePath(QStringLiteral("ffmpeg"));
    ASSERT_TRUE(WriteFile(tool, QByteArray::fromStdString("#!/bin/sh\n" + kHeader + "sleep 0.5\nexit 3\n"), true));
    QString output;
    EXPECT_FALSE(RunFFmpeg(tool, QStringLiteral("x.mkv"), dir.filePath(QStringLiteral("x.mp3")), {}, output, nullptr));
    EXPECT_TRUE(output.contains(QStringLiteral("Duration: 00:00:10.00")));
    EXPECT_TRUE(ChildProcessesOf(::getpid()).empty());
}
