/*
 * Puts a percentage on the taskbar button through one interface with three implementations: a
 * D-Bus signal, the Windows taskbar list and one that does nothing. The factory functions choose
 * among them and fall back to the silent one when the bus or the taskbar list cannot be had.
 * Callers therefore get an object in every case and need no null check.
 */
#include "ui/TaskbarProgress.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QVariantMap>
#include <QWidget>

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#include <shobjidl.h>
#ifdef _MSC_VER
#pragma comment(lib, "ole32.lib")
#endif
#endif

namespace {

class TNoTaskbarProgress final : public TTaskbarProgress {
public:
    void SetProgress(int) override {}
    void Clear() override {}
};

// Sends the Update signal only when what it shows changes: converters report
// far more often than the percentage moves.
class TLauncherEntryProgress final : public TTaskbarProgress {
public:
    explicit TLauncherEntryProgress(const QDBusConnection& bus) : FBus(bus) {}

    void SetProgress(int percent) override
    {
        const int shown = std::clamp(percent, 0, 100);
        // Compared after clamping, so 100 followed by 120 sends one signal, not two.
        if (shown == FShown)
            return;
        FShown = shown;
        Send(shown / 100.0, true);
    }

    void Clear() override
    {
        // As -1 lies outside 0..100, the next SetProgress() sends whatever its percentage is, even
        // the one shown before.
        FShown = -1;
        Send(0.0, false);
    }

private:
    void Send(double progress, bool visible) const
    {
        QDBusMessage message =
            QDBusMessage::createSignal(LauncherEntryPath, LauncherEntryInterface, QStringLiteral("Update"));
        // The fraction has to travel as a double: 45 percent goes out as 0.45.
        const QVariantMap properties{{QStringLiteral("progress"), progress},
                                     {QStringLiteral("progress-visible"), visible}};
        message << LauncherEntryAppUri << properties;
        FBus.send(message);
    }

    QDBusConnection FBus;
    int FShown = -1;  // the percentage on show; -1 for none
};

#ifdef _WIN32
class TWindowsTaskbarProgress final : public TTaskbarProgress {
public:
    TWindowsTaskbarProgress(ITaskbarList3* list, HWND window) : FList(list), FWindow(window) {}
    // The object owns the one reference that CoCreateInstance() gave out; copying is deleted
    // because a second Release() would drop a reference it does not hold.
    ~TWindowsTaskbarProgress() override { FList->Release(); }
    TWindowsTaskbarProgress(const TWindowsTaskbarProgress&) = delete;
    TWindowsTaskbarProgress& operator=(const TWindowsTaskbarProgress&) = delete;

    void SetProgress(int percent) override
    {
        FList->SetProgressValue(FWindow, ULONGLONG(std::clamp(percent, 0, 100)), 100);
    }
    void Clear() override { FList->SetProgressState(FWindow, TBPF_NOPROGRESS); }

private:
    ITaskbarList3* const FList;
    const HWND FWindow;
};

std::unique_ptr<TTaskbarProgress> CreateWindowsTaskbarProgress(const QWidget* window)
{
    if (!window)
        return nullptr;
    ITaskbarList3* list = nullptr;
    // COM must already be initialised on the calling thread, else this fails and the caller falls
    // back to showing nothing.
    if (FAILED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&list))))
        return nullptr;
    if (FAILED(list->HrInit())) {
        // No wrapper owns the list yet, so it is released by hand here.
        list->Release();
        return nullptr;
    }
    // The taskbar button belongs to the top-level window, hence window->window(); winId() creates
    // the native handle if there is none yet.
    return std::make_unique<TWindowsTaskbarProgress>(list, reinterpret_cast<HWND>(window->window()->winId()));
}
#endif

}  // namespace

std::unique_ptr<TTaskbarProgress> CreateLauncherEntryProgress(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return std::make_unique<TNoTaskbarProgress>();
    return std::make_unique<TLauncherEntryProgress>(bus);
}

std::unique_ptr<TTaskbarProgress> CreateTaskbarProgress([[maybe_unused]] const QWidget* window)
{
#ifdef _WIN32
    if (auto progress = CreateWindowsTaskbarProgress(window))
        return progress;
    return std::make_unique<TNoTaskbarProgress>();
#else
    return CreateLauncherEntryProgress(QDBusConnection::sessionBus());
#endif
}
