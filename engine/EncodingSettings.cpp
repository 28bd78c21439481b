/*
 * Reads the encoding settings from QSettings and prepares them for the encoders in two separate
 * steps. ReadEncodingSettings takes the bitrate and quality as stored, even out of range, and
 * SettingsForTools later returns a copy with those two corrected. Callers that build a command
 * line need the second step.
 */
#include "engine/EncodingSettings.h"

#include "common/SettingsFile.h"

#include <QSettings>

#include <algorithm>
#include <array>

namespace {

constexpr TEncodingSettings kDefaultSettings;

// Layer III bitrates in kbit/s: MPEG-1 (32…320) and MPEG-2 (8…160).
constexpr std::array<std::int32_t, 18> kMp3Bitrates{8,  16, 24,  32,  40,  48,  56,  64,  80,
                                                   96, 112, 128, 144, 160, 192, 224, 256, 320};

constexpr std::int32_t kBestQuality = 0;
constexpr std::int32_t kWorstQuality = 9;

bool IsMp3Bitrate(std::int32_t bitrate)
{
    return std::find(kMp3Bitrates.cbegin(), kMp3Bitrates.cend(), bitrate) != kMp3Bitrates.cend();
}

bool IsQuality(std::int32_t quality)
{
    return quality >= kBestQuality && quality <= kWorstQuality;
}

}  // namespace

std::int32_t ReadSettingsInteger(const QSettings& settings, const QString& name, std::int32_t defaultValue)
{
    const QVariant value = settings.value(name);
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    // Going through text lets stored numbers and stored strings take the same path. " 192 " gives
    // 192, while "192k" or a number too large for 32 bits gives the default.
    const std::int32_t number = value.toString().trimmed().toInt(&ok, 10);
    return ok ? number : defaultValue;
}

bool ReadSettingsBoolean(const QSettings& settings, const QString& name, bool defaultValue)
{
    return ReadSettingsInteger(settings, name, defaultValue ? 1 : 0) != 0;
}

TEncodingSettings ReadEncodingSettings(const QSettings& settings)
{
    TEncodingSettings result;
    // The cast to a byte keeps only the low 8 bits: 7 stays 7, but 258 becomes 2, memVBR.
    result.Mode = static_cast<TMP3EncodingMode>(
        static_cast<std::uint8_t>(ReadSettingsInteger(settings, QStringLiteral("Mode"), memAuto)));
    // These fallbacks repeat the initialisers of TEncodingSettings, which SettingsForTools falls
    // back to, so a changed default belongs in both places.
    result.Bitrate = ReadSettingsInteger(settings, QStringLiteral("Bitrate"), 320);
    result.Quality = ReadSettingsInteger(settings, QStringLiteral("Quality"), 0);
    result.BestAlgorithms = ReadSettingsBoolean(settings, QStringLiteral("BestAlgorithms"), true);
    const std::int32_t replayGain = ReadSettingsInteger(settings, QLatin1String(kReplayGainSetting), rgMeasure);
    result.ReplayGain = replayGain == rgKeep || replayGain == rgNone ? TReplayGainMode(replayGain) : rgMeasure;
    return result;
}

TEncodingSettings SettingsForTools(const TEncodingSettings& settings)
{
    TEncodingSettings result = settings;
    // Each value is checked by itself and whatever the mode: bitrate 100 with quality 3 becomes
    // 320 with quality 3.
    if (!IsMp3Bitrate(result.Bitrate))
        result.Bitrate = kDefaultSettings.Bitrate;
    if (!IsQuality(result.Quality))
        result.Quality = kDefaultSettings.Quality;
    return result;
}
