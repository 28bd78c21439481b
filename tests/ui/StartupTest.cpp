// Start-up of the program: without a display it says so in one line and
// points to corvantis-cli, instead of failing inside the window toolkit; with
// one, what it tells the toolkit about itself; --help and --version without
// a window; a second start hands its files to the window that runs.

#include "batch/FileListModel.h"
#include "common/SettingsFile.h"
#include "engine/EncodingSettings.h"
#include "ui/AboutBox.h"
#include "ui/MainForm.h"
#include "ui/OneWindow.h"
#include "ui/Startup.h"
#include "ui/UiTestSupport.h"

#include <QFile>
#include <QTemporaryDir>


#include <QApplication>
#include <QProcess>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void displayAvailable_data();
    void displayAvailable();
    void programWithoutDisplaySaysSo();
    void applicationNamesItselfButNotInTitles();
    void startRequests_data();
    void startRequests();
    void helpAndVersionPrintWithoutAWindow_data();
    void helpAndVersionPrintWithoutAWindow();
    void secondStartHandsItsFilesToTheWindow();
    void secondStartOfTheRealProgramEnds();

private:
    static QString SocketName();
    // The user's settings and runtime folder of the test, for it and the
    // programs it starts.
    QTemporaryDir FRuntime;
    TIsolatedSettings FSettings;
};

void StartupTest::initTestCase()
{
    QFile::setPermissions(FRuntime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", FRuntime.path().toLocal8Bit());
}

static bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString StartupTest::SocketName()
{
    return OneWindowSocketName(
        UserSettingsFile(QString::fromLatin1(kSettingsOrganization), QString::fromLatin1(kSettingsApplication)));
}

void StartupTest::displayAvailable_data()
{
    QTest::addColumn<QStringList>("variables");  // NAME=value
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("available");
    QTest::newRow("nothing") << QStringList{} << QStringList{"corvantis"} << false;
    QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << QStringList{"corvantis"} << false;
    QTest::newRow("X11") << QStringList{"DISPLAY=:0"} << QStringList{"corvantis"} << true;
    QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList{"corvantis"} << true;
    QTest::newRow("platform chosen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"corvantis"} << true;
    QTest::newRow("platform argument") << QStringList{} << QStringList{"corvantis", "-platform", "offscreen"} << true;
}

void StartupTest::displayAvailable()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, available);
    QProcessEnvironment environment;
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QCOMPARE(DisplayAvailable(environment, arguments), available);
}

void StartupTest::programWithoutDisplaySaysSo()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CORVANTIS_PROGRAM), {QStringLiteral("song.mp3")});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QByteArray message = program.readAllStandardError();
    QCOMPARE(message.count('\n'), 1);
    QVERIFY(message.endsWith('\n'));
    QVERIFY(message.contains("corvantis-cli"));
}

// The desktop finds the program by its desktop file. No display name is set:
// Qt would append it to every window title on X11 and Wayland ("Converting —
// Corvantis"), and without one it stands for the application's own name.
void StartupTest::applicationNamesItselfButNotInTitles()
{
    SetUpApplication();
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("corvantis"));
    QCOMPARE(QCoreApplication::applicationVersion(), ProgramVersion());
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QVERIFY(!QApplication::windowIcon().isNull());
}

void StartupTest::startRequests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("request");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("files") << QStringList{"corvantis", "a.flac", "m"} << int(TStartRequest::Window)
                           << QStringList{"a.flac", "m"};
    QTest::newRow("help") << QStringList{"corvantis", "a.flac", "--help"} << int(TStartRequest::Help)
                          << QStringList{"a.flac", "--help"};
    QTest::newRow("short help") << QStringList{"corvantis", "-h"} << int(TStartRequest::Help) << QStringList{"-h"};
    QTest::newRow("version") << QStringList{"corvantis", "--version"} << int(TStartRequest::Version)
                             << QStringList{"--version"};
    QTest::newRow("a file named --help after --")
        << QStringList{"corvantis", "--", "--help"} << int(TStartRequest::Window) << QStringList{"--help"};
}

void StartupTest::startRequests()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, request);
    QFETCH(QStringList, files);
    QCOMPARE(int(StartRequest(arguments)), request);
    if (request == int(TStartRequest::Window))
        QCOMPARE(FileArguments(arguments), files);
}

// Printed to standard output, also without a display, and nothing opens.
void StartupTest::helpAndVersionPrintWithoutAWindow_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("start");
    QTest::newRow("help") << "--help" << "Usage: corvantis [FILE|FOLDER]...";
    QTest::newRow("version") << "--version" << "corvantis " + ProgramVersion() + "\n";
}

void StartupTest::helpAndVersionPrintWithoutAWindow()
{
    QFETCH(QString, option);
    QFETCH(QString, start);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(CORVANTIS_PROGRAM), {option});
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString printed = QString::fromLocal8Bit(program.readAllStandardOutput());
    QVERIFY2(printed.startsWith(start), qPrintable(printed));
    QVERIFY(printed.endsWith(u'\n'));
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

// The window of this test takes the name of a program that was killed (its
// socket left behind); a real second start with a file and a folder hands
// them over and ends, and the window lists them.
void StartupTest::secondStartHandsItsFilesToTheWindow()
{
    QTemporaryDir media;
    QVERIFY(QDir(media.path()).mkpath("m"));
    for (const char* name : {"a.flac", "m/b.ogg", "m/c.wav"})
        QVERIFY(WriteFile(media.filePath(QString::fromLatin1(name)), "x"));

    QProcess killed;
    killed.start(QStringLiteral(CORVANTIS_PROGRAM), {});
    QVERIFY(killed.waitForStarted(60000));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SocketName()), 60000);
    killed.kill();
    QVERIFY(killed.waitForFinished(60000));
    QVERIFY(QFile::exists(SocketName()));  // left behind

    TMainForm form;
    TOneWindowServer server;
    QVERIFY(server.Listen(SocketName()));
    connect(&server, &TOneWindowServer::PathsHandedOver, &form, &TMainForm::TakeHandedOverPaths);

    QProcess second;
    second.setWorkingDirectory(media.path());
    second.start(QStringLiteral(CORVANTIS_PROGRAM), {"a.flac", "m"});
    QVERIFY(second.waitForStarted(60000));
    // The event loop turns while it waits: the window takes the files.
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 60000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QStringList listed;
    for (int row = 0; row < form.Files().Count(); ++row)
        listed += form.Files().FileName(row);
    QCOMPARE(listed, (QStringList{media.filePath("a.flac"), media.filePath("m/b.ogg"), media.filePath("m/c.wav")}));
}

// Two real starts: the second ends at once with its files handed over, the
// first goes on; once it has ended, its name is free again.
void StartupTest::secondStartOfTheRealProgramEnds()
{
    QProcess first;
    first.start(QStringLiteral(CORVANTIS_PROGRAM), {});
    QVERIFY(first.waitForStarted(60000));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(SocketName()), 60000);

    QProcess second;
    second.start(QStringLiteral(CORVANTIS_PROGRAM), {QStringLiteral("/nonexistent/song.flac")});
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(60000));
    QCOMPARE(first.exitCode(), 0);
    QVERIFY(!QFile::exists(SocketName()));
}

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
