// corvantis-cli never leaves a half-made file under a final name, never a
// helper program behind, and never loses a file to another run.

#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/ScratchMount.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"
#include "common/FileNameBytes.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/stat.h>

namespace {

QStringList Tone(double seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds), QStringLiteral("-ac"),
            QStringLiteral("2")};
}

// Everything in a folder, hidden entries included.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString ProcessName(long pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : QString();
}

const TMediaSet KMedia(QStringLiteral("CliWholeOrNothingTest"), [] {
    return std::vector<TMediaRecipe>{{QStringLiteral("short.wav"), Tone(0.5)}, {QStringLiteral("long.wav"), Tone(120)}};
});

}  // namespace

class CliWholeOrNothingTest : public TMediaSuite<KMedia> {
protected:
    static QString Short() { return Media->Path("short.wav"); }
    static QString Long() { return Media->Path("long.wav"); }

    QTemporaryDir Work;
};


TEST_F(CliWholeOrNothingTest, CancelAndAFullDiskLeaveTheFolderAsItWas)
{
    const TScratchMount full(QStringLiteral("size=64k"));
    if (!full.IsMounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(WriteFile(full.FilePath(QStringLiteral("kept.txt")), "mine"));
    const CliRun run = RunCli({QStringLiteral("-o"), full.Path(), Long()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("No space left on device"))) << run.out.toStdString();
    EXPECT_EQ(Entries(full.Path()), QStringList{QStringLiteral("kept.txt")});

    // Ctrl+C part-way.
    QProcess process;
    process.start(QStringLiteral(CORVANTIS_CLI_PATH), {QStringLiteral("-o"), Work.path(), Long()});
    ASSERT_TRUE(process.waitForStarted());
    const auto making = [&] { return !Entries(Work.path()).isEmpty(); };
    for (int i = 0; i < 200 && !making(); ++i)
        QThread::msleep(20);
    ASSERT_TRUE(making()) << "the file in the making shows";
    EXPECT_TRUE(Entries(Work.path()).first().startsWith(u'.')) << "under a hidden name of its own";
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_EQ(Entries(Work.path()), QStringList());
}

TEST_F(CliWholeOrNothingTest, AKilledRunLeavesNoEncoderRunning)
{
    QProcess process;
    process.start(QStringLiteral(CORVANTIS_CLI_PATH), {QStringLiteral("-o"), Work.path(), Long()});
    ASSERT_TRUE(process.waitForStarted());
    const long cli = static_cast<long>(process.processId());
    // The encoder, once it runs as lame (a child is briefly a copy of us).
    long lame = 0;
    for (int i = 0; i < 250 && lame == 0; ++i) {
        QThread::msleep(20);
        for (const long child : ChildProcessesOf(cli))
            if (ProcessName(child) == QStringLiteral("lame"))
                lame = child;
    }
    ASSERT_NE(lame, 0);
    ::kill(static_cast<pid_t>(cli), SIGKILL);
    ASSERT_TRUE(process.waitForFinished(10000));
    QElapsedTimer waited;
    waited.start();
    // Once killed, lame lingers only as a zombie of its new parent, if at all.
    while (QFileInfo::exists(QStringLiteral("/proc/%1").arg(lame)) &&
           ProcessName(lame) == QStringLiteral("lame") && waited.elapsed() < 10000) {
        QFile status(QStringLiteral("/proc/%1/status").arg(lame));
        if (status.open(QIODevice::ReadOnly) && status.readAll().contains("State:\tZ"))
            break;
        QThread::msleep(20);
    }
    QFile status(QStringLiteral("/proc/%1/status").arg(lame));
    const bool running = status.open(QIODevice::ReadOnly) && !status.readAll().contains("State:\tZ");
    EXPECT_FALSE(running) << "lame went with the program that started it";
}

TEST_F(CliWholeOrNothingTest, TwoRunsIntoOneFolderLoseNothing)
{
    // Twelve sources of the same names in two folders, converted into one
    // folder by two runs at once: each MP3 file gets a name of its own.
    QStringList first, second;
    for (int i = 0; i < 12; ++i) {
        const QString name = QStringLiteral("/track%1.wav").arg(i);
        for (const QString& folder : {QStringLiteral("a"), QStringLiteral("b")}) {
            ASSERT_TRUE(QDir(Work.path()).mkpath(folder));
            ASSERT_TRUE(QFile::copy(Short(), Work.filePath(folder) + name));
        }
        first += Work.filePath(QStringLiteral("a")) + name;
        second += Work.filePath(QStringLiteral("b")) + name;
    }
    const QString out = Work.filePath(QStringLiteral("out"));
    QProcess one, two;
    one.start(QStringLiteral(CORVANTIS_CLI_PATH), QStringList{QStringLiteral("--cbr"), QStringLiteral("64"),
                                                               QStringLiteral("-o"), out} + first);
    two.start(QStringLiteral(CORVANTIS_CLI_PATH), QStringList{QStringLiteral("--cbr"), QStringLiteral("64"),
                                                               QStringLiteral("-o"), out} + second);
    ASSERT_TRUE(one.waitForFinished(120000));
    ASSERT_TRUE(two.waitForFinished(120000));
    EXPECT_EQ(one.exitCode(), 0) << one.readAllStandardOutput().toStdString();
    EXPECT_EQ(two.exitCode(), 0) << two.readAllStandardOutput().toStdString();
    const QStringList made = Entries(out);
    EXPECT_EQ(made.size(), 24) << made.join(u' ').toStdString();
    for (const QString& name : made) {
        EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString();
        EXPECT_EQ(ProbeMedia(QDir(out).filePath(name)).AudioStreams, 1) << name.toStdString();
    }
}

TEST_F(CliWholeOrNothingTest, NamesThatDifferInCaseAreTwoFiles)
{
    ASSERT_TRUE(QFile::copy(Short(), Work.filePath(QStringLiteral("Song.wav"))));
    ASSERT_TRUE(QFile::copy(Short(), Work.filePath(QStringLiteral("song.wav"))));
    const CliRun run = RunCli({Work.path()});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Work.filePath(QStringLiteral("Song.mp3"))));
    EXPECT_TRUE(QFileInfo::exists(Work.filePath(QStringLiteral("song.mp3"))));
}

TEST_F(CliWholeOrNothingTest, APipeFailsAtOnce)
{
    const QString pipe = Work.filePath(QStringLiteral("x.wav"));
    ASSERT_EQ(::mkfifo(FileNameBytes(pipe).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    const CliRun run = RunCli({pipe, Short()});
    EXPECT_LT(clock.elapsed(), 60000) << "the run ended (it did not wait for a writer)";
    EXPECT_TRUE(run.out.contains(QStringLiteral("x.wav: It is a folder, a pipe or a device, not a file.")))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("converted: ") + Short()));
}

TEST_F(CliWholeOrNothingTest, ALibraryKeepsItsFolderStructure)
{
    // Music/Artist/Album/01.wav … with a hidden folder and a link back up.
    const QString music = Work.filePath(QStringLiteral("Music"));
    for (const char* folder : {"Artist/Album", "Artist/Other", ".hidden", "Loose"})
        ASSERT_TRUE(QDir(music).mkpath(QString::fromLatin1(folder)));
    for (const char* file : {"Artist/Album/01.wav", "Artist/Album/02.wav", "Artist/Other/x.wav", ".hidden/h.wav",
                             "Artist/Album/.h.wav", "top.wav", "Loose/notes.txt"})
        ASSERT_TRUE(QFile::copy(Short(), music + u'/' + QString::fromLatin1(file)));
    ASSERT_TRUE(QFile::link(music, music + QStringLiteral("/Loose/loop")));

    const QString out = Work.filePath(QStringLiteral("Out"));
    const CliRun run = RunCli({QStringLiteral("-r"), QStringLiteral("-j"), QStringLiteral("3"),
                               QStringLiteral("--cbr"), QStringLiteral("64"), QStringLiteral("-o"), out, music});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    QStringList made;
    QDirIterator it(out, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        made += QDir(out).relativeFilePath(it.next());
    made.sort();
    EXPECT_EQ(made, QStringList({QStringLiteral("Artist/Album/01.mp3"), QStringLiteral("Artist/Album/02.mp3"),
                                 QStringLiteral("Artist/Other/x.mp3"), QStringLiteral("top.mp3")}));
    EXPECT_EQ(run.out.count(QStringLiteral("converted: ")), 4);

    // Without -r only the folder's own files.
    const QString flat = Work.filePath(QStringLiteral("Flat"));
    EXPECT_EQ(RunCli({QStringLiteral("-o"), flat, music}).exitCode, 0);
    EXPECT_EQ(Entries(flat), QStringList{QStringLiteral("top.mp3")});
}
