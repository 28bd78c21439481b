// Start-up of the program: without a display it says so in one line and
// points to corvantis-cli, instead of failing inside the window toolkit; with
// one, what it tells the toolkit about itself.

#include "ui/AboutBox.h"
#include "ui/Startup.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void displayAvailable_data();
    void displayAvailable();
    void programWithoutDisplaySaysSo();
    void applicationNamesItselfButNotInTitles();
};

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

QTEST_MAIN(StartupTest)
#include "StartupTest.moc"
