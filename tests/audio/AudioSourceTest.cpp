// The typed source: what it says a file is, the samples it delivers, why it
// does not open, how it ended, its tag blocks and its pictures.

#include "support/QtPrinters.h"
#include "audio/AudioSource.h"
#include "common/FileNameBytes.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"
#include "tags/TagPictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <flacfile.h>
#include <flacpicture.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Splits on single spaces, so no argument written this way can itself contain one. Skipping empty
// parts lets the empty default of Tone's `extra` add nothing, rather than an empty argument that
// ffmpeg would take for a file name.
QStringList Words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

QStringList Tone(const char* extra = "")
{
    // The sine source is mono, hence `-ac 2`. `extra` comes last, so a `-metadata title=...` in it
    // still sets a tag although `-map_metadata -1` carries none over from the input.
    return Words("-f lavfi -i sine=frequency=440:sample_rate=44100:duration=1 -ac 2 -map_metadata -1") + Words(extra);
}

const TMediaSet KMedia(QStringLiteral("AudioSourceTest"), [] {
    // Each recipe is a file name and its ffmpeg arguments. Without `-c:a` the codec follows from
    // the extension. tone.mka holds FLAC sound in a Matroska container, so it shows that the kind
    // goes by the container and not by the codec.
    return std::vector<TMediaRecipe>{
        {QStringLiteral("cover.png"), Words("-f lavfi -i color=red:size=40x30 -frames:v 1")},
        {QStringLiteral("tone.wav"), Tone()},
        {QStringLiteral("tone.flac"), Tone()},
        {QStringLiteral("ten.flac"), Words("-f lavfi -i sine=frequency=440:sample_rate=44100:duration=10 -ac 2")},
        {QStringLiteral("tone.ogg"), Tone("-c:a libvorbis")},
        {QStringLiteral("tone.mp3"), Tone("-c:a libmp3lame -id3v2_version 3 -write_id3v1 1 -metadata title=Song")},
        {QStringLiteral("tone.m4a"), Tone("-c:a aac")},
        {QStringLiteral("tone.wma"), Tone("-c:a wmav2")},
        {QStringLiteral("tone.aiff"), Tone()},
        {QStringLiteral("tone.mka"), Tone("-c:a flac")},
        {QStringLiteral("listed.wav"), Tone("-metadata title=Listed")},
    };
});

// `Frames` counts one sample for every channel as one, so a second at 44100 Hz is 44100 frames in
// mono and stereo alike. `Ended` is set by Read itself, not worked out from a short block.
struct TPulled {
    std::uint64_t Frames = 0;
    bool Ended = false;
};

// Reads the source to its end (or `most` frames) in blocks of whole frames.
TPulled PullAll(TAudioSource& source, std::uint64_t most = 1u << 30)
{
    // Bytes of one frame: 2 channels of Int16 give 4 and a block of 16384 bytes, Float32 gives 8
    // and 32768. The division in the loop is exact as long as Read delivers whole frames.
    const std::size_t frameBytes = source.Channels() * source.SampleBytes();
    std::vector<char> block(4096 * frameBytes);
    TPulled pulled;
    // `most` is checked between blocks only, so the count can pass it by up to 4095 frames. A read
    // of no bytes does not stop the loop; only `Ended` does.
    while (!pulled.Ended && pulled.Frames < most)
        pulled.Frames += source.Read(block.data(), block.size(), pulled.Ended) / frameBytes;
    return pulled;
}

// Overwrites the file from `from` (a fraction of its size) to its end with
// noise, the same noise every run.
bool Scramble(const QString& path, double from)
{
    QFile file(path);
    // ReadWrite keeps what the file holds, where WriteOnly alone would empty it and leave no
    // intact beginning.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    // The length of the file stays as it was: of 1000 bytes with `from` 0.4, the first 400 are
    // kept and 600 are replaced.
    const qint64 start = static_cast<qint64>(file.size() * from);
    QByteArray noise(file.size() - start, '\0');
    std::uint32_t state = 12345;
    for (char& byte : noise) {
        // A linear congruential generator that wraps at 32 bits by unsigned arithmetic. The top
        // byte is taken because the low bits of such a generator repeat after short periods.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<char>(state >> 24);
    }
    return file.seek(start) && file.write(noise) == noise.size();
}

}  // namespace

// GoogleTest builds a new fixture for each test, so `FOwn` is an empty folder every time. The
// media made from the recipes are only read; whatever a test alters is written or copied to `FOwn`
// first.
class AudioSourceTest : public TMediaSuite<KMedia> {
protected:
    // The check in here does not end the test, so a failed open still returns null. Callers assert
    // the result before they use it.
    static std::unique_ptr<TAudioSource> Open(const QString& path, TSampleFormat format = TSampleFormat::Int16)
    {
        TSourceOpenError error;
        TSourceOptions options;
        options.Format = format;
        auto source = TAudioSource::Open(path, options, error);
        EXPECT_TRUE(source) << path.toStdString() << ": " << error.Text.toStdString();
        return source;
    }
    QString Own(const char* name) const { return FOwn.filePath(QString::fromLatin1(name)); }

    QTemporaryDir FOwn;
};

TEST_F(AudioSourceTest, EachFormatSaysItsKindRateChannelsAndPlayTime)
{
    const struct {
        const char* file;
        TSourceKind kind;
    } cases[] = {
        {"tone.wav", TSourceKind::Wav},   {"tone.flac", TSourceKind::Flac}, {"tone.ogg", TSourceKind::Ogg},
        {"tone.mp3", TSourceKind::Mp3},   {"tone.m4a", TSourceKind::Mp4},   {"tone.wma", TSourceKind::Wma},
        {"tone.aiff", TSourceKind::Aiff}, {"tone.mka", TSourceKind::Other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto source = Open(Media->Path(c.file));
        ASSERT_TRUE(source);
        EXPECT_EQ(source->Kind(), c.kind);
        EXPECT_EQ(source->Format(), TSampleFormat::Int16);
        EXPECT_EQ(source->SampleBytes(), 2u);
        EXPECT_EQ(source->Rate(), 44100u);
        EXPECT_EQ(source->Channels(), 2u);
        EXPECT_NEAR(source->Seconds(), 1.0, 0.1);
        const TPulled pulled = PullAll(*source);
        EXPECT_TRUE(pulled.Ended);
        // 2200 frames are about 50 ms, room for the padding that lossy encoders add at either end
        // of the sound.
        EXPECT_NEAR(double(pulled.Frames), 44100.0, 2200.0);
        EXPECT_EQ(source->Fault().Kind, TFaultKind::None);
    }
    const auto floats = Open(Media->Path("tone.flac"), TSampleFormat::Float32);
    ASSERT_TRUE(floats);
    EXPECT_EQ(floats->Format(), TSampleFormat::Float32);
    EXPECT_EQ(floats->SampleBytes(), 4u);
    // FLAC is lossless and keeps its length, so here the count must be exact, whatever the sample
    // format asked for.
    EXPECT_EQ(PullAll(*floats).Frames, 44100u);
}

TEST_F(AudioSourceTest, ASourceThatDoesNotOpenSaysWhy)
{
    QByteArray unknownCodec = ReadFile(Media->Path("tone.wav"));
    // The RIFF header takes 12 bytes and the id and size of the "fmt " chunk 8 more, so the format
    // tag is at byte 20, low byte first.
    unknownCodec[20] = '\x34';  // wFormatTag 0x1234
    unknownCodec[21] = '\x12';
    ASSERT_TRUE(WriteFile(Own("unknown-codec.wav"), unknownCodec));
    ASSERT_TRUE(WriteFile(Own("words.mp3"), "these are words, not sound"));
    ASSERT_TRUE(WriteFile(Own("cut.mid"), TinyMidi().left(TinyMidi().size() - 6)));
    ASSERT_TRUE(MakeVideoClip(Own("pictures.mp4"), 1, false));
    // A folder despite its extension: it exists, so it must be told apart from a path that cannot
    // be read.
    ASSERT_TRUE(QDir().mkpath(Own("folder.wav")));
    // `hasText` shows that a failure may come without a text: the empty path and the missing file
    // are both Unreadable, yet only the second has one. Callers have to go by the kind.
    const struct {
        QString path;
        TOpenFailure kind;
        bool hasText;
    } cases[] = {
        {Own("missing.wav"), TOpenFailure::Unreadable, true},
        {QString(), TOpenFailure::Unreadable, false},
        {Own("folder.wav"), TOpenFailure::NotAFile, true},
        {Own("words.mp3"), TOpenFailure::NotAudio, false},
        {Own("cut.mid"), TOpenFailure::NotAudio, false},
        {Own("pictures.mp4"), TOpenFailure::NoSound, false},
        {Own("unknown-codec.wav"), TOpenFailure::CannotDecode, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        TSourceOpenError error;
        EXPECT_FALSE(TAudioSource::Open(c.path, {}, error));
        EXPECT_EQ(error.Kind, c.kind);
        EXPECT_EQ(!error.Text.isEmpty(), c.hasText) << error.Text.toStdString();
    }
}

TEST_F(AudioSourceTest, DamageEndsTheSourceWithAFaultWhereItWasReached)
{
    const QString damaged = Own("damaged.flac");
    ASSERT_TRUE(QFile::copy(Media->Path("ten.flac"), damaged));
    // The headers lie in the intact part, so the source still opens and the damage shows only
    // while reading. A steady tone takes about the same bytes each second, so 40 % of the bytes is
    // about 4 s, or frame 176400.
    ASSERT_TRUE(Scramble(damaged, 0.4));
    const auto source = Open(damaged);
    ASSERT_TRUE(source);
    const TPulled pulled = PullAll(*source);
    EXPECT_TRUE(pulled.Ended);
    const TSourceFault fault = source->Fault();
    EXPECT_EQ(fault.Kind, TFaultKind::Damaged);
    EXPECT_LE(fault.Frame, pulled.Frames);
    // Noise from 40 % of ten seconds, give or take a block.
    EXPECT_NEAR(double(fault.Frame) / source->Rate(), 4.0, 1.0);
}

TEST_F(AudioSourceTest, TagBlocksAndPicturesComeTyped)
{
    const auto mp3 = Open(Media->Path("tone.mp3"));
    ASSERT_TRUE(mp3);
    const TTagBlock id3v2 = mp3->TagBlock(TTagBlockKind::Id3v2);
    ASSERT_NE(id3v2.Data, nullptr);
    EXPECT_EQ(QByteArray(id3v2.Data, 3), "ID3");
    const TTagBlock id3v1 = mp3->TagBlock(TTagBlockKind::Id3v1);
    // An ID3v1 tag is always 128 bytes: "TAG", then the title, which therefore starts at byte 3.
    ASSERT_EQ(id3v1.Size, 128u);
    EXPECT_EQ(QByteArray(id3v1.Data + 3, 4), "Song");
    // A block the file does not have is told by null data, which is why the other blocks are
    // checked before their bytes are read.
    EXPECT_EQ(mp3->TagBlock(TTagBlockKind::VorbisComments).Data, nullptr);
    EXPECT_TRUE(mp3->Pictures().empty());

    const auto wav = Open(Media->Path("listed.wav"));
    ASSERT_TRUE(wav);
    const TTagBlock list = wav->TagBlock(TTagBlockKind::Container);
    ASSERT_NE(list.Data, nullptr);
    EXPECT_TRUE(QByteArray(list.Data, static_cast<qsizetype>(list.Size)).contains("title=Listed"));

    // TagLib's pictures arrive as they are, their kind and size from the image.
    const QByteArray image = ReadFile(Media->Path("cover.png"));
    const QString flac = Own("pictured.flac");
    ASSERT_TRUE(QFile::copy(Media->Path("tone.flac"), flac));
    {
        // The scope closes TagLib's file before the source opens the same path. `name` is a
        // variable because constData() points into it.
        const QByteArray name = FileNameBytes(flac);
        TagLib::FLAC::File file(name.constData());
        auto picture = std::make_unique<TagLib::FLAC::Picture>();
        picture->setType(TagLib::FLAC::Picture::BackCover);
        picture->setMimeType("image/jpeg");  // a wrong claim, which the image's bytes overrule
        picture->setData(TagLib::ByteVector(image.constData(), static_cast<unsigned>(image.size())));
        // The FLAC file takes ownership of the picture and deletes it, so the unique_ptr has to
        // let go here.
        file.addPicture(picture.release());
        ASSERT_TRUE(file.save());
    }
    const auto pictured = Open(flac);
    ASSERT_TRUE(pictured);
    const std::vector<TPicture> pictures = pictured->Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    // 4 is the number of the back cover among the FLAC picture types. Being the only picture, it
    // also serves as the cover further down.
    EXPECT_EQ(pictures[0].Type, 4u);
    EXPECT_EQ(pictures[0].Mime, QStringLiteral("image/png"));
    EXPECT_EQ(pictures[0].Data, image);
    EXPECT_EQ(pictures[0].Width, 40);
    EXPECT_EQ(pictures[0].Height, 30);
    const auto cover = ReadCoverPicture(*pictured);
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->Data, image);
}
