/*
 * Pins down two separate steps: reading encoding settings from a QSettings store, and adjusting
 * them for the tools. Reading replaces missing or unparsable text with a default but keeps numbers
 * that are out of range. SettingsForTools then puts usable values in place of bitrates and
 * qualities the tools do not take. The tests write raw values into a temporary INI file or build
 * the settings directly, and compare field by field.
 */
#include "support/QtPrinters.h"
#include "engine/EncodingSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>
#include <string>

TEST(EncodingSettingsTest, ReadingRules)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);

    // Read while the store is still empty, so this shows the defaults. The copy is used again
    // further down, after other keys have been written.
    const TEncodingSettings defaults = ReadEncodingSettings(settings);
    EXPECT_EQ(defaults.Mode, memAuto);
    EXPECT_EQ(defaults.Bitrate, 320);
    EXPECT_EQ(defaults.Quality, 0);
    EXPECT_TRUE(defaults.BestAlgorithms);

    // Blanks around a number are ignored, and text that is no number gives the default. So does
    // 99999999999, which does not fit 32 bits, instead of being cut down to some other number. The
    // negative -5 is a valid integer and passes, as no range is checked at this stage.
    struct Case {
        const char* stored;
        std::int32_t expected;  // with the default 320
    } const cases[] = {{"192", 192}, {" 192 ", 192}, {"abc", 320}, {"", 320}, {"-5", -5}, {"99999999999", 320}};
    for (const Case& c : cases) {
        settings.setValue(QStringLiteral("Bitrate"), QString::fromUtf8(c.stored));
        EXPECT_EQ(ReadSettingsInteger(settings, QStringLiteral("Bitrate"), 320), c.expected) << c.stored;
    }
    // A value stored as an integer must read the same as one stored as text.
    settings.setValue(QStringLiteral("Quality"), 4);  // stored as a number
    EXPECT_EQ(ReadEncodingSettings(settings).Quality, 4);

    // The switch is read as a number: 0 is false and another number such as 7 is true. The word
    // "abc" must not count as false merely because it fails to parse.
    settings.setValue(QStringLiteral("BestAlgorithms"), QStringLiteral("0"));
    EXPECT_FALSE(ReadEncodingSettings(settings).BestAlgorithms);
    settings.setValue(QStringLiteral("BestAlgorithms"), QStringLiteral("abc"));  // no number: the default, true
    EXPECT_TRUE(ReadEncodingSettings(settings).BestAlgorithms);
    settings.setValue(QStringLiteral("BestAlgorithms"), QStringLiteral("7"));
    EXPECT_TRUE(ReadEncodingSettings(settings).BestAlgorithms);

    EXPECT_EQ(defaults.ReplayGain, rgMeasure);
    // Only 1 and 2 select another mode than measuring. Numbers outside 0 to 2 and plain text fall
    // back to rgMeasure.
    const struct {
        const char* stored;
        TReplayGainMode read;
    } replayGains[] = {{"0", rgMeasure}, {"1", rgKeep}, {"2", rgNone}, {"3", rgMeasure}, {"-1", rgMeasure}, {"x", rgMeasure}};
    for (const auto& c : replayGains) {
        settings.setValue(QStringLiteral("ReplayGain"), QString::fromLatin1(c.stored));
        EXPECT_EQ(ReadEncodingSettings(settings).ReplayGain, c.read) << c.stored;
    }

    settings.setValue(QStringLiteral("Mode"), QStringLiteral("2"));
    EXPECT_EQ(ReadEncodingSettings(settings).Mode, memVBR);
    // 258 is 256 + 2, so its low byte is 2, the same value as memVBR above.
    settings.setValue(QStringLiteral("Mode"), QStringLiteral("258"));  // kept in one byte, as stored
    EXPECT_EQ(int(ReadEncodingSettings(settings).Mode), 2);
}

TEST(EncodingSettingsTest, ToolsGetOnlyValuesTheyTake)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    // Each row gives mode, bitrate, quality and best algorithms, before and after. An unusable
    // bitrate becomes 320 and an unusable quality 0; they are replaced, not moved to the nearest
    // valid value: 100 does not become 96 or 112, and quality 10 does not become 9. The two are
    // judged independently of each other, and the bitrate is corrected in VBR mode too. The int32
    // limits guard against arithmetic that overflows.
    struct Case {
        TEncodingSettings stored;
        TEncodingSettings forTools;
    } const cases[] = {
        {{memAuto, 320, 0, true}, {memAuto, 320, 0, true}},
        {{memCBR, 128, 4, false}, {memCBR, 128, 4, false}},
        {{memVBR, 32, 9, true}, {memVBR, 32, 9, true}},
        {{memCBR, 8, 0, true}, {memCBR, 8, 0, true}},      // the lower sample rates' bitrates,
        {{memCBR, 144, 0, true}, {memCBR, 144, 0, true}},  // which the command line takes
        {{memCBR, -5, 4, true}, {memCBR, 320, 4, true}},
        {{memCBR, 0, 4, true}, {memCBR, 320, 4, true}},
        {{memCBR, 7, 4, true}, {memCBR, 320, 4, true}},
        {{memCBR, 100, 4, true}, {memCBR, 320, 4, true}},
        {{memCBR, 321, 4, true}, {memCBR, 320, 4, true}},
        {{memCBR, 640, 4, true}, {memCBR, 320, 4, true}},
        {{memCBR, most, 4, true}, {memCBR, 320, 4, true}},
        {{memCBR, least, 4, true}, {memCBR, 320, 4, true}},
        {{memVBR, 128, 100, true}, {memVBR, 128, 0, true}},
        {{memVBR, 128, 10, true}, {memVBR, 128, 0, true}},
        {{memVBR, 128, -1, true}, {memVBR, 128, 0, true}},
        {{memVBR, 128, least, true}, {memVBR, 128, 0, true}},
        {{memVBR, 128, most, true}, {memVBR, 128, 0, true}},
        {{memVBR, -5, 100, false}, {memVBR, 320, 0, false}},
        {{TMP3EncodingMode(7), -5, 100, true}, {TMP3EncodingMode(7), 320, 0, true}},  // the mode as stored
    };
    for (const Case& c : cases) {
        const TEncodingSettings result = SettingsForTools(c.stored);
        // Modes are turned into int here and in the checks so that a value without an enumerator,
        // such as 7, still prints as a number.
        const std::string what = std::to_string(int(c.stored.Mode)) + ' ' + std::to_string(c.stored.Bitrate) + ' ' +
                                 std::to_string(c.stored.Quality);
        EXPECT_EQ(int(result.Mode), int(c.forTools.Mode)) << what;
        EXPECT_EQ(result.Bitrate, c.forTools.Bitrate) << what;
        EXPECT_EQ(result.Quality, c.forTools.Quality) << what;
        EXPECT_EQ(result.BestAlgorithms, c.forTools.BestAlgorithms) << what;
    }
    // Every bitrate the settings dialog offers and every quality reach the tools as they are.
    for (const std::int32_t bitrate : {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320})
        EXPECT_EQ(SettingsForTools({memCBR, bitrate, 0, true}).Bitrate, bitrate);
    // Both ends of the quality range belong to it; the table above covers -1 and 10 just outside.
    for (std::int32_t quality = 0; quality <= 9; ++quality)
        EXPECT_EQ(SettingsForTools({memVBR, 320, quality, true}).Quality, quality);
}

TEST(EncodingSettingsTest, StoredValuesAreReadAsStored)
{
    // Checking for the tools is separate: the settings read keep what is stored.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);
    // The table above shows -5 turned into 320 and 100 into 0 for the tools. Here the same two
    // numbers must come back untouched, so correcting them while reading would break this test.
    settings.setValue(QStringLiteral("Bitrate"), QStringLiteral("-5"));
    settings.setValue(QStringLiteral("Quality"), QStringLiteral("100"));
    const TEncodingSettings read = ReadEncodingSettings(settings);
    EXPECT_EQ(read.Bitrate, -5);
    EXPECT_EQ(read.Quality, 100);
}
