#include "engine/EncodingSettings.h"

#include <QSettings>

std::int32_t ReadSettingsInteger(const QSettings& settings, const QString& name, std::int32_t defaultValue)
{
    const QVariant value = settings.value(name);
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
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
    result.Mode = static_cast<TMP3EncodingMode>(
        static_cast<std::uint8_t>(ReadSettingsInteger(settings, QStringLiteral("Mode"), memAuto)));
    result.Bitrate = ReadSettingsInteger(settings, QStringLiteral("Bitrate"), 320);
    result.Quality = ReadSettingsInteger(settings, QStringLiteral("Quality"), 0);
    result.BestAlgorithms = ReadSettingsBoolean(settings, QStringLiteral("BestAlgorithms"), true);
    return result;
}
