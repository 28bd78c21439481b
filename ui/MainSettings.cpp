/*
 * Moves the main window's choices between a TWindowSettings and the QSettings object that the
 * caller passes in, and finds the folders to fall back on. ReadWindowSettings builds a complete
 * struct from the stored keys, and WriteWindowSettings puts such a struct back under keys that
 * have to match. Nothing is kept between calls, so a changed struct is lost unless it is written.
 */
#include "ui/MainSettings.h"

#include "common/PathNames.h"
#include "common/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

void WriteSettingsBoolean(QSettings& settings, const QString& name, bool value)
{
    settings.setValue(name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void WriteSettingsInteger(QSettings& settings, const QString& name, std::int32_t value)
{
    // The type already stored decides the form: over the text "4", 8 is written as "8". A missing
    // key gives an invalid variant, which is not text, so a new value goes in as a number.
    if (settings.value(name).typeId() == QMetaType::QString)
        settings.setValue(name, QString::number(value));
    else
        settings.setValue(name, value);
}

}  // namespace

QString GetSpecialFolderPath(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    // An unknown location has to stay empty, since a lone delimiter would name a root folder.
    return path.isEmpty() ? QString() : IncludeTrailingPathDelimiter(QDir::toNativeSeparators(path));
}

QString GetDefaultOutputFolder()
{
    return GetSpecialFolderPath(QStandardPaths::MusicLocation);
}

TWindowSettings ReadWindowSettings(const QSettings& settings, const QString& defaultOutputFolder)
{
    TWindowSettings values;
    values.SameFolder = ReadSettingsBoolean(settings, QStringLiteral("SameFolder"), true);
    values.OutputFolder = ReadSettingsText(settings, QStringLiteral("OutputFolder"), defaultOutputFolder);
    values.Encoding = ReadEncodingSettings(settings);
    values.Jobs = ReadSettingsInteger(settings, QStringLiteral("Jobs"), 0);
    values.SplitLongFiles = ReadSettingsBoolean(settings, QStringLiteral("SplitLongFiles"), true);
    values.IncludeSubFolders = ReadSettingsBoolean(settings, QStringLiteral("IncludeSubFolders"), false);
    values.Naming = ReadNamingRules(settings);
    // A missing key becomes an empty array, which WriteWindowSettings later skips.
    values.Geometry = settings.value(QStringLiteral("WindowGeometry")).toByteArray();
    values.LastFolder = ReadSettingsText(settings, QStringLiteral("LastFolder"), QString());
    return values;
}

void WriteWindowSettings(QSettings& settings, const TWindowSettings& values)
{
    WriteSettingsBoolean(settings, QStringLiteral("SameFolder"), values.SameFolder);
    settings.setValue(QStringLiteral("OutputFolder"), values.OutputFolder);
    // The encoding keys are spelled out here but read through ReadEncodingSettings; both must
    // agree for a value to survive a restart.
    WriteSettingsInteger(settings, QStringLiteral("Mode"), values.Encoding.Mode);
    WriteSettingsInteger(settings, QStringLiteral("Bitrate"), values.Encoding.Bitrate);
    WriteSettingsInteger(settings, QStringLiteral("Quality"), values.Encoding.Quality);
    WriteSettingsBoolean(settings, QStringLiteral("BestAlgorithms"), values.Encoding.BestAlgorithms);
    WriteSettingsInteger(settings, QLatin1String(kReplayGainSetting), values.Encoding.ReplayGain);
    WriteSettingsInteger(settings, QStringLiteral("Jobs"), values.Jobs);
    WriteSettingsBoolean(settings, QStringLiteral("SplitLongFiles"), values.SplitLongFiles);
    WriteSettingsBoolean(settings, QStringLiteral("IncludeSubFolders"), values.IncludeSubFolders);
    WriteSettingsInteger(settings, QLatin1String(kExistingFilesSetting), values.Naming.Existing);
    settings.setValue(QLatin1String(kNamePatternSetting), values.Naming.Pattern);
    // An empty value leaves the stored one in place, so passing one cannot clear it.
    if (!values.Geometry.isEmpty())
        settings.setValue(QStringLiteral("WindowGeometry"), values.Geometry);
    if (!values.LastFolder.isEmpty())
        settings.setValue(QStringLiteral("LastFolder"), values.LastFolder);
}

QString FileDialogStartFolder(const QString& lastUsed)
{
    if (!lastUsed.isEmpty() && QFileInfo(lastUsed).isDir())
        return lastUsed;
    // The system may name a music folder that was never created, hence the check before it is
    // used.
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    if (!music.isEmpty() && QFileInfo(music).isDir())
        return music;
    return QDir::homePath();
}
