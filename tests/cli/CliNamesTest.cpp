// Names are data for corvantis-cli: a name that is not UTF-8 is converted
// wherever it is named, and every name is printed escaped, so that none can
// drive the terminal and a pipe gets one line per file. A file that cannot
// be reached (its path too long) fails with its reason, never silently.

#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"
#include "common/ChildProcess.h"
#include "common/FileNameBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList Tone(const char* codec)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:sample_rate=44100:duration=0.5"), QStringLiteral("-c:a"),
            QString::fromLatin1(codec)};
}

const TMediaSet KMedia(QStringLiteral("CliNamesTest"), [] {
    return std::vector<TMediaRecipe>{{QStringLiteral("tone.wav"), Tone("pcm_s16le")},
                                     {QStringLiteral("tone.flac"), Tone("flac")}};
});

// Writes `bytes` as the file `name` of the open folder `folder`.
bool WriteAt(int folder, const QByteArray& name, const QByteArray& bytes)
{
    const UniqueFd file(::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    return file.IsValid() && ::write(file.Get(), bytes.constData(), size_t(bytes.size())) == bytes.size();
}

bool WriteBytesFile(const QByteArray& path, const QByteArray& bytes)
{
    return WriteAt(AT_FDCWD, path, bytes);
}

bool Exists(const QByteArray& path)
{
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0;
}

// A control character (C0 or C1) anywhere but at a line's end, or bytes
// that are not UTF-8.
bool HasRawControl(const QByteArray& bytes)
{
    for (const QChar c : QString::fromUtf8(bytes)) {
        const char16_t unit = c.unicode();
        if ((unit < 0x20 && unit != u'\n') || (unit >= 0x7F && unit <= 0x9F) || unit == 0xFFFD)
            return true;
    }
    return false;
}

}  // namespace

class CliNamesTest : public TMediaSuite<KMedia> {
protected:
    static QByteArray Tone(const char* name) { return ReadFile(Media->Path(name)); }
    QByteArray Path(const QByteArray& relative) const { return FileNameBytes(Work.path()) + '/' + relative; }
    void TearDown() override { RemoveTree(Work.path()); }

    QTemporaryDir Work;
};

// A Latin-1 name, named directly, in a folder and in a folder tree (whose
// sub-folder has a Latin-1 name too): the MP3 file has the same bytes.
TEST_F(CliNamesTest, NamesThatAreNotUtf8Convert)
{
    const struct {
        const char* name;
        const char* media;
        QByteArray source;               // below the case's folder
        std::vector<QByteArray> before;  // arguments before the case's folder or file
        bool nameTheFile;
        QByteArray mp3;                  // below the case's folder
        const char* shown;               // the line of the file in the output
    } cases[] = {
        {"named directly", "tone.flac", "caf\xE9.flac", {}, true, "caf\xE9.mp3",
         "caf\\xE9.flac -> %1/caf\\xE9.mp3\n"},
        {"in a folder", "tone.wav", "in/caf\xE9.wav", {"-o", "out"}, false, "out/caf\xE9.mp3",
         "in/caf\\xE9.wav -> %1/out/caf\\xE9.mp3\n"},
        {"in a tree", "tone.flac", "in/Caf\xE9 Bar/\xE9t\xE9.flac", {"-r", "-o", "out"}, false,
         "out/Caf\xE9 Bar/\xE9t\xE9.mp3", "in/Caf\\xE9 Bar/\\xE9t\\xE9.flac -> %1/out/Caf\\xE9 Bar/\\xE9t\\xE9.mp3\n"},
    };
    int number = 0;
    for (const auto& c : cases) {
        const QByteArray folder = Path(QByteArray::number(++number));
        const QByteArray source = folder + '/' + c.source;
        ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
        ::mkdir((folder + "/in").constData(), 0755);
        ::mkdir((folder + "/in/Caf\xE9 Bar").constData(), 0755);
        ASSERT_TRUE(WriteBytesFile(source, Tone(c.media))) << c.name;

        std::vector<QByteArray> arguments;
        for (const QByteArray& argument : c.before)
            arguments.push_back(argument == "out" ? folder + "/out" : argument);
        arguments.push_back(c.nameTheFile ? source : folder + "/in");
        const CliRun run = RunCliBytes(arguments);
        EXPECT_EQ(run.exitCode, 0) << c.name << '\n' << run.rawOut.toStdString() << run.rawErr.toStdString();
        EXPECT_TRUE(run.out.contains(QStringLiteral("All 1 file converted."))) << c.name;
        // Shown escaped, byte by byte.
        const QString shown = QStringLiteral("converted: %1/") + QString::fromLatin1(c.shown);
        EXPECT_TRUE(run.out.contains(shown.arg(QString::fromLatin1(folder)))) << c.name << '\n' << run.rawOut.toStdString();

        const QByteArray mp3 = folder + '/' + c.mp3;
        ASSERT_TRUE(Exists(mp3)) << c.name;
        const QByteArray probed = folder + "/probed.mp3";
        ASSERT_EQ(::link(mp3.constData(), probed.constData()), 0) << c.name;
        EXPECT_EQ(ProbeMedia(QString::fromLatin1(probed)).AudioCodec, QStringLiteral("mp3")) << c.name;
    }
}

// Names that would clear the screen, set the window title, ring the bell or
// break the line are printed escaped, in the lines of converted and of
// failed files and in the warnings: the pipe gets one line per file.
TEST_F(CliNamesTest, NamesCannotDriveTheTerminal)
{
    const QByteArray folder = Path("names");
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    ASSERT_TRUE(WriteBytesFile(folder + "/clear\x1b[2J\x1b]0;owned\x07.wav", Tone("tone.wav")));
    ASSERT_TRUE(WriteBytesFile(folder + "/line\nbreak\r.wav", Tone("tone.wav")));
    ASSERT_TRUE(WriteBytesFile(folder + "/bad\x1b[31m\xE9.wav", "not sound at all"));
    ASSERT_TRUE(WriteBytesFile(folder + "/x\x1b.txt", "not sound"));

    const CliRun run =
        RunCliBytes({"-j", "1", folder, folder + "/gone\x1b[1m\xC2\x9B.flac", folder + "/x\x1b.txt"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(HasRawControl(run.rawOut)) << run.rawOut.toStdString();
    EXPECT_FALSE(HasRawControl(run.rawErr)) << run.rawErr.toStdString();
    const QString at = QString::fromLatin1(folder);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 5) << run.rawOut.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("failed: %1/bad\\x1b[31m\\xE9.wav: It is not an audio file, or not the "
                                              "kind of file its name says.")
                                   .arg(at)));
    EXPECT_TRUE(lines.contains(QStringLiteral("converted: %1/clear\\x1b[2J\\x1b]0;owned\\x07.wav -> "
                                              "%1/clear\\x1b[2J\\x1b]0;owned\\x07.mp3")
                                   .arg(at)));
    EXPECT_TRUE(lines.contains(QStringLiteral("converted: %1/line\\nbreak\\r.wav -> %1/line\\nbreak\\r.mp3").arg(at)));
    EXPECT_TRUE(lines.contains(QStringLiteral("failed: %1/gone\\x1b[1m\\u009b.flac: The file does not exist.").arg(at)))
        << run.rawOut.toStdString();
    EXPECT_EQ(lines.last(), QStringLiteral("2 of 4 files converted, 2 failed."));
    EXPECT_TRUE(run.err.contains(QStringLiteral("%1/x\\x1b.txt: passed over").arg(at))) << run.rawErr.toStdString();
    EXPECT_TRUE(Exists(folder + "/line\nbreak\r.mp3"));
}

namespace {

// A chain of folders below `top` (each name up to 200 bytes) whose path is
// `length` bytes long, made relative to the open folders: the path of its
// end may be longer than a path may be. Returns the end, open.
UniqueFd MakeDeepFolder(const QByteArray& top, qsizetype length, QByteArray& path)
{
    UniqueFd folder(::open(top.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    path = top;
    while (folder.IsValid() && path.size() < length) {
        const QByteArray name(std::clamp<qsizetype>(length - path.size() - 1, 1, 200), 'd');
        if (::mkdirat(folder.Get(), name.constData(), 0755) != 0)
            return UniqueFd();
        folder = UniqueFd(::openat(folder.Get(), name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        path += '/' + name;
    }
    return folder;
}

}  // namespace

// In a deep tree a file whose path is longer than a path may be (PATH_MAX,
// 4096 bytes), or a folder that cannot be opened for that reason, fails
// with its reason; the batch does not end as if all were converted.
TEST_F(CliNamesTest, PathsTooLongFailWithTheirReason)
{
    const struct {
        const char* name;
        qsizetype folderLength;  // of the folder that holds the file
        QByteArray file;
        QString reason;
    } cases[] = {
        {"the file's name", 3900, QByteArray(246, 'f') + ".wav",
         QStringLiteral(".wav: The file cannot be read: File name too long.")},
        {"a folder's name", 4200, "deep.wav", QStringLiteral(": The folder cannot be read: File name too long.")},
    };
    int number = 0;
    for (const auto& c : cases) {
        const QByteArray top = Path("tree" + QByteArray::number(++number));
        ASSERT_EQ(::mkdir(top.constData(), 0755), 0);
        ASSERT_TRUE(WriteBytesFile(top + "/ok.wav", Tone("tone.wav")));
        QByteArray deep;
        const UniqueFd folder = MakeDeepFolder(top, c.folderLength, deep);
        ASSERT_TRUE(folder.IsValid()) << c.name;
        ASSERT_TRUE(WriteAt(folder.Get(), c.file, Tone("tone.wav"))) << c.name;

        const CliRun run = RunCliBytes({"-r", top});
        EXPECT_EQ(run.exitCode, 1) << c.name << '\n' << run.rawOut.toStdString();
        const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3) << c.name << '\n' << run.rawOut.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("converted: %1/ok.wav -> %1/ok.mp3").arg(QString::fromLatin1(top))));
        const QString failed = lines.filter(QStringLiteral("failed: ")).value(0);
        EXPECT_TRUE(failed.startsWith(QStringLiteral("failed: ") + QString::fromLatin1(top) + u'/')) << failed.toStdString();
        EXPECT_TRUE(failed.endsWith(c.reason)) << c.name << '\n' << failed.toStdString();
        EXPECT_EQ(lines.last(), QStringLiteral("1 of 2 files converted, 1 failed.")) << c.name;
        EXPECT_TRUE(RemoveTree(QString::fromLatin1(top))) << c.name;
    }
}
