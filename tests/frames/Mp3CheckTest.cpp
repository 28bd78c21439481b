// The check of a written MP3 file: real files of lame and ffmpeg, with the
// tags TagLib completes, are whole; the same files cut, zeroed or edited
// are not, and say why.

#include "FramesMedia.h"

#include "frames/Mp3Check.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Tests on this fixture need the media set, through Media. Those on byte arrays built in the code
// use the plain suite Mp3CheckBytesTest and run without ffmpeg or lame.
class Mp3CheckTest : public TFramesSuite {};

// The overload for a file in memory; the last test of this file uses the one that reads through a
// callback.
TMp3Check Check(const QByteArray& file)
{
    return CheckMp3Layout(file.constData(), static_cast<std::size_t>(file.size()));
}

std::string Describe(const TMp3Check& check)
{
    return std::string(Mp3FlawName(check.Flaw)) + " at " + std::to_string(check.FlawOffset);
}

// A whole file and where its frames start, found by the check itself (its
// walk is what the cases below take apart).
struct TLayout {
    QByteArray File;
    // Offsets in it count from the start of File, except those inside Info, which count from the
    // start of the header frame.
    TMp3Check Whole;
    std::vector<qsizetype> Frames;  // the header frame first, when there is one

    // With 41 frames this is index 20 and AfterMiddle() index 21. AfterMiddle() needs three frames
    // or more to stay within the vector.
    qsizetype Middle() const { return Frames[Frames.size() / 2]; }
    qsizetype AfterMiddle() const { return Frames[Frames.size() / 2 + 1]; }
    // Needs a header frame, and LameAt() needs its LAME extension as well: the optionals are
    // dereferenced unchecked. DamagedFilesFailWithTheirReason asserts both for its bases before it
    // calls any damage function.
    qsizetype InfoAt() const { return Frames.front() + static_cast<qsizetype>(Whole.Info->Offset); }
    qsizetype LameAt() const { return Frames.front() + static_cast<qsizetype>(Whole.Info->Lame->Offset); }
};

TLayout Layout(const QByteArray& file)
{
    TLayout layout{file, Check(file), {}};
    // Steps from header to header by each frame's length. The file must be whole between
    // AudioStart and AudioEnd, since a header that does not parse would leave an empty optional to
    // dereference.
    for (qsizetype at = layout.Whole.AudioStart; at < layout.Whole.AudioEnd;) {
        layout.Frames.push_back(at);
        at += ParseMp3FrameHeader(file.constData() + at, 4)->FrameBytes;
    }
    return layout;
}

QByteArray Zeroed(QByteArray file, qsizetype from, qsizetype to)
{
    // The range is half open, and the size stays the same, so the offsets of a TLayout still fit
    // the result. The array is taken by value, which leaves the base untouched for the other
    // cases.
    file.replace(from, to - from, QByteArray(to - from, '\0'));
    return file;
}

QByteArray WithNumber(QByteArray file, qsizetype at, std::uint32_t value)
{
    // Big-endian, as the numbers of the header frame are stored: 0x01020304 becomes 01 02 03 04.
    for (int i = 0; i < 4; ++i)
        file[at + i] = static_cast<char>(value >> (24 - 8 * i));
    return file;
}

QByteArray Flipped(QByteArray file, qsizetype at)
{
    // Inverting all the bits changes the byte whatever its value was.
    file[at] = static_cast<char>(~file[at]);
    return file;
}

std::uint32_t NumberAt(const QByteArray& file, qsizetype at)
{
    std::uint32_t value = 0;
    // The cast to an unsigned byte matters: where char is signed, a byte of 0x80 or more would be
    // extended with ones and overwrite the higher bytes already read.
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(file[at + i]);
    return value;
}

// The LAME extension's tag CRC written anew the way lame does.
QByteArray WithTagCrcRedone(QByteArray file, const TLayout& layout)
{
    // The tag CRC is two bytes at offset 34 of the extension, behind the music length at 28 and
    // the music CRC at 32. It covers everything from the start of the header frame up to itself:
    // for an extension at byte 156 of the frame, the first 190 bytes. The layout may be that of
    // the undamaged file, as long as the edit moved nothing.
    const qsizetype crcAt = layout.LameAt() + 34;
    const std::uint16_t crc =
        LameCrc16(file.constData() + layout.Frames.front(), static_cast<std::size_t>(crcAt - layout.Frames.front()));
    file[crcAt] = static_cast<char>(crc >> 8);
    file[crcAt + 1] = static_cast<char>(crc & 0xFF);
    return file;
}

// The bases of the damage cases: untagged, tagged by lame, completed with
// TagLib (a large picture, ID3v1 and APEv2), and ffmpeg's.
struct TBases {
    // The cases refer to these layouts by reference, so the object has to outlive their table.
    TLayout Plain, LameTagged, Completed, Ffmpeg, FfmpegCover;
};

}  // namespace

TEST_F(Mp3CheckTest, FilesOfLameAndFfmpegAreWhole)
{
    QTemporaryDir folder;
    QStringList names = FfmpegMp3Names();
    for (const TLameRecipe& recipe : LameRecipes())
        names += QLatin1String(recipe.Name);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray file = Mp3Bytes(*Media, folder.path(), name);
        ASSERT_FALSE(file.isEmpty());
        const TMp3Check check = Check(file);
        EXPECT_TRUE(check.Whole()) << Describe(check);
        // Nothing may lie between the last frame and the tags at the end.
        EXPECT_EQ(check.FramesEnd, check.AudioEnd);
        // One second gives about 38 frames at 44100 Hz (1152 samples each) and still about 14 at
        // 8000 Hz (576 each), so 10 is a floor that all rates clear.
        EXPECT_GT(check.AudioFrames, 10);
        EXPECT_EQ(check.Info.has_value(), name != QStringLiteral("lame-no-info-32.mp3"));
    }
}

TEST_F(Mp3CheckTest, FilesCompletedWithTagLibAreWhole)
{
    QTemporaryDir folder;
    const QByteArray cover = ReadFileBytes(Media->File("cover.png"));
    // Makes sure the noise did its work: with a small picture the test would not cover a large
    // tag.
    ASSERT_GT(cover.size(), 500000);
    for (const char* name : {"lame-cbr320.mp3", "lame-v2.mp3", "lame-tagged-192.mp3", "ffmpeg-vbr4.mp3",
                             "ffmpeg-cover.mp3", "lame-no-info-32.mp3"}) {
        for (const bool withApe : {false, true}) {
            SCOPED_TRACE(std::string(name) + (withApe ? " with APEv2" : ""));
            // On the second pass the lame files are read from the folder, not encoded again.
            const QByteArray mp3 = Mp3Bytes(*Media, folder.path(), QLatin1String(name));
            const QByteArray completed = CompletedWithTagLib(folder.path(), mp3, cover, withApe);
            ASSERT_FALSE(completed.isEmpty());
            const TMp3Check check = Check(completed);
            // The file before tagging is the reference: tags may move the frames but must not
            // change their bytes in number, nor their count.
            const TMp3Check before = Check(mp3);
            EXPECT_TRUE(check.Whole()) << Describe(check);
            EXPECT_GT(check.AudioStart, cover.size()) << "the picture comes before the frames";
            EXPECT_EQ(check.AudioEnd - check.AudioStart, before.AudioEnd - before.AudioStart);
            EXPECT_EQ(check.AudioFrames, before.AudioFrames);
        }
    }
}

TEST_F(Mp3CheckTest, DamagedFilesFailWithTheirReason)
{
    QTemporaryDir folder;
    const QByteArray cover = ReadFileBytes(Media->File("cover.png"));
    const auto bytes = [&](const char* name) { return Mp3Bytes(*Media, folder.path(), QLatin1String(name)); };
    // Each base brings something the others lack: Plain has a header frame at offset 0, LameTagged
    // has tags by lame, Completed has the large picture and the APEv2 tag, and the last two are
    // written by ffmpeg.
    const TBases b{Layout(bytes("lame-v2.mp3")), Layout(bytes("lame-tagged-192.mp3")),
                   Layout(CompletedWithTagLib(folder.path(), bytes("lame-cbr320.mp3"), cover, true)),
                   Layout(bytes("ffmpeg-vbr4.mp3")), Layout(bytes("ffmpeg-cover.mp3"))};
    // The damage functions rely on this: they dereference Info and Lame, and a base with a flaw of
    // its own would hide the one under test.
    for (const TLayout* base : {&b.Plain, &b.LameTagged, &b.Completed, &b.Ffmpeg, &b.FfmpegCover})
        ASSERT_TRUE(base->Whole.Whole() && base->Whole.Info && base->Whole.Info->Lame) << Describe(base->Whole);
    // An ID3v1 tag takes 128 bytes, so anything more behind the frames has to be the other tag.
    ASSERT_GT(b.Completed.Whole.FileSize - b.Completed.Whole.AudioEnd, 128) << "an APEv2 tag before the ID3v1 tag";

    using F = TMp3Flaw;
    const struct {
        const char* what;
        const TLayout& base;
        // Takes the layout so that places are given by frame or field, not as fixed offsets, which
        // would change with the encoder.
        std::function<QByteArray(const TLayout&)> damage;
        // The flaw to be reported where several apply. A cut inside a frame is a truncated frame
        // although the count is wrong too, while a cut exactly between frames leaves only the
        // header frame's count to show the loss. Zeros over a frame's header break the walk and
        // are junk; zeros that spare the four header bytes leave the walk intact, and the music
        // CRC has to find them.
        TMp3Flaw flaw;
    } cases[] = {
        // Cut short: in a frame, between frames, in a tag.
        {"cut in a middle frame", b.Plain, [](const TLayout& l) { return l.File.left(l.Middle() + 100); },
         F::TruncatedFrame},
        {"cut in a middle frame", b.Completed, [](const TLayout& l) { return l.File.left(l.Middle() + 100); },
         F::TruncatedFrame},
        {"cut in the last frame", b.FfmpegCover,
         [](const TLayout& l) { return l.File.left(l.Whole.AudioEnd - 1); }, F::TruncatedFrame},
        {"cut in a frame header", b.Ffmpeg, [](const TLayout& l) { return l.File.left(l.Middle() + 2); },
         F::TruncatedFrame},
        {"cut between frames", b.Plain, [](const TLayout& l) { return l.File.left(l.Middle()); },
         F::FrameCountMismatch},
        {"cut between frames", b.FfmpegCover, [](const TLayout& l) { return l.File.left(l.Middle()); },
         F::FrameCountMismatch},
        {"cut after the header frame", b.Plain, [](const TLayout& l) { return l.File.left(l.Frames[1]); },
         F::FrameCountMismatch},
        {"cut after the header frame", b.Completed, [](const TLayout& l) { return l.File.left(l.Frames[1]); },
         F::FrameCountMismatch},
        {"cut in the ID3v2 tag", b.Completed, [](const TLayout& l) { return l.File.left(l.Whole.AudioStart / 2); },
         F::TruncatedTag},
        {"cut in the ID3v2 tag", b.LameTagged, [](const TLayout& l) { return l.File.left(l.Whole.AudioStart - 1); },
         F::TruncatedTag},
        {"cut in the ID3v1 tag", b.LameTagged, [](const TLayout& l) { return l.File.left(l.File.size() - 60); },
         F::TruncatedTag},
        {"cut in the ID3v1 tag", b.FfmpegCover, [](const TLayout& l) { return l.File.left(l.File.size() - 125); },
         F::TruncatedTag},
        {"cut in the APEv2 tag", b.Completed, [](const TLayout& l) { return l.File.left(l.File.size() - 140); },
         F::TruncatedTag},
        {"the tags only", b.Completed,
         [](const TLayout& l) { return l.File.left(l.Whole.AudioStart) + l.File.mid(l.Whole.AudioEnd); },
         F::NoFrames},
        // Bytes lost in place: zeros where frames were, bytes between them.
        {"a middle frame zeroed", b.Plain,
         [](const TLayout& l) { return Zeroed(l.File, l.Middle(), l.Middle() + 50); }, F::JunkBetweenFrames},
        {"a middle frame zeroed", b.Completed,
         [](const TLayout& l) { return Zeroed(l.File, l.Middle(), l.AfterMiddle()); },
         F::JunkBetweenFrames},
        {"a frame's side information and sound zeroed", b.Plain,
         [](const TLayout& l) { return Zeroed(l.File, l.Middle() + 4, l.AfterMiddle() - 1); }, F::MusicCrcMismatch},
        {"a frame's side information and sound zeroed", b.Ffmpeg,
         [](const TLayout& l) { return Zeroed(l.File, l.Middle() + 4, l.AfterMiddle() - 1); }, F::MusicCrcMismatch},
        {"the last frames zeroed", b.LameTagged,
         [](const TLayout& l) { return Zeroed(l.File, l.Frames[l.Frames.size() - 2], l.Whole.AudioEnd); },
         F::JunkAfterFrames},
        {"the first audio frame zeroed", b.FfmpegCover,
         [](const TLayout& l) { return Zeroed(l.File, l.Frames[1], l.Frames[2]); }, F::JunkBetweenFrames},
        {"the header frame zeroed", b.Plain, [](const TLayout& l) { return Zeroed(l.File, 0, l.Frames[1]); },
         F::NoFrames},
        {"bytes after the last frame", b.Completed,
         [](const TLayout& l) { return QByteArray(l.File).insert(l.Whole.AudioEnd, QByteArray(100, 'U')); },
         F::JunkAfterFrames},
        {"a frame of another stream", b.Plain,
         [](const TLayout& l) {
             QByteArray other = QByteArray::fromHex("FFF380C0");  // MPEG-2, 22.05 kHz, mono: 208 bytes
             // The full length its header promises, so the next real frame follows directly. The
             // frame is well formed in itself; its other version, rate and channels make it junk
             // here.
             other.resize(208, '\0');
             return QByteArray(l.File).insert(l.Middle(), other);
         },
         F::JunkBetweenFrames},
        // The header frame's numbers edited.
        {"frame count + 1", b.Plain,
         [](const TLayout& l) { return WithNumber(l.File, l.InfoAt() + 8, NumberAt(l.File, l.InfoAt() + 8) + 1); },
         F::FrameCountMismatch},
        {"frame count - 1", b.FfmpegCover,
         [](const TLayout& l) { return WithNumber(l.File, l.InfoAt() + 8, NumberAt(l.File, l.InfoAt() + 8) - 1); },
         F::FrameCountMismatch},
        {"frame count - 1, tag CRC redone", b.LameTagged,
         [](const TLayout& l) {
             // The inner call edits and the outer one computes the CRC over the edited bytes; the
             // other way round the CRC would be stale. The two cases above leave it stale and
             // still expect the frame count's flaw, so that one has to be reported ahead of the
             // tag CRC.
             return WithTagCrcRedone(WithNumber(l.File, l.InfoAt() + 8, NumberAt(l.File, l.InfoAt() + 8) - 1), l);
         },
         F::FrameCountMismatch},
        {"byte count + 1", b.Completed,
         [](const TLayout& l) { return WithNumber(l.File, l.InfoAt() + 12, NumberAt(l.File, l.InfoAt() + 12) + 1); },
         F::ByteCountMismatch},
        {"music length - 1, tag CRC redone", b.Plain,
         [](const TLayout& l) {
             // The music length lies within the bytes the tag CRC covers. With the CRC redone the
             // wrong length itself is reported; in the next case, without that, the CRC is
             // reported first.
             return WithTagCrcRedone(WithNumber(l.File, l.LameAt() + 28, NumberAt(l.File, l.LameAt() + 28) - 1), l);
         },
         F::ByteCountMismatch},
        {"music length - 1", b.Plain,
         [](const TLayout& l) { return WithNumber(l.File, l.LameAt() + 28, NumberAt(l.File, l.LameAt() + 28) - 1); },
         F::TagCrcMismatch},
        {"encoder name changed", b.Ffmpeg,
         [](const TLayout& l) { return Flipped(l.File, l.LameAt()); }, F::TagCrcMismatch},
        {"music CRC changed, tag CRC redone", b.Plain,
         [](const TLayout& l) {
             // Byte 33 is the second byte of the music CRC, which the tag CRC covers as well.
             // Without the redoing the result would be TagCrcMismatch.
             return WithTagCrcRedone(Flipped(l.File, l.LameAt() + 33), l);
         },
         F::MusicCrcMismatch},
    };
    for (const auto& c : cases) {
        const QByteArray damaged = c.damage(c.base);
        const TMp3Check check = Check(damaged);
        EXPECT_EQ(check.Flaw, c.flaw) << c.what << ": " << Describe(check);
        // The exact place is not fixed by the test, only that it lies in the file or at its end,
        // where a cut file stops.
        EXPECT_GE(check.FlawOffset, 0) << c.what;
        EXPECT_LE(check.FlawOffset, damaged.size()) << c.what;
    }
}

TEST(Mp3CheckBytesTest, FilesWithoutFrames)
{
    // The last four header bytes give a size of 16, so the tag is 10 + 16 = 26 bytes. Cut to 20
    // bytes it lacks 6 of its body; cut to 7 it still begins with ID3 but lacks part of its
    // header, and counts as a truncated tag, not as a file without one.
    const QByteArray id3v2 = QByteArray::fromHex("49443303000000000010") + QByteArray(16, '\0');
    const QByteArray id3v1 = "TAG" + QByteArray(125, ' ');
    const struct {
        const char* what;
        QByteArray file;
        TMp3Flaw flaw;
    } cases[] = {
        {"empty", QByteArray(), TMp3Flaw::NoFrames},
        {"zeros", QByteArray(5000, '\0'), TMp3Flaw::NoFrames},
        {"ID3v2 only", id3v2, TMp3Flaw::NoFrames},
        {"ID3v2 and ID3v1", id3v2 + id3v1, TMp3Flaw::NoFrames},
        {"ID3v2 larger than the file", id3v2.left(20), TMp3Flaw::TruncatedTag},
        {"an ID3v2 header cut short", id3v2.left(7), TMp3Flaw::TruncatedTag},
        {"text", QByteArray("Not an MP3 file at all."), TMp3Flaw::NoFrames},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check(c.file).Flaw, c.flaw) << c.what << ": " << Describe(Check(c.file));
}

namespace {

// `count` frames of the header's length, silent.
QByteArray SilentFrames(const char* headerHex, int count)
{
    const QByteArray header = QByteArray::fromHex(headerHex);
    QByteArray frame = header;
    // The header must be a valid one, as its length is used unchecked. Passing the fill byte
    // matters: resize() alone would leave the added bytes undefined.
    frame.resize(ParseMp3FrameHeader(header.constData(), 4)->FrameBytes, '\0');
    return frame.repeated(count);
}

QByteArray BigEndian32(std::uint32_t value)
{
    // The padding to eight digits always yields four bytes: 2502 is 9c6 in hex, then 000009c6,
    // then 00 00 09 C6.
    return QByteArray::fromHex(QByteArray::number(value, 16).rightJustified(8, '0'));
}

QByteArray LittleEndian32(std::uint32_t value)
{
    QByteArray bytes = BigEndian32(value);
    // 2000 goes from 00 00 07 D0 to D0 07 00 00, the order APE tags use.
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// A VBRI header frame (160 kbit/s stereo, 522 bytes) with its counts.
QByteArray VbriFrame(std::uint32_t frames, std::uint32_t bytes)
{
    // The mark stands 32 bytes behind the frame header, at offset 36. Six more bytes follow, then
    // the byte count at 46 and the frame count at 50: the reverse of the order in a Xing header.
    QByteArray frame = QByteArray::fromHex("FFFBA000") + QByteArray(32, '\0') + "VBRI" +
                       QByteArray::fromHex("000109150032") + BigEndian32(bytes) + BigEndian32(frames);
    frame.resize(522, '\0');
    return frame;
}

// A Xing header frame without the LAME extension (128 kbit/s mono, 417 bytes).
QByteArray XingFrame(std::uint32_t frames, std::uint32_t bytes)
{
    // The mark follows the 17 bytes of side information of an MPEG-1 mono frame, at offset 21. The
    // flags value 3 announces just the frame count and the byte count, in this order. Zeros fill
    // the rest, so no encoder name is found behind them.
    QByteArray frame = QByteArray::fromHex("FFFB90C4") + QByteArray(17, '\0') + "Xing" + BigEndian32(3) +
                       BigEndian32(frames) + BigEndian32(bytes);
    frame.resize(417, '\0');
    return frame;
}

QByteArray ApeTag(bool withHeader)
{
    // Value size, item flags, key, a zero byte and the value: 4 + 4 + 5 + 1 + 4 = 18 bytes.
    const QByteArray item = LittleEndian32(4) + LittleEndian32(0) + "Title" + '\0' + "Song";
    const auto block = [&](std::uint32_t flags) {
        // Header and footer share this 32-byte form. The size counts the items and the footer but
        // not the header: 18 + 32 = 50, with or without a header.
        return "APETAGEX" + LittleEndian32(2000) + LittleEndian32(static_cast<std::uint32_t>(item.size()) + 32) +
               LittleEndian32(1) + LittleEndian32(flags) + QByteArray(8, '\0');
    };
    // The top bit says that the tag has a header and is set in both blocks; 0x20000000 marks the
    // block that is the header itself. The tag is thus 82 bytes long with a header and 50 without.
    const std::uint32_t hasHeader = withHeader ? 0x80000000U : 0;
    return (withHeader ? block(hasHeader | 0x20000000U) : QByteArray()) + item + block(hasHeader);
}

// An ID3v2.4 tag with a footer, as may be appended at the end of a file.
QByteArray AppendedID3v24()
{
    const QByteArray frame = "TIT2" + BigEndian32(5) + QByteArray(2, '\0') + QByteArray("\x03Song", 5);
    // The frame has 4 + 4 + 2 + 5 = 15 bytes. Sizes in this tag are synchsafe, seven bits a byte,
    // which is the same as plain big-endian below 128; a longer frame would need a real
    // conversion. Header and footer are not counted.
    const QByteArray size = BigEndian32(static_cast<std::uint32_t>(frame.size()));
    return "ID3" + QByteArray::fromHex("040010") + size + frame + "3DI" + QByteArray::fromHex("040010") + size;
}

}  // namespace

TEST(Mp3CheckBytesTest, HeaderFramesWithoutTheLameExtension)
{
    const QByteArray mono = SilentFrames("FFFB90C4", 5);  // 5 frames of 417 bytes
    const struct {
        const char* what;
        QByteArray file;
        // A Xing header counts the frames without its own but the bytes with it: 5 frames and 6 *
        // 417 = 2502 bytes are right for these files. For VBRI both ways are accepted, 5 or 6
        // frames and 2085 or 2607 bytes, and a number below both is a mismatch.
        TMp3Flaw flaw;
    } cases[] = {
        {"no header frame", mono, TMp3Flaw::None},
        {"Xing", XingFrame(5, 6 * 417) + mono, TMp3Flaw::None},
        {"Xing counting itself", XingFrame(6, 6 * 417) + mono, TMp3Flaw::FrameCountMismatch},
        {"Xing without itself in its bytes", XingFrame(5, 5 * 417) + mono, TMp3Flaw::ByteCountMismatch},
        // Stereo VBRI before mono frames; what it counts was not measured,
        // so itself or not.
        {"VBRI", VbriFrame(5, 522 + 5 * 417) + mono, TMp3Flaw::None},
        {"VBRI counting itself", VbriFrame(6, 5 * 417) + mono, TMp3Flaw::None},
        {"VBRI, a frame short", VbriFrame(4, 522 + 5 * 417) + mono, TMp3Flaw::FrameCountMismatch},
        {"VBRI, bytes short", VbriFrame(5, 4 * 417) + mono, TMp3Flaw::ByteCountMismatch},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check(c.file).Flaw, c.flaw) << c.what << ": " << Describe(Check(c.file));
}

TEST(Mp3CheckBytesTest, TagsAtTheEndInAnyOrder)
{
    const QByteArray frames = SilentFrames("FFFB9064", 4);
    const QByteArray id3v1 = "TAG" + QByteArray(125, ' ');
    const struct {
        const char* what;
        // The tags are found from the end of the file backwards, each one uncovering the next, so
        // the rows vary their order and kind.
        QByteArray tail;
    } cases[] = {
        {"APEv2 with header", ApeTag(true)},
        {"APEv2 without header", ApeTag(false)},
        {"APEv2, ID3v1", ApeTag(true) + id3v1},
        {"ID3v2.4 with footer, ID3v1", AppendedID3v24() + id3v1},
        {"APEv2, ID3v2.4 with footer, ID3v1", ApeTag(true) + AppendedID3v24() + id3v1},
        {"ID3v2.4 with footer, APEv2", AppendedID3v24() + ApeTag(false)},
    };
    for (const auto& c : cases) {
        const TMp3Check check = Check(frames + c.tail);
        EXPECT_TRUE(check.Whole()) << c.what << ": " << Describe(check);
        // All of the tail has to be taken as tags: the audio ends after 4 * 417 = 1668 bytes.
        EXPECT_EQ(check.AudioEnd, frames.size()) << c.what;
        EXPECT_EQ(check.AudioFrames, 4) << c.what;
    }

    // A footer whose size reaches past the start of the file.
    QByteArray tooLarge = frames + ApeTag(false);
    // The size is at offset 12 of the 32-byte footer, which is 20 bytes before the end. One MiB is
    // far more than the 1718 bytes of this file.
    tooLarge.replace(tooLarge.size() - 20, 4, LittleEndian32(1 << 20));
    EXPECT_EQ(Check(tooLarge).Flaw, TMp3Flaw::TruncatedTag);
}

TEST_F(Mp3CheckTest, AFileReadInPiecesGivesTheSameResult)
{
    QTemporaryDir folder;
    const QByteArray cover = ReadFileBytes(Media->File("cover.png"));
    const QByteArray completed =
        CompletedWithTagLib(folder.path(), Mp3Bytes(*Media, folder.path(), QStringLiteral("lame-v2.mp3")), cover, true);
    // The copy CompletedWithTagLib() left in the folder, the same bytes as in `completed`.
    const QString path = folder.filePath(QStringLiteral("completed.mp3"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads as a file does, at most `most` bytes a call.
    const auto reader = [&file](qint64 most) {
        // `most` is captured by value because it is a parameter of the outer lambda, gone by the
        // time this one runs; the file outlives both.
        return [&file, most](std::int64_t offset, char* data, std::int64_t size) -> std::int64_t {
            return file.seek(offset) ? file.read(data, std::min<std::int64_t>(size, most)) : -1;
        };
    };
    const TMp3Check inMemory = Check(completed);
    ASSERT_TRUE(inMemory.Whole()) << Describe(inMemory);
    // With 7 bytes a call not even a ten-byte ID3v2 header arrives at once, so the check has to go
    // on reading after a short count and must not take it for the end.
    for (const qint64 most : {qint64{1} << 20, qint64{1000}, qint64{7}}) {
        const TMp3Check check = CheckMp3Layout(file.size(), reader(most));
        EXPECT_TRUE(check.Whole()) << most << ": " << Describe(check);
        EXPECT_EQ(check.AudioStart, inMemory.AudioStart);
        EXPECT_EQ(check.AudioEnd, inMemory.AudioEnd);
        EXPECT_EQ(check.AudioFrames, inMemory.AudioFrames);
    }

    // A read that fails, wherever it is, and a file shorter than it was said to be.
    for (const std::int64_t failAt : {std::int64_t{0}, inMemory.AudioStart + 5000, std::int64_t{file.size()} - 10}) {
        const auto failing = [&](std::int64_t offset, char* data, std::int64_t size) -> std::int64_t {
            // Fails just the reads whose range holds the byte failAt: the very first byte, one
            // beyond the start of the frames, and one in the ID3v1 tag at the end. A flaw other
            // than Unreadable would blame the file for a failed read.
            if (offset <= failAt && failAt < offset + size)
                return -1;
            // A limit equal to the size asked for means no limit.
            return reader(size)(offset, data, size);
        };
        EXPECT_EQ(CheckMp3Layout(file.size(), failing).Flaw, TMp3Flaw::Unreadable) << failAt;
    }
    // The last byte promised does not exist, so the reader cannot deliver it; that is a failed
    // read, not a truncated tag.
    EXPECT_EQ(CheckMp3Layout(file.size() + 1, reader(1 << 20)).Flaw, TMp3Flaw::Unreadable);
    // A negative size is refused as unreadable, unlike an empty file, which has no frames.
    EXPECT_EQ(CheckMp3Layout(-1, reader(1 << 20)).Flaw, TMp3Flaw::Unreadable);
}
