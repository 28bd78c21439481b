/*
 * Runs corvantis-cli over tagged one-second tones and a cover, and checks that it reads them
 * without asking for more. One test runs it under strace, turns each logged open call into a path
 * and flags with ParseOpenCall, and counts the opens per path, so that a source that was not read
 * fails as well as one opened for writing. The other copies the same files to a scratch disk,
 * makes that read-only and probes the MP3 files that come out. The media are shared, the work
 * folder is new for each test.
 */
#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/ScratchMount.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

// Stands before KMedia, whose function reads it. Both tests expect one MP3 file per name here, so
// a format added to the list is checked by both.
const QStringList KSources = {QStringLiteral("song.flac"), QStringLiteral("song.ogg"), QStringLiteral("song.mp3"),
                              QStringLiteral("song.m4a"), QStringLiteral("song.wav")};

const TMediaSet KMedia(QStringLiteral("ReadOnlySourcesTest"), [] {
    std::vector<TMediaRecipe> recipes;
    for (const QString& name : KSources)
        recipes.push_back({name,
                           {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                            QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-metadata"),
                            QStringLiteral("title=Read Only"), QStringLiteral("-metadata"),
                            QStringLiteral("artist=Someone")}});
    recipes.push_back({QStringLiteral("cover.jpg"),
                       {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                        QStringLiteral("testsrc=size=64x64:duration=1"), QStringLiteral("-frames:v"), QStringLiteral("1")}});
    return recipes;
});

// What an open call asks for, from a line of strace's output: the path and
// its flags, or nothing for other lines (a resumed call, an exit).
struct TOpenCall {
    QString Path;
    QString Flags;
};

// From 7 openat(AT_FDCWD, "/m/a.wav", O_RDONLY) = 3 it takes the path /m/a.wav and, as flags, all
// that follows the closing quote: the flag names, any mode and the result.
std::optional<TOpenCall> ParseOpenCall(const QString& line)
{
    const qsizetype quote = line.indexOf(u'"');
    if (quote < 0 || !(line.contains(QLatin1String("open(")) || line.contains(QLatin1String("openat(")) ||
                       line.contains(QLatin1String("creat("))))
        return std::nullopt;
    const qsizetype close = line.indexOf(u'"', quote + 1);
    if (close < 0)
        return std::nullopt;
    TOpenCall call{line.mid(quote + 1, close - quote - 1), line.mid(close + 1)};
    // creat takes a mode but no flags, though it always creates and writes. One of the flags that
    // the test forbids stands in for that.
    if (line.contains(QLatin1String("creat(")))
        call.Flags = QStringLiteral("O_CREAT");
    return call;
}

}  // namespace

class ReadOnlySourcesTest : public TMediaSuite<KMedia> {
protected:
    // The suite's media copied into `folder`.
    static bool CopySources(const QString& folder)
    {
        QStringList names = KSources;
        names += QStringLiteral("cover.jpg");
        for (const QString& name : names)
            if (!QFile::copy(Media->Path(name), folder + u'/' + name))
                return false;
        return true;
    }

    QTemporaryDir Work;
};

// Every open of a source, of the cover beside it and of their folder, by
// corvantis-cli and its encoders, is for reading only.
TEST_F(ReadOnlySourcesTest, SourcesCoversAndTheirFolderAreOpenedForReadingOnly)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        GTEST_SKIP() << "strace is not installed";
    // The output and the log lie outside the sources, so that writing them does not count against
    // the program.
    const QString in = Work.filePath(QStringLiteral("sources"));
    const QString out = Work.filePath(QStringLiteral("mp3"));
    ASSERT_TRUE(QDir().mkpath(in));
    ASSERT_TRUE(CopySources(in));
    const QString log = Work.filePath(QStringLiteral("opens.log"));
    QString output;
    // The leak checker of a sanitizer build cannot run under a tracer.
    const bool ran = RunProgram(strace, {QStringLiteral("-f"), QStringLiteral("-E"),
                                         QStringLiteral("ASAN_OPTIONS=detect_leaks=0"), QStringLiteral("-e"),
                                         QStringLiteral("trace=open,openat,creat"), QStringLiteral("-o"), log,
                                         QStringLiteral(CORVANTIS_CLI_PATH), QStringLiteral("--fast"),
                                         QStringLiteral("-j"), QStringLiteral("2"), QStringLiteral("-o"), out, in},
                                &output);
    ASSERT_TRUE(ran) << output.toStdString();
    // Every source is called song, so one MP3 file written over another would leave fewer than
    // five.
    EXPECT_EQ(QDir(out).entryList(QDir::Files).size(), KSources.size());

    std::map<QString, int> opens;  // per path of the source folder
    const QStringList lines = QString::fromUtf8(ReadFile(log)).split(u'\n');
    for (const QString& line : lines) {
        const auto call = ParseOpenCall(line);
        // The slash keeps out neighbours such as sources2; the folder itself counts too, since
        // listing it opens it.
        if (!call || (call->Path != in && !call->Path.startsWith(in + u'/')))
            continue;
        ++opens[QDir::cleanPath(call->Path)];
        // The first two ask for write access; the last two can make or empty a file even without
        // it.
        for (const char* flag : {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC"})
            EXPECT_FALSE(call->Flags.contains(QLatin1String(flag))) << line.toStdString();
    }
    QStringList read = KSources;
    read += QStringLiteral("cover.jpg");
    // A name not yet in the map is added with 0 here, so a source that was not opened fails rather
    // than passes unseen.
    for (const QString& name : read)
        EXPECT_GT(opens[in + u'/' + name], 0) << name.toStdString() << " was never opened";
    EXPECT_GT(opens[in], 0) << "the folder was never read";
}

// Sources on a read-only disk convert with their tags and the cover beside them.
TEST_F(ReadOnlySourcesTest, SourcesOnAReadOnlyDiskConvert)
{
    const TScratchMount disk(QStringLiteral("size=16m"));
    if (!disk.IsMounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ASSERT_TRUE(CopySources(disk.Path()));
    // Only now, as the copies above need a writable disk. The probe below shows that the remount
    // took hold, for root as well.
    ASSERT_TRUE(RunProgram(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), disk.Path()}));
    ASSERT_FALSE(QFile(disk.FilePath(QStringLiteral("probe"))).open(QIODevice::WriteOnly)) << "the disk is read-only";

    const QString out = Work.filePath(QStringLiteral("mp3"));
    const CliRun run = RunCli({QStringLiteral("--fast"), QStringLiteral("-o"), out, disk.Path()});
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    const QStringList written = QDir(out).entryList({QStringLiteral("*.mp3")}, QDir::Files);
    ASSERT_EQ(written.size(), KSources.size()) << written.join(u' ').toStdString();
    for (const QString& name : written) {
        const TProbeResult probe = ProbeMedia(out + u'/' + name);
        EXPECT_EQ(probe.AudioCodec, QStringLiteral("mp3")) << name.toStdString();
        EXPECT_EQ(probe.Tags.value(QStringLiteral("title")).toString(), QStringLiteral("Read Only")) << name.toStdString();
        // A picture in an MP3 file's tag is reported as a video stream.
        EXPECT_EQ(probe.VideoStreams, 1) << name.toStdString() << ": the cover";
    }
}
