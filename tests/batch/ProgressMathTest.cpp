#include "support/QtPrinters.h"
#include "batch/ProgressMath.h"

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
