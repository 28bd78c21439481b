#include "support/QtPrinters.h"
#include "cli/CliOptions.h"

#include <gtest/gtest.h>

namespace {

TCliParseResult Parse(const char* line)
{
    return ParseCliArguments(QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts));
}

}  // namespace

TEST(CliOptionsTest, BadUsageIsReported)
{
    for (const char* line : {"", "--cbr", "--cbr 100 a.wav", "--cbr abc a.wav", "--vbr 10 a.wav", "--vbr -1 a.wav",
                             "--cbr 128 --vbr 2 a.wav", "--auto --cbr 128 a.wav", "--bogus a.wav", "-o", "--fast",
                             "-j 0 a.wav", "-j 33 a.wav", "--jobs x a.wav", "-j", "--existing", "--existing keep a.wav",
                             "--existing= a.wav", "--name", "--name= a.wav", "--name /{title} a.wav",
                             "--name {album}/ a.wav", "--name {album}//{title} a.wav", "--name ../{title} a.wav"})
        EXPECT_FALSE(Parse(line).Error.isEmpty()) << line;
}

TEST(CliOptionsTest, OverridesApplyOnTopOfTheSavedSettings)
{
    const TEncodingSettings saved{memVBR, 256, 5, true};
    struct Case {
        const char* line;
        TMP3EncodingMode mode;
        std::int32_t bitrate;
        std::int32_t quality;
        bool best;
    } const cases[] = {
        {"a.wav", memVBR, 256, 5, true},
        {"--cbr 192 a.wav", memCBR, 192, 5, true},
        {"--cbr=64 a.wav", memCBR, 64, 5, true},
        {"--vbr 0 a.wav", memVBR, 256, 0, true},
        {"--auto --fast a.wav", memAuto, 256, 5, false},
        {"--auto --auto a.wav", memAuto, 256, 5, true},
    };
    for (const Case& c : cases) {
        const TCliParseResult parsed = Parse(c.line);
        ASSERT_TRUE(parsed.Error.isEmpty()) << c.line << ": " << parsed.Error.toStdString();
        const TEncodingSettings s = ApplyCliOverrides(saved, parsed.Options);
        EXPECT_EQ(s.Mode, c.mode) << c.line;
        EXPECT_EQ(s.Bitrate, c.bitrate) << c.line;
        EXPECT_EQ(s.Quality, c.quality) << c.line;
        EXPECT_EQ(s.BestAlgorithms, c.best) << c.line;
    }
}

TEST(CliOptionsTest, PathsKeepTheirOrderAndDashDashEndsOptions)
{
    const TCliParseResult parsed = Parse("b.wav -o out a.mkv -- --cbr -x.wav");
    ASSERT_TRUE(parsed.Error.isEmpty());
    EXPECT_EQ(parsed.Options.OutputFolder, QStringLiteral("out"));
    EXPECT_EQ(parsed.Options.Paths, QStringList({QStringLiteral("b.wav"), QStringLiteral("a.mkv"),
                                                 QStringLiteral("--cbr"), QStringLiteral("-x.wav")}));
    EXPECT_TRUE(Parse("--help").Options.Help);
    EXPECT_TRUE(Parse("--help").Error.isEmpty());
}

TEST(CliOptionsTest, JobsAndSubFolders)
{
    const TCliParseResult parsed = Parse("-r -j 3 a");
    ASSERT_TRUE(parsed.Error.isEmpty());
    EXPECT_TRUE(parsed.Options.Recursive);
    EXPECT_EQ(parsed.Options.Jobs, 3);
    EXPECT_EQ(Parse("--recursive --jobs=32 a").Options.Jobs, 32);
    EXPECT_EQ(Parse("a").Options.Jobs, 0) << "the saved setting decides";
    EXPECT_FALSE(Parse("a").Options.Recursive);
}

TEST(CliOptionsTest, SplitAndNoSplitChooseEveryCoreForLongFiles)
{
    EXPECT_FALSE(Parse("a").Options.Split.has_value()) << "the saved setting decides";
    EXPECT_EQ(Parse("--split a").Options.Split, std::optional<bool>(true));
    EXPECT_EQ(Parse("--no-split a").Options.Split, std::optional<bool>(false));
    EXPECT_EQ(Parse("--split --no-split a").Options.Split, std::optional<bool>(false)) << "the last one counts";
}

TEST(CliOptionsTest, ExistingAndNameOverrideTheSavedNaming)
{
    TNamingRules saved;
    saved.Existing = emSkip;
    saved.Pattern = QStringLiteral("{artist}/{title}");
    const struct {
        const char* line;
        TExistingMp3 existing;
        const char* pattern;
    } cases[] = {
        {"a.wav", emSkip, "{artist}/{title}"},
        {"--existing number a.wav", emNumber, "{artist}/{title}"},
        {"--existing=skip --name {name} a.wav", emSkip, "{name}"},
        {"--name={albumartist}/{album}/{track:3}_{title} a.wav", emSkip, "{albumartist}/{album}/{track:3}_{title}"},
    };
    for (const auto& c : cases) {
        const TCliParseResult parsed = Parse(c.line);
        ASSERT_TRUE(parsed.Error.isEmpty()) << c.line << ": " << parsed.Error.toStdString();
        const TNamingRules rules = ApplyCliNaming(saved, parsed.Options);
        EXPECT_EQ(rules.Existing, c.existing) << c.line;
        EXPECT_EQ(rules.Pattern, QString::fromUtf8(c.pattern)) << c.line;
    }
}
