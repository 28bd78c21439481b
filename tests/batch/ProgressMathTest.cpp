#include "support/QtPrinters.h"
#include "batch/ProgressMath.h"
#include "batch/ParallelRun.h"
#include "batch/TimeLeft.h"

#include <QThread>

#include <algorithm>

#include <gtest/gtest.h>

TEST(ProgressMathTest, PercentagesRoundHalfToEven)
{
    EXPECT_EQ(FilePercent(0, 0), 0);
    // Rounding halves up would give 13 here but 38 below as well, so this line tells the two rules
    // apart.
    EXPECT_EQ(FilePercent(1, 8), 12);    // 12.5 -> 12
    EXPECT_EQ(FilePercent(3, 8), 38);    // 37.5 -> 38
    EXPECT_EQ(FilePercent(30, 20), 150); // beyond the size: not clamped here
}

// Two minutes and more in words, below that a countdown to the second.
TEST(ProgressMathTest, TimeLeftTexts)
{
    const struct {
        double seconds;
        const char* text;
    } texts[] = {
        {-1, ""},
        {0, "0:00 left"},
        {0.2, "0:01 left"},
        {10, "0:10 left"},
        {45, "0:45 left"},
        {59.5, "1:00 left"},
        {75, "1:15 left"},
        {97, "1:37 left"},
        {119.2, "2:00 left"},
        {120, "About 2 minutes left"},
        {180, "About 3 minutes left"},
        {3500, "About 58 minutes left"},
        {3590, "About an hour left"},
        {3600, "About an hour left"},
        {4200, "About 1 hour and 10 minutes left"},
        {3 * 3600 + 300, "About 3 hours and 5 minutes left"},
        {7200, "About 2 hours left"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(TimeLeftText(t.seconds), QString::fromLatin1(t.text)) << t.seconds;
}

// The countdown between estimates: it runs down a second each second, keeps
// running through estimates that wander a little, takes one that is off by
// more, and stays at one second while the batch goes on.
TEST(ProgressMathTest, TimeLeftCountdown)
{
    const struct {
        double now;
        double estimate;  // negative: no estimate at this moment
        double shown;
    } steps[] = {
        {0, -1, -1},       // nothing known yet
        {1, 90, 90},       // the first estimate
        {2, -1, 89},       // a second later
        {2.5, 91, 88.5},   // wanders by less than the slack: the clock runs on
        {3, 86, 88},       // and down again
        {4, 60, 60},       // off by more: taken
        {10, 54, 54},      // as the clock says
        {55, -1, 9},
        {70, -1, 1},       // run out while the batch goes on: one second
        {71, 30, 30},      // a late estimate is taken again
    };
    TTimeLeftCountdown countdown;
    for (const auto& step : steps) {
        if (step.estimate >= 0)
            countdown.Estimate(step.estimate, step.now);
        EXPECT_DOUBLE_EQ(countdown.SecondsAt(step.now), step.shown) << step.now;
    }
}

TEST(ParallelRunTest, JobsFromTheStoredValueOrOnePerCore)
{
    EXPECT_EQ(JobsFor(3), 3);
    EXPECT_EQ(JobsFor(0), std::clamp(QThread::idealThreadCount(), 1, 32));
    // A stored 99 is not cut down to 32; it counts like 0 and gives one job per core.
    EXPECT_EQ(JobsFor(99), JobsFor(0));
}
