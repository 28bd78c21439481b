/*
 * Decides whether the end of a batch deserves a desktop notification and runs that notification
 * over D-Bus without blocking. NotifyBatchEnd retires the earlier notification object of the same
 * owner and sends a new one; the service's answer then brings the id by which later signals are
 * matched. The object deletes itself on an error or when its notification is closed.
 */
#include "ui/EndNotification.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <QWidget>

namespace {

// The program as the notification service shows and finds it.
const QString KAppName = QStringLiteral("Corvantis");
const QString KAppIcon = QStringLiteral("corvantis");
const QString KDesktopEntry = QStringLiteral("corvantis");

constexpr int KServerDefaultTimeout = -1;

}  // namespace

// Both durations are compared exactly, without rounding: with a limit of 10000 ms, a batch of
// exactly 10 s gives false and one nanosecond more gives true.
bool ShouldNotifyBatchEnd(std::chrono::nanoseconds took, bool windowActive, std::chrono::milliseconds after)
{
    return !windowActive && took > after;
}

bool WindowActive(const QWidget& window)
{
    const QWidget* const own = window.window();
    // Climbs from the active window through its parents, so a dialog of a dialog counts too. With
    // no active window in this program the loop does not run.
    for (const QWidget* active = QApplication::activeWindow(); active; active = active->parentWidget())
        if (active == own)
            return true;
    return false;
}

TEndNotification::TEndNotification(const QDBusConnection& bus, std::function<void()> action, QObject* owner)
    : QObject(owner), FBus(bus), FAction(std::move(action))
{
    setObjectName(QStringLiteral("EndNotification"));
    // Connected before Send, so that the slots are in place when the notification appears. The
    // slots are named as text and must keep these signatures.
    FBus.connect(NotificationsService, NotificationsPath, NotificationsInterface, QStringLiteral("ActionInvoked"),
                 this, SLOT(ActionInvoked(uint, QString)));
    FBus.connect(NotificationsService, NotificationsPath, NotificationsInterface,
                 QStringLiteral("NotificationClosed"), this, SLOT(NotificationClosed(uint, uint)));
}

void TEndNotification::Send(const TNotificationTexts& texts, quint32 replaces)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(NotificationsService, NotificationsPath, NotificationsInterface,
                                       QStringLiteral("Notify"));
    QStringList actions;
    // The service expects pairs of key and caption; an empty list offers no action.
    if (!texts.ActionCaption.isEmpty() && FAction)
        actions << ShowFilesActionKey << texts.ActionCaption;
    const QVariantMap hints{{QStringLiteral("desktop-entry"), KDesktopEntry},
                            {QStringLiteral("category"), QStringLiteral("transfer.complete")}};
    // The order and types are those of the Notify call, so the id must stay a quint32 and the
    // timeout an int.
    call << KAppName << replaces << KAppIcon << texts.Summary << texts.Body << actions << hints
         << KServerDefaultTimeout;
    // Never waits: without a service the bus answers with an error, which
    // only ends this object.
    auto* const watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &TEndNotification::Answered);
}

void TEndNotification::Answered(QDBusPendingCallWatcher* watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<quint32> reply = *watcher;
    if (reply.isError() || reply.value() == 0) {
        deleteLater();
        return;
    }
    FId = reply.value();
}

void TEndNotification::ActionInvoked(uint id, const QString& actionKey)
{
    // The service's signals may concern other programs' notifications, hence the check of the id;
    // 0 means that none is known yet.
    if (FId != 0 && id == FId && actionKey == ShowFilesActionKey && FAction)
        FAction();
}

void TEndNotification::NotificationClosed(uint id, uint)
{
    if (FId != 0 && id == FId)
        deleteLater();
}

void NotifyBatchEnd(QObject& owner, const QDBusConnection& bus, const TNotificationTexts& texts,
                    std::function<void()> action)
{
    if (!bus.isConnected())
        return;
    quint32 replaces = 0;
    for (TEndNotification* const earlier :
         owner.findChildren<TEndNotification*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Read before the delete: the id outlives the object, and the service puts the new
        // notification in place of the old.
        replaces = earlier->Id();
        delete earlier;
    }
    auto* const notification = new TEndNotification(bus, std::move(action), &owner);
    notification->Send(texts, replaces);
}
