#pragma once
// The desktop notification at the end of a long batch whose end the user may
// not have seen: sent to the desktop's notification service
// (org.freedesktop.Notifications on the D-Bus session bus), with an action
// that opens the folders of the new MP3 files. Where there is no bus or no
// such service nothing is shown, and nothing ever waits for an answer.

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QDBusPendingCallWatcher;
class QWidget;

// A batch that took longer than this has its end told when the user is elsewhere.
inline constexpr std::chrono::milliseconds KNotifyAfter{10000};

// True when the end of a batch that took `took` is worth a notification: it
// took longer than `after`, and the window was not the active one.
bool ShouldNotifyBatchEnd(std::chrono::nanoseconds took, bool windowActive,
                          std::chrono::milliseconds after = KNotifyAfter);

// True when `window`, or a window of its own (one of its dialogs), is the
// active window of the desktop.
bool WindowActive(const QWidget& window);

// What a notification says: its title, its text, and the caption of its
// action (empty for none).
struct TNotificationTexts {
    QString Summary;
    QString Body;
    QString ActionCaption;
};

// The service's names.
inline const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
inline const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
inline const QString NotificationsInterface = QStringLiteral("org.freedesktop.Notifications");
// The key of the one action offered.
inline const QString ShowFilesActionKey = QStringLiteral("show-files");

// One notification on show: it learns its id from the service's answer,
// runs the action when the user picks it, and goes when the service closes
// the notification (or its owner goes).
class TEndNotification : public QObject {
    Q_OBJECT

public:
    TEndNotification(const QDBusConnection& bus, std::function<void()> action, QObject* owner);

    // Asks the service to show it, in place of the notification `replaces`
    // (0 for none). Returns at once.
    void Send(const TNotificationTexts& texts, quint32 replaces);

    // The id the service gave it; 0 until the answer came, or when none will.
    quint32 Id() const { return FId; }

private slots:
    void ActionInvoked(uint id, const QString& actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    void Answered(QDBusPendingCallWatcher* watcher);

    QDBusConnection FBus;
    const std::function<void()> FAction;
    quint32 FId = 0;
};

// Shows a notification with `texts` on `bus`, whose action (if it has a
// caption) runs `action`. It lives as a child of `owner`, and takes the place
// of the one that an earlier call left there. Does nothing when the bus is
// not connected.
void NotifyBatchEnd(QObject& owner, const QDBusConnection& bus, const TNotificationTexts& texts,
                    std::function<void()> action);
