// Taskbar progress over D-Bus: the Update signals of a batch, from its first
// report to the clearing at its end however it ends, and the signals that a
// repeated value does not send again. Runs on a session bus of its own
// (dbus-run-session).

#include "ui/Progress.h"
#include "ui/TaskbarProgress.h"
#include "ui/BatchTestSupport.h"
#include "ui/UiTestSupport.h"

#include <QDBusConnection>
#include <QPushButton>

#include <memory>

// Records the Update signals on the bus as "62%" or "hidden".
class TLauncherEntryLog : public QObject {
    Q_OBJECT
public:
    bool Listen()
    {
        // The empty service and path match every sender and object path, so only the interface and
        // signal name select what is logged. The result is false when the connection cannot be
        // made.
        return QDBusConnection::sessionBus().connect(QString(), QString(), LauncherEntryInterface,
                                                     QStringLiteral("Update"), this,
                                                     SLOT(Update(QString, QVariantMap)));
    }
    QStringList Entries;
    QStringList Uris;

public slots:
    void Update(const QString& uri, const QVariantMap& properties)
    {
        // Recorded before the visibility check, so hidden signals count too and Uris stays as long
        // as Entries.
        Uris += uri;
        // A missing property reads as false and is logged as "hidden".
        if (!properties.value(QStringLiteral("progress-visible")).toBool()) {
            Entries += QStringLiteral("hidden");
            return;
        }
        // The signal carries a fraction of 1. Rounding is needed because, for example, 0.29 * 100
        // comes out just below 29 in floating point.
        Entries += QString::number(qRound(properties.value(QStringLiteral("progress")).toDouble() * 100)) + u'%';
    }
};

class TaskbarProgressTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void batchShowsAndClearsProgress_data();
    void batchShowsAndClearsProgress();
    void repeatedValuesAreSentOnce();

private:
    std::unique_ptr<TLauncherEntryLog> FLog;
};

void TaskbarProgressTest::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session");
}

void TaskbarProgressTest::init()
{
    // Each row gets an empty log; destroying the previous one also ends its bus connection.
    FLog = std::make_unique<TLauncherEntryLog>();
    QVERIFY(FLog->Listen());
}

void TaskbarProgressTest::batchShowsAndClearsProgress_data()
{
    QTest::addColumn<int>("end");  // how the second file ends
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("entries");

    // The figure moves as each file ends while the batch goes on, and stays
    // below 100 % until its last file has ended.
    QTest::newRow("worked through") << int(TStandInConverter::ceSucceed) << false
                                    << QStringList{"12%", "25%", "62%", "70%", "99%", "hidden"};
    // The report after the pause still arrives and sends 70%; then the batch ends with the second
    // file, so 99% is never reached.
    QTest::newRow("cancelled") << int(TStandInConverter::ceSucceed) << true
                               << QStringList{"12%", "25%", "62%", "70%", "hidden"};
    QTest::newRow("stopped by an error") << int(TStandInConverter::ceThrowError) << false
                                         << QStringList{"12%", "25%", "62%", "70%", "hidden"};
}

void TaskbarProgressTest::batchShowsAndClearsProgress()
{
    QFETCH(int, end);
    QFETCH(bool, cancel);
    QFETCH(QStringList, entries);

    const QTemporaryDir folder;
    for (const auto& [name, bytes] : {std::pair{"first.wav", 1000}, std::pair{"second.wav", 3000}}) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(bytes, 'x'));
    }
    // The third file is never created and adds no bytes. Of 4000 bytes, half the first file is
    // 12.5%, shown as 12%; the whole of it is 25%; half the second makes 62.5%, shown as 62%; 60%
    // of it makes 70%. When the second ends, the third is still to come, which holds the figure at
    // 99%.
    TTestBatchList list({folder.filePath("first.wav"), folder.filePath("second.wav"), folder.filePath("third.wav")});
    TStandInConverter converter;
    converter.Plan("first.wav", {TStandInConverter::ceSucceed, {TStandInConverter::Report(50, 100)}});
    // The second report of 50 leaves the figure at 62% and must add no entry. The pause lets the
    // test click Cancel before the report of 60.
    converter.Plan("second.wav", {TStandInConverter::TEnd(end),
                                  {TStandInConverter::Report(50, 100), TStandInConverter::Report(50, 100),
                                   TStandInConverter::Pause(), TStandInConverter::Report(60, 100)}});
    QWidget window;
    TProgressForm form(list, converter.Func(), true, QString(), &window);
    form.open();

    QTRY_VERIFY(converter.Paused());
    // Signals come back through the event loop, so the first three are awaited before the batch
    // goes on.
    QTRY_COMPARE(FLog->Entries, entries.mid(0, 3));
    if (cancel)
        Control<QPushButton>(form, "btnCancel")->click();
    converter.Resume();
    QTRY_VERIFY(!form.isVisible());

    QTRY_COMPARE(FLog->Entries, entries);
    QCOMPARE(FLog->Uris, QStringList(entries.size(), QStringLiteral("application://corvantis.desktop")));
    QCOMPARE(form.Cancel(), cancel);
}

void TaskbarProgressTest::repeatedValuesAreSentOnce()
{
    const std::unique_ptr<TTaskbarProgress> progress = CreateLauncherEntryProgress(QDBusConnection::sessionBus());
    // The repeats of 40 and 41 are dropped. 150 is limited to 100, which makes the 100 after it a
    // repeat, and -5 is limited to 0.
    for (const int percent : {40, 40, 41, 41, 150, 100, -5})
        progress->SetProgress(percent);
    progress->Clear();
    // The value is again 0, but Clear has hidden the progress, so it must be sent once more.
    progress->SetProgress(0);
    progress->Clear();

    QTRY_COMPARE(FLog->Entries, (QStringList{"40%", "41%", "100%", "0%", "hidden", "0%", "hidden"}));
}

QTEST_MAIN(TaskbarProgressTest)
#include "TaskbarProgressTest.moc"
