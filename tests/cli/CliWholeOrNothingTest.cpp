// corvantis-cli never leaves a half-made file under a final name, never a
// helper program behind, and never loses a file to another run. Runs that
// go to their end do so with --fast: lame's slowest algorithms are not the
// subject; the runs that are stopped part-way keep them, for a lame that
// is still at work when they are stopped.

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
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/stat.h>

namespace {

// The ffmpeg options for a 440 Hz tone out of the lavfi test source, made stereo by "-ac 2".
QStringList Tone(double seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds), QStringLiteral("-ac"),
            QStringLiteral("2")};
}

// Everything in a folder, hidden entries included.
QStringList Entries(const QString& folder)
{
    // QDir leaves dot files out unless asked for Hidden, and System adds pipes and dangling links,
    // so leftovers of these kinds are seen too. The name order lets tests compare the list whole.
    // A folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The kernel keeps at most 15 characters of a name in comm and ends it with a newline, hence the
// trimming. A process that is gone has no such file and gives an empty name, which equals no
// program looked for.
QString ProcessName(long pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : QString();
}

// The child of `parent` that runs `program`, once it does (a child is
// briefly a copy of its parent); 0 when none came within 5 s.
long WaitForChild(long parent, const QString& program)
{
    for (int i = 0; i < 250; ++i) {
        for (const long child : ChildProcessesOf(parent))
            if (ProcessName(child) == program)
                return child;
        QThread::msleep(20);
    }
    return 0;
}

// Each recipe is a file name and the arguments that make the file. The half-second tone is for
// runs that go to their end, 20 s are for runs killed at random, and two minutes keep lame at work
// while a test acts on the run. The colour source has no end of its own, so one frame is asked
// for.
const TMediaSet KMedia(QStringLiteral("CliWholeOrNothingTest"), [] {
    return std::vector<TMediaRecipe>{{QStringLiteral("short.wav"), Tone(0.5)},
                                     {QStringLiteral("medium.wav"), Tone(20)},
                                     {QStringLiteral("long.wav"), Tone(120)},
                                     {QStringLiteral("cover.jpg"),
                                      {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                       QStringLiteral("color=blue:size=20x10"), QStringLiteral("-frames:v"),
                                       QStringLiteral("1")}}};
});

// The prefix alone is not enough: a plain file called .corvantis-notes is not one of these
// folders.
bool IsPrivateFolder(const QString& folder, const QString& name)
{
    return name.startsWith(QStringLiteral(".corvantis-")) && QFileInfo(QDir(folder).filePath(name)).isDir();
}

// An empty file that a private folder in `folder` records as the name its
// file was taking when the run was killed: the next run removes it.
bool IsRecordedClaim(const QString& folder, const QString& name)
{
    if (QFileInfo(QDir(folder).filePath(name)).size() != 0)
        return false;
    // The record is the name's bytes and a closing zero byte: for song.mp3 that is 8 + 1 = 9
    // bytes. Comparing the zero byte too refuses a record that was cut short. Private folders that
    // record another name are passed over.
    for (const QString& entry : Entries(folder))
        if (IsPrivateFolder(folder, entry) &&
            ReadFile(QDir(folder).filePath(entry) + QStringLiteral("/claim")) == FileNameBytes(name) + '\0')
            return true;
    return false;
}

}  // namespace

// googletest makes a new object of this class for each test, so each gets an empty Work folder,
// while the tones and the cover are shared through Media. A test that needs a source under a name
// or in a folder of its own copies it first.
class CliWholeOrNothingTest : public TMediaSuite<KMedia> {
protected:
    static QString Short() { return Media->Path("short.wav"); }
    static QString Medium() { return Media->Path("medium.wav"); }
    static QString Long() { return Media->Path("long.wav"); }

    // Runs of a two-job batch into `out`, each killed at a moment of its
    // own, then what they left: nothing but whole MP3 files and (where
    // `privateFolders`) folders of theirs and the empty claim of a name they
    // record, which the next run removes.
    void KillRunsAtRandomMoments(const QString& out, bool privateFolders)
    {
        QStringList sources;
        for (int i = 0; i < 4; ++i) {
            sources += Work.filePath(QStringLiteral("track%1.wav").arg(i));
            // A failed ASSERT returns from this helper only, not from the test, and needs a
            // function that returns void. Both callers have nothing to do after the call.
            ASSERT_TRUE(QFile::copy(Medium(), sources.last()));
        }
        const QStringList arguments = QStringList{QStringLiteral("-j"), QStringLiteral("2"), QStringLiteral("--cbr"),
                                                  QStringLiteral("128"), QStringLiteral("-o"), out} + sources;
        const auto seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        QSet<QString> checked;  // a file that has its name is never written again
        for (int run = 0; run < 8; ++run) {
            QProcess process;
            process.start(QStringLiteral(CORVANTIS_CLI_PATH), arguments);
            ASSERT_TRUE(process.waitForStarted());
            // The upper bound is excluded: 30 to 2999 ms, from a run that has barely begun to one
            // about three seconds old.
            QThread::msleep(random.bounded(30, 3000));
            ::kill(static_cast<pid_t>(process.processId()), SIGKILL);
            ASSERT_TRUE(process.waitForFinished(20000));
            for (const QString& name : Entries(out)) {
                // Without `privateFolders` nothing is excused: a folder or claim left behind goes
                // on to the checks below.
                if ((privateFolders && (IsPrivateFolder(out, name) || IsRecordedClaim(out, name))) ||
                    checked.contains(name))
                    continue;
                checked.insert(name);
                EXPECT_TRUE(name.endsWith(QStringLiteral(".mp3")) && !name.startsWith(u'.'))
                    << name.toStdString() << " (seed " << seed << ")";
                ExpectWholeMp3(QDir(out).filePath(name), 20.0);
            }
        }
        // One run that is left alone must succeed in spite of what the killed ones left, and clear
        // it away. Here there are no exceptions and no skipping of names already checked: every
        // entry must be a whole MP3 file without a leading dot.
        const CliRun last = RunCli(arguments);
        EXPECT_EQ(last.exitCode, 0) << last.out.toStdString();
        for (const QString& name : Entries(out)) {
            EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString() << " is left after the next run";
            ExpectWholeMp3(QDir(out).filePath(name), 20.0);
        }
    }

    QTemporaryDir Work;
};


TEST_F(CliWholeOrNothingTest, CancelAndAFullDiskLeaveTheFolderAsItWas)
{
    // 64k are 65536 bytes. Two minutes of MP3 at as little as 32 kbit/s are 4000 × 120 = 480000
    // bytes, so the disk is full long before the end.
    const TScratchMount full(QStringLiteral("size=64k"));
    if (!full.IsMounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(WriteFile(full.FilePath(QStringLiteral("kept.txt")), "mine"));
    const CliRun run = RunCli({QStringLiteral("-o"), full.Path(), Long()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.contains(QStringLiteral("No space left on device"))) << run.out.toStdString();
    EXPECT_EQ(Entries(full.Path()), QStringList{QStringLiteral("kept.txt")});

    // Ctrl+C part-way: the file in the making has no name at all.
    QProcess process;
    process.start(QStringLiteral(CORVANTIS_CLI_PATH), {QStringLiteral("-o"), Work.path(), Long()});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_NE(WaitForChild(static_cast<long>(process.processId()), QStringLiteral("lame")), 0);
    EXPECT_EQ(Entries(Work.path()), QStringList()) << "nothing shows while the file is made";
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(20000));
    // 128 + 2: the exit code by which shells report an end by SIGINT, whose number is 2.
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_EQ(Entries(Work.path()), QStringList());
}

TEST_F(CliWholeOrNothingTest, AKilledRunLeavesNoEncoderRunning)
{
    QProcess process;
    process.start(QStringLiteral(CORVANTIS_CLI_PATH), {QStringLiteral("-o"), Work.path(), Long()});
    ASSERT_TRUE(process.waitForStarted());
    const long cli = static_cast<long>(process.processId());
    // Looked up before the kill: afterwards lame has another parent, and a search among the
    // children of `cli` would not find it.
    const long lame = WaitForChild(cli, QStringLiteral("lame"));
    ASSERT_NE(lame, 0);
    ::kill(static_cast<pid_t>(cli), SIGKILL);
    ASSERT_TRUE(process.waitForFinished(10000));
    // Waits up to 10 s for lame's end. Its entry in /proc going away, the number now belonging to
    // a process of another name, or the state Z (ended but not yet collected by its parent) each
    // end the wait early.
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
    // Read anew, since the loop also ends when its time is up. A status file that cannot be opened
    // means that the process is gone.
    QFile status(QStringLiteral("/proc/%1/status").arg(lame));
    const bool running = status.open(QIODevice::ReadOnly) && !status.readAll().contains("State:\tZ");
    EXPECT_FALSE(running) << "lame went with the program that started it";
}

TEST_F(CliWholeOrNothingTest, TwoRunsIntoOneFolderLoseNothing)
{
    // Twelve sources of the same names in two folders, converted into one
    // folder by two runs at once: each MP3 file gets a name of its own.
    QStringList first, second;
    // a/track0.wav and b/track0.wav both ask for out/track0.mp3, and so on for all twelve, so each
    // name is wanted once by each run.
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
    one.start(QStringLiteral(CORVANTIS_CLI_PATH), QStringList{QStringLiteral("--fast"), QStringLiteral("--cbr"),
                                                               QStringLiteral("64"), QStringLiteral("-o"), out} + first);
    two.start(QStringLiteral(CORVANTIS_CLI_PATH), QStringList{QStringLiteral("--fast"), QStringLiteral("--cbr"),
                                                               QStringLiteral("64"), QStringLiteral("-o"), out} + second);
    ASSERT_TRUE(one.waitForFinished(120000));
    ASSERT_TRUE(two.waitForFinished(120000));
    EXPECT_EQ(one.exitCode(), 0) << one.readAllStandardOutput().toStdString();
    EXPECT_EQ(two.exitCode(), 0) << two.readAllStandardOutput().toStdString();
    const QStringList made = Entries(out);
    // 2 × 12 = 24: a file written over another would leave fewer, a leftover more.
    EXPECT_EQ(made.size(), 24) << made.join(u' ').toStdString();
    for (const QString& name : made) {
        EXPECT_FALSE(name.startsWith(u'.')) << name.toStdString();
        EXPECT_EQ(ProbeMedia(QDir(out).filePath(name)).AudioStreams, 1) << name.toStdString();
    }
}

TEST_F(CliWholeOrNothingTest, NamesThatDifferInCaseAreTwoFiles)
{
    ASSERT_TRUE(QFile::copy(Short(), Work.filePath(QStringLiteral("Song.wav"))));
    // QFile::copy never writes over a file, so this also proves that the file system of Work keeps
    // the two names apart. Without -o the MP3 files appear beside their sources.
    ASSERT_TRUE(QFile::copy(Short(), Work.filePath(QStringLiteral("song.wav"))));
    const CliRun run = RunCli({QStringLiteral("--fast"), Work.path()});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString();
    EXPECT_TRUE(QFileInfo::exists(Work.filePath(QStringLiteral("Song.mp3"))));
    EXPECT_TRUE(QFileInfo::exists(Work.filePath(QStringLiteral("song.mp3"))));
}

TEST_F(CliWholeOrNothingTest, APipeFailsAtOnce)
{
    const QString pipe = Work.filePath(QStringLiteral("x.wav"));
    // Opening a pipe to read waits until someone opens it to write, and no one does here: a
    // program that just opened its source would hang.
    ASSERT_EQ(::mkfifo(FileNameBytes(pipe).constData(), 0600), 0);
    QElapsedTimer clock;
    clock.start();
    const CliRun run = RunCli({QStringLiteral("--fast"), pipe, Short()});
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
    // Each is a real WAV file whatever its name, so notes.txt is passed over for its ending, not
    // for its content.
    for (const char* file : {"Artist/Album/01.wav", "Artist/Album/02.wav", "Artist/Other/x.wav", ".hidden/h.wav",
                             "Artist/Album/.h.wav", "top.wav", "Loose/notes.txt"})
        ASSERT_TRUE(QFile::copy(Short(), music + u'/' + QString::fromLatin1(file)));
    // The link leads back to Music itself; following it would find the same files again below
    // Loose/loop.
    ASSERT_TRUE(QFile::link(music, music + QStringLiteral("/Loose/loop")));

    const QString out = Work.filePath(QStringLiteral("Out"));
    const CliRun run = RunCli({QStringLiteral("--fast"), QStringLiteral("-r"), QStringLiteral("-j"), QStringLiteral("3"),
                               QStringLiteral("--cbr"), QStringLiteral("64"), QStringLiteral("-o"), out, music});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    QStringList made;
    // Hidden files are listed too, so one made from .hidden/h.wav or .h.wav would show. The
    // iterator does not promise an order, hence the sort.
    QDirIterator it(out, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        made += QDir(out).relativeFilePath(it.next());
    made.sort();
    EXPECT_EQ(made, QStringList({QStringLiteral("Artist/Album/01.mp3"), QStringLiteral("Artist/Album/02.mp3"),
                                 QStringLiteral("Artist/Other/x.mp3"), QStringLiteral("top.mp3")}));
    // The count catches a source that is converted twice into the same place, which the list of
    // files would not show.
    EXPECT_EQ(run.out.count(QStringLiteral("converted: ")), 4);

    // Without -r only the folder's own files.
    const QString flat = Work.filePath(QStringLiteral("Flat"));
    EXPECT_EQ(RunCli({QStringLiteral("--fast"), QStringLiteral("-o"), flat, music}).exitCode, 0);
    EXPECT_EQ(Entries(flat), QStringList{QStringLiteral("top.mp3")});
}

TEST_F(CliWholeOrNothingTest, KilledRunsLeaveOnlyWholeMp3Files)
{
    KillRunsAtRandomMoments(Work.filePath(QStringLiteral("out")), false);
}

TEST_F(CliWholeOrNothingTest, KilledRunsLeaveOnlyWholeMp3FilesWithoutUnnamedFiles)
{
    // FAT has neither unnamed files nor hard links, so a file in the making needs a name
    // somewhere; here that is in a private folder.
    const TFatMount fat;
    if (!fat.IsMounted())
        GTEST_SKIP() << "a FAT file system cannot be mounted here";
    KillRunsAtRandomMoments(fat.Path(), true);
}

TEST_F(CliWholeOrNothingTest, APrivateFolderGoesOnlyWithItsProcess)
{
    const TFatMount fat;
    if (!fat.IsMounted())
        GTEST_SKIP() << "a FAT file system cannot be mounted here";
    QProcess living;
    living.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(living.waitForStarted());
    // The number in a private folder's name is its owner's process id. The first owner has ended,
    // so the next run may remove the folder; the second still runs, and its half-made song must be
    // left alone.
    const QString dead = QStringLiteral(".corvantis-%1-abcdef").arg(EndedProcess());
    const QString alive = QStringLiteral(".corvantis-%1-ghijkl").arg(living.processId());
    for (const QString& folder : {dead, alive}) {
        ASSERT_TRUE(QDir(fat.Path()).mkdir(folder));
        ASSERT_TRUE(WriteFile(fat.Path() + u'/' + folder + QStringLiteral("/song.mp3"), "half a song"));
    }
    ASSERT_TRUE(WriteFile(fat.Path() + QStringLiteral("/.corvantis-notes"), "not a folder of ours"));

    EXPECT_EQ(RunCli({QStringLiteral("--fast"), QStringLiteral("-o"), fat.Path(), Short()}).exitCode, 0);
    QStringList kept{QStringLiteral(".corvantis-notes"), alive, QStringLiteral("short.mp3")};
    kept.sort();
    EXPECT_EQ(Entries(fat.Path()), kept);
    living.kill();
    living.waitForFinished();
}

TEST_F(CliWholeOrNothingTest, AFullDiskWhileTheTagIsWrittenFailsTheFile)
{
    // The cover beside the source is far larger than the MP3 file: lame's
    // file fits, the tag with the cover does not.
    const QString folder = Work.filePath(QStringLiteral("album"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(Short(), folder + QStringLiteral("/song.wav")));
    // Bytes after a JPEG's end marker do not harm the image. 2 MiB are 2097152 bytes, over both
    // limits below (1048576 and 1000000), while half a second of MP3 at 320 kbit/s is 20000 bytes.
    ASSERT_TRUE(WriteFile(folder + QStringLiteral("/cover.jpg"),
                          ReadFile(Media->Path("cover.jpg")) + QByteArray(2 * 1024 * 1024, '\0')));
    const TScratchMount small(QStringLiteral("size=1m"));
    if (!small.IsMounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    // prlimit sets the limit on itself and then becomes corvantis-cli, which inherits it. Crossing
    // it sends SIGXFSZ, which ends a process that neither ignores nor handles it; only past that
    // does the write fail with "File too large".
    const struct {
        QString program;
        QStringList arguments;
        QString out;
        const char* reason;
    } cases[] = {
        {QStringLiteral(CORVANTIS_CLI_PATH), {}, small.Path(), "No space left on device"},
        // A file-size limit that the tag crosses.
        {QStringLiteral("prlimit"), {QStringLiteral("--fsize=1000000"), QStringLiteral(CORVANTIS_CLI_PATH)},
         Work.filePath(QStringLiteral("limited")), "File too large"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(QDir().mkpath(c.out));
        QString said;
        EXPECT_FALSE(RunProgram(c.program, c.arguments + QStringList{QStringLiteral("--fast"), QStringLiteral("-o"), c.out,
                                                                     folder + QStringLiteral("/song.wav")},
                                &said));
        EXPECT_TRUE(said.contains(QStringLiteral("failed: ") + folder + QStringLiteral("/song.wav: The output folder "
                                                                                      "cannot be written: ") +
                                  QLatin1String(c.reason)))
            << said.toStdString();
        // lame's part fitted, yet an MP3 file without its tag must not be left either.
        EXPECT_EQ(Entries(c.out), QStringList()) << c.reason;
    }
}

TEST_F(CliWholeOrNothingTest, AnOutputFolderRemovedMeanwhileIsNamedAsTheCause)
{
    const QString out = Work.filePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    QProcess process;
    process.start(QStringLiteral(CORVANTIS_CLI_PATH), {QStringLiteral("--fast"), QStringLiteral("-o"), out, Long()});
    ASSERT_TRUE(process.waitForStarted());
    // The folder must go while the file is being made, not before the run has accepted it.
    ASSERT_NE(WaitForChild(static_cast<long>(process.processId()), QStringLiteral("lame")), 0);
    ASSERT_TRUE(QDir(out).removeRecursively());
    ASSERT_TRUE(process.waitForFinished(120000));
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(process.readAllStandardOutput())
                    .contains(QStringLiteral("long.wav: The output folder no longer exists.")));
}
