#pragma once
// The user's settings file, opened only where reading and writing it cannot
// block: QSettings reads its file as soon as it is made, and a pipe or a
// device at that name would keep the program waiting for ever, deaf to
// Ctrl+C (Qt retries an interrupted open).

#include <QSettings>
#include <QString>

#include <memory>

// The file of QSettings(organization, application) for the user on Linux:
// $XDG_CONFIG_HOME/<organization>/<application>.conf, or the same below
// ~/.config without it.
QString UserSettingsFile(const QString& organization, const QString& application);

// The user's settings of `organization` and `application`, read from that
// file alone (on Windows from the registry). Null when something other than
// a regular file stands at the file's name or at its lock file's
// (<file>.lock, which writing takes), with the warning to show in `problem`
// (the name shown terminal-safe): the caller goes on with the defaults and
// writes nothing.
std::unique_ptr<QSettings> OpenUserSettings(const QString& organization, const QString& application,
                                            QString& problem);

// A text value; missing gives the default. A settings file may hold a
// hand-written list ("a, b"), which comes back as a list; it is joined again.
QString ReadSettingsText(const QSettings& settings, const QString& name, const QString& defaultValue);

// Values that the window writes and corvantis-cli reads too: what a batch
// does when an MP3 file of the name exists (0 number the new file, 1 skip
// the source), and the pattern the MP3 files are named by.
inline constexpr char kExistingFilesSetting[] = "ExistingFiles";
inline constexpr char kNamePatternSetting[] = "NamePattern";
// What the MP3 files get of ReplayGain (engine/EncodingSettings.h's
// TReplayGainMode: 0 measure, 1 keep the source's, 2 none); the window
// writes it, corvantis-cli reads it too.
inline constexpr char kReplayGainSetting[] = "ReplayGain";
