/*
 * Runs the built corvantis-cli as a separate process on small generated media and judges it from
 * outside, by its exit status, its printed lines and the files it leaves on disk. One clip is made
 * for the suite, and tests that need it copy it into a temporary folder of their own, so that no
 * conversion writes beside the shared one. Output files are probed for codec, bit rate, length or
 * streams, while files that must survive a run are compared byte for byte. The interrupt test
 * starts the process itself instead of through RunCli, since it needs the process id while the
 * program is still running.
 */
#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

namespace {

// The fixture takes this set as a template argument, so it has to be an object with static storage
// and cannot move into a test or a function.
const TMediaSet KMedia(QStringLiteral("CliEndToEndTest"), [] {
    return std::vector<TMediaRecipe>{{QStringLiteral("clip.mkv"), VideoClipOptions(QStringLiteral("clip.mkv"), 2.0)}};
});

}  // namespace

class CliEndToEndTest : public TMediaSuite<KMedia> {
protected:
    // The suite's clip, shared with other tests: copied before it is converted.
    QString Clip() const { return Media->Path("clip.mkv"); }
    // Only builds the name. A test that wants a sub-folder has to make it with mkpath before it
    // writes there.
    QString Path(const QString& name) const { return Work.filePath(name); }

    // GoogleTest constructs a new fixture for each test, so the folder starts empty, and its
    // destructor removes whatever the test and the program put in it.
    QTemporaryDir Work;
};


// Five files go in and two are converted. clip.MOV shows that the letter case of the extension
// does not matter, and notes.txt is passed over without counting as a failure, as the exit status
// stays 0.
TEST_F(CliEndToEndTest, FolderIntoOtherFolderWithNumberedNames)
{
    const QString in = Path(QStringLiteral("in"));
    ASSERT_TRUE(QDir().mkpath(in + QStringLiteral("/sub")));
    ASSERT_TRUE(QFile::copy(Clip(), in + QStringLiteral("/clip.mkv")));
    ASSERT_TRUE(QFile::copy(Clip(), in + QStringLiteral("/clip.MOV")));       // same base name
    ASSERT_TRUE(QFile::copy(Clip(), in + QStringLiteral("/sub/deep.mkv")));   // sub-folders are not entered
    ASSERT_TRUE(QFile::copy(Clip(), in + QStringLiteral("/.hidden.mkv")));    // hidden files are not taken
    ASSERT_TRUE(WriteFile(in + QStringLiteral("/notes.txt"), "not media"));

    // Neither out nor out/nested exists yet, so the program has to make both levels.
    const QString out = Path(QStringLiteral("out/nested"));
    const CliRun run = RunCli({QStringLiteral("--fast"), QStringLiteral("--cbr"), QStringLiteral("96"),
                               QStringLiteral("-o"), out, in});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    // Both sources would become clip.mp3, so one is numbered. The numbered name comes first in the
    // sorted list because a space sorts before a full stop.
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("clip (2).mp3"), QStringLiteral("clip.mp3")}));
    EXPECT_EQ(run.out.count(QStringLiteral("converted: ")), 2);
    EXPECT_TRUE(run.out.contains(QStringLiteral("All 2 files converted.")));
    const TProbeResult probe = ProbeMedia(out + QStringLiteral("/clip.mp3"));
    EXPECT_EQ(probe.AudioCodec, QStringLiteral("mp3"));
    // The option is in kbit/s and the probe in bit/s: 96 gives 96000. Both sources are the same
    // clip, so it does not matter which of them became clip.mp3.
    EXPECT_EQ(probe.BitRate, 96000);
}

namespace {

// The files below the folder, as names relative to it, sorted.
QStringList FilesBelow(const QString& folder)
{
    QStringList names;
    // Hidden files are listed too, so a leftover under a dot name would make the comparison fail
    // as well.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        names += QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and callers compare with a fixed list.
    names.sort();
    return names;
}

}  // namespace

// An output folder inside the tree that -r walks: a second run takes none of
// the first run's MP3 files for sources (no mp3/mp3), and says that it passed
// the output folder over; the first run's files stay as they were. A file of
// the output folder named on its own is converted all the same.
TEST_F(CliEndToEndTest, OutputFolderInsideTheTreeIsNoSource)
{
    const QString music = Path(QStringLiteral("Music"));
    ASSERT_TRUE(QDir().mkpath(music + QStringLiteral("/Artist")));
    const QStringList tone = {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                              QStringLiteral("sine=duration=1")};
    ASSERT_TRUE(MakeMedia(music + QStringLiteral("/top.wav"), tone));
    ASSERT_TRUE(MakeMedia(music + QStringLiteral("/Artist/a.flac"), tone));
    const QString out = music + QStringLiteral("/mp3");
    const QStringList arguments = {QStringLiteral("--fast"), QStringLiteral("-r"), QStringLiteral("-o"), out, music};

    const CliRun first = RunCli(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.out.toStdString() << first.err.toStdString();
    ASSERT_EQ(FilesBelow(out), (QStringList{QStringLiteral("Artist/a.mp3"), QStringLiteral("top.mp3")}));
    // Taken before the second run, so that the later comparison shows the file was not rewritten.
    const QByteArray firstTop = ReadFile(out + QStringLiteral("/top.mp3"));

    const CliRun second = RunCli(arguments);
    EXPECT_EQ(second.exitCode, 0) << second.out.toStdString() << second.err.toStdString();
    EXPECT_TRUE(second.out.contains(QStringLiteral("All 2 files converted."))) << second.out.toStdString();
    // The source is printed first, before the arrow, so this prefix matches only a line whose
    // source lies in the output folder, not one that merely writes there.
    EXPECT_FALSE(second.out.contains(QStringLiteral("converted: ") + out)) << second.out.toStdString();
    EXPECT_TRUE(second.err.contains(out + QStringLiteral(": passed over, it is the output folder or lies in it")))
        << second.err.toStdString();
    EXPECT_EQ(FilesBelow(out), (QStringList{QStringLiteral("Artist/a (2).mp3"), QStringLiteral("Artist/a.mp3"),
                                            QStringLiteral("top (2).mp3"), QStringLiteral("top.mp3")}));
    EXPECT_EQ(ReadFile(out + QStringLiteral("/top.mp3")), firstTop);

    // The source and the output share a folder here. top.mp3 and top (2).mp3 are taken by now, so
    // the result must be top (3).mp3.
    const CliRun named = RunCli({QStringLiteral("--fast"), QStringLiteral("-o"), out, out + QStringLiteral("/top.mp3")});
    EXPECT_EQ(named.exitCode, 0) << named.out.toStdString() << named.err.toStdString();
    EXPECT_TRUE(named.out.contains(QStringLiteral("converted: ") + out + QStringLiteral("/top.mp3 -> ")))
        << named.out.toStdString();
    EXPECT_EQ(ProbeMedia(out + QStringLiteral("/top (3).mp3")).AudioStreams, 1);
}

TEST_F(CliEndToEndTest, SeveralJobsNameFilesAsOneJobDoes)
{
    // Three sources of one stem and different lengths, beside an MP3 file of
    // the user's: in every run and with any number of jobs, each source gets
    // the same name, numbered from the plain name in list order.
    const QString in = Path(QStringLiteral("in"));
    ASSERT_TRUE(QDir().mkpath(in));
    const QStringList sources = {QStringLiteral("debian.flac"), QStringLiteral("debian.ogg"), QStringLiteral("debian.wav")};
    // The lengths are 1, 2 and 3 seconds and tell later which source an output came from:
    // debian.flac lasts 1 second and must end up as debian (2).mp3.
    for (int i = 0; i < sources.size(); ++i)
        ASSERT_TRUE(MakeMedia(in + u'/' + sources[i], {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                                       QStringLiteral("sine=duration=%1").arg(i + 1)}));
    ASSERT_TRUE(WriteFile(in + QStringLiteral("/debian.mp3"), "the user's"));
    const QStringList expected = {QStringLiteral("debian (2).mp3"), QStringLiteral("debian (3).mp3"),
                                  QStringLiteral("debian (4).mp3")};
    // Two jobs may finish in a different order each time, so that case runs twice before the
    // single job is held to the same names.
    for (const char* jobs : {"2", "2", "1"}) {
        QStringList arguments = {QStringLiteral("--fast"), QStringLiteral("-j"), QString::fromLatin1(jobs)};
        for (const QString& source : sources)
            arguments += in + u'/' + source;
        const CliRun run = RunCli(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
        for (int i = 0; i < expected.size(); ++i) {
            const QString written = in + u'/' + expected[i];
            // The tolerance of 0.1 is far below the 1 second between two sources, so swapped names
            // cannot pass.
            EXPECT_NEAR(ProbeMedia(written).Duration, i + 1, 0.1) << jobs << ' ' << expected[i].toStdString();
            // The next run must find the same folder. With these files left in place its numbers
            // would start at 5.
            EXPECT_TRUE(QFile::remove(written));
        }
        // The three sources and the user's MP3 file are what remains.
        EXPECT_EQ(QDir(in).entryList(QDir::Files).size(), 4) << QDir(in).entryList(QDir::Files).join(u' ').toStdString();
        EXPECT_EQ(ReadFile(in + QStringLiteral("/debian.mp3")), QByteArray("the user's"));
    }
}

TEST_F(CliEndToEndTest, NextToTheSourceNeverOverwriting)
{
    const QString source = Path(QStringLiteral("my clip.mkv"));
    ASSERT_TRUE(QFile::copy(Clip(), source));
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("my clip.mp3")), "keep me"));
    // The plain name is taken, so this run writes number 2 and the next, finding that too, number
    // 3. That the existing file holds no MP3 data makes no difference.
    EXPECT_EQ(RunCli({QStringLiteral("--fast"), source}).exitCode, 0);
    EXPECT_EQ(RunCli({QStringLiteral("--fast"), source}).exitCode, 0);
    QFile kept(Path(QStringLiteral("my clip.mp3")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    EXPECT_EQ(ProbeMedia(Path(QStringLiteral("my clip (2).mp3"))).AudioStreams, 1);
    EXPECT_EQ(ProbeMedia(Path(QStringLiteral("my clip (3).mp3"))).AudioStreams, 1);
}

TEST_F(CliEndToEndTest, FailuresAndBadUsageSetTheExitStatus)
{
    const QString broken = Path(QStringLiteral("broken.mkv"));
    ASSERT_TRUE(WriteFile(broken, QByteArray(4096, '\x5a')));
    const QString good = Path(QStringLiteral("good.mkv"));
    ASSERT_TRUE(QFile::copy(Clip(), good));

    // The broken file comes first, to show that a failure does not keep the files after it from
    // being converted.
    const CliRun some = RunCli({QStringLiteral("--fast"), broken, good, Path(QStringLiteral("missing.avi"))});
    EXPECT_EQ(some.exitCode, 1);
    EXPECT_TRUE(some.out.contains(QStringLiteral("failed: ") + broken)) << some.out.toStdString();
    EXPECT_TRUE(some.out.contains(QStringLiteral("missing.avi: The file does not exist."))) << some.out.toStdString();
    EXPECT_TRUE(some.out.contains(QStringLiteral("converted: ") + good));
    EXPECT_TRUE(some.out.contains(QStringLiteral("1 of 3 files converted, 2 failed.")));

    EXPECT_EQ(RunCli({Path(QStringLiteral("notes.txt"))}).exitCode, 1);  // nothing to convert
    // A refused option value and an empty command line are usage errors with status 2, apart from
    // status 1 for files that failed.
    EXPECT_EQ(RunCli({QStringLiteral("--cbr"), QStringLiteral("7"), good}).exitCode, 2);
    EXPECT_EQ(RunCli({}).exitCode, 2);
    const CliRun help = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains(QStringLiteral("Usage: corvantis-cli")));

    // An output folder that cannot be made: every file fails, nothing is written.
    ASSERT_TRUE(WriteFile(Path(QStringLiteral("blocker")), "a file where a folder should go"));
    // A folder cannot be made below a regular file, and the system's own reason for that has to
    // reach the message.
    const CliRun blocked = RunCli({QStringLiteral("-o"), Path(QStringLiteral("blocker/out")), good});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_TRUE(blocked.err.contains(QStringLiteral("cannot create the output folder ") +
                                     Path(QStringLiteral("blocker/out")) + QStringLiteral(": Not a directory")))
        << blocked.err.toStdString();
}

TEST_F(CliEndToEndTest, MissingToolIsNamed)
{
    const QString good = Path(QStringLiteral("good.mkv"));
    ASSERT_TRUE(QFile::copy(Clip(), good));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Replaces the whole search path, in this copy of the environment only, with a folder that
    // holds no ffmpeg.
    environment.insert(QStringLiteral("PATH"), Work.path());
    const CliRun run = RunCli({good}, environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("The program ffmpeg was not found"))) << run.out.toStdString();
}

TEST_F(CliEndToEndTest, InterruptCancelsAndLeavesNoChild)
{
    // A stand-in ffmpeg that reports progress for a long while and notes its pid.
    const QString tools = Path(QStringLiteral("tools"));
    ASSERT_TRUE(QDir().mkpath(tools));
    // The loop lasts about a minute, 600 rounds of 0.1 seconds, so the program cannot end within
    // the waits below by the tool simply finishing. The pid is written first, which makes its file
    // the sign that the tool is running.
    ASSERT_TRUE(WriteFile(tools + QStringLiteral("/ffmpeg"),
              "#!/bin/sh\necho $$ > \"" + Work.path().toUtf8() + "/pid\"\n"
              "echo 'Duration: 00:01:00.00, start' >&2\n"
              "i=0; while [ $i -lt 600 ]; do echo \"time=00:00:0$((i % 10)).00\" >&2; sleep 0.1; i=$((i+1)); done\n",
              true));
    const QString source = Path(QStringLiteral("long.mkv"));
    ASSERT_TRUE(QFile::copy(Clip(), source));
    const QString second = Path(QStringLiteral("second.mkv"));
    ASSERT_TRUE(QFile::copy(Clip(), second));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), tools + QStringLiteral(":/usr/bin:/bin"));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVANTIS_CLI_PATH), {source, second});
    ASSERT_TRUE(process.waitForStarted());
    const QString pidFile = Work.filePath(QStringLiteral("pid"));
    // Waits up to 5 seconds, 100 times 50 ms. A new QFileInfo each round reads the size afresh,
    // and a file that does not exist yet counts as 0.
    for (int i = 0; i < 100 && QFileInfo(pidFile).size() == 0; ++i)
        QThread::msleep(50);
    QThread::msleep(200);
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    // Has to come before the checks below, as exit code and output are complete only once the
    // process has ended.
    ASSERT_TRUE(process.waitForFinished(10000));
    // 130 is the shell convention for an interrupt, 128 plus signal number 2. The program has to
    // exit with it by itself, as exitCode is valid only after a normal exit.
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(QStringLiteral("Cancelled")));

    QFile pid(pidFile);
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    const QByteArray childPid = pid.readAll().trimmed();
    // With an empty pid the next check would look at /proc/ itself, which exists, and fail for the
    // wrong reason.
    ASSERT_FALSE(childPid.isEmpty());
    // A process that has ended but was not waited for keeps its entry in /proc, so the child must
    // be both stopped and reaped.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(childPid)));
    EXPECT_FALSE(QFileInfo::exists(Path(QStringLiteral("second.mp3"))));  // the second file was not started
}
