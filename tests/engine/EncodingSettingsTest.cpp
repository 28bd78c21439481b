#include "support/QtPrinters.h"
#include "engine/EncodingSettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(EncodingSettingsTest, ReadingRules)
{
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);

    const TEncodingSettings defaults = ReadEncodingSettings(settings);
    EXPECT_EQ(defaults.Mode, memAuto);
    EXPECT_EQ(defaults.Bitrate, 320);
    EXPECT_EQ(defaults.Quality, 0);
    EXPECT_TRUE(defaults.BestAlgorithms);

    struct Case {
        const char* stored;
        std::int32_t expected;  // with the default 320
    } const cases[] = {{"192", 192}, {" 192 ", 192}, {"abc", 320}, {"", 320}, {"-5", -5}, {"99999999999", 320}};
    for (const Case& c : cases) {
        settings.setValue(QStringLiteral("Bitrate"), QString::fromUtf8(c.stored));
        EXPECT_EQ(ReadSettingsInteger(settings, QStringLiteral("Bitrate"), 320), c.expected) << c.stored;
    }
    settings.setValue(QStringLiteral("Quality"), 4);  // stored as a number
    EXPECT_EQ(ReadEncodingSettings(settings).Quality, 4);

    settings.setValue(QStringLiteral("BestAlgorithms"), QStringLiteral("0"));
    EXPECT_FALSE(ReadEncodingSettings(settings).BestAlgorithms);
    settings.setValue(QStringLiteral("BestAlgorithms"), QStringLiteral("abc"));  // no number: the default, true
    EXPECT_TRUE(ReadEncodingSettings(settings).BestAlgorithms);
    settings.setValue(QStringLiteral("BestAlgorithms"), QStringLiteral("7"));
    EXPECT_TRUE(ReadEncodingSettings(settings).BestAlgorithms);

    settings.setValue(QStringLiteral("Mode"), QStringLiteral("2"));
    EXPECT_EQ(ReadEncodingSettings(settings).Mode, memVBR);
    settings.setValue(QStringLiteral("Mode"), QStringLiteral("258"));  // kept in one byte, as stored
    EXPECT_EQ(int(ReadEncodingSettings(settings).Mode), 2);
}
