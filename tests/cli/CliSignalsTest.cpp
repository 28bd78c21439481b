// corvantis-cli hears Ctrl+C in every stage that may take long, and never
// waits on a settings file that is no file.

#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"
#include "common/FileNameBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const TMediaSet KMedia(QStringLiteral("CliSignalsTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("short.wav"),
         {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("sine=frequency=440:sample_rate=44100:duration=0.5")}}};
});

}  // namespace

class CliSignalsTest : public TMediaSuite<KMedia> {
protected:
    static QString Short() { return Media->Path("short.wav"); }

    QTemporaryDir Work;
};

// --show-tags on thousands of files stops at Ctrl+C. The output is far more
// than a pipe holds and is not read until the signal has been sent, so the
// program cannot have finished before it, however fast it runs.
TEST_F(CliSignalsTest, ShowTagsStopsOnInterrupt)
{
    const QString folder = Work.filePath(QStringLiteral("many"));
    ASSERT_TRUE(QDir().mkpath(folder));
    constexpr int KFiles = 3000;
    const QString padding(100, u'n');
    for (int i = 0; i < KFiles; ++i) {
        const QString name = folder + QStringLiteral("/%1-%2.wav").arg(i, 4, 10, QLatin1Char('0')).arg(padding);
        ASSERT_EQ(::link(FileNameBytes(Short()).constData(), FileNameBytes(name).constData()), 0);
    }

    QProcess process;
    process.start(QStringLiteral(CORVANTIS_CLI_PATH), {QStringLiteral("--show-tags"), folder});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(process.waitForReadyRead(60000));
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_LT(out.count(QStringLiteral(".wav\n")), KFiles);
}

// Something other than a regular file at the settings file's name (or at
// its lock file's) is passed over with a warning; the defaults and the
// options of the run are used, and the conversion goes on.
TEST_F(CliSignalsTest, SettingsFileThatIsNoFileIsIgnored)
{
    const struct {
        const char* name;
        const char* entry;  // below the settings folder
        bool pipe;          // a named pipe, else a link to a device
    } cases[] = {
        {"pipe", "Corvantis.conf", true},
        {"device", "Corvantis.conf", false},
        {"pipe at the lock file", "Corvantis.conf.lock", true},
    };
    int number = 0;
    for (const auto& c : cases) {
        const QString home = Work.filePath(QStringLiteral("home%1").arg(++number));
        const QString config = home + QStringLiteral("/config");
        ASSERT_TRUE(QDir().mkpath(config + QStringLiteral("/Veltrane")));
        const QByteArray entry = FileNameBytes(config + QStringLiteral("/Veltrane/")) + c.entry;
        if (c.pipe)
            ASSERT_EQ(::mkfifo(entry.constData(), 0600), 0) << c.name;
        else
            ASSERT_EQ(::symlink("/dev/zero", entry.constData()), 0) << c.name;
        const QString source = home + QStringLiteral("/song.wav");
        ASSERT_TRUE(QFile::copy(Short(), source));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        const CliRun run = RunCli({QStringLiteral("--cbr"), QStringLiteral("96"), source}, environment);
        EXPECT_EQ(run.exitCode, 0) << c.name << '\n' << run.out.toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("corvantis-cli: the settings file %1 is not a regular file; it is "
                                                    "ignored.")
                                         .arg(FileNameFromBytes(entry))))
            << c.name << '\n' << run.err.toStdString();
        EXPECT_EQ(ProbeMedia(home + QStringLiteral("/song.mp3")).BitRate, 96000) << c.name;
    }
}
