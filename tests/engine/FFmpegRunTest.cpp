// RunFFmpeg with stand-ins for ffmpeg: shell scripts that print what ffmpeg
// would (its progress report on their standard output, its messages on
// their standard error), go quiet, close an output or print a great deal.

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

// The input and its length of 10 s on its standard error, a first block of
// its progress report at 5 s on its standard output.
const std::string kHeader =
    "printf 'Input #0, matroska,webm, from \\047x.mkv\\047:\\n"
    "  Duration: 00:00:10.00, start: 0.000000, bitrate: 1 kb/s\\n' >&2\n"
    "printf 'total_size=1089\\nout_time_us=5000000\\nout_time_ms=5000000\\nprogress=continue\\n'\n";

struct StandInCase {
    const char* name;
    std::string script;    // after "#!/bin/sh"
    // Cancels on the second report of the last position once Output holds
    // its text (a report after the stand-in went quiet); else runs to the end.
    bool cancel;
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
    QString output;
    int settled = 0;
    std::size_t cancelledAt = 0;
    const TProgressProc record = [&](std::int64_t position, std::int64_t size, bool& cancel) {
        EXPECT_FALSE(cancel);
        reports.emplace_back(position, size);
        if (reports.back() == c.lastReport && output.contains(QString::fromUtf8(c.outputHas)))
            ++settled;
        cancel = c.cancel && settled == 2;
        if (cancel)
            cancelledAt = reports.size();
    };
    EXPECT_EQ(RunFFmpeg(tool, QStringLiteral("x.mkv"), dir.filePath(QStringLiteral("x.mp3")), {}, output, record),
              c.result);

    ASSERT_FALSE(reports.empty());
    if (c.cancel) {
        EXPECT_EQ(reports.size(), cancelledAt);  // nothing after the cancel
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
        StandInCase{"Silent", kHeader + "exec sleep 20\n", true, false, {5000, 10000}, "Duration: 00:00:10.00"},
        // One of its outputs closed, it runs on: the other is still read,
        // and the wait for its end is cancelled too.
        StandInCase{"ErrorOutputClosed", kHeader + "exec 2>&-\nexec sleep 20\n", true, false, {5000, 10000},
                    "Duration: 00:00:10.00"},
        StandInCase{"ProgressOutputClosed",
                    kHeader + "exec >&-\necho 'still there' >&2\nexec sleep 20\n", true, false,
                    {5000, 10000}, "still there"},
        StandInCase{"BothClosed", kHeader + "exec >&- 2>&-\nexec sleep 20\n", true, false, {5000, 10000},
                    "Duration: 00:00:10.00"},
        // Far more than a pipe holds on both outputs, in turns: both are
        // read as they come (a reader of one alone would leave ffmpeg
        // waiting on the other), and it ends well.
        StandInCase{"PlentyOnBoth",
                    "echo \"Input #0, matroska,webm, from 'x.mkv':\" >&2\n"
                    "echo '  Duration: 05:33:20.00, start: 0.000000, bitrate: 1 kb/s' >&2\n"
                    "for n in 1 2 3 4; do\n"
                    "  seq 1 5000 | sed 's/.*/[mp3 @ 0x55] a warning about frame &/' >&2\n"
                    "  seq $(( (n - 1) * 5000 + 1 )) $(( n * 5000 )) | sed 's/.*/out_time_us=&000000\\nprogress=continue/'\n"
                    "done\n"
                    "echo progress=end\n"
                    "echo 'video:0kB audio:1kB subtitle:0kB other streams:0kB' >&2\n",
                    false, true, {20000000, 20000000}, "frame 5000\nvideo:0kB"},
        StandInCase{"Fails",
                    kHeader + "echo 'x.mkv: Invalid data found when processing input' >&2\nexit 1\n", false, false,
                    {5000, 10000}, "x.mkv: Invalid data found when processing input"},
        StandInCase{"TimeGoesBack", kHeader + "printf 'out_time_us=3000000\\nprogress=end\\n'\n", false, true,
                    {5000, 10000}, "Duration: 00:00:10.00"},
        // Its human-readable statistics no longer count: only the report does.
        StandInCase{"StatisticsOnItsErrorOutput",
                    kHeader + "printf 'size=  1kB time=00:00:09.00 bitrate=N/A speed=1x    \\r' >&2\n", false, true,
                    {5000, 10000}, "time=00:00:09.00"},
        // A line of the report cut between two writes is read once whole.
        StandInCase{"ReportLineCut", kHeader + "printf 'out_time_us=7'\nsleep 0.3\nprintf '500000\\nprogress=end\\n'\n",
                    false, true, {7500, 10000}, "Duration: 00:00:10.00"},
        // A character cut between two writes stays whole.
        StandInCase{"CharacterCut",
                    "printf 'Input #0, matroska,webm, from \\047caf\\303' >&2\nsleep 0.3\n"
                    "printf '\\251.mkv\\047:\\n  Duration: 00:00:10.00, start: 0.000000\\n' >&2\n",
                    false, true, {0, 10000}, "from 'caf\u00e9.mkv':"}),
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
