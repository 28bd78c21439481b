// The header frame before the audio frames: what Debian's lame and ffmpeg
// write there, read back from their files, and headers made here.

#include "FramesMedia.h"

#include "frames/Mp3Frames.h"
#include "frames/Mp3InfoFrame.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {

class Mp3InfoFrameTest : public TFramesSuite {};

// The first frame after the ID3v2 tag: where it starts and its bytes.
struct TFirstFrame {
    qsizetype At = 0;
    QByteArray Bytes;
    std::optional<TMp3FrameHeader> Header;
};

TFirstFrame FirstFrame(const QByteArray& file)
{
    TFirstFrame first;
    while (const std::optional<std::uint64_t> tag =
               ID3v2TagBytes(file.constData() + first.At, static_cast<std::size_t>(file.size() - first.At)))
        first.At += static_cast<qsizetype>(*tag);
    first.Header = ParseMp3FrameHeader(file.constData() + first.At, static_cast<std::size_t>(file.size() - first.At));
    if (first.Header)
        first.Bytes = file.mid(first.At, first.Header->FrameBytes);
    return first;
}

std::optional<TMp3InfoFrame> Parse(const QByteArray& frame)
{
    return ParseMp3InfoFrame(frame.constData(), static_cast<std::size_t>(frame.size()));
}

bool IsVbr(const QString& name)
{
    return name.contains(QStringLiteral("-v"));
}

// A frame of the header's length with `body` after its side information.
QByteArray FrameWith(const char* headerHex, const QByteArray& body)
{
    const QByteArray header = QByteArray::fromHex(headerHex);
    const std::optional<TMp3FrameHeader> parsed = ParseMp3FrameHeader(header.constData(), 4);
    QByteArray frame = header + QByteArray(parsed->SideInfoBytes(), '\0') + body;
    frame.resize(parsed->FrameBytes, '\0');
    return frame;
}

QByteArray BigEndian32(std::uint32_t value)
{
    return QByteArray::fromHex(QByteArray::number(value, 16).rightJustified(8, '0'));
}

// Xing/Info fields: flags, frames, bytes, a table of contents, quality.
QByteArray XingBody(const char* id, std::uint32_t frames, std::uint32_t bytes)
{
    return QByteArray(id) + BigEndian32(0x0F) + BigEndian32(frames) + BigEndian32(bytes) + QByteArray(100, '\x10') +
           BigEndian32(57);
}

}  // namespace

// Every file of both programs is read with its own header frame, and the
// numbers in it are compared with what ffprobe and the bytes say.
TEST_F(Mp3InfoFrameTest, WhatLameAndFfmpegWriteInTheirHeaderFrames)
{
    QTemporaryDir folder;
    QStringList names = FfmpegMp3Names();
    for (const TLameRecipe& recipe : LameRecipes())
        if (QLatin1String(recipe.Name) != QLatin1String("lame-no-info-32.mp3"))
            names += QLatin1String(recipe.Name);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString path = Mp3Path(*Media, folder.path(), name);
        const QByteArray file = ReadFileBytes(path);
        ASSERT_FALSE(file.isEmpty());
        const TFirstFrame first = FirstFrame(file);
        ASSERT_TRUE(first.Header);
        const std::optional<TMp3InfoFrame> info = Parse(first.Bytes);
        ASSERT_TRUE(info);
        ASSERT_TRUE(info->FrameCount && info->ByteCount && info->Lame);
        const bool fromLame = name.startsWith(QStringLiteral("lame"));

        EXPECT_EQ(info->Kind, IsVbr(name) ? TMp3InfoKind::Xing : TMp3InfoKind::Info);
        EXPECT_EQ(info->Flags, KXingFrames | KXingBytes | KXingToc | KXingQuality);
        // The frame count leaves the header frame out: it is the number of
        // audio frames, as ffprobe counts them.
        EXPECT_EQ(*info->FrameCount, FfprobeFrameCount(path));
        // The byte count runs from the header frame's first byte to the last
        // frame's end: the ID3v2 tag before and the ID3v1 tag after are not in it.
        const bool hasId3v1 = IsID3v1Tag(file.constData() + file.size() - 128, 128);
        EXPECT_EQ(*info->ByteCount, file.size() - first.At - (hasId3v1 ? 128 : 0));
        EXPECT_EQ(info->Lame->MusicLength, *info->ByteCount);

        const TLameExtension& lame = *info->Lame;
        EXPECT_EQ(QByteArray::fromStdString(lame.Encoder).left(fromLame ? 9 : 4), fromLame ? "LAME3.100" : "Lavc");
        EXPECT_TRUE(lame.TagCrcValid);
        // The music CRC covers the audio frames after the header frame.
        const qsizetype audio = first.At + first.Bytes.size();
        const qsizetype audioBytes = static_cast<qsizetype>(*info->ByteCount) - first.Bytes.size();
        EXPECT_EQ(lame.MusicCrc, LameCrc16(file.constData() + audio, static_cast<std::size_t>(audioBytes)));
        // Delay and padding make up the samples of the frames around the
        // tone's second at the file's rate.
        EXPECT_EQ(lame.EncoderDelay, 576);
        EXPECT_EQ(static_cast<std::int64_t>(*info->FrameCount) * first.Header->SamplesPerFrame,
                  lame.EncoderDelay + first.Header->SampleRate + lame.EncoderPadding);
    }
}

// lame reads its tag CRC off the bytes before the field; ffmpeg off the
// first 190 bytes with the field as zero. Only with two channels of MPEG-1
// is that the same, so each program's mono file tells them apart.
TEST_F(Mp3InfoFrameTest, LameAndFfmpegComputeTheTagCrcOverDifferentBytes)
{
    QTemporaryDir folder;
    const struct {
        const char* name;
        bool lameReading;
    } files[] = {
        {"lame-mono-128.mp3", true},
        {"lame-22050-mono-64.mp3", true},
        {"ffmpeg-mono-22050.mp3", false},
        {"ffmpeg-32000-mono.mp3", false},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        const TFirstFrame first = FirstFrame(Mp3Bytes(*Media, folder.path(), QLatin1String(f.name)));
        const std::optional<TMp3InfoFrame> info = Parse(first.Bytes);
        ASSERT_TRUE(info && info->Lame);
        const std::size_t crcAt = info->Lame->Offset + 34;
        EXPECT_EQ(info->Lame->TagCrc == LameCrc16(first.Bytes.constData(), crcAt), f.lameReading);
        EXPECT_TRUE(info->Lame->TagCrcValid);

        QByteArray changed = first.Bytes;
        changed[static_cast<qsizetype>(info->Lame->Offset)] = 'X';  // the encoder's name
        EXPECT_FALSE(Parse(changed)->Lame->TagCrcValid);
    }
}

TEST_F(Mp3InfoFrameTest, WithFrameCrcsLameLeavesTheHeaderWhereItWouldBeWithout)
{
    QTemporaryDir folder;
    const TFirstFrame first = FirstFrame(Mp3Bytes(*Media, folder.path(), QStringLiteral("lame-crc-128.mp3")));
    ASSERT_TRUE(first.Header);
    EXPECT_TRUE(first.Header->HasCrc);
    const std::optional<TMp3InfoFrame> info = Parse(first.Bytes);
    ASSERT_TRUE(info && info->Lame);
    EXPECT_EQ(info->Offset, 4u + 32u);
    EXPECT_TRUE(info->Lame->TagCrcValid);
}

TEST_F(Mp3InfoFrameTest, SmallFramesGetNoHeaderFromLameAndABiggerOneFromFfmpeg)
{
    QTemporaryDir folder;
    const TFirstFrame lame = FirstFrame(Mp3Bytes(*Media, folder.path(), QStringLiteral("lame-no-info-32.mp3")));
    ASSERT_TRUE(lame.Header);
    EXPECT_EQ(lame.Header->FrameBytes, 104);
    EXPECT_FALSE(Parse(lame.Bytes));

    const QByteArray file = Mp3Bytes(*Media, folder.path(), QStringLiteral("ffmpeg-8000-8k.mp3"));
    const TFirstFrame ffmpeg = FirstFrame(file);
    ASSERT_TRUE(ffmpeg.Header);
    ASSERT_TRUE(Parse(ffmpeg.Bytes));
    const std::optional<TMp3FrameHeader> audio =
        ParseMp3FrameHeader(file.constData() + ffmpeg.At + ffmpeg.Bytes.size(), 4);
    ASSERT_TRUE(audio);
    EXPECT_EQ(audio->Bitrate, 8);
    EXPECT_GT(ffmpeg.Header->Bitrate, audio->Bitrate);
}

TEST(Mp3InfoFrameHeaderTest, HeadersMadeHere)
{
    // MPEG-1 layer III, 128 kbit/s, 44.1 kHz, joint stereo: 417 bytes, the
    // header after 32 bytes of side information.
    const char* const stereo = "FFFB9064";
    const QByteArray lameName = QByteArray("LAME3.100") + QByteArray(27, '\0');

    const std::optional<TMp3InfoFrame> xing = Parse(FrameWith(stereo, XingBody("Xing", 40, 7831)));
    ASSERT_TRUE(xing);
    EXPECT_EQ(xing->Kind, TMp3InfoKind::Xing);
    EXPECT_EQ(xing->Offset, 36u);
    EXPECT_EQ(xing->FrameCount, 40u);
    EXPECT_EQ(xing->ByteCount, 7831u);
    EXPECT_EQ(xing->Quality, 57u);
    EXPECT_FALSE(xing->Lame) << "zeros where the extension would be";

    const std::optional<TMp3InfoFrame> lame = Parse(FrameWith(stereo, XingBody("Info", 40, 7831) + lameName));
    ASSERT_TRUE(lame && lame->Lame);
    EXPECT_EQ(lame->Kind, TMp3InfoKind::Info);
    EXPECT_EQ(lame->Lame->Offset, 36u + 120u);
    EXPECT_EQ(lame->Lame->Encoder, "LAME3.100");
    EXPECT_FALSE(lame->Lame->TagCrcValid) << "no CRC written";

    // Only the frame count: the other fields are not there.
    const QByteArray onlyFrames = QByteArray("Xing") + BigEndian32(KXingFrames) + BigEndian32(12);
    const std::optional<TMp3InfoFrame> counted = Parse(FrameWith(stereo, onlyFrames));
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->FrameCount, 12u);
    EXPECT_FALSE(counted->ByteCount);
    EXPECT_FALSE(counted->Quality);

    // A table of contents announced in a frame too small for it: MPEG-2
    // layer III, 8 kbit/s, 24 kHz, 24 bytes.
    EXPECT_FALSE(Parse(FrameWith("FFF314C0", QByteArray("Xing") + BigEndian32(KXingToc))));
    // Layer II carries no such header; nor does a frame without one.
    EXPECT_FALSE(Parse(FrameWith("FFFDC400", XingBody("Xing", 1, 2))));
    EXPECT_FALSE(Parse(FrameWith(stereo, XingBody("Xinf", 1, 2))));

    // VBRI: 32 bytes after the header whatever the channels: version,
    // delay, quality, bytes, frames, then its table.
    QByteArray vbri = QByteArray::fromHex("FFFBA000") + QByteArray(32, '\0') + "VBRI" +
                      QByteArray::fromHex("0001" "0915" "004B") + BigEndian32(5000) + BigEndian32(42);
    vbri.resize(522, '\0');
    const std::optional<TMp3InfoFrame> fraunhofer = Parse(vbri);
    ASSERT_TRUE(fraunhofer);
    EXPECT_EQ(fraunhofer->Kind, TMp3InfoKind::Vbri);
    EXPECT_EQ(fraunhofer->Offset, 36u);
    EXPECT_EQ(fraunhofer->ByteCount, 5000u);
    EXPECT_EQ(fraunhofer->FrameCount, 42u);
}

TEST(Mp3InfoFrameHeaderTest, TheCrcOfTheLameExtensionRunsOnAcrossPieces)
{
    EXPECT_EQ(LameCrc16("123456789", 9), 0xBB3D) << "the check value of this CRC-16";
    QByteArray bytes;
    for (int i = 0; i < 1000; ++i)
        bytes += static_cast<char>((i * 7919) >> 3);
    const std::uint16_t whole = LameCrc16(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    for (const qsizetype split : {1, 7, 8, 9, 500, 999}) {
        const std::uint16_t first = LameCrc16(bytes.constData(), static_cast<std::size_t>(split));
        EXPECT_EQ(LameCrc16(bytes.constData() + split, static_cast<std::size_t>(bytes.size() - split), first), whole)
            << split;
    }
}

// Made again for lame's own frames, the header frame is lame's, but for the
// peak and ReplayGain fields, which are cleared (and the tag CRC over them).
TEST_F(Mp3InfoFrameTest, RebuiltForLamesOwnFramesTheHeaderFrameIsLames)
{
    QTemporaryDir folder;
    for (const TLameRecipe& recipe : LameRecipes()) {
        if (QLatin1String(recipe.Name) == QLatin1String("lame-no-info-32.mp3"))
            continue;
        SCOPED_TRACE(recipe.Name);
        const QByteArray file = Mp3Bytes(*Media, folder.path(), QLatin1String(recipe.Name));
        const TFirstFrame first = FirstFrame(file);
        const std::optional<TMp3InfoFrame> info = Parse(first.Bytes);
        ASSERT_TRUE(info && info->Lame && info->ByteCount);
        const qsizetype audioAt = first.At + first.Bytes.size();
        const auto audioBytes = static_cast<std::size_t>(*info->ByteCount) - static_cast<std::size_t>(first.Bytes.size());
        const std::optional<std::string> rebuilt =
            RebuildMp3InfoFrame(first.Bytes.constData(), static_cast<std::size_t>(first.Bytes.size()),
                                file.constData() + audioAt, audioBytes, info->Lame->EncoderDelay,
                                info->Lame->EncoderPadding);
        ASSERT_TRUE(rebuilt);
        QByteArray expected = first.Bytes;
        const auto gain = static_cast<qsizetype>(info->Lame->Offset) + 11;
        expected.replace(gain, 8, QByteArray(8, '\0'));
        const auto crcAt = static_cast<qsizetype>(info->Lame->Offset) + 34;
        const QByteArray made = QByteArray::fromStdString(*rebuilt);
        EXPECT_EQ(made.left(crcAt).toHex().toStdString(), expected.left(crcAt).toHex().toStdString());
        EXPECT_EQ(made.mid(crcAt + 2), expected.mid(crcAt + 2));
        const std::optional<TMp3InfoFrame> reread = Parse(made);
        ASSERT_TRUE(reread && reread->Lame);
        EXPECT_TRUE(reread->Lame->TagCrcValid);
    }
}
