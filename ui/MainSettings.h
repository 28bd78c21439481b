#pragma once
// The main window's settings as QSettings("Veltrane", "Corvantis") holds them:
// "SameFolder", "OutputFolder", the four encoding values, "Jobs" and
// "IncludeSubFolders".

#include "engine/EncodingSettings.h"

#include <QStandardPaths>
#include <QString>

class QSettings;

struct TWindowSettings {
    bool SameFolder = true;  // MP3 files next to their sources, else into OutputFolder
    QString OutputFolder;
    TEncodingSettings Encoding;
    // Files converted at once: 1 to 32, or 0 for one per processor core
    // (JobsFor). Kept as stored; corvantis-cli reads it too.
    std::int32_t Jobs = 0;
    // "Include sub-folders": Add Folder and dropped folders bring their trees.
    bool IncludeSubFolders = false;
};

// The folder's path with a trailing delimiter, or empty text when the system
// does not know it.
QString GetSpecialFolderPath(QStandardPaths::StandardLocation location);

// The user's music folder, with a trailing delimiter.
QString GetDefaultOutputFolder();

// Reads every value with its default; a missing "OutputFolder" gives
// defaultOutputFolder, a stored empty one stays empty.
TWindowSettings ReadWindowSettings(const QSettings& settings, const QString& defaultOutputFolder);

// Writes all eight values. Booleans are written as "1" or "0"; integers as
// numbers, or as decimal text where the value already is text (the Windows
// registry tells the two apart; a Linux settings file holds text anyway).
void WriteWindowSettings(QSettings& settings, const TWindowSettings& values);
