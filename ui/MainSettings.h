#pragma once
// The main window's settings as QSettings("Veltrane", "Corvantis") holds them:
// "SameFolder", "OutputFolder", the encoding values (ReplayGain among them), "Jobs" and
// "SplitLongFiles", "ExistingFiles", "NamePattern", "IncludeSubFolders",
// "WindowGeometry" and "LastFolder".

#include "batch/DestinationNames.h"
#include "engine/EncodingSettings.h"

#include <QStandardPaths>
#include <QByteArray>
#include <QString>

class QSettings;

struct TWindowSettings {
    bool SameFolder = true;  // MP3 files next to their sources, else into OutputFolder
    QString OutputFolder;
    TEncodingSettings Encoding;
    // Files converted at once: 1 to 32, or 0 for one per processor core
    // (JobsFor). Kept as stored; corvantis-cli reads it too.
    std::int32_t Jobs = 0;
    // "Use every core for long files"; corvantis-cli reads it too.
    bool SplitLongFiles = true;
    // "When an MP3 file of that name exists" and "File names"; corvantis-cli
    // reads them too.
    TNamingRules Naming;
    // "Include sub-folders": Add Folder and dropped folders bring their trees.
    bool IncludeSubFolders = false;
    // The window's place, size and state (QWidget::saveGeometry), empty
    // before it was first shown and closed.
    QByteArray Geometry;
    // The folder that "Add..." and "Add Folder..." were last used in.
    QString LastFolder;
};

// The folder's path with a trailing delimiter, or empty text when the system
// does not know it.
QString GetSpecialFolderPath(QStandardPaths::StandardLocation location);

// The user's music folder, with a trailing delimiter.
QString GetDefaultOutputFolder();

// Reads every value with its default; a missing "OutputFolder" gives
// defaultOutputFolder, a stored empty one stays empty.
TWindowSettings ReadWindowSettings(const QSettings& settings, const QString& defaultOutputFolder);

// The folder that "Add..." and "Add Folder..." open in: the folder last
// used while it exists, else the user's music folder, else the home folder.
QString FileDialogStartFolder(const QString& lastUsed);

// Writes all values; the geometry and the last folder only when known. Booleans are written as "1" or "0"; integers as
// numbers, or as decimal text where the value already is text (the Windows
// registry tells the two apart; a Linux settings file holds text anyway).
void WriteWindowSettings(QSettings& settings, const TWindowSettings& values);
