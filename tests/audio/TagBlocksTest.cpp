#include "support/QtPrinters.h"
#include "audio/AudioLibFile.h"
#include "audio/AudioLibTagBlocks.h"
#include "engine/LibraryTags.h"
#include "tags/SourceTags.h"
#include "tags/ID3Readers.h"

#include "support/AudioLibrarySuite.h"
#include "support/TestMedia.h"
#include "tags/TagBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace tagbytes;

namespace {

constexpr std::int64_t KMegabyte = 1024 * 1024;
// A tag well beyond the limit, made quickly: its padding is a hole in the file.
constexpr std::int64_t KBigTagBytes = 40 * KMegabyte;

// `head`, then zeros up to `holeEnd` (a hole: nothing of it is written), then `tail`.
bool WriteWithHole(const QString& path, const std::string& head, std::int64_t holeEnd, const std::string& tail)
{
    QFile file(path);
    const auto write = [&file](const std::string& bytes) {
        return file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    };
    return file.open(QIODevice::WriteOnly) && write(head) && file.resize(holeEnd) && file.seek(holeEnd) &&
           write(tail);
}

std::string Header(int version, std::uint8_t flags, std::uint32_t size)
{
    return "ID3"s + static_cast<char>(version) + '\0' + static_cast<char>(flags) + Synchsafe(size);
}

const std::string KTitleFrame = Frame(4, "TIT2", Latin1("Big Tag"));

QString TitleOf(const std::string& block)
{
    TTags tags;
    return ParseID3v2Block(block.data(), block.size(), tags) ? tags.Title : QStringLiteral("(rejected)");
}

std::string ReadBlockOf(const QString& path)
{
    AudioLib::TFileWindow file(path, 0, 0);
    return file.IsOpen() ? AudioLib::ReadId3v2Block(file) : std::string("(not opened)");
}

// An AIFF file whose first chunk is an "ID3 " chunk of `chunkSize` bytes.
std::string AiffWithId3Chunk(std::uint32_t chunkSize)
{
    return "FORM"s + BigEndian(0xFFFFFFF0, 4) + "AIFF" + "ID3 " + BigEndian(chunkSize, 4);
}

}  // namespace

// Memory stays bounded however big a tag is: at most the limit is read, a
// tag that claims more than the file holds costs only what is there, and
// the title at the tag's start is still found.
TEST(TagBlocksTest, IdBlocksAreReadUpToTheLimit)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto limit = static_cast<std::size_t>(AudioLib::KMaxTagBlockBytes);
    const std::string audio(1000, '\xFF');
    const auto fits = static_cast<std::uint32_t>(AudioLib::KMaxTagBlockBytes - 20);  // with header and footer
    const struct {
        const char* name;
        std::string head;
        std::int64_t holeEnd;  // the file's size before `audio`
        std::size_t blockSize;
    } cases[] = {
        {"ID3v2 tag of 40 MB", Header(4, 0, std::uint32_t(KBigTagBytes)) + KTitleFrame, 10 + KBigTagBytes, limit},
        {"ID3v2 tag of the largest size", Header(4, 0, 0x0FFFFFFF) + KTitleFrame, 10 + KBigTagBytes, limit},
        {"ID3v2 tag that claims more than the file", Header(4, 0, 0x0FFFFFFF) + KTitleFrame, 100, 100 + 1000},
        {"ID3v2 tag and footer just within the limit", Header(4, 0x10, fits) + KTitleFrame, 10 + KBigTagBytes, limit},
        {"ID3v2 tag just beyond the limit", Header(4, 0, fits + 11) + KTitleFrame, 10 + KBigTagBytes, limit},
        {"AIFF ID3 chunk of 40 MB", AiffWithId3Chunk(std::uint32_t(KBigTagBytes)) + Header(4, 0, 100) + KTitleFrame,
         20 + KBigTagBytes, limit},
        {"AIFF ID3 chunk that claims more than the file",
         AiffWithId3Chunk(0xFFFFFFF0) + Header(4, 0, 100) + KTitleFrame, 120, 100 + 1000},
    };
    for (const auto& c : cases) {
        const QString path = folder.filePath(QStringLiteral("tagged"));
        ASSERT_TRUE(WriteWithHole(path, c.head, c.holeEnd, audio)) << c.name;
        const std::string block = ReadBlockOf(path);
        EXPECT_EQ(block.size(), c.blockSize) << c.name;
        EXPECT_EQ(TitleOf(block), QStringLiteral("Big Tag")) << c.name;
    }
}

// The whole path a conversion takes: the MP3 behind a 40 MB tag still opens,
// its tag block is handed out cut to the limit and its title is read.
class BigTagFileTest : public TAudioLibrarySuite<BigTagFileTest> {};

TEST_F(BigTagFileTest, TitleOfAnMp3BehindAHugeTag)
{
    const QString plain = Media->filePath(QStringLiteral("plain.mp3"));
    ASSERT_TRUE(MakeMedia(plain, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                  QStringLiteral("sine=duration=1"), QStringLiteral("-id3v2_version"),
                                  QStringLiteral("0"), QStringLiteral("-write_xing"), QStringLiteral("0")}));
    QFile plainFile(plain);
    ASSERT_TRUE(plainFile.open(QIODevice::ReadOnly));
    const QByteArray audio = plainFile.readAll();
    const QString big = Media->filePath(QStringLiteral("big-tag.mp3"));
    ASSERT_TRUE(WriteWithHole(big, Header(4, 0, std::uint32_t(KBigTagBytes)) + KTitleFrame, 10 + KBigTagBytes,
                              audio.toStdString()));

    const HSTREAM stream = BASS_StreamCreateFile(false, big, 0, 0, BASS_STREAM_DECODE);
    ASSERT_NE(stream, 0u);
    BASS_CHANNELINFO info;
    ASSERT_TRUE(BASS_ChannelGetInfo(stream, &info));
    EXPECT_EQ(info.ctype, BASS_CTYPE_STREAM_MP3);
    const TTagBlock block = StreamTagBlock(stream, BASS_TAG_ID3V2);
    EXPECT_EQ(block.Size, static_cast<std::size_t>(AudioLib::KMaxTagBlockBytes));
    TTags tags;
    EXPECT_TRUE(ReadTags(stream, tags));
    EXPECT_EQ(tags.Title, QStringLiteral("Big Tag"));
    BASS_StreamFree(stream);
}
