#pragma once
// Checks made before the window toolkit starts, and what the program tells
// it once it has started.

#include <QProcessEnvironment>
#include <QStringList>

// True when the window can be shown: on Linux and other X11/Wayland systems
// a display is named (DISPLAY or WAYLAND_DISPLAY), or a platform is chosen
// (QT_QPA_PLATFORM, or a "-platform" argument); elsewhere always.
bool DisplayAvailable(const QProcessEnvironment& environment, const QStringList& arguments);

// The one line printed when there is no display.
QString NoDisplayMessage();

// Names the program to the desktop (its desktop file, for the taskbar and
// the notifications), gives it its version and its icon. No application
// display name is set: Qt would append it to every window title.
void SetUpApplication();

// What the arguments ask for besides files: --help and --version print and
// end the program before any window (or display) is needed; "--" ends the
// options, so that a file whose name begins with '-' can be named after it.
enum class TStartRequest { Window, Help, Version };
TStartRequest StartRequest(const QStringList& arguments);

// The files and folders among the arguments (the program's name left out,
// the first "--" too).
QStringList FileArguments(const QStringList& arguments);

// The texts of --help and --version, each ending in a new line.
QString HelpText();
QString VersionText();
