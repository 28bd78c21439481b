// The figures of a batch without running one: shares by play time, the
// estimates for sources not probed yet, the percentage shown, and the time
// left, with times passed in.

#include "support/QtPrinters.h"
#include "batch/BatchProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<TBatchProgress::TSource> Sources(const std::vector<std::int64_t>& bytes, const char* kind = "flac")
{
    std::vector<TBatchProgress::TSource> sources;
    for (const std::int64_t size : bytes)
        sources.push_back({size, QString::fromLatin1(kind), QString()});
    return sources;
}

}  // namespace

// Three sources of 240 s each: a large FLAC, a middling MKV and a small Ogg.
// By size the FLAC would be 78 % of the batch; by play time it is a third.
TEST(BatchProgressTest, EqualPlayTimesOfVeryDifferentSizesWeighAlike)
{
    TBatchProgress progress({{28'600'000, "flac", "decoder"}, {5'700'000, "mkv", "ffmpeg"}, {2'300'000, "ogg", "decoder"}}, 2);
    for (std::size_t i = 0; i < 3; ++i)
        progress.SetPlayTime(i, 240, 0);
    progress.Started(0, 0);
    progress.Started(1, 0);
    progress.Reported(0, 90, 100, 1);  // the FLAC at 90 %
    progress.Reported(1, 90, 100, 1);  // the MKV at 90 %
    EXPECT_NEAR(progress.DoneShare(), 0.6, 1e-9);
    EXPECT_EQ(progress.ShownPercent(), 60);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(progress.Weight(i), 240.0) << i;
}

// What a source weighs while its play time is not known.
TEST(BatchProgressTest, EstimatesUntilThePlayTimeIsKnown)
{
    struct Case {
        const char* name;
        std::vector<TBatchProgress::TSource> sources;
        std::vector<double> seconds;  // from the probe, 0: none
        std::vector<double> weights;
    } const cases[] = {
        {"nothing known: sizes weigh", {{1000, "wav", ""}, {3000, "ogg", ""}}, {0, 0}, {1000, 3000}},
        {"the seconds per byte of its own kind",
         {{1000, "flac", ""}, {4000, "flac", ""}, {1000, "ogg", ""}, {500, "ogg", ""}},
         {10, 0, 30, 0},
         {10, 40, 30, 15}},
        {"kinds compare without letter case", {{1000, "FLAC", ""}, {2000, "flac", ""}}, {10, 0}, {10, 20}},
        {"no source of its kind known: all kinds", {{1000, "flac", ""}, {1000, "ogg", ""}, {3000, "mp3", ""}}, {10, 30, 0}, {10, 30, 60}},
        {"a missing file weighs nothing", {{1000, "flac", ""}, {0, "flac", ""}}, {10, 0}, {10, 0}},
    };
    for (const Case& c : cases) {
        TBatchProgress progress(c.sources, 1);
        for (std::size_t i = 0; i < c.seconds.size(); ++i)
            progress.SetPlayTime(i, c.seconds[i], 0);
        for (std::size_t i = 0; i < c.weights.size(); ++i)
            EXPECT_DOUBLE_EQ(progress.Weight(i), c.weights[i]) << c.name << ": source " << i;
    }
}

// Once a conversion reports its length, the route's measure gives the true
// play time, which replaces the probe's and corrects the estimates.
TEST(BatchProgressTest, TheConvertersOwnLengthCorrectsThePlayTime)
{
    TBatchProgress progress(Sources({1000, 1000, 2000}), 1);
    progress.SetPlayTime(0, 10, 176400);  // 44100 Hz stereo: bytes of 16-bit samples
    progress.SetPlayTime(1, 10, 1000);    // milliseconds
    progress.Started(0, 0);
    progress.Reported(0, 0, 176400 * 12, 0);
    EXPECT_DOUBLE_EQ(progress.Weight(0), 12.0);
    EXPECT_DOUBLE_EQ(progress.Weight(2), 2000 * 22.0 / 2000) << "estimated from the corrected figures";
    progress.Finished(0, 1);
    progress.Started(1, 1);
    progress.Reported(1, 0, 0, 1);  // length not known yet: nothing to correct
    EXPECT_DOUBLE_EQ(progress.Weight(1), 10.0);
    progress.Reported(1, 500, 9000, 1);
    EXPECT_DOUBLE_EQ(progress.Weight(1), 9.0);
}

// Halves go to the even percentage; a file's part counts from 0 to the whole
// file, whatever its converter says; a length not known yet counts nothing.
TEST(BatchProgressTest, ShareOfTheFileInHand)
{
    struct Case {
        std::int64_t position;
        std::int64_t size;
        int percent;  // of a batch of a finished file of 1000 bytes and this one of 3000
    } const cases[] = {
        {50, 100, 62},   // 62.5 -> 62
        {1, 8, 34},      // 34.375
        {3, 8, 53},      // 53.125
        {34, 100, 50},   // 50.5 -> 50
        {53, 150, 52},   // 51.5 -> 52
        {7, 0, 25},      // unknown length: the finished file only
        {-5, 20, 25},    // never less than nothing
        {150, 100, 99},  // never more than the file, and not 100 before it ends
    };
    for (const Case& c : cases) {
        TBatchProgress progress(Sources({1000, 3000}), 1);
        progress.Started(0, 0);
        progress.Finished(0, 0);
        progress.Started(1, 0);
        progress.Reported(1, c.position, c.size, 0);
        EXPECT_EQ(progress.ShownPercent(), c.percent) << c.position << "/" << c.size;
    }
}

// A correction that lowers the share does not move the bar back, and the bar
// reaches 100 % only when the last source has ended.
TEST(BatchProgressTest, TheShownShareNeverGoesBackNorEndsEarly)
{
    TBatchProgress progress(Sources({1000, 1000}), 2);
    progress.Started(0, 0);
    progress.Started(1, 0);
    progress.Reported(0, 1, 2, 0);
    EXPECT_EQ(progress.ShownPercent(), 25);
    progress.SetPlayTime(1, 300, 0);  // the waiting half proves much longer
    progress.SetPlayTime(0, 100, 0);
    EXPECT_EQ(progress.ShownPercent(), 25) << "the share fell to 12.5 %";
    progress.Reported(0, 2, 2, 1);
    progress.Reported(1, 299, 300, 1);
    EXPECT_EQ(progress.ShownPercent(), 99);
    progress.Finished(0, 1);
    EXPECT_EQ(progress.ShownPercent(), 99);
    progress.Finished(1, 1);
    EXPECT_EQ(progress.ShownPercent(), 100);

    TBatchProgress missing(Sources({0, 0}), 1);
    EXPECT_EQ(missing.ShownPercent(), 0) << "nothing to measure against";
    missing.Started(0, 0);
    missing.Finished(0, 0);
    missing.Started(1, 0);
    missing.Finished(1, 0);
    EXPECT_EQ(missing.ShownPercent(), 100);
}

// The time left at the pace so far, with the rest laid out over the
// conversions at once. Each source takes T = 100 s on a conversion of its own.
TEST(BatchProgressTest, TimeLeftLaysTheRestOverTheJobs)
{
    struct Case {
        const char* name;
        int sources;
        int jobs;
        double now;      // while every running source is at now / T
        double expected; // seconds left
    } const cases[] = {
        {"one at a time", 3, 1, 50, 250},
        {"two at once, the third alone at the end", 3, 2, 15, 185},
        {"two at once, half way", 3, 2, 50, 150},
        {"as many jobs as sources", 3, 4, 40, 60},
        {"two rounds of two", 4, 2, 25, 175},
    };
    constexpr double T = 100;
    for (const Case& c : cases) {
        TBatchProgress progress(Sources(std::vector<std::int64_t>(std::size_t(c.sources), 1000)), c.jobs);
        for (int i = 0; i < c.sources; ++i)
            progress.SetPlayTime(std::size_t(i), 240, 0);
        const int running = std::min(c.sources, c.jobs);
        for (int i = 0; i < running; ++i) {
            progress.Started(std::size_t(i), 0);
            progress.Reported(std::size_t(i), std::int64_t(std::lround(c.now * 1000)), std::int64_t(T * 1000), c.now);
        }
        EXPECT_NEAR(progress.SecondsLeft(c.now), c.expected, 1e-6) << c.name;
    }
}

// A waiting source goes at the pace of its route: here the sound of a
// video, which ffmpeg converts four times as fast as lame does a FLAC or an
// Ogg file.
TEST(BatchProgressTest, TimeLeftFollowsThePaceOfEachRoute)
{
    TBatchProgress progress(
        {{1000, "mkv", "ffmpeg"}, {1000, "flac", "decoder"}, {1000, "ogg", "decoder"}, {1000, "mkv", "ffmpeg"}}, 1);
    for (std::size_t i = 0; i < 4; ++i)
        progress.SetPlayTime(i, 100, 0);
    progress.Started(0, 0);
    progress.Reported(0, 100, 100, 10);
    progress.Finished(0, 10);
    progress.Started(1, 10);
    progress.Reported(1, 25, 100, 30);
    // The FLAC file in hand: 60 s more at its pace; the Ogg file 80 s at
    // that same pace; the video 10 s.
    EXPECT_DOUBLE_EQ(progress.SecondsLeft(30), 60 + 80 + 10);
}

// A running source goes on at the pace of its last seconds: here it went
// twice as fast once another conversion beside it had ended.
TEST(BatchProgressTest, TimeLeftFollowsTheLastSecondsOfASource)
{
    TBatchProgress progress(Sources({1000}), 1);
    progress.Started(0, 0);
    for (int second = 1; second <= 30; ++second)
        progress.Reported(0, second <= 20 ? second : 20 + 2 * (second - 20), 100, second);
    EXPECT_DOUBLE_EQ(progress.SecondsLeft(30), 60 / 2.0) << "not the 45 s of its whole run";
}

TEST(BatchProgressTest, TimeLeftIsNotToldTooEarly)
{
    TBatchProgress progress(Sources({1000, 1000}), 1);
    EXPECT_LT(progress.SecondsLeft(10), 0) << "nothing started";
    progress.Started(0, 5);
    EXPECT_LT(progress.SecondsLeft(7), 0) << "the first seconds say little";
    progress.Reported(0, 0, 100, 30);
    EXPECT_LT(progress.SecondsLeft(30), 0) << "nothing done yet";
    progress.Reported(0, 25, 100, 65);
    // The source in hand at its pace since its last report before the last
    // ten seconds (a quarter in 35 s), the waiting one at the pace so far (a
    // quarter of the same weight in 60 s).
    EXPECT_DOUBLE_EQ(progress.SecondsLeft(65), 35 * 0.75 / 0.25 + 60 * 1 / 0.25);
    progress.Finished(0, 65);
    progress.Started(1, 65);
    progress.Reported(1, 100, 100, 66);
    EXPECT_DOUBLE_EQ(progress.SecondsLeft(66), 0.0);
}
