/*
 * Checks three text helpers of the tag code, each against a table of inputs and expected results.
 * ParseYear and TextToInt answer 0 for text they reject, so these tables cannot tell a rejected
 * text from a real zero. SplitNumberPair hands back its two halves through reference arguments and
 * leaves them as text.
 */
#include "support/QtPrinters.h"
#include "tags/SourceTags.h"

#include <gtest/gtest.h>

TEST(ParseYearTest, TakesOneToFourLeadingDigits)
{
    const struct {
        const char16_t* text;
        std::int32_t year;
    } cases[] = {
        {u"2019-05-01", 2019},
        {u"2019", 2019},
        {u"19", 19},
        {u"7", 7},
        {u"0099", 99},
        {u"9999x", 9999},
        {u"20190", 0},  // five digits are no year
        {u" 2019", 0},  // nothing is skipped before the digits
        {u"", 0},
        {u"-2019", 0},
        {u"\u0661\u0669", 0},  // digits of other scripts do not count
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseYear(QString::fromUtf16(c.text)), c.year) << QString::fromUtf16(c.text).toStdString();
}

TEST(SplitNumberPairTest, SplitsAtTheFirstSlash)
{
    const struct {
        const char* text;
        const char* first;
        // Only the first slash splits, so 1/2/3 leaves 2/3 here, and blanks around the slash stay.
        const char* second;
    } cases[] = {
        {"3/12", "3", "12"}, {"3", "3", ""},    {"/12", "", "12"},       {"3/", "3", ""},
        {"1/2/3", "1", "2/3"}, {"", "", ""}, {"3 / 12", "3 ", " 12"},
    };
    for (const auto& c : cases) {
        // Both start filled, so a half left untouched shows up: for "3" the second must become
        // empty.
        QString first = QStringLiteral("stale");
        QString second = QStringLiteral("stale");
        SplitNumberPair(QString::fromUtf8(c.text), first, second);
        EXPECT_EQ(first, QString::fromUtf8(c.first)) << c.text;
        EXPECT_EQ(second, QString::fromUtf8(c.second)) << c.text;
    }
}

TEST(TextToIntTest, ReadsWholeDecimalAndHexadecimalIntegers)
{
    const struct {
        const char16_t* text;
        // A sign comes before the prefix, so -$10 is -16. Decimal text must fit the signed range,
        // while hexadecimal may use all 32 bits: 2147483648 gives 0, but $80000000 gives the
        // lowest value.
        std::int32_t value;
    } cases[] = {
        {u"12", 12},
        {u"  12", 12},
        {u"12 ", 0},  // nothing may follow the digits
        {u"-3", -3},
        {u"+3", 3},
        {u"007", 7},
        {u"$1F", 31},
        {u"x1f", 31},
        {u"X10", 16},
        {u"0x10", 16},
        {u"0X10", 16},
        {u"-$10", -16},
        {u"$FFFFFFFF", -1},  // 32 bits are taken as signed
        {u"$80000000", -2147483647 - 1},
        {u"$100000000", 0},  // more than 32 bits
        {u"2147483647", 2147483647},
        {u"2147483648", 0},
        {u"-2147483648", -2147483647 - 1},
        {u"-2147483649", 0},
        {u"99999999999999999999", 0},
        {u"", 0},
        {u" ", 0},
        {u"-", 0},
        {u"$", 0},
        {u"0x", 0},
        {u"1/2", 0},
        {u"\t12", 0},  // only blanks are skipped
        {u"1e3", 0},
        {u"\u0661\u0662", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}
