// The disks users write to: a plain folder, FAT through fusefat and NTFS
// through ntfs-3g (no unnamed files there, no no-replace renames, on FAT no
// links and no ftruncate that grows a file). A long file encoded in pieces
// and joined, a tagged six-minute file whose tag grows after lame, and a
// file with a cover each come out whole, and on a FUSE disk byte for byte
// as in a plain folder.

#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/ScratchMount.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList Tone(double seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds), QStringLiteral("-ac"),
            QStringLiteral("2")};
}

QStringList Titled(QStringList options, const QString& title)
{
    return options + QStringList{QStringLiteral("-metadata"), QStringLiteral("title=") + title,
                                 QStringLiteral("-metadata"), QStringLiteral("artist=Disk Test")};
}

const TMediaSet KMedia(QStringLiteral("DiskKindsTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("seventy.wav"), Tone(70)},
        {QStringLiteral("six.flac"), Titled(Tone(360), QStringLiteral("Six Minutes"))},
        {QStringLiteral("cover.flac"),
         Titled(Tone(20) + QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                       QStringLiteral("color=red:size=32x32:duration=0.04"), QStringLiteral("-map"),
                                       QStringLiteral("0:a"), QStringLiteral("-map"), QStringLiteral("1:v"),
                                       QStringLiteral("-c:v"), QStringLiteral("mjpeg"), QStringLiteral("-disposition:v"),
                                       QStringLiteral("attached_pic"), QStringLiteral("-frames:v"), QStringLiteral("1")},
                QStringLiteral("With Cover"))}};
});

enum class TDisk { Folder, Fat, Ntfs };

struct TCase {
    const char* Source;
    QStringList Options;
    double Seconds;
    QString Title;  // empty: no tags
    bool Cover;
};

// Two jobs: the 70 s file is encoded in two pieces and joined (the same
// pieces on every disk and machine); the six-minute one by one lame.
const std::vector<TCase>& Cases()
{
    static const std::vector<TCase> cases{
        {"seventy.wav", {QStringLiteral("--split")}, 70, QString(), false},
        {"six.flac", {QStringLiteral("--cbr"), QStringLiteral("192"), QStringLiteral("--no-split")}, 360,
         QStringLiteral("Six Minutes"), false},
        {"cover.flac", {}, 20, QStringLiteral("With Cover"), true},
    };
    return cases;
}

QString Mp3Name(const TCase& c)
{
    return QFileInfo(QString::fromLatin1(c.Source)).completeBaseName() + QStringLiteral(".mp3");
}

// The seconds of sound that ffmpeg decodes from `path` under its strict
// checks (as mono at 1 kHz, which keeps the length and little else); -1
// with what it said when it complained.
double DecodedSeconds(const QString& path, QString& complaints)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-xerror"),
                  QStringLiteral("-err_detect"), QStringLiteral("+crccheck+bitstream+buffer+explode"),
                  QStringLiteral("-i"), path, QStringLiteral("-ac"), QStringLiteral("1"), QStringLiteral("-ar"),
                  QStringLiteral("1000"), QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
    if (!ffmpeg.waitForFinished(120000))
        return -1;
    complaints = QString::fromLocal8Bit(ffmpeg.readAllStandardError()).trimmed();
    const qint64 bytes = ffmpeg.readAllStandardOutput().size();
    return ffmpeg.exitCode() == 0 && complaints.isEmpty() ? double(bytes) / 2000.0 : -1;
}

}  // namespace

class DiskKindsTest : public TMediaSuite<KMedia>, public ::testing::WithParamInterface<TDisk> {
protected:
    // Converts each case's source into `folder`; the run's exit code.
    static void ConvertAll(const QString& folder)
    {
        for (const TCase& c : Cases()) {
            const CliRun run = RunCli(QStringList{QStringLiteral("--fast"), QStringLiteral("-j"), QStringLiteral("2"),
                                                  QStringLiteral("-o"), folder} +
                                      c.Options + QStringList{Media->Path(c.Source)});
            EXPECT_EQ(run.exitCode, 0) << c.Source << ": " << run.out.toStdString() << run.err.toStdString();
            EXPECT_TRUE(run.out.contains(QStringLiteral("converted: ")))
                << c.Source << ": " << run.out.toStdString();
        }
    }
};

TEST_P(DiskKindsTest, EachKindOfFileComesOutWhole)
{
    std::unique_ptr<TImageMount> mount;
    if (GetParam() == TDisk::Fat)
        mount = std::make_unique<TFatMount>();
    else if (GetParam() == TDisk::Ntfs)
        mount = std::make_unique<TNtfsMount>();
    if (mount && !mount->IsMounted())
        GTEST_SKIP() << "this disk cannot be mounted here (needs /dev/fuse, root and its FUSE program)";
    QTemporaryDir plain;
    ASSERT_TRUE(plain.isValid());
    const QString folder = mount ? mount->Path() : plain.path();
    ConvertAll(folder);
    for (const TCase& c : Cases()) {
        const QString mp3 = QDir(folder).filePath(Mp3Name(c));
        QString complaints;
        EXPECT_NEAR(DecodedSeconds(mp3, complaints), c.Seconds, 0.05) << c.Source << ": " << complaints.toStdString();
        const TProbeResult probe = ProbeMedia(mp3);
        EXPECT_EQ(probe.AudioStreams, 1) << c.Source;
        EXPECT_EQ(probe.VideoStreams, c.Cover ? 1 : 0) << c.Source << ": the cover";
        if (!c.Title.isEmpty()) {
            EXPECT_EQ(probe.Tags.value(QStringLiteral("title")).toString(), c.Title) << c.Source;
        }
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
              qsizetype(Cases().size()))
        << "only the MP3 files are left";
    if (!mount)
        return;
    // The same bytes as in a plain folder: on a FUSE disk, nothing was
    // encoded another way (a join that could not be written goes whole).
    ConvertAll(plain.path());
    for (const TCase& c : Cases())
        EXPECT_EQ(ReadFile(QDir(folder).filePath(Mp3Name(c))), ReadFile(QDir(plain.path()).filePath(Mp3Name(c))))
            << c.Source;
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskKindsTest, ::testing::Values(TDisk::Folder, TDisk::Fat, TDisk::Ntfs),
                         [](const ::testing::TestParamInfo<TDisk>& info) {
                             switch (info.param) {
                             case TDisk::Folder:
                                 return "Folder";
                             case TDisk::Fat:
                                 return "Fat";
                             case TDisk::Ntfs:
                                 return "Ntfs";
                             }
                             return "";
                         });

TEST_F(DiskKindsTest, AJoinThatCannotBeWrittenIsEncodedWhole)
{
    // The first pwrite of the run is the joined stream's first: strace makes
    // it fail. The file is then encoded by one lame, as with --no-split.
    // strace counts the calls of each thread apart: no ReplayGain frames, so
    // that the unit that finishes the file writes no tag of its own.
    if (ProgramOnPath(QStringLiteral("strace")) == "strace")
        GTEST_SKIP() << "strace is not installed";
    QTemporaryDir joined, whole;
    ASSERT_TRUE(joined.isValid() && whole.isValid());
    const QString source = Media->Path("seventy.wav");
    QString said;
    const bool traced = RunProgram(
        QStringLiteral("strace"),
        {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), QStringLiteral("/dev/null"),
         QStringLiteral("-e"), QStringLiteral("trace=pwrite64"), QStringLiteral("-e"),
         QStringLiteral("inject=pwrite64:error=EIO:when=1"), QStringLiteral(CORVANTIS_CLI_PATH), QStringLiteral("--fast"),
         QStringLiteral("--replaygain"), QStringLiteral("none"), QStringLiteral("-j"), QStringLiteral("2"), QStringLiteral("--split"), QStringLiteral("-o"), joined.path(), source},
        &said);
    if (!traced && said.contains(QStringLiteral("ptrace")))
        GTEST_SKIP() << "strace may not trace here: " << said.toStdString();
    EXPECT_TRUE(traced) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("converted: "))) << said.toStdString();
    const CliRun run = RunCli({QStringLiteral("--fast"), QStringLiteral("--replaygain"), QStringLiteral("none"),
                               QStringLiteral("--no-split"), QStringLiteral("-o"), whole.path(), source});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString();
    const QByteArray written = ReadFile(joined.filePath(QStringLiteral("seventy.mp3")));
    EXPECT_FALSE(written.isEmpty());
    EXPECT_EQ(written, ReadFile(whole.filePath(QStringLiteral("seventy.mp3"))));
}
