// Ending on SIGTERM, SIGINT and SIGHUP: the signals arrive on the window's
// thread, the former handlers come back, a running batch is cancelled (with
// a stand-in converter and with the engine) and the window closes once it
// has ended, open dialogs are dismissed, and the real program, idle, exits
// with status 0 and saves its settings.

#include "batch/FileListModel.h"
#include "ui/MainForm.h"
#include "ui/Progress.h"
#include "ui/TerminationSignals.h"
#include "ui/BatchTestSupport.h"
#include "ui/UiTestSupport.h"

#include <QComboBox>
#include <QFileDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QThread>
#include <QTreeView>
#include <QtEndian>

#include <cmath>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>

#include <sys/types.h>

namespace {

// Raises `signalNumber` in this process once, as soon as a modal window that
// `wanted` accepts is up. Message boxes other than the wanted one are
// recorded and dismissed, so that nothing waits for an answer.
class TSignalOnModal : public QObject {
public:
    // The timer also fires inside the nested event loop of a modal dialog, so the object has to
    // exist before the call that opens the dialog and may block.
    TSignalOnModal(int signalNumber, std::function<bool(QWidget&)> wanted)
        : FSignal(signalNumber), FWanted(std::move(wanted))
    {
        connect(&FTimer, &QTimer::timeout, this, &TSignalOnModal::Look);
        FTimer.start(10);
    }

    // Stays true once the signal was sent, so a test can tell afterwards that the wanted window
    // really came up.
    bool Raised = false;
    // Texts of the message boxes that were dismissed, in order. The tests expect none.
    QStringList Messages;

private:
    // One tick, every 10 ms. It does nothing while no modal window is visible, and `FWanted` may
    // be asked again on later ticks, also after the signal was raised.
    void Look()
    {
        QWidget* const modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (!Raised && FWanted(*modal)) {
            // Set before raising, so that a second tick cannot send the signal again.
            Raised = true;
            std::raise(FSignal);
            // The wanted window is left open: closing it is up to the code that reacts to the
            // signal.
            return;
        }
        if (auto* const box = qobject_cast<QMessageBox*>(modal); box && !FWanted(*modal)) {
            Messages += box->text();
            box->reject();
        }
    }

    const int FSignal;
    const std::function<bool(QWidget&)> FWanted;
    QTimer FTimer;
};

// Serves as the `wanted` test of TSignalOnModal when the window's class alone decides, as in
// IsA<TProgressForm>.
template <typename T>
bool IsA(QWidget& window)
{
    return qobject_cast<T*>(&window) != nullptr;
}

// A wave file of `seconds` of a 440 Hz tone, 44.1 kHz, 16-bit stereo.
QByteArray ToneWave(int seconds)
{
    constexpr int rate = 44100;
    constexpr int channels = 2;
    // Two bytes for each sample of each channel: 60 seconds give 60 * 44100 * 2 * 2 = 10584000
    // bytes. The product fits 32 signed bits up to 12173 seconds.
    const qint32 dataBytes = seconds * rate * channels * 2;
    QByteArray wave;
    // Wave files are little-endian, so the value is converted first and the bytes come out the
    // same on any host.
    const auto put32 = [&wave](quint32 value) {
        const quint32 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&little), 4);
    };
    const auto put16 = [&wave](quint16 value) {
        const quint16 little = qToLittleEndian(value);
        wave.append(reinterpret_cast<const char*>(&little), 2);
    };
    wave.append("RIFF");
    // The RIFF size counts what follows this field: 4 bytes "WAVE", 8 + 16 for the format chunk
    // and 8 for the header of the data chunk make 36, plus the samples.
    put32(36 + dataBytes);
    // The blank after "fmt" belongs to the chunk name, which has to be four characters long.
    wave.append("WAVEfmt ");
    put32(16);
    put16(1);  // PCM
    put16(channels);
    put32(rate);
    // Bytes per second, 176400 here; the next field is the size of one stereo frame, 4 bytes.
    put32(rate * channels * 2);
    put16(channels * 2);
    put16(16);
    wave.append("data");
    put32(dataBytes);
    wave.reserve(wave.size() + dataBytes);
    for (int i = 0; i < seconds * rate; ++i) {
        // The peak of 8000 stays well inside the 16-bit range, so the cast cannot overflow. The
        // whole product is computed in double because it starts with M_PI, so a large `i` does no
        // harm.
        const auto sample = static_cast<qint16>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        // Both channels get the same sample.
        for (int channel = 0; channel < channels; ++channel)
            put16(static_cast<quint16>(sample));
    }
    return wave;
}

// False when the file cannot be opened or takes fewer bytes than given. An existing file is
// overwritten, and the file is closed on return.
bool WriteTestFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// True when the process has a handler of its own for the signal
// (/proc/<pid>/status, SigCgt).
bool Catches(qint64 pid, int signalNumber)
{
    // The file is gone once the process has ended and been reaped; the answer is then false, the
    // same as for a signal without a handler.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // SigCgt is a hexadecimal mask in which bit n - 1 stands for signal n. SIGTERM is 15, so bit
    // 14 is tested: a mask of 4000 gives true for it and false for SIGINT, which is 2.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1U;
    return false;
}

// Passing no new action makes sigaction only report the present one. The word `struct` is needed
// because a function has the same name as the type.
struct sigaction CurrentAction(int signalNumber)
{
    struct sigaction action {};
    ::sigaction(signalNumber, nullptr, &action);
    return action;
}

// Does nothing. The tests need only its address, to recognise it among the installed handlers.
void StandInHandler(int) {}

}  // namespace

// Qt Test calls init and cleanup around every test and every data row, so each starts without a
// settings file and with a folder of its own. A slot ending in _data supplies the rows for the
// slot of the same name.
class TerminationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signalArrivesOnTheWindowThread_data();
    void signalArrivesOnTheWindowThread();
    void formerHandlersComeBack();
    void oneObjectAtATime();
    void runningBatchIsCancelled();
    void idleWindowCloses_data();
    void idleWindowCloses();
    void batchWithTheEngineStopsAndTheWindowCloses();
    void programEndsOnSignal_data();
    void programEndsOnSignal();

private:
    // Built with the test object and so before any slot runs; the windows made in the tests
    // therefore never read the user's own settings.
    TIsolatedSettings FSettings;
    std::unique_ptr<TTestFolder> FFiles;
};

// When the check here fails, Qt Test skips the test function itself.
void TerminationTest::init()
{
    FSettings.Clear();
    FFiles = std::make_unique<TTestFolder>();
    QVERIFY(FFiles->IsValid());
}

void TerminationTest::cleanup()
{
    FFiles.reset();
}

// ---------------------------------------------------------------------------
// The signals.

void TerminationTest::signalArrivesOnTheWindowThread_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("fromWorker");  // raised on another thread
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGINT") << SIGINT << false;
    QTest::newRow("SIGHUP") << SIGHUP << false;
    QTest::newRow("SIGTERM on a worker thread") << SIGTERM << true;
}

// A slot connected to Received notes the number and the thread it runs on. The lists are compared
// whole, so a signal reported twice by then would fail as well.
void TerminationTest::signalArrivesOnTheWindowThread()
{
    QFETCH(int, signalNumber);
    QFETCH(bool, fromWorker);
    const TTerminationSignals termination;
    QVERIFY(termination.Installed());
    QList<int> received;
    QList<QThread*> threads;
    connect(&termination, &TTerminationSignals::Received, this, [&](int number) {
        received += number;
        threads += QThread::currentThread();
    });

    // std::raise delivers to the calling thread, so the handler itself runs on the worker here.
    // The join makes sure the signal has been sent before the wait below begins.
    if (fromWorker)
        std::thread([signalNumber] { std::raise(signalNumber); }).join();
    else
        std::raise(signalNumber);

    // Runs the event loop until the slot has been called; the signal need not be reported before
    // raise returns.
    QTRY_COMPARE(received, QList<int>{signalNumber});
    QCOMPARE(threads, QList<QThread*>{qApp->thread()});
}

// Puts a known handler in place first, so that the test can tell "restored" from "reset to the
// default".
void TerminationTest::formerHandlersComeBack()
{
    struct sigaction standIn {};
    standIn.sa_handler = StandInHandler;
    sigemptyset(&standIn.sa_mask);
    // The actions found at the start, in the order SIGTERM, SIGINT, SIGHUP. The last loop relies
    // on the same order to put them back.
    std::vector<struct sigaction> before;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        before.push_back(CurrentAction(number));
        ::sigaction(number, &standIn, nullptr);
    }
    {
        // The inner block ends this object's life, and with it the handlers should go back to
        // StandInHandler.
        const TTerminationSignals termination;
        QVERIFY(termination.Installed());
        for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
            QVERIFY(CurrentAction(number).sa_handler != StandInHandler);
            // With SA_RESTART, many system calls interrupted by the signal carry on instead of
            // failing with EINTR.
            QVERIFY(CurrentAction(number).sa_flags & SA_RESTART);
        }
    }
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        QVERIFY(CurrentAction(number).sa_handler == StandInHandler);
    int i = 0;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &before[std::size_t(i++)], nullptr);
}

void TerminationTest::oneObjectAtATime()
{
    // Held by pointer so that it can be destroyed while `second` still lives; plain locals would
    // go in the reverse order.
    auto first = std::make_unique<TTerminationSignals>();
    const TTerminationSignals second;
    QVERIFY(first->Installed());
    // The second object is refused but still usable as a sender that stays silent, which the spies
    // below confirm.
    QVERIFY(!second.Installed());
    QSignalSpy toFirst(first.get(), &TTerminationSignals::Received);
    QSignalSpy toSecond(&second, &TTerminationSignals::Received);
    std::raise(SIGTERM);
    QTRY_COMPARE(toFirst.count(), 1);
    QCOMPARE(toSecond.count(), 0);

    // Frees the place: a new object can install itself although the refused one still exists.
    first.reset();
    const TTerminationSignals third;
    QVERIFY(third.Installed());
    QSignalSpy toThird(&third, &TTerminationSignals::Received);
    std::raise(SIGTERM);
    QTRY_COMPARE(toThird.count(), 1);
}

// ---------------------------------------------------------------------------
// The window.

// As if Cancel were pressed: the file in hand stays as it was, the files
// after it are not started.
void TerminationTest::runningBatchIsCancelled()
{
    TMainForm window;
    const TTerminationSignals termination;
    connect(&termination, &TTerminationSignals::Received, &window, &TMainForm::CloseForTermination);
    // A signal now has to reach the batch through the window, which is the parent of the progress
    // form.
    TTestBatchList list(FFiles->InRoot({"one.wav", "two.wav", "three.wav"}));
    TStandInConverter converter;
    // The pause inside two.wav holds the batch in the middle of a file, so the signal arrives at a
    // known point. Left alone, the file would succeed.
    converter.Plan("two.wav",
                   {TStandInConverter::ceSucceed, {TStandInConverter::Pause(), TStandInConverter::Report(1, 2)}});
    TProgressForm form(list, converter.Func(), true, QString(), &window);
    // Unlike exec, open returns at once, so the test can go on while the batch runs.
    form.open();
    QTRY_VERIFY(converter.Paused());

    std::raise(SIGTERM);
    QTRY_VERIFY(form.Cancel());
    QVERIFY(form.isVisible());  // until the converter has given up
    // Cancelling is only a request: the form goes away after the converter continues and notices
    // it.
    converter.Resume();
    QTRY_VERIFY(!form.isVisible());

    QVERIFY(form.Done());
    // one.wav and two.wav were started, three.wav was not.
    QCOMPARE(converter.Calls().size(), 2);
    // one.wav was finished and has left the list; the cancelled file and the one not started
    // remain.
    QCOMPARE(list.State(), "two.wav, three.wav");
    // A cancelled file does not count as failed.
    QVERIFY(form.FailedFiles().isEmpty());
}

void TerminationTest::idleWindowCloses_data()
{
    QTest::addColumn<QString>("open");  // what is open when the signal comes
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("nothing, SIGTERM") << "nothing" << SIGTERM;
    QTest::newRow("nothing, SIGINT") << "nothing" << SIGINT;
    QTest::newRow("nothing, SIGHUP") << "nothing" << SIGHUP;
    QTest::newRow("encoding settings") << "settings" << SIGTERM;
    QTest::newRow("about box") << "about" << SIGTERM;
    QTest::newRow("add files") << "add" << SIGTERM;
}

// For each row, opens the named dialog or none, sends the signal and expects the window to close
// with its data unchanged and its settings written.
void TerminationTest::idleWindowCloses()
{
    QFETCH(QString, open);
    QFETCH(int, signalNumber);
    {
        TMainForm window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Declared after the window and so destroyed before it: no signal is passed on to a window
        // that is gone.
        const TTerminationSignals termination;
        connect(&termination, &TTerminationSignals::Received, &window, &TMainForm::CloseForTermination);
        // A change made in the settings dialog before the signal is dropped with it.
        const auto wanted = [](QWidget& modal) {
            // Only the settings dialog has this control; for the other dialogs the search gives
            // null and nothing is changed.
            if (QComboBox* const bitrate = modal.findChild<QComboBox*>(QStringLiteral("cmbBitrate"))) {
                Control<QRadioButton>(modal, "rbCBR")->click();
                bitrate->setCurrentIndex(bitrate->findText(QStringLiteral("192 Kbps")));
            }
            // Any modal window will do, so the signal goes out at the first one that is visible.
            return true;
        };
        // Must be in place before the click below, which may not return until the dialog has
        // closed.
        const TSignalOnModal raiser(signalNumber, wanted);

        // Without a dialog the raiser would never find a modal window, so the signal is sent
        // directly.
        if (open == "nothing")
            std::raise(signalNumber);
        else if (open == "settings")
            Control<QPushButton>(window, "btnAdvanced")->click();
        else if (open == "about")
            Control<QPushButton>(window, "btnAbout")->click();
        else
            Control<QPushButton>(window, "btnAddFiles")->click();

        QTRY_VERIFY(!window.isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        // Still the bitrate from before the dialog. 192 here would mean that closing for the
        // signal had accepted the dialog.
        QCOMPARE(window.Engine().EncodingSettings().Bitrate, 320);
        QCOMPARE(window.Files().Count(), 0);
        QVERIFY(raiser.Messages.isEmpty());
    }
    // Closed as usual: the settings were written.
    QVERIFY(QFileInfo(FSettings.SettingsFile()).isFile());
}

// The whole way with the engine: Convert, the signal while the progress
// window is up, the batch ends cancelled without a message, and the window
// closes. The source keeps its image; nothing is marked failed.
void TerminationTest::batchWithTheEngineStopsAndTheWindowCloses()
{
    const QString source = FFiles->Root() + QStringLiteral("long.wav");
    // One minute of sound, because the conversion must still be running when the raiser's next
    // tick finds the progress window.
    QVERIFY(WriteTestFile(source, ToneWave(60)));
    {
        TMainForm window({source});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const TTerminationSignals termination;
        connect(&termination, &TTerminationSignals::Received, &window, &TMainForm::CloseForTermination);
        // Accepts the progress window only; any message box is recorded and dismissed, and would
        // fail the check on Messages.
        const TSignalOnModal raiser(SIGTERM, IsA<TProgressForm>);

        Control<QPushButton>(window, "btnConvert")->click();

        // Checked without waiting: the click has to return only after the batch has ended and the
        // window has closed.
        QVERIFY(raiser.Raised);
        QVERIFY(!window.isVisible());
        QVERIFY(raiser.Messages.isEmpty());
        // The cancelled file is still in the list.
        QCOMPARE(window.Files().Count(), 1);
        const TFileListModel& files = window.Files();
        QCOMPARE(int(files.Image(0)), int(liAudio));
        QCOMPARE(files.ToolTip(0), source);  // the name alone: no reason of a failure
    }
    QVERIFY(QFileInfo(FSettings.SettingsFile()).isFile());
}

// ---------------------------------------------------------------------------
// The program.

void TerminationTest::programEndsOnSignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TerminationTest::programEndsOnSignal()
{
    QFETCH(int, signalNumber);
    // Serves as the program's configuration folder, so the child process neither reads nor changes
    // the user's settings.
    const QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform of Qt needs no display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CORVANTIS_PROGRAM), {FFiles->Root() + QStringLiteral("song.mp3")});
    QVERIFY(program.waitForStarted());
    const qint64 pid = program.processId();
    // Once the handler is in place the signal waits for the window.
    QTRY_VERIFY_WITH_TIMEOUT(Catches(pid, signalNumber) || program.state() != QProcess::Running, 60000);
    // The wait above also ends when the program has quit early; this tells that case apart from a
    // handler being in place.
    QCOMPARE(program.state(), QProcess::Running);

    QCOMPARE(::kill(static_cast<pid_t>(pid), signalNumber), 0);
    QVERIFY(program.waitForFinished(60000));
    // A process killed by the signal itself would be reported as CrashExit, so this shows that the
    // handler led to an ordinary exit.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QSettings saved(config.path() + QStringLiteral("/Veltrane/Corvantis.conf"), QSettings::IniFormat);
    // Only the presence of the keys is checked, not their values. The name is given as the
    // message, so a failure tells which key is missing.
    for (const char* name : {"SameFolder", "OutputFolder", "Mode", "Bitrate", "Quality", "BestAlgorithms"})
        QVERIFY2(saved.contains(QLatin1String(name)), name);
}

// Makes the QApplication and runs the slots. The .moc include below is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(TerminationTest)
#include "TerminationTest.moc"
