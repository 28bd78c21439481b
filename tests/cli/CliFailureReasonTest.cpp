// Every kind of failure is explained in corvantis-cli's output, in the words
// made where it happened.

#include "support/QtPrinters.h"
#include "support/CliProcess.h"
#include "support/ScratchMount.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QStandardPaths>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace {

QStringList Tone(double seconds, const char* extra = "")
{
    return QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
                       QStringLiteral("-ac"), QStringLiteral("2")} +
           QString::fromLatin1(extra).split(u' ', Qt::SkipEmptyParts);
}

// Overwrites `length` bytes at `start` with noise (the same noise every run).
bool Scramble(const QString& path, std::int64_t start, std::int64_t length)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(start))
        return false;
    QByteArray noise(static_cast<qsizetype>(length), '\0');
    std::uint32_t state = 12345;
    for (char& byte : noise) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return file.write(noise) == noise.size();
}

bool ScrambleFraction(const QString& path, double from, double to)
{
    const std::int64_t size = QFileInfo(path).size();
    return Scramble(path, static_cast<std::int64_t>(size * from), static_cast<std::int64_t>(size * (to - from)));
}

const TMediaSet KMedia(QStringLiteral("CliFailureReasonTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("tone.wav"), Tone(3)},
        {QStringLiteral("ten.wav"),
         {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=duration=1"),
          QStringLiteral("-af"),
          QStringLiteral("pan=10 channels|c0=c0|c1=c0|c2=c0|c3=c0|c4=c0|c5=c0|c6=c0|c7=c0|c8=c0|c9=c0")}},
        {QStringLiteral("ten-seconds.flac"), Tone(10)},
        {QStringLiteral("ten-seconds.mp3"), Tone(10, "-c:a libmp3lame -b:a 128k")},
        {QStringLiteral("notes.mp3"), {}, "these are words, not sound"},
        {QStringLiteral("clip.mkv"), {}, "a video that only a stand-in would read"},
    };
});

// A wave file with the sample rate in its header changed to `rate`.
QByteArray WithSampleRate(QByteArray wave, std::uint32_t rate)
{
    for (int i = 0; i < 4; ++i)
        wave[24 + i] = static_cast<char>((rate >> (8 * i)) & 0xFF);
    return wave;
}

// A MIDI file of one note that lasts `seconds` (96 ticks a quarter at 120
// beats a minute: 192 ticks a second).
QByteArray MidiLasting(std::uint32_t seconds)
{
    QByteArray length;
    for (std::uint32_t ticks = seconds * 192; ticks != 0 || length.isEmpty(); ticks >>= 7)
        length.prepend(static_cast<char>((ticks & 0x7F) | (length.isEmpty() ? 0 : 0x80)));
    const QByteArray track = QByteArray("\x00\x90\x3c\x40", 4) + length + QByteArray("\x80\x3c\x40\x00\xff\x2f\x00", 7);
    QByteArray file("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk", 18);
    for (int shift = 24; shift >= 0; shift -= 8)
        file += static_cast<char>((track.size() >> shift) & 0xFF);
    return file + track;
}

}  // namespace

class CliFailureReasonTest : public TMediaSuite<KMedia> {
protected:
    static QString Source(const char* name) { return Media->Path(name); }

    // A copy of a source with noise over the part from `from` to `to` (as
    // fractions of its size), in the test's own folder.
    QString Damaged(const char* source, const char* name, double from, double to) const
    {
        const QString copy = Own.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(QFile::copy(Source(source), copy));
        EXPECT_TRUE(ScrambleFraction(copy, from, to));
        return copy;
    }

    // Runs corvantis-cli on one source into `folder` and gives its one line
    // about it. Without lame's slowest algorithms, which are not the subject.
    static QString LineFor(const QString& source, const QString& folder,
                           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        const CliRun run = RunCli({QStringLiteral("--fast"), QStringLiteral("-o"), folder, source}, environment);
        return run.out.section(u'\n', 0, 0);
    }

    QTemporaryDir Own;
    QTemporaryDir Out;
};


TEST_F(CliFailureReasonTest, EachFailureSaysWhy)
{
    const struct {
        QString source;
        const char* expected;  // what follows "failed: SOURCE: ", as a pattern
    } cases[] = {
        {Own.filePath(QStringLiteral("missing.wav")), "The file does not exist\\."},
        {Source("notes.mp3"), "It is not an audio file, or not the kind of file its name says\\."},
        // The back 70 % overwritten: only the first three seconds decode.
        // Noise from 30 % and from 40 % of ten seconds, give or take a block.
        {Damaged("ten-seconds.flac", "back.flac", 0.3, 1.0), "The file is damaged at 0:0[23]\\."},
        // Noise in the middle: decoding stops there for good.
        {Damaged("ten-seconds.flac", "middle.flac", 0.4, 0.6), "The file is damaged at 0:0[34]\\."},
        {Source("ten.wav"), "It has 10 channels; at most eight can be mixed down to stereo\\."},
    };
    for (const auto& c : cases) {
        const QString line = LineFor(c.source, Out.path());
        const QRegularExpression expected(QStringLiteral("^failed: ") + QRegularExpression::escape(c.source) +
                                          QStringLiteral(": ") + QString::fromLatin1(c.expected) + u'$');
        EXPECT_TRUE(expected.match(line).hasMatch()) << line.toStdString();
    }
}

// A video of pictures alone fails before any tool runs, on the ffmpeg route
// (.avi) as on the decoder's (.mp4); a sound that no decoder knows (a wave
// file whose format tag names no codec) says that it cannot be decoded.
TEST_F(CliFailureReasonTest, SourcesWithoutSoundOrWithoutADecoderSaySo)
{
    const auto own = [&](const char* name) { return Own.filePath(QString::fromLatin1(name)); };
    ASSERT_TRUE(MakeVideoClip(own("pictures.avi"), 1, false));
    ASSERT_TRUE(MakeVideoClip(own("pictures.mp4"), 1, false));
    QByteArray unknownCodec = ReadFile(Source("tone.wav"));
    unknownCodec[20] = '\x34';  // wFormatTag 0x1234
    unknownCodec[21] = '\x12';
    ASSERT_TRUE(WriteFile(own("unknown-codec.wav"), unknownCodec));
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"pictures.avi", "It has no sound."},
        {"pictures.mp4", "It has no sound."},
        {"unknown-codec.wav", "It cannot be decoded: no decoder for its kind of sound."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineFor(own(c.source), Out.path()),
                  QStringLiteral("failed: ") + own(c.source) + QStringLiteral(": ") + QString::fromLatin1(c.expected));
    EXPECT_TRUE(QDir(Out.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CliFailureReasonTest, SourcesThatAreNoSoundOrCannotBeReachedSaySo)
{
    const QByteArray tone = ReadFile(Source("tone.wav"));
    const auto own = [&](const char* name) { return Own.filePath(QString::fromLatin1(name)); };
    ASSERT_TRUE(WriteFile(own("one-hz.wav"), WithSampleRate(tone, 1)));
    ASSERT_TRUE(WriteFile(own("four-ghz.wav"), WithSampleRate(tone, 4000000000u)));
    ASSERT_TRUE(WriteFile(own("ten-hours.mid"), MidiLasting(10 * 3600)));
    ASSERT_TRUE(QFile::link(own("loop-b.wav"), own("loop-a.wav")));
    // A program holds a few MPEG frame headers by chance, and nothing that plays.
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("lame")), own("program.mp2")));
    ASSERT_TRUE(QFile::link(own("loop-a.wav"), own("loop-b.wav")));
    const struct {
        const char* source;
        const char* expected;
    } cases[] = {
        {"one-hz.wav", "It has a sample rate of 1 Hz, which is not audio."},
        {"four-ghz.wav", "It has a sample rate of 4000000000 Hz, which is not audio."},
        {"ten-hours.mid", "It cannot be decoded: it would play for more than six hours."},
        {"loop-a.wav", "The file cannot be read: Too many levels of symbolic links."},
        {"program.mp2", "It is not an audio file, or not the kind of file its name says."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineFor(own(c.source), Out.path()),
                  QStringLiteral("failed: ") + own(c.source) + QStringLiteral(": ") + QString::fromLatin1(c.expected));
}

TEST_F(CliFailureReasonTest, FewBadFramesStillConvertAndAnEarlyEndIsNamed)
{
    // A few bad frames in an MP3 are skipped, as players skip them.
    const QString fewBad = Own.filePath(QStringLiteral("fewbad.mp3"));
    ASSERT_TRUE(QFile::copy(Source("ten-seconds.mp3"), fewBad));
    for (const double at : {0.2, 0.5, 0.8})
        ASSERT_TRUE(Scramble(fewBad, static_cast<std::int64_t>(QFileInfo(fewBad).size() * at), 500));
    const QString line = LineFor(fewBad, Out.path());
    EXPECT_TRUE(line.startsWith(QStringLiteral("converted: "))) << line.toStdString();
    EXPECT_NEAR(ProbeMedia(Out.filePath(QStringLiteral("fewbad.mp3"))).Duration, 10.0, 0.5);  // less the bad frames

    // A wave file cut short says where it ends, and makes no MP3 file.
    QFile tone(Source("tone.wav"));
    ASSERT_TRUE(tone.open(QIODevice::ReadOnly));
    const QString cut = Own.filePath(QStringLiteral("cut.wav"));
    ASSERT_TRUE(WriteFile(cut, tone.read(tone.size() / 2)));
    EXPECT_EQ(LineFor(cut, Out.path()),
              QStringLiteral("failed: ") + cut + QStringLiteral(": The file is cut short: it ends at 0:01 of 0:03."));
    EXPECT_FALSE(QFileInfo::exists(Out.filePath(QStringLiteral("cut.mp3"))));
}

TEST_F(CliFailureReasonTest, MissingToolsAreNamed)
{
    const QString empty = Out.filePath(QStringLiteral("no-tools"));
    ASSERT_TRUE(QDir().mkpath(empty));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), empty);
    EXPECT_TRUE(LineFor(Source("tone.wav"), Out.path(), environment)
                    .endsWith(QStringLiteral("The program lame was not found; install it, or put it next to Corvantis.")));
    EXPECT_TRUE(LineFor(Source("clip.mkv"), Out.path(), environment)
                    .endsWith(QStringLiteral("The program ffmpeg was not found; install it, or put it next to Corvantis.")));
}

TEST_F(CliFailureReasonTest, TheToolsOwnLastErrorLineIsGiven)
{
    const QString tools = Out.filePath(QStringLiteral("tools"));
    ASSERT_TRUE(QDir().mkpath(tools));
    const QByteArray failing = "#!/bin/sh\necho 'working...' >&2\necho 'cannot go on: simulated trouble' >&2\nexit 1\n";
    ASSERT_TRUE(WriteFile(tools + QStringLiteral("/lame"), failing, true));
    ASSERT_TRUE(WriteFile(tools + QStringLiteral("/ffmpeg"), failing, true));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), tools + QStringLiteral(":/usr/bin:/bin"));
    EXPECT_TRUE(LineFor(Source("tone.wav"), Out.path(), environment)
                    .endsWith(QStringLiteral(": lame stopped: cannot go on: simulated trouble.")));
    EXPECT_TRUE(LineFor(Source("clip.mkv"), Out.path(), environment)
                    .endsWith(QStringLiteral(": ffmpeg stopped: cannot go on: simulated trouble.")));
}

TEST_F(CliFailureReasonTest, AnOutputFolderThatCannotBeWrittenGivesTheSystemsWords)
{
    const TScratchMount readOnly(QStringLiteral("ro"));
    const TScratchMount full(QStringLiteral("size=64k"));
    if (!readOnly.IsMounted() || !full.IsMounted())
        GTEST_SKIP() << "mounting a tmpfs needs root";
    EXPECT_TRUE(LineFor(Source("tone.wav"), readOnly.Path())
                    .endsWith(QStringLiteral("The output folder cannot be written: Read-only file system.")));
    EXPECT_TRUE(LineFor(Source("tone.wav"), full.Path())
                    .endsWith(QStringLiteral("The output folder cannot be written: No space left on device.")));
    const QString inside = readOnly.FilePath(QStringLiteral("new"));
    EXPECT_TRUE(RunCli({QStringLiteral("-o"), inside, Source("tone.wav")})
                    .err.contains(QStringLiteral("cannot create the output folder ") + inside +
                                  QStringLiteral(": Read-only file system")));

    // A folder where the MP3 file would go takes the name like a file.
    ASSERT_TRUE(QDir().mkpath(Out.filePath(QStringLiteral("tone.mp3"))));
    EXPECT_TRUE(LineFor(Source("tone.wav"), Out.path()).endsWith(QStringLiteral("tone (2).mp3")));
}
