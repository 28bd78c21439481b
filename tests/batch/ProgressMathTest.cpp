#include "support/QtPrinters.h"
#include "batch/ProgressMath.h"
#include "batch/ParallelRun.h"
#include "batch/TimeLeft.h"

#include <QThread>

#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

TEST(ProgressMathTest, PercentagesRoundHalfToEven)
{
    EXPECT_EQ(FilePercent(0, 0), 0);
    EXPECT_EQ(FilePercent(1, 8), 12);    // 12.5 -> 12
    EXPECT_EQ(FilePercent(3, 8), 38);    // 37.5 -> 38
    EXPECT_EQ(FilePercent(30, 20), 150); // beyond the size: not clamped here

    // 1000 bytes handled, 1000 in hand at a quarter, of 4000: (1000 + 250) / 4000.
    EXPECT_EQ(OverallPercent(1000, 1000, 4000, 1, 4), 31);   // 31.25
    EXPECT_EQ(OverallPercent(1000, 1000, 4000, 5, 0), 25);   // unknown size: handled files only
    EXPECT_EQ(OverallPercent(0, 0, 0, 5, 10), 0);            // nothing to measure against
    EXPECT_EQ(OverallPercent(0, 1000, 1000, 30, 20), 150);   // not clamped either
    EXPECT_EQ(OverallPercent(0, 1, 8, 1, 1), 12);            // 12.5 -> 12
}

TEST(ProgressMathTest, SeveralConversionsAtOnce)
{
    // Two finished files of 1000 bytes, two running ones of 1000: at a
    // quarter and at an unknown size, of 5000 in all.
    const std::int64_t done = 2000 + DoneShare(1000, 1, 4) + DoneShare(1000, 7, 0);
    EXPECT_EQ(done, 2250);
    EXPECT_EQ(BatchPercent(done, 5000), 45);
    EXPECT_EQ(DoneShare(1000, 30, 20), 1000) << "never more than the file";
    EXPECT_EQ(DoneShare(1000, -5, 20), 0);
    EXPECT_EQ(BatchPercent(10, 0), 0);
    // The same rounding as for one file at a time.
    EXPECT_EQ(BatchPercent(1000 + DoneShare(1000, 1, 4), 4000), OverallPercent(1000, 1000, 4000, 1, 4));
}

TEST(ProgressMathTest, TimeLeftFromThePaceSoFar)
{
    EXPECT_LT(SecondsLeft(100, 1000, 2.0), 0) << "too early to tell";
    EXPECT_LT(SecondsLeft(0, 1000, 30.0), 0) << "nothing done yet";
    EXPECT_DOUBLE_EQ(SecondsLeft(250, 1000, 60.0), 180.0);
    EXPECT_DOUBLE_EQ(SecondsLeft(1200, 1000, 60.0), 0.0);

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

TEST(ParallelRunTest, EveryItemOnceAtMostJobsAtATime)
{
    for (const int jobs : {1, 3, 8}) {
        std::mutex lock;
        std::multiset<int> seen;
        std::set<std::thread::id> threads;
        std::atomic<int> running{0};
        int most = 0;
        const std::atomic<bool> stop{false};
        RunInParallel(
            20, jobs,
            [&](int index) {
                const int now = ++running;
                {
                    const std::lock_guard<std::mutex> guard(lock);
                    seen.insert(index);
                    threads.insert(std::this_thread::get_id());
                    most = std::max(most, now);
                }
                QThread::msleep(5);
                --running;
            },
            stop);
        EXPECT_EQ(seen.size(), 20u) << jobs;
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(seen.count(i), 1u) << jobs << ": " << i;
        EXPECT_LE(most, jobs);
        EXPECT_LE(threads.size(), std::size_t(jobs));
        if (jobs == 1) {
            EXPECT_EQ(*threads.begin(), std::this_thread::get_id()) << "one at a time runs on the calling thread";
        }
    }
}

TEST(ParallelRunTest, StopAndErrorsEndTheTaking)
{
    std::atomic<bool> stop{false};
    std::atomic<int> worked{0};
    RunInParallel(100, 4, [&](int) { if (++worked == 10) stop = true; }, stop);
    EXPECT_GE(worked.load(), 10);
    EXPECT_LT(worked.load(), 100);

    // What an item throws reaches the caller once all threads have stopped;
    // one at a time, no item after it is taken.
    const std::atomic<bool> never{false};
    for (const int jobs : {1, 4}) {
        std::atomic<int> others{0};
        EXPECT_THROW(RunInParallel(100, jobs,
                                   [&](int index) {
                                       if (index == 5)
                                           throw std::runtime_error("broken");
                                       ++others;
                                   },
                                   never),
                     std::runtime_error);
        if (jobs == 1) {
            EXPECT_EQ(others.load(), 5);
        }
    }
    EXPECT_EQ(JobsFor(3), 3);
    EXPECT_EQ(JobsFor(0), std::clamp(QThread::idealThreadCount(), 1, 32));
    EXPECT_EQ(JobsFor(99), JobsFor(0));
}
