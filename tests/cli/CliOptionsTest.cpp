/*
 * Checks how command-line text becomes options and settings, without starting the program. A
 * helper cuts a line into arguments and parses it; the tests then look at the error text, at the
 * parsed options, or at what ApplyCliOverrides and ApplyCliNaming make of saved settings. An empty
 * error is the sign of success, so it is checked before the options are used in the table tests.
 * The last test holds the parser against the bitrates printed in the help text.
 */
#include "support/QtPrinters.h"
#include "cli/CliOptions.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Cuts at spaces and drops empty parts, with no quoting: an argument can hold no space, and ""
// gives an empty list. "--name=" still arrives as one argument with nothing after the "=".
TCliParseResult Parse(const char* line)
{
    return ParseCliArguments(QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts));
}

}  // namespace

TEST(CliOptionsTest, BadUsageIsReported)
{
    // Only the presence of an error is checked here, not its wording. "" and "--fast" fail for
    // want of a file, "-j 0" and "-j 33" lie just outside 1 to 32, and "--existing= a.wav" has an
    // empty value that the next argument does not fill. The name patterns fail for an empty part
    // before, after or between slashes, or for "..".
    for (const char* line : {"", "--cbr", "--cbr 100 a.wav", "--cbr abc a.wav", "--vbr 10 a.wav", "--vbr -1 a.wav",
                             "--cbr 128 --vbr 2 a.wav", "--auto --cbr 128 a.wav", "--bogus a.wav", "-o", "--fast",
                             "-j 0 a.wav", "-j 33 a.wav", "--jobs x a.wav", "-j", "--existing", "--existing keep a.wav",
                             "--existing= a.wav", "--name", "--name= a.wav", "--name /{title} a.wav",
                             "--name {album}/ a.wav", "--name {album}//{title} a.wav", "--name ../{title} a.wav",
                             "--replaygain", "--replaygain album a.wav", "--replaygain= a.wav"})
        EXPECT_FALSE(Parse(line).Error.isEmpty()) << line;
}

TEST(CliOptionsTest, OverridesApplyOnTopOfTheSavedSettings)
{
    // Values go by position: mode, bitrate, quality, best algorithms. They differ from what the
    // options below set, so a field that is wrongly reset shows up.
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
    // An override touches only what it names: "--cbr 192" leaves quality at 5, and "--vbr 0"
    // leaves the bitrate at 256. Quality 0 is a real choice, so it must not be taken for "not
    // given".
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
    // "out" belongs to -o and "--" is dropped, so neither is a path. Behind "--", even the known
    // option "--cbr" is a plain file name.
    const TCliParseResult parsed = Parse("b.wav -o out a.mkv -- --cbr -x.wav");
    ASSERT_TRUE(parsed.Error.isEmpty());
    EXPECT_EQ(parsed.Options.OutputFolder, QStringLiteral("out"));
    EXPECT_EQ(parsed.Options.Paths, QStringList({QStringLiteral("b.wav"), QStringLiteral("a.mkv"),
                                                 QStringLiteral("--cbr"), QStringLiteral("-x.wav")}));
    // Help needs no file, whereas an ordinary option alone, such as "--fast", is an error.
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
    // Zero can stand for "not given" because "-j 0" is refused and so never yields it.
    EXPECT_EQ(Parse("a").Options.Jobs, 0) << "the saved setting decides";
    EXPECT_FALSE(Parse("a").Options.Recursive);
}

TEST(CliOptionsTest, SplitAndNoSplitChooseEveryCoreForLongFiles)
{
    // The optional has three states: empty leaves the choice to the settings, while true and false
    // both override it. A plain bool could not tell "--no-split" from silence.
    EXPECT_FALSE(Parse("a").Options.Split.has_value()) << "the saved setting decides";
    EXPECT_EQ(Parse("--split a").Options.Split, std::optional<bool>(true));
    EXPECT_EQ(Parse("--no-split a").Options.Split, std::optional<bool>(false));
    // Contradicting split options are accepted, unlike "--cbr" together with "--vbr", which is an
    // error.
    EXPECT_EQ(Parse("--split --no-split a").Options.Split, std::optional<bool>(false)) << "the last one counts";
}

TEST(CliOptionsTest, ExistingAndNameOverrideTheSavedNaming)
{
    TNamingRules saved;
    saved.Existing = emSkip;
    saved.Pattern = QStringLiteral("{artist}/{title}");
    // The existing-file rule and the pattern are overridden separately, so a line that names one
    // must keep the other as saved. Placeholders such as {track:3} pass through unexpanded.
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

TEST(CliOptionsTest, ReplayGainOverridesTheSavedChoice)
{
    // The fifth value is the saved ReplayGain mode. The last case asks for that same mode, so it
    // shows only that the shortened "--replay" is accepted.
    const TEncodingSettings saved{memCBR, 192, 0, true, rgKeep};
    const struct {
        const char* line;
        TReplayGainMode mode;
    } cases[] = {
        {"a.wav", rgKeep},
        {"--replaygain measure a.wav", rgMeasure},
        {"--replaygain=none a.wav", rgNone},
        {"--replay keep a.wav", rgKeep},
    };
    for (const auto& c : cases) {
        const TCliParseResult parsed = Parse(c.line);
        ASSERT_TRUE(parsed.Error.isEmpty()) << c.line << ": " << parsed.Error.toStdString();
        EXPECT_EQ(ApplyCliOverrides(saved, parsed.Options).ReplayGain, c.mode) << c.line;
    }
}

TEST(CliOptionsTest, OptionFormsParseAsGetoptParsesThem)
{
    // In a group of short letters, the first one that takes a value takes the rest of the
    // argument, or the next argument if nothing is left: "-rj2" gives 2, "-odir" gives "dir". Long
    // names may be cut to an unambiguous beginning, and only the first "=" separates, so
    // "--out=x=y" gives "x=y".
    const struct {
        const char* line;
        int jobs;
        bool recursive;
        const char* output;
        QStringList paths;
    } cases[] = {
        {"-j4 a", 4, false, "", {"a"}},
        {"-j 4 a", 4, false, "", {"a"}},
        {"-rj 2 a", 2, true, "", {"a"}},
        {"-rj2 a", 2, true, "", {"a"}},
        {"-jr a", 0, false, "", {}},  // "r" is the value of -j: refused below
        {"--jobs=2 a", 2, false, "", {"a"}},
        {"--jobs 2 a", 2, false, "", {"a"}},
        {"--jo 2 a", 2, false, "", {"a"}},
        {"--j=3 a", 3, false, "", {"a"}},
        {"--rec a", 0, true, "", {"a"}},
        {"-odir a", 0, false, "dir", {"a"}},
        {"-ro dir a", 0, true, "dir", {"a"}},
        {"-o -dir a", 0, false, "-dir", {"a"}},  // a value is the next argument, whatever it begins with
        {"--out=x=y a", 0, false, "x=y", {"a"}},
        {"a -r b", 0, true, "", {"a", "b"}},  // options among the operands
        {"- -r", 0, true, "", {"-"}},         // a lone "-" is an operand
        {"-r -- -j4 --jobs", 0, true, "", {"-j4", "--jobs"}},
        {"-- --", 0, false, "", {"--"}},
    };
    for (const auto& c : cases) {
        const TCliParseResult parsed = Parse(c.line);
        // An empty path list marks a line that must be refused; its other columns are not
        // compared.
        if (c.paths.isEmpty()) {
            EXPECT_FALSE(parsed.Error.isEmpty()) << c.line;
            continue;
        }
        ASSERT_TRUE(parsed.Error.isEmpty()) << c.line << ": " << parsed.Error.toStdString();
        EXPECT_EQ(parsed.Options.Jobs, c.jobs) << c.line;
        EXPECT_EQ(parsed.Options.Recursive, c.recursive) << c.line;
        EXPECT_EQ(parsed.Options.OutputFolder, QString::fromUtf8(c.output)) << c.line;
        EXPECT_EQ(parsed.Options.Paths, c.paths) << c.line;
    }
    EXPECT_TRUE(Parse("-rh").Options.Help);
    EXPECT_TRUE(Parse("--he").Options.Help);
    EXPECT_TRUE(Parse("--porc a").Options.Porcelain);
    // "--no" is enough to tell --no-split from --name, as "--sp" and "--sh" are to tell --split
    // from --show-tags; one letter less is ambiguous.
    EXPECT_EQ(Parse("--no a").Options.Split, std::optional<bool>(false));
    EXPECT_EQ(Parse("--sp a").Options.Split, std::optional<bool>(true));
    EXPECT_EQ(Parse("--sh a").Options.ShowTags, true);
}

TEST(CliOptionsTest, OptionFormsThatGetoptRefusesAreNamedInTheError)
{
    // A shortened name is reported in full: "--rec=yes" names --recursive. A missing value for
    // "-j" names the short form, but a bad number names --jobs in either form.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"--s a", "option --s is ambiguous: it could be --show-tags, --split"},
        {"--n a", "option --n is ambiguous: it could be --no-split, --name"},
        {"--version=1", "option --version takes no value"},
        {"--rec=yes a", "option --recursive takes no value"},
        {"-rx a", "unknown option -x"},
        {"--jobsx 2 a", "unknown option --jobsx"},
        {"--=2 a", "unknown option --"},
        {"-r -j", "option -j needs a value"},
        {"a --jo", "option --jobs needs a value"},
        {"-j4x a", "--jobs takes a number from 1 to 32, not \"4x\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.line).Error, QString::fromUtf8(c.error)) << c.line;
}

TEST(CliOptionsTest, CbrTakesExactlyTheBitratesThatTheHelpLists)
{
    const QString help = CliHelpText();
    // The search for "bitrates" starts at the --cbr entry, so an earlier use of the word is not
    // picked up. The entry ends where --vbr begins.
    const qsizetype from = help.indexOf(QStringLiteral("bitrates"), help.indexOf(QStringLiteral("--cbr KBPS")));
    const qsizetype to = help.indexOf(QStringLiteral("--vbr QUALITY"));
    ASSERT_GT(to, from);
    QList<int> listed;
    const QString entry = help.mid(from, to - from);
    // Cutting at every run of non-digits leaves just the numbers: "64, 96" would give 64 and 96.
    for (const QString& word : entry.split(QRegularExpression(QStringLiteral("[^0-9]+")), Qt::SkipEmptyParts))
        listed += word.toInt();
    // With an empty list, the loop below would pass for a parser that refused every bitrate.
    ASSERT_FALSE(listed.isEmpty());
    // Trying each number, not just the listed ones, also catches a rate that is accepted but
    // missing from the help.
    for (int kbps = 0; kbps <= 400; ++kbps) {
        // The temporary byte array lives until the end of this full expression, long enough for
        // Parse to read the pointer. The "a" is needed because a line without a file is an error
        // by itself.
        const bool accepted = Parse(QStringLiteral("--cbr %1 a").arg(kbps).toUtf8().constData()).Error.isEmpty();
        EXPECT_EQ(accepted, listed.contains(kbps)) << kbps;
    }
}
