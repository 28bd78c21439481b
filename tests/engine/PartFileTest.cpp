// The MP3 file in the making takes its final name whole or not at all, also
// where a name can only be claimed by an exclusive create first (FAT): what
// a killed run left is finished or removed by the next one, and never a
// user's file; and a file is named where it is when its folder was renamed.

#include "engine/PartFile.h"

#include "common/UniqueFd.h"
#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/ScratchMount.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const TMediaSet KMedia(QStringLiteral("PartFileTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("song.wav"),
         {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
          QStringLiteral("sine=frequency=440:sample_rate=44100:duration=3"), QStringLiteral("-ac"), QStringLiteral("2")}}};
});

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

// True once `done()` holds, false when it still does not after `seconds`.
bool WaitFor(const std::function<bool()>& done, int seconds)
{
    for (int i = 0; i < seconds * 50; ++i) {
        if (done())
            return true;
        QThread::msleep(20);
    }
    return done();
}

bool IsEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() == 0;
}

}  // namespace

class PartFileTest : public TMediaSuite<KMedia> {
protected:
    static QString Song() { return Media->Path("song.wav"); }

    QTemporaryDir Work;
};

TEST_F(PartFileTest, WhatAKilledRunLeftIsFinishedOrRemovedButNeverAUsersFile)
{
    // A dead run's private folder (a whole "song.mp3" in it, unless the
    // case says otherwise) with its claim record, and what stands under
    // the final name; then what the clean-up leaves.
    const QByteArray whole = "the whole MP3 file";
    const QByteArray users = "a file of the user's";
    const struct {
        const char* name;
        QByteArray record;         // the claim record's bytes; empty: none
        bool fileInFolder;         // the whole file still in the private folder
        std::optional<QByteArray> atName;  // what stands under "song.mp3"
        bool livingClaim;          // a running program's folder claims the name too
        std::optional<QByteArray> left;    // what "song.mp3" holds afterwards
    } cases[] = {
        {"killed between claim and rename", QByteArray("song.mp3", 9), true, QByteArray(), false, whole},
        {"killed before the claim was made", QByteArray("song.mp3", 9), true, std::nullopt, false, whole},
        {"killed after the rename", QByteArray("song.mp3", 9), false, whole, false, whole},
        {"the name is a user's file", QByteArray("song.mp3", 9), true, users, false, users},
        {"a user's empty file, no claim recorded", QByteArray(), true, QByteArray(), false, QByteArray()},
        {"a record cut short", QByteArray("song.mp3"), true, QByteArray(), false, QByteArray()},
        {"a running program claims the name now", QByteArray("song.mp3", 9), true, QByteArray(), true, QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString out = Work.filePath(QString::fromLatin1(c.name));
        const QString stale = out + QStringLiteral("/.corvantis-%1-abcdef").arg(EndedProcess());
        ASSERT_TRUE(QDir().mkpath(stale));
        if (!c.record.isEmpty()) {
            ASSERT_TRUE(WriteFile(stale + QStringLiteral("/claim"), c.record));
        }
        if (c.fileInFolder) {
            ASSERT_TRUE(WriteFile(stale + QStringLiteral("/song.mp3"), whole));
        }
        if (c.atName) {
            ASSERT_TRUE(WriteFile(out + QStringLiteral("/song.mp3"), *c.atName));
        }
        const QString living = out + QStringLiteral("/.corvantis-%1-ghijkl").arg(::getpid());
        if (c.livingClaim) {
            ASSERT_TRUE(QDir().mkpath(living));
            ASSERT_TRUE(WriteFile(living + QStringLiteral("/claim"), QByteArray("song.mp3", 9)));
        }

        const UniqueFd folder(::open(QFile::encodeName(out).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(folder.IsValid());
        RemoveStalePartFolders(folder.Get());

        QStringList expected;
        if (c.left)
            expected += QStringLiteral("song.mp3");
        if (c.livingClaim)
            expected.prepend(QFileInfo(living).fileName());
        EXPECT_EQ(Entries(out), expected);
        if (c.left) {
            EXPECT_EQ(ReadFile(out + QStringLiteral("/song.mp3")), *c.left);
        }
    }
}

TEST_F(PartFileTest, AKillWhileTheNameIsClaimedLeavesNoEmptyFileAndLosesNoMp3)
{
    // On FAT the name is claimed by an exclusive create and then replaced
    // by a rename. strace holds that rename back for a minute, the run is
    // killed meanwhile; the next run finishes what it left.
    const TFatMount fat;
    if (!fat.IsMounted())
        GTEST_SKIP() << "a FAT file system cannot be mounted here";
    if (ProgramOnPath(QStringLiteral("strace")) == "strace")
        GTEST_SKIP() << "strace is not installed";
    const QString claimed = fat.Path() + QStringLiteral("/song.mp3");
    QProcess traced;
    traced.setProcessChannelMode(QProcess::MergedChannels);
    traced.start(QStringLiteral("strace"),
                 {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
                  QStringLiteral("-e"), QStringLiteral("trace=renameat"), QStringLiteral("-e"),
                  QStringLiteral("inject=renameat:delay_enter=60000000"), QStringLiteral(CORVANTIS_CLI_PATH),
                  QStringLiteral("--fast"), QStringLiteral("-o"), fat.Path(), Song()});
    ASSERT_TRUE(traced.waitForStarted());
    const auto cli = [&traced] {
        for (const long child : ChildProcessesOf(static_cast<long>(traced.processId())))
            if (ProcessName(child) == QStringLiteral("corvantis-cli"))
                return child;
        return 0L;
    };
    const bool claimedNow = WaitFor([&] { return IsEmptyFile(claimed); }, 120);
    const long pid = cli();
    if (pid != 0)
        ::kill(static_cast<pid_t>(pid), SIGKILL);
    traced.kill();
    traced.waitForFinished(20000);
    if (!claimedNow) {
        const QString said = QString::fromLocal8Bit(traced.readAll());
        if (said.contains(QStringLiteral("ptrace")))
            GTEST_SKIP() << "strace may not trace here: " << said.toStdString();
        FAIL() << "the name was never claimed: " << said.toStdString();
    }
    ASSERT_NE(pid, 0);
    ASSERT_TRUE(WaitFor([pid] { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }, 20))
        << "the killed run is gone";
    EXPECT_TRUE(IsEmptyFile(claimed)) << "killed while the name was claimed";

    const CliRun next = RunCli({QStringLiteral("--fast"), QStringLiteral("-o"), fat.Path(), Song()});
    EXPECT_EQ(next.exitCode, 0) << next.out.toStdString();
    const QStringList expected{QStringLiteral("song (2).mp3"), QStringLiteral("song.mp3")};
    EXPECT_EQ(Entries(fat.Path()), expected) << "the killed run's MP3 file took its name";
    for (const QString& name : expected)
        ExpectWholeMp3(fat.Path() + u'/' + name, 3.0);
}

TEST_F(PartFileTest, AFileIsNamedWhereItsRenamedFolderIs)
{
    // lame starts only once the output folder has been renamed.
    const QString tools = Work.filePath(QStringLiteral("tools"));
    const QString gate = Work.filePath(QStringLiteral("gate"));
    const QString started = Work.filePath(QStringLiteral("started"));
    ASSERT_TRUE(QDir().mkpath(tools));
    ASSERT_TRUE(WriteFile(tools + QStringLiteral("/lame"),
                          "#!/bin/sh\n: > '" + QFile::encodeName(started) + "'\nwhile [ ! -e '" +
                              QFile::encodeName(gate) + "' ]; do sleep 0.02; done\nexec " +
                              ProgramOnPath(QStringLiteral("lame")) + " \"$@\"\n",
                          true));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), tools + QStringLiteral(":/usr/bin:/bin"));
    const QString planned = Work.filePath(QStringLiteral("out"));
    const QString renamed = Work.filePath(QStringLiteral("renamed"));
    ASSERT_TRUE(QDir().mkpath(planned));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVANTIS_CLI_PATH), {QStringLiteral("--fast"), QStringLiteral("--no-split"),
                                                       QStringLiteral("-o"), planned, Song()});
    ASSERT_TRUE(process.waitForStarted());
    ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(started); }, 60));
    ASSERT_TRUE(QDir().rename(planned, renamed));
    ASSERT_TRUE(WriteFile(gate, ""));
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString said = QString::fromLocal8Bit(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(" -> ") + renamed + QStringLiteral("/song.mp3\n"))) << said.toStdString();
    ExpectWholeMp3(renamed + QStringLiteral("/song.mp3"), 3.0);
}
