#pragma once
// Progress on the program's taskbar button (or dock icon): ITaskbarList3 on
// Windows; elsewhere the com.canonical.Unity.LauncherEntry D-Bus signal,
// which KDE Plasma's task manager, Ubuntu's dock and other docks show for the
// program whose desktop file is corvantis.desktop. Where neither exists
// nothing is shown.

#include <QString>

#include <memory>

class QDBusConnection;
class QWidget;

class TTaskbarProgress {
public:
    virtual ~TTaskbarProgress() = default;
    // Shows the given percentage (clamped to 0..100).
    virtual void SetProgress(int percent) = 0;
    // Shows no progress any more.
    virtual void Clear() = 0;
};

// The desktop file that the docks know the program by, and the D-Bus path and
// interface of the signal.
inline const QString LauncherEntryAppUri = QStringLiteral("application://corvantis.desktop");
inline const QString LauncherEntryPath = QStringLiteral("/com/veltrane/corvantis/LauncherEntry");
inline const QString LauncherEntryInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");

// The taskbar progress of `window`'s top-level window: the platform's, or one
// that shows nothing (no session bus, no taskbar).
std::unique_ptr<TTaskbarProgress> CreateTaskbarProgress(const QWidget* window);

// The D-Bus kind on the given bus; shows nothing when the bus is not connected.
std::unique_ptr<TTaskbarProgress> CreateLauncherEntryProgress(const QDBusConnection& bus);
