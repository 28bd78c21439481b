// A source placed at a sample frame delivers the very samples a whole
// decoding delivers from there on, for the formats whose seeks are exact;
// the others say no and stand at their start. A fault after a seek lies
// where the whole decoding's does.

#include "support/QtPrinters.h"
#include "audio/AudioSource.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

QStringList Words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// Six seconds of two tones, clicks and a little noise: every codec has
// something to code in every frame, and short blocks now and then.
QStringList Music(const char* codec)
{
    const QString expression = QStringLiteral(
        "0.3*sin(2*PI*440*t)+0.2*sin(2*PI*3100*t)+0.5*lt(mod(t\\,0.37)\\,0.001)+0.05*(random(0)-0.5)|"
        "0.3*sin(2*PI*660*t)+0.5*lt(mod(t+0.1\\,0.37)\\,0.001)+0.05*(random(1)-0.5)");
    return QStringList{QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                       QStringLiteral("aevalsrc=%1:s=44100:d=6").arg(expression)} +
           Words("-map_metadata -1") + Words(codec);
}

struct TFormat {
    const char* Name;
    const char* Codec;  // ffmpeg's options for it
    bool Exact;         // Seek places it; else it says no
};

const TFormat KFormats[] = {
    {"s16.wav", "-c:a pcm_s16le", true},
    {"s24.wav", "-c:a pcm_s24le", true},
    {"s16.aiff", "-c:a pcm_s16be", true},
    {"s16.flac", "-c:a flac", true},
    {"s24.flac", "-c:a flac -sample_fmt s32", true},
    {"s16.wv", "-c:a wavpack", true},
    {"s16.tta", "-c:a tta", true},
    {"cbr.mp3", "-c:a libmp3lame -b:a 192k", true},
    {"vbr.mp3", "-c:a libmp3lame -q:a 2", true},
    {"aac.m4a", "-c:a aac -b:a 160k", false},
    {"adts.aac", "-c:a aac -b:a 160k", false},
    {"vorbis.ogg", "-c:a libvorbis -q:a 5", false},
    {"opus.opus", "-c:a libopus -b:a 128k", false},
    {"speech.opus", "-c:a libopus -b:a 12k -ac 1 -application voip", false},
    {"tune.mid", "", false},
};

const TMediaSet KMedia(QStringLiteral("SourceSeekTest"), [] {
    std::vector<TMediaRecipe> recipes;
    for (const TFormat& format : KFormats) {
        if (std::strcmp(format.Name, "tune.mid") == 0)
            recipes.push_back({QString::fromLatin1(format.Name), {}, TinyMidi()});
        else
            recipes.push_back({QString::fromLatin1(format.Name), Music(format.Codec)});
    }
    return recipes;
});

std::unique_ptr<TAudioSource> OpenFloats(const QString& path)
{
    TSourceOpenError error;
    TSourceOptions options;
    options.Format = TSampleFormat::Float32;
    return TAudioSource::Open(path, options, error);
}

// The samples of the source from where it stands to its end.
std::vector<float> ReadToEnd(TAudioSource& source)
{
    std::vector<float> samples;
    std::vector<float> block(4096 * source.Channels());
    bool ended = false;
    while (!ended) {
        const std::size_t got = source.Read(block.data(), block.size() * sizeof(float), ended);
        samples.insert(samples.end(), block.begin(), block.begin() + std::ptrdiff_t(got / sizeof(float)));
        if (got == 0 && !ended)
            break;
    }
    return samples;
}

// Where the first sample differs, as a frame; -1 when they are equal.
std::int64_t FirstDifference(const std::vector<float>& a, const std::vector<float>& b, std::uint32_t channels)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(float)) != 0)
            return std::int64_t(i / channels);
    return a.size() == b.size() ? -1 : std::int64_t(common / channels);
}

}  // namespace

class SourceSeekTest : public TMediaSuite<KMedia> {
protected:
    static void SetUpTestSuite()
    {
        QuietAudioLibraries();
        TMediaSuite<KMedia>::SetUpTestSuite();
    }
};

TEST_F(SourceSeekTest, APlacedSourceDeliversWhatAWholeDecodingDeliversFromThere)
{
    for (const TFormat& format : KFormats) {
        SCOPED_TRACE(format.Name);
        const QString path = Media->Path(format.Name);
        const std::unique_ptr<TAudioSource> whole = OpenFloats(path);
        ASSERT_TRUE(whole);
        const std::uint32_t channels = whole->Channels();
        const std::vector<float> all = ReadToEnd(*whole);
        const auto length = std::uint64_t(all.size() / channels);
        ASSERT_GT(length, 44100u);
        // The start, inside the first packet, the middle, just after a
        // second, and near the end.
        for (const std::uint64_t frame : {std::uint64_t(0), std::uint64_t(100), length / 2 + 37,
                                          std::uint64_t(44100 + 1), length - 500}) {
            SCOPED_TRACE(frame);
            const std::unique_ptr<TAudioSource> placed = OpenFloats(path);
            ASSERT_TRUE(placed);
            const bool seeked = placed->Seek(frame);
            EXPECT_EQ(seeked, format.Exact);
            const std::vector<float> rest = ReadToEnd(*placed);
            EXPECT_EQ(placed->Fault().Kind, TFaultKind::None);
            // Placed: from the frame on; else still at the start.
            const std::vector<float> expected(all.begin() + std::ptrdiff_t(seeked ? frame * channels : 0), all.end());
            EXPECT_EQ(rest.size(), expected.size());
            EXPECT_EQ(FirstDifference(rest, expected, channels), -1) << "sample for sample";
        }
    }
}

TEST_F(SourceSeekTest, AFaultAfterASeekLiesWhereTheWholeDecodingsDoes)
{
    // A FLAC file cut at two thirds: both the whole decoding and a source
    // placed at one third end as cut short at the same frame.
    QTemporaryDir folder;
    const QString cut = folder.filePath(QStringLiteral("cut.flac"));
    const QByteArray bytes = ReadFile(Media->Path("s16.flac"));
    ASSERT_FALSE(bytes.isEmpty());
    ASSERT_TRUE(WriteFile(cut, bytes.left(bytes.size() * 2 / 3)));

    const std::unique_ptr<TAudioSource> whole = OpenFloats(cut);
    ASSERT_TRUE(whole);
    const std::vector<float> all = ReadToEnd(*whole);
    const TSourceFault wholeFault = whole->Fault();
    ASSERT_EQ(wholeFault.Kind, TFaultKind::CutShort);

    const std::unique_ptr<TAudioSource> placed = OpenFloats(cut);
    ASSERT_TRUE(placed);
    const std::uint64_t frame = whole->LengthFrames() / 3;
    ASSERT_TRUE(placed->Seek(frame));
    const std::vector<float> rest = ReadToEnd(*placed);
    const TSourceFault placedFault = placed->Fault();
    EXPECT_EQ(placedFault.Kind, TFaultKind::CutShort);
    EXPECT_EQ(placedFault.Frame, wholeFault.Frame);
    EXPECT_EQ(placedFault.StatedFrames, wholeFault.StatedFrames);
    EXPECT_EQ(rest.size() + frame * placed->Channels(), all.size());
}
