/*
 * Checks three calculations on fixed inputs, with no batch running and no state shared between
 * tests: a file's percentage, the wording of the time left, and the number of parallel jobs.
 */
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

TEST(ProgressMathTest, TimeLeftTexts)
{
    const struct {
        double seconds;
        const char* text;
    } texts[] = {
        {-1, ""},
        {10, "Less than a minute left"},
        {75, "About a minute left"},
        {180, "About 3 minutes left"},
        {3600, "About an hour left"},
        {4200, "About 1 hour and 10 minutes left"},
        {3 * 3600 + 300, "About 3 hours and 5 minutes left"},
        {7200, "About 2 hours left"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(TimeLeftText(t.seconds), QString::fromLatin1(t.text)) << t.seconds;
}

TEST(ParallelRunTest, JobsFromTheStoredValueOrOnePerCore)
{
    EXPECT_EQ(JobsFor(3), 3);
    EXPECT_EQ(JobsFor(0), std::clamp(QThread::idealThreadCount(), 1, 32));
    // A stored 99 is not cut down to 32; it counts like 0 and gives one job per core.
    EXPECT_EQ(JobsFor(99), JobsFor(0));
}
