/*
 * Checks that a very long Vorbis comment list survives reading whole, in FLAC, in FLAC behind an
 * ID3v2 tag, in Ogg Vorbis and in Opus. For each kind ffmpeg makes a one-second tone, a copy of it
 * gets the comments through TagLib, and the copy is opened as a decoding stream. Its raw tag block
 * is split into entries and counted, then ReadTags has to find the usual fields among them. Last,
 * both files are decoded to their end and compared, so the untouched file is the reference for the
 * samples.
 */
#include "support/QtPrinters.h"
#include "audio/AudioLibrary.h"
#include "engine/LibraryTags.h"
#include "tags/SourceTags.h"
#include "tags/NameValueReaders.h"

#include "support/AudioLibrarySuite.h"
#include "support/TestMedia.h"

#include <QFile>

#include <flacfile.h>
#include <id3v2tag.h>
#include <opusfile.h>
#include <vorbisfile.h>
#include <xiphcomment.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The added names run from FIELD0 to FIELD19999. The test looks up the last one by its literal
// name, so a change here needs a change there.
constexpr int KManyComments = 20000;

// Fills the comment list with the fields the tag reader looks for and then
// `count` more of names of their own.
void AddComments(TagLib::Ogg::XiphComment& comment, int count)
{
    comment.addField("TITLE", "Many Comments");
    comment.addField("ARTIST", "The Counters");
    comment.addField("ALBUM", "Twenty Thousand");
    comment.addField("TRACKNUMBER", "7");
    // The last argument turns off TagLib's replacing of a field of the same name. The numbered
    // names are all different, so there is nothing to replace.
    for (int i = 0; i < count; ++i)
        comment.addField("FIELD" + std::to_string(i), "value " + std::to_string(i), false);
    comment.addField("GENRE", "Lists");  // after all the others
}

// Adds the comments with TagLib to a file that ffmpeg made.
bool AddManyComments(const QString& path, const std::string& kind, int count)
{
    const QByteArray name = QFile::encodeName(path);
    // Both FLAC kinds take this branch and differ only in the ID3v2 tag that the second one gets
    // as well.
    if (kind == "flac" || kind == "flac after id3v2") {
        TagLib::FLAC::File file(name.constData());
        if (!file.isValid())
            return false;
        // The argument true makes TagLib create the comment block if the file has none, so the
        // pointer can be dereferenced.
        AddComments(*file.xiphComment(true), count);
        if (kind == "flac after id3v2")
            file.ID3v2Tag(true)->setTitle("ID3v2 in front");
        return file.save();
    }
    if (kind == "ogg vorbis") {
        TagLib::Ogg::Vorbis::File file(name.constData());
        if (!file.isValid())
            return false;
        AddComments(*file.tag(), count);
        return file.save();
    }
    // Any kind not matched above is opened as Opus, so a new row of another format needs a branch
    // of its own.
    TagLib::Ogg::Opus::File file(name.constData());
    if (!file.isValid())
        return false;
    AddComments(*file.tag(), count);
    return file.save();
}

QByteArray PullAll(HSTREAM stream)
{
    QByteArray pulled;
    std::vector<char> buffer(20000);
    // The guard ends the loop even if the stream never reports its end: at most 100000 reads of up
    // to 20000 bytes.
    for (int guard = 0; guard < 100000; ++guard) {
        const DWORD got = BASS_ChannelGetData(stream, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (got == BASS_DATA_END)
            break;
        pulled.append(buffer.data(), static_cast<qsizetype>(got));
    }
    return pulled;
}

}  // namespace

class ManyCommentsTest : public TAudioLibrarySuite<ManyCommentsTest> {};

// A file with twenty thousand comments opens, decodes to the same samples as
// without them, and gives every comment, the fields the tags are made of
// among them.
TEST_F(ManyCommentsTest, TwentyThousandCommentsAreReadWhole)
{
    const struct {
        const char* Kind;
        const char* Extension;
        const char* Codec;
    } rows[] = {
        {"flac", "flac", "flac"},
        {"flac after id3v2", "flac", "flac"},
        {"ogg vorbis", "ogg", "libvorbis"},
        {"opus", "opus", "libopus"},
    };
    int made = 0;
    for (const auto& row : rows) {
        // Two rows share the extension "flac"; the running number keeps their files apart, as in
        // row0-plain.flac and row1-plain.flac.
        const QString stem = Media->filePath(QStringLiteral("row%1").arg(made++));
        const QString plain = stem + QStringLiteral("-plain.") + QString::fromLatin1(row.Extension);
        const QString many = stem + QStringLiteral("-many.") + QString::fromLatin1(row.Extension);
        ASSERT_TRUE(MakeMedia(plain, {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                      QStringLiteral("sine=frequency=440:duration=1"), QStringLiteral("-c:a"),
                                      QString::fromLatin1(row.Codec)}))
            << row.Kind;
        // The copy holds the same encoded audio as the plain file, so a difference in the samples
        // can only come from the added tags.
        ASSERT_TRUE(QFile::copy(plain, many)) << row.Kind;
        ASSERT_TRUE(AddManyComments(many, row.Kind, KManyComments)) << row.Kind;

        const HSTREAM stream = BASS_StreamCreateFile(false, many, 0, 0, BASS_STREAM_DECODE);
        ASSERT_NE(stream, 0u) << row.Kind;
        const char* block = StreamTagBlock(stream, BASS_TAG_OGG).Data;
        ASSERT_NE(block, nullptr) << row.Kind;
        std::size_t size = 0;
        // Each entry ends with a zero and an empty entry ends the list. For "A=1", "B=2" the size
        // goes 0, 4, 8 and stops at the zero there; size + 1 then takes in that closing zero.
        while (block[size] != 0)
            size += std::strlen(block + size) + 1;
        const QStringList entries = DecodeNameValueEntries(block, size + 1);
        int fields = 0;
        for (const QString& entry : entries)
            fields += entry.startsWith(QLatin1String("FIELD")) ? 1 : 0;
        EXPECT_EQ(fields, KManyComments) << row.Kind;
        EXPECT_EQ(LookupTagValue(entries, u"FIELD0"), QStringLiteral("value 0")) << row.Kind;
        // The last numbered field, asked for in lower case: the lookup has to reach the end of the
        // numbering and ignore letter case.
        EXPECT_EQ(LookupTagValue(entries, u"field19999"), QStringLiteral("value 19999")) << row.Kind;

        TTags tags;
        EXPECT_TRUE(ReadTags(stream, tags)) << row.Kind;
        EXPECT_EQ(tags.Title, QStringLiteral("Many Comments")) << row.Kind;
        EXPECT_EQ(tags.Artist, QStringLiteral("The Counters")) << row.Kind;
        EXPECT_EQ(tags.Album, QStringLiteral("Twenty Thousand")) << row.Kind;
        EXPECT_EQ(tags.TrackNumber, 7) << row.Kind;
        EXPECT_EQ(tags.Genre, QStringLiteral("Lists")) << row.Kind;

        const QByteArray samples = PullAll(stream);
        BASS_StreamFree(stream);
        const HSTREAM plainStream = BASS_StreamCreateFile(false, plain, 0, 0, BASS_STREAM_DECODE);
        ASSERT_NE(plainStream, 0u) << row.Kind;
        const QByteArray plainSamples = PullAll(plainStream);
        BASS_StreamFree(plainStream);
        // Without this check two streams that both gave nothing would pass as equal.
        EXPECT_FALSE(samples.isEmpty()) << row.Kind;
        // Compared inside EXPECT_TRUE so that a failure prints the two sizes, not the whole sample
        // data.
        EXPECT_TRUE(samples == plainSamples) << row.Kind << ": " << samples.size() << " bytes against "
                                             << plainSamples.size();
    }
}
