// Sources that end early or give nothing: a file that stops before the length
// its own header states fails as cut short, one that gives no sample fails,
// bytes that are no audio say so, and none of them leaves an MP3 file. Files
// whose length is only an estimate (MP3 without a Xing frame), or that state
// none, convert what they hold, as do well-formed files of every kind.

#include "support/QtPrinters.h"
#include "engine/ConversionEngine.h"
#include "support/MediaSuite.h"
#include "support/TestEngine.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace {

constexpr double KSeconds = 6.5;  // states 0:06; half of it ends at 0:02 or 0:03
constexpr double KLongSeconds = 24;

QStringList Words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

QStringList Tone(double seconds, const char* codec = "")
{
    return QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds),
                       QStringLiteral("-ac"), QStringLiteral("2")} +
           Words(codec);
}

// Silence, then noise: a VBR MP3 of it starts with its smallest frames, and
// without a Xing frame its length estimated from the first bitrate is far
// too long.
QStringList SilenceThenNoise()
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("aevalsrc=0.5*random(0)*gt(t\\,3)|0.5*random(1)*gt(t\\,3):s=44100:d=%1").arg(KSeconds),
            QStringLiteral("-c:a"), QStringLiteral("libmp3lame"), QStringLiteral("-q:a"), QStringLiteral("0"),
            QStringLiteral("-write_xing"), QStringLiteral("0")};
}

const TMediaSet KMedia(QStringLiteral("SourceEndsTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("tone.wav"), Tone(KSeconds)},
        {QStringLiteral("tone.flac"), Tone(KSeconds)},
        {QStringLiteral("tone.ogg"), Tone(KSeconds, "-c:a libvorbis")},
        {QStringLiteral("tone.opus"), Tone(KSeconds, "-c:a libopus")},
        {QStringLiteral("xing-cbr.mp3"), Tone(KSeconds, "-c:a libmp3lame -b:a 128k")},
        {QStringLiteral("xing-vbr.mp3"), Tone(KSeconds, "-c:a libmp3lame -q:a 2")},
        {QStringLiteral("plain-cbr.mp3"), Tone(KSeconds, "-c:a libmp3lame -b:a 128k -write_xing 0")},
        {QStringLiteral("plain-vbr.mp3"), SilenceThenNoise()},
        {QStringLiteral("tone.m4a"), Tone(KSeconds, "-c:a aac -movflags +faststart")},
        {QStringLiteral("tone.wma"), Tone(KSeconds, "-c:a wmav2")},
        {QStringLiteral("tone.aiff"), Tone(KSeconds)},
        {QStringLiteral("tone.mka"), Tone(KSeconds, "-c:a flac")},
        {QStringLiteral("tune.mid"), {}, TinyMidi()},
        {QStringLiteral("empty.wav"), Tone(KSeconds, "-t 0")},
        {QStringLiteral("empty.flac"), Tone(KSeconds, "-t 0")},
        {QStringLiteral("long.flac"), Tone(KLongSeconds)},
        {QStringLiteral("long.wav"), Tone(KLongSeconds)},
    };
});

bool NoChildLeft()
{
    return ChildProcessesOf(::getpid()).empty();
}

// Everything in the folder, hidden entries included.
QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A copy of `from` at `to`, with its end cut off from `size(size)` bytes on.
bool CutCopy(const QString& from, const QString& to, const std::function<qint64(qint64)>& size)
{
    QFile::remove(to);
    return QFile::copy(from, to) && QFile::resize(to, size(QFileInfo(from).size()));
}

qint64 Half(qint64 size)
{
    return size / 2;
}

// The wave file with its data chunk's size field read as "not known" (as a
// recorder that never finished its header leaves it).
QByteArray WithUnknownDataSize(QByteArray wave)
{
    const qsizetype data = wave.indexOf("data");
    if (data >= 0)
        wave.replace(data + 4, 4, QByteArray(4, '\xFF'));
    return wave;
}

// The FLAC file with the total of samples in its STREAMINFO block read as
// "not known" (0).
QByteArray WithUnknownTotal(QByteArray flac)
{
    constexpr int KTotalAt = 8 + 13;  // "fLaC", the block's header, 13 bytes into the block
    flac[KTotalAt] = static_cast<char>(flac[KTotalAt] & 0xF0);
    flac.replace(KTotalAt + 1, 4, QByteArray(4, '\0'));
    return flac;
}

// Bytes that are no audio file: the same every run.
QByteArray Noise(qsizetype size)
{
    QByteArray bytes(size, '\0');
    std::uint32_t state = 2024;
    for (char& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return bytes;
}

}  // namespace

class SourceEndsTest : public TMediaLibrarySuite<KMedia> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FOwn.isValid());
        ASSERT_TRUE(FOut.isValid());
    }

    QString Own(const QString& name) const { return FOwn.filePath(name); }
    QString Half(const char* name)
    {
        const QString cut = Own(QStringLiteral("half-") + QString::fromLatin1(name));
        EXPECT_TRUE(CutCopy(Media->Path(name), cut, &::Half)) << name;
        return cut;
    }

    QTemporaryDir FOwn;
    QTemporaryDir FOut;
};

TEST_F(SourceEndsTest, EachSourceEndsAsItsHeaderSaysOrFailsWithItsReason)
{
    // An MP4 file whose index comes first, without the samples it indexes.
    const QString noSamples = Own(QStringLiteral("no-samples.m4a"));
    ASSERT_TRUE(CutCopy(Media->Path("tone.m4a"), noSamples, [&](qint64) {
        return ReadFile(Media->Path("tone.m4a")).indexOf("mdat") + 4;
    }));
    const QString unknownSize = Own(QStringLiteral("unknown-size.wav"));
    ASSERT_TRUE(WriteFile(unknownSize, WithUnknownDataSize(ReadFile(Media->Path("tone.wav")))));
    const QString halfUnknownSize = Own(QStringLiteral("half-unknown-size.wav"));
    ASSERT_TRUE(CutCopy(unknownSize, halfUnknownSize, &::Half));
    const QString unknownTotal = Own(QStringLiteral("unknown-total.flac"));
    ASSERT_TRUE(WriteFile(unknownTotal, WithUnknownTotal(ReadFile(Media->Path("tone.flac")))));
    const QString halfUnknownTotal = Own(QStringLiteral("half-unknown-total.flac"));
    ASSERT_TRUE(CutCopy(unknownTotal, halfUnknownTotal, &::Half));
    ASSERT_TRUE(WriteFile(Own(QStringLiteral("noise.flac")), Noise(100000)));
    ASSERT_TRUE(WriteFile(Own(QStringLiteral("noise.mp3")), Noise(100000)));
    // The estimate of the MP3 without a Xing frame is far off: it must not
    // pass for a length that the file states.
    ASSERT_GT(ProbeMedia(Media->Path("plain-vbr.mp3")).Duration, KSeconds + 3);

    const QString ofStated = QStringLiteral("^The file is cut short: it ends at 0:0[23] of 0:06\\.$");
    const QString noneStated = QStringLiteral("^The file is cut short: it ends at 0:0[0-6]\\.$");
    const QString notAudio = QStringLiteral("^It is not an audio file, or not the kind of file its name says\\.$");
    const struct {
        QString source;
        TFailureKind kind;   // None: it converts
        QString reason;      // a pattern of the whole sentence; empty: any
        double seconds = 0;  // of the MP3 file made; 0: not checked
    } cases[] = {
        // Well-formed files of every kind convert whole.
        {Media->Path("tone.wav"), TFailureKind::None, {}, KSeconds},
        {Media->Path("tone.flac"), TFailureKind::None, {}, KSeconds},
        {Media->Path("tone.ogg"), TFailureKind::None, {}, KSeconds},
        {Media->Path("tone.opus"), TFailureKind::None, {}, KSeconds},
        {Media->Path("xing-cbr.mp3"), TFailureKind::None, {}, KSeconds},
        {Media->Path("xing-vbr.mp3"), TFailureKind::None, {}, KSeconds},
        {Media->Path("plain-cbr.mp3"), TFailureKind::None, {}, KSeconds},
        {Media->Path("plain-vbr.mp3"), TFailureKind::None, {}, KSeconds},
        {Media->Path("tone.m4a"), TFailureKind::None, {}, KSeconds},
        {Media->Path("tone.wma"), TFailureKind::None, {}, KSeconds},
        {Media->Path("tone.aiff"), TFailureKind::None, {}, KSeconds},
        {Media->Path("tone.mka"), TFailureKind::None, {}, KSeconds},
        {Media->Path("tune.mid"), TFailureKind::None, {}, 0},
        {unknownSize, TFailureKind::None, {}, KSeconds},
        {unknownTotal, TFailureKind::None, {}, KSeconds},
        // Cut in half where the header states the length.
        {Half("tone.wav"), TFailureKind::CutShort, ofStated},
        {Half("tone.flac"), TFailureKind::CutShort, ofStated},
        {Half("xing-cbr.mp3"), TFailureKind::CutShort, ofStated},
        {Half("xing-vbr.mp3"), TFailureKind::CutShort, ofStated},
        {Half("tone.m4a"), TFailureKind::CutShort, ofStated},
        {Half("tone.wma"), TFailureKind::CutShort, ofStated},
        {Half("tone.aiff"), TFailureKind::CutShort, ofStated},
        {Half("tone.mka"), TFailureKind::CutShort, ofStated},
        // Ogg states no length, but stops inside a page.
        {Half("tone.ogg"), TFailureKind::CutShort, noneStated},
        {Half("tone.opus"), TFailureKind::CutShort, noneStated},
        // Cut in half where the length is only estimated or not stated:
        // what is there converts, as before.
        {Half("plain-cbr.mp3"), TFailureKind::None, {}, KSeconds / 2},
        {Half("plain-vbr.mp3"), TFailureKind::None, {}, 0},
        {halfUnknownSize, TFailureKind::None, {}, KSeconds / 2},
        {halfUnknownTotal, TFailureKind::None, {}, 0},
        // Nothing to give.
        {noSamples, TFailureKind::CutShort, QStringLiteral("^The file is cut short: it ends at 0:00 of 0:06\\.$")},
        {Media->Path("empty.wav"), TFailureKind::NoSound, QStringLiteral("^It has no sound\\.$")},
        {Media->Path("empty.flac"), TFailureKind::NoSound, QStringLiteral("^It has no sound\\.$")},
        {Own(QStringLiteral("noise.flac")), TFailureKind::NotAudio, notAudio},
        {Own(QStringLiteral("noise.mp3")), TFailureKind::NotAudio, notAudio},
    };
    const TConversionEngine engine = TestEngine(memCBR, 128);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source.toStdString());
        const QString destination = FOut.filePath(QStringLiteral("out.mp3"));
        TConversionReport report;
        const bool converted = engine.ConvertFile(c.source, destination, nullptr, &report);
        EXPECT_EQ(report.FailureKind, c.kind) << report.FailureReason.toStdString();
        EXPECT_EQ(converted, c.kind == TFailureKind::None);
        if (!c.reason.isEmpty()) {
            EXPECT_TRUE(QRegularExpression(c.reason).match(report.FailureReason).hasMatch())
                << report.FailureReason.toStdString();
        }
        if (converted) {
            const TProbeResult probe = ProbeMedia(report.WrittenFile);
            EXPECT_EQ(probe.AudioStreams, 1);
            if (c.seconds > 0) {
                EXPECT_NEAR(probe.Duration, c.seconds, 0.15);
            }
            EXPECT_TRUE(QFile::remove(report.WrittenFile));
        }
        EXPECT_TRUE(Entries(FOut.path()).isEmpty()) << Entries(FOut.path()).join(u' ').toStdString();
    }
    EXPECT_TRUE(NoChildLeft());
}

TEST_F(SourceEndsTest, PiecesOfASourceCutShortFailAsTheWholeFileDoes)
{
    // Half of a FLAC file still states its whole length: the later pieces lie
    // beyond its end. Half of a wave file is estimated at what it holds: its
    // last piece ends before its data chunk does.
    TConversionEngine engine = TestEngine(memCBR, 128);
    engine.SetMinPieceSeconds(5);
    const QString stated = QStringLiteral("^The file is cut short: it ends at 0:1[0-2] of 0:24\\.$");
    for (const char* name : {"long.flac", "long.wav"}) {
        SCOPED_TRACE(name);
        const QString destination = FOut.filePath(QStringLiteral("out.mp3"));
        TConversionReport report;
        ASSERT_TRUE(engine.ConvertFile(Media->Path(name), destination, nullptr, &report, 4))
            << report.FailureReason.toStdString();
        EXPECT_NEAR(ProbeMedia(report.WrittenFile).Duration, KLongSeconds, 0.1);
        ASSERT_TRUE(QFile::remove(report.WrittenFile));

        EXPECT_FALSE(engine.ConvertFile(Half(name), destination, nullptr, &report, 4));
        EXPECT_EQ(report.FailureKind, TFailureKind::CutShort) << report.FailureReason.toStdString();
        EXPECT_TRUE(QRegularExpression(stated).match(report.FailureReason).hasMatch())
            << report.FailureReason.toStdString();
        EXPECT_TRUE(Entries(FOut.path()).isEmpty()) << Entries(FOut.path()).join(u' ').toStdString();
        EXPECT_TRUE(NoChildLeft());
    }
}
