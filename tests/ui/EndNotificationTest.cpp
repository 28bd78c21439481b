// The notification at the end of a batch: when it is due (a long batch, the
// user elsewhere), what it says, its "Show Files" action, the one that takes
// the place of an earlier one, and nothing at all without a notification
// service. Runs on a session bus of its own (dbus-run-session), on which the
// test itself serves org.freedesktop.Notifications.

#include "ui/ConvertCommand.h"
#include "ui/EndNotification.h"
#include "ui/BatchTestSupport.h"
#include "ui/OpenedUrls.h"
#include "ui/UiTestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

// A notification service of our own on a connection of its own: it records
// each Notify call and answers with the next id; the test makes it send
// ActionInvoked.
class TStandInNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct TCall {
        QString AppName;
        uint Replaces = 0;
        QString Summary;
        QString Body;
        QStringList Actions;
        QVariantMap Hints;
    };

    explicit TStandInNotifications(const QDBusConnection& bus) : FBus(bus) {}

    bool Serve() { return FBus.registerObject(NotificationsPath, this, QDBusConnection::ExportAllSlots); }
    bool TakeName() { return FBus.registerService(NotificationsService); }
    bool GiveUpName() { return FBus.unregisterService(NotificationsService); }

    void InvokeAction(uint id, const QString& key) const
    {
        QDBusMessage signal =
            QDBusMessage::createSignal(NotificationsPath, NotificationsInterface, QStringLiteral("ActionInvoked"));
        signal << id << key;
        FBus.send(signal);
    }

    QList<TCall> Calls;
    uint LastId = 0;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout)
    {
        Q_UNUSED(appIcon);
        Q_UNUSED(expireTimeout);
        Calls += TCall{appName, replacesId, summary, body, actions, hints};
        return ++LastId;
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    void CloseNotification(uint) {}

private:
    QDBusConnection FBus;
};

class EndNotificationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void whenItIsDue_data();
    void whenItIsDue();
    void batchEndsWithANotification_data();
    void batchEndsWithANotification();
    void skippedSourcesAreCounted();
    void actionShowsTheFiles();
    void laterNotificationTakesThePlaceOfTheEarlier();
    void nothingWithoutAService();

private:
    QString Root() const { return FFiles->Root(); }
    QStringList InRoot(const QStringList& names) const { return FFiles->InRoot(names); }
    // Runs a batch of one.wav, two.wav (fails) and three.wav, in the folders
    // A/ and B/, the first paused until `whilePaused` has run.
    TBatchOutcome RunBatch(std::chrono::milliseconds notifyAfter, const std::function<void()>& whilePaused = {},
                           const TNamingRules& naming = {});

    std::unique_ptr<TStandInNotifications> FService;
    std::unique_ptr<TTestFolder> FFiles;
    std::unique_ptr<QWidget> FWindow;
};

void EndNotificationTest::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
    FService = std::make_unique<TStandInNotifications>(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stand-in notifications")));
    QVERIFY(FService->Serve());
    QVERIFY(FService->TakeName());
}

void EndNotificationTest::init()
{
    FService->Calls.clear();
    FFiles = std::make_unique<TTestFolder>();
    QVERIFY(FFiles->IsValid());
    FWindow = std::make_unique<QWidget>();
}

void EndNotificationTest::cleanup()
{
    FWindow.reset();
    FFiles.reset();
}

TBatchOutcome EndNotificationTest::RunBatch(std::chrono::milliseconds notifyAfter,
                                            const std::function<void()>& whilePaused, const TNamingRules& naming)
{
    TTestBatchList list(InRoot({"A/one.wav", "A/two.wav", "B/three.wav", "B/four.wav"}));
    TStandInConverter converter;
    converter.Plan("one.wav", {TStandInConverter::ceSucceed, {TStandInConverter::Pause()}});
    converter.Plan("two.wav", {TStandInConverter::ceFail, {}});
    bool resumed = false;
    TModalDriver driver({}, [&](QWidget&) {
        if (resumed || !converter.Paused())
            return;
        resumed = true;
        if (whilePaused)
            whilePaused();
        converter.Resume();
    });
    // four.mp3 exists: with the default naming it is numbered, with skip its source is skipped.
    QDir().mkpath(Root() + "B");
    QFile existing(Root() + "B/four.mp3");
    if (!existing.exists() && existing.open(QIODevice::WriteOnly))
        existing.close();
    return ConvertFileList(*FWindow, list, converter.Func(), true, QString(), {}, 1, notifyAfter, naming);
}

// The user goes to another program: none of ours is the active window.
static void LeaveTheProgram()
{
    QTRY_VERIFY(QApplication::activeWindow());
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!QApplication::activeWindow());
}

// ---------------------------------------------------------------------------

void EndNotificationTest::whenItIsDue_data()
{
    QTest::addColumn<qint64>("tookMs");
    QTest::addColumn<bool>("windowActive");
    QTest::addColumn<bool>("due");

    QTest::newRow("long, user elsewhere") << qint64(10001) << false << true;
    QTest::newRow("an hour, user elsewhere") << qint64(3600000) << false << true;
    QTest::newRow("long, user at the window") << qint64(60000) << true << false;
    QTest::newRow("ten seconds exactly") << qint64(10000) << false << false;
    QTest::newRow("short") << qint64(2000) << false << false;
}

void EndNotificationTest::whenItIsDue()
{
    QFETCH(qint64, tookMs);
    QFETCH(bool, windowActive);
    QFETCH(bool, due);
    QCOMPARE(ShouldNotifyBatchEnd(std::chrono::milliseconds(tookMs), windowActive), due);
}

// Through the convert command: told only when the batch took long (here:
// any time at all) and another window was active as it ended.
void EndNotificationTest::batchEndsWithANotification_data()
{
    QTest::addColumn<bool>("longBatch");
    QTest::addColumn<bool>("elsewhere");
    QTest::addColumn<bool>("sent");

    QTest::newRow("long, user elsewhere") << true << true << true;
    QTest::newRow("long, user at the window") << true << false << false;
    QTest::newRow("short, user elsewhere") << false << true << false;
}

void EndNotificationTest::batchEndsWithANotification()
{
    QFETCH(bool, longBatch);
    QFETCH(bool, elsewhere);
    QFETCH(bool, sent);

    const TBatchOutcome outcome = RunBatch(longBatch ? 0ms : KNotifyAfter, [&] {
        if (elsewhere)
            LeaveTheProgram();
    });

    QCOMPARE(outcome, boSomeNotConverted);
    const auto notifications = FWindow->findChildren<TEndNotification*>();
    if (!sent) {
        QVERIFY(notifications.isEmpty());
        QTest::qWait(50);  // a call sent all the same would have arrived
        QVERIFY(FService->Calls.isEmpty());
        return;
    }
    QTRY_COMPARE(FService->Calls.size(), 1);
    const TStandInNotifications::TCall& call = FService->Calls.front();
    QCOMPARE(call.AppName, "Corvantis");
    QCOMPARE(call.Replaces, 0u);
    QCOMPARE(call.Summary, "Some files were not converted.");
    QCOMPARE(call.Body, "Converted: 3. Failed: 1.");
    QCOMPARE(call.Actions, (QStringList{ShowFilesActionKey, "Show Files"}));
    QCOMPARE(call.Hints.value("desktop-entry").toString(), "corvantis");
    QTRY_COMPARE(notifications.value(0)->Id(), FService->LastId);
}

// Skipped sources are counted apart in the notification.
void EndNotificationTest::skippedSourcesAreCounted()
{
    TNamingRules naming;
    naming.Existing = emSkip;
    QCOMPARE(RunBatch(0ms, LeaveTheProgram, naming), boSomeNotConverted);
    QTRY_COMPARE(FService->Calls.size(), 1);
    QCOMPARE(FService->Calls.front().Body, "Converted: 2. Skipped: 1. Failed: 1.");
}

// The action opens the folders of the new MP3 files, as "Show Files" does;
// an action of another notification, or another action, opens nothing.
void EndNotificationTest::actionShowsTheFiles()
{
    RunBatch(0ms, LeaveTheProgram);
    QTRY_COMPARE(FService->Calls.size(), 1);
    TEndNotification* const notification = FWindow->findChild<TEndNotification*>();
    QVERIFY(notification);
    QTRY_VERIFY(notification->Id() != 0);
    const TOpenedUrls opened;

    FService->InvokeAction(notification->Id() + 1, ShowFilesActionKey);
    FService->InvokeAction(notification->Id(), QStringLiteral("default"));
    FService->InvokeAction(notification->Id(), ShowFilesActionKey);

    const QList<QUrl> folders{QUrl::fromLocalFile(Root() + "A/"), QUrl::fromLocalFile(Root() + "B/")};
    QTRY_COMPARE(opened.Urls, folders);
    QTest::qWait(50);
    QCOMPARE(opened.Urls, folders);
}

// A second notification replaces the first on the desktop; without files to
// show it offers no action.
void EndNotificationTest::laterNotificationTakesThePlaceOfTheEarlier()
{
    NotifyBatchEnd(*FWindow, QDBusConnection::sessionBus(), {"First", "1", "Show Files"}, [] {});
    QTRY_COMPARE(FService->Calls.size(), 1);
    QTRY_VERIFY(FWindow->findChild<TEndNotification*>()->Id() != 0);
    const uint first = FWindow->findChild<TEndNotification*>()->Id();

    NotifyBatchEnd(*FWindow, QDBusConnection::sessionBus(), {"Second", "2", QString()}, {});
    QTRY_COMPARE(FService->Calls.size(), 2);
    QCOMPARE(FService->Calls.at(1).Replaces, first);
    QCOMPARE(FService->Calls.at(1).Actions, QStringList());
    QCOMPARE(FWindow->findChildren<TEndNotification*>().size(), 1);
}

// No service on the bus: the call fails without a word, nothing waits for
// it, and nothing is left behind; without a bus nothing is tried.
void EndNotificationTest::nothingWithoutAService()
{
    QVERIFY(FService->GiveUpName());
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(NotificationsService).value());
    NotifyBatchEnd(*FWindow, QDBusConnection::sessionBus(), {"Done", "", "Show Files"}, [] {});
    QTRY_VERIFY(FWindow->findChildren<TEndNotification*>().isEmpty());
    QVERIFY(FService->Calls.isEmpty());

    NotifyBatchEnd(*FWindow, QDBusConnection(QStringLiteral("not connected")), {"Done", "", ""}, {});
    QVERIFY(FWindow->findChildren<TEndNotification*>().isEmpty());
    QVERIFY(FService->TakeName());
}

QTEST_MAIN(EndNotificationTest)
#include "EndNotificationTest.moc"
