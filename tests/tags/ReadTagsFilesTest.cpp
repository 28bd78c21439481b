/*
 * Reads tags from real files through BASS, to check that each format's tags arrive as the expected
 * record. Most files are tones written by ffmpeg with chosen metadata; where ffmpeg cannot write
 * the wanted bytes, a test puts them together itself. ReadFileTags then opens the file, notes the
 * channel type BASS reports, reads the tags and frees the stream. The tests put their files into
 * one media folder, so each file needs a name of its own.
 */
#include "support/QtPrinters.h"
#include "engine/LibraryTags.h"
#include "tags/SourceTags.h"

#include "support/AudioLibrarySuite.h"
#include "support/TestMedia.h"
#include "TagBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tagbytes;

namespace {

// What one file gave. When Opened is false the other members keep their defaults and say nothing
// about the file, so tests check it first.
struct TFileTags {
    bool Opened = false;
    DWORD ChannelType = 0;
    // The answer of ReadTags: a tag was accepted, which does not mean that any field was filled.
    bool Found = false;
    TTags Tags;
};

// Opens the file as the conversion does and reads its tags.
TFileTags ReadFileTags(const QString& path)
{
    TFileTags result;
    // A decoding channel plays nothing, so no sound is heard while the tests run.
    const HSTREAM stream = BASS_StreamCreateFile(false, path, 0, 0, BASS_STREAM_DECODE);
    // BASS gives the handle 0 when it cannot open the file; there is then no stream to query or to
    // free.
    result.Opened = stream != 0;
    if (!result.Opened)
        return result;
    BASS_CHANNELINFO info;
    if (BASS_ChannelGetInfo(stream, &info))
        result.ChannelType = info.ctype;
    // Starts from StaleTags() instead of a default record, so that a field ReadTags failed to
    // reset can be told from one it left empty on purpose.
    result.Tags = StaleTags();
    result.Found = ReadTags(stream, result.Tags);
    // Has to come after ReadTags, which works on the open stream. There is no return between
    // opening and this call, so the handle is not leaked.
    BASS_StreamFree(stream);
    return result;
}

// Gives a std::string because the tag builders do, so tags and audio can simply be joined with +.
// An unreadable file gives the same empty result as an empty one, so the caller has to check for
// that.
std::string ReadBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The length is passed along because MP3 data contains zero bytes, at which a plain C string
    // would end.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Replaces a file that exists. True only when the file opened and took every byte, so a short
// write counts as a failure.
bool WriteBytes(const QString& path, const std::string& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

// A title outside ISO-8859-1, so that the writers pick a Unicode encoding.
const QString UnicodeTitle = QStringLiteral(u"\u00C9t\u00E9 \u266B");

// Half a second is enough, as only the tags matter. These are input options and must stand before
// the codec and metadata options, which ffmpeg applies to the output.
QStringList ToneInput()
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("sine=frequency=440:duration=0.5")};
}

// One "-metadata key=value" pair for each entry. The values are what the tests compare with later:
// "track=3/12", for example, has to come back as number 3 and count 12.
QStringList FullMetadata()
{
    QStringList options;
    const QString entries[] = {
        QStringLiteral("title=") + UnicodeTitle, QStringLiteral("artist=Artist"),
        QStringLiteral("album_artist=Band"),     QStringLiteral("album=Album"),
        QStringLiteral("date=2019"),             QStringLiteral("track=3/12"),
        QStringLiteral("genre=Rock"),            QStringLiteral("comment=Comment"),
        QStringLiteral("composer=Composer"),     QStringLiteral("copyright=Copy"),
        QStringLiteral("publisher=Label"),
    };
    for (const QString& entry : entries)
        options << QStringLiteral("-metadata") << entry;
    return options;
}

// Adds the making of files to the suite's shared Media folder. A name used twice would overwrite
// the earlier file, because MakeMedia runs ffmpeg with -y.
class ReadTagsFilesTest : public TAudioLibrarySuite<ReadTagsFilesTest> {
protected:
    static QString PathOf(const char* name) { return Media->filePath(QString::fromLatin1(name)); }

    // A short tone written by ffmpeg with these options before the file name.
    static QString MakeTone(const char* name, const QStringList& options)
    {
        const QString path = PathOf(name);
        // EXPECT, not ASSERT, because ASSERT can only leave a function that returns void. After a
        // failure the path is still returned, and the caller's check of Opened ends the test.
        EXPECT_TRUE(MakeMedia(path, ToneInput() + options)) << name;
        return path;
    }
};

}  // namespace

// Writes the same metadata in eight files and expects the same record from each, apart from the
// comment and publisher, which depend on the container and so have columns of their own.
TEST_F(ReadTagsFilesTest, EachFormatGivesItsTagsFromItsOwnList)
{
    const auto options = [](std::initializer_list<const char*> list) {
        QStringList result;
        for (const char* option : list)
            result << QString::fromLatin1(option);
        return result;
    };
    // The options choose the codec and, for AAC and AIFF, ask for an ID3v2 tag, which ffmpeg does
    // not write there by default. An empty comment or publisher means that the field must come
    // back empty, not that it goes unchecked.
    const struct {
        const char* name;
        QStringList options;
        DWORD channelType;
        const char* comment;    // ffmpeg's ID3v2 writer keeps the comment in TXXX; Vorbis comments
        const char* publisher;  // and ASF call it DESCRIPTION; MP4 items have no publisher
    } cases[] = {
        {"id3v23.mp3", options({"-c:a", "libmp3lame", "-id3v2_version", "3"}), BASS_CTYPE_STREAM_MP3, "", "Label"},
        {"id3v24.mp3", options({"-c:a", "libmp3lame", "-id3v2_version", "4"}), BASS_CTYPE_STREAM_MP3, "", "Label"},
        {"adts.aac", options({"-c:a", "aac", "-write_id3v2", "1"}), BASS_CTYPE_STREAM_AAC, "", "Label"},
        {"tone.aiff", options({"-c:a", "pcm_s16be", "-write_id3v2", "1"}), BASS_CTYPE_STREAM_AIFF, "", "Label"},
        {"tone.flac", options({"-c:a", "flac"}), BASS_CTYPE_STREAM_FLAC, "Comment", "Label"},
        {"vorbis.ogg", options({"-c:a", "libvorbis"}), BASS_CTYPE_STREAM_OGG, "Comment", "Label"},
        {"tone.m4a", options({"-c:a", "aac"}), BASS_CTYPE_STREAM_MP4, "Comment", ""},
        {"tone.wma", options({"-c:a", "wmav2"}), BASS_CTYPE_STREAM_WMA, "Comment", "Label"},
    };
    for (const auto& c : cases) {
        const TFileTags file = ReadFileTags(MakeTone(c.name, FullMetadata() + c.options));
        ASSERT_TRUE(file.Opened) << c.name;
        // The channel type decides which tag lists are read, so a file that BASS took for another
        // format would test the wrong route.
        EXPECT_EQ(file.ChannelType, c.channelType) << c.name;
        EXPECT_TRUE(file.Found) << c.name;
        const TTags& tags = file.Tags;
        EXPECT_EQ(tags.Title, UnicodeTitle) << c.name;
        EXPECT_EQ(tags.Artist, "Artist") << c.name;
        EXPECT_EQ(tags.Album, "Album") << c.name;
        EXPECT_EQ(tags.Year, 2019) << c.name;
        EXPECT_EQ(tags.Comment, QString::fromLatin1(c.comment)) << c.name;
        EXPECT_EQ(tags.TrackNumber, 3) << c.name;
        EXPECT_EQ(tags.TrackCount, 12) << c.name;
        EXPECT_EQ(tags.Genre, "Rock") << c.name;
        EXPECT_EQ(tags.Copyright, "Copy") << c.name;
        EXPECT_EQ(tags.Composer, "Composer") << c.name;
        EXPECT_EQ(tags.Publisher, QString::fromLatin1(c.publisher)) << c.name;
    }
}

// ffmpeg writes a wave file's tags as a LIST/INFO chunk (INAM, IART, IPRD,
// ICRD, ITRK, IGNR, ICMT, ICOP) and an AIFF file's as NAME, AUTH, ANNO and
// "(c) " chunks; FFmpeg reads them back under its own names.
TEST_F(ReadTagsFilesTest, WaveAndAiffTextChunksGiveTheirTags)
{
    const TFileTags wave = ReadFileTags(MakeTone("info.wav", FullMetadata()));
    ASSERT_TRUE(wave.Opened);
    EXPECT_EQ(wave.ChannelType, BASS_CTYPE_STREAM_WAV);
    EXPECT_TRUE(wave.Found);
    EXPECT_EQ(wave.Tags.Title, UnicodeTitle);
    EXPECT_EQ(wave.Tags.Artist, "Artist");
    EXPECT_EQ(wave.Tags.Album, "Album");
    EXPECT_EQ(wave.Tags.Year, 2019);
    EXPECT_EQ(wave.Tags.Comment, "Comment");
    EXPECT_EQ(wave.Tags.TrackNumber, 3);
    EXPECT_EQ(wave.Tags.Genre, "Rock");
    EXPECT_EQ(wave.Tags.Copyright, "Copy");

    // No -write_id3v2 here, so the tags go into AIFF's text chunks. The key is "author" and not
    // "artist", yet the value must arrive in Artist.
    QStringList chunks;
    for (const QString& entry : {QStringLiteral("title=") + UnicodeTitle, QStringLiteral("author=Artist"),
                                 QStringLiteral("comment=Comment"), QStringLiteral("copyright=Copy")})
        chunks << QStringLiteral("-metadata") << entry;
    const TFileTags aiff = ReadFileTags(MakeTone("chunks.aiff", chunks));
    ASSERT_TRUE(aiff.Opened);
    EXPECT_EQ(aiff.ChannelType, BASS_CTYPE_STREAM_AIFF);
    EXPECT_TRUE(aiff.Found);
    EXPECT_EQ(aiff.Tags.Title, UnicodeTitle);
    EXPECT_EQ(aiff.Tags.Artist, "Artist");
    EXPECT_EQ(aiff.Tags.Comment, "Comment");
    EXPECT_EQ(aiff.Tags.Copyright, "Copy");
}

// A file that opens well but has no tag must give false and leave no old title in the record.
TEST_F(ReadTagsFilesTest, FormatsWithoutTagsWeRead)
{
    // Keeps ffmpeg from adding its own encoder entry, which would itself be a tag; the MP3 also
    // needs -id3v2_version 0 to go without an ID3v2 header.
    const QStringList bitexact = {QStringLiteral("-fflags"), QStringLiteral("+bitexact")};
    const QString wave = MakeTone("untagged.wav", bitexact);
    const QString mp3 = MakeTone("bare.mp3", bitexact + QStringList{QStringLiteral("-c:a"), QStringLiteral("libmp3lame"),
                                                                    QStringLiteral("-id3v2_version"), QStringLiteral("0")});
    // One note of a standard MIDI file.
    const std::string track = "\x00\x90\x3C\x64\x60\x80\x3C\x00\x00\xFF\x2F\x00"s;
    const QString midi = PathOf("note.mid");
    // The length of the track chunk is taken from the string, 12 bytes here, so the notes can be
    // edited without touching the header. The s suffix keeps the zero bytes inside the literals.
    ASSERT_TRUE(WriteBytes(midi, "MThd"s + BigEndian(6, 4) + "\0\0\0\x01\0\x60"s + "MTrk" +
                                     BigEndian(static_cast<std::uint32_t>(track.size()), 4) + track));
    const struct {
        QString path;
        DWORD channelType;
    } cases[] = {
        {wave, BASS_CTYPE_STREAM_WAV},
        {midi, BASS_CTYPE_STREAM_MIDI},
        {mp3, BASS_CTYPE_STREAM_MP3},
    };
    for (const auto& c : cases) {
        const TFileTags file = ReadFileTags(c.path);
        ASSERT_TRUE(file.Opened) << c.path.toStdString();
        EXPECT_EQ(file.ChannelType, c.channelType) << c.path.toStdString();
        EXPECT_FALSE(file.Found) << c.path.toStdString();
        EXPECT_TRUE(file.Tags.Title.isEmpty());
    }
}

// Made without bitexact, so ffmpeg leaves its encoder entry in the comments. The tag is there and
// accepted, hence Found is true, although it fills no field.
TEST_F(ReadTagsFilesTest, OggWithOnlyAnEncoderEntryHasAnEmptyTag)
{
    const TFileTags file = ReadFileTags(MakeTone("encoder-only.ogg", {QStringLiteral("-c:a"), QStringLiteral("libvorbis")}));
    ASSERT_TRUE(file.Opened);
    EXPECT_TRUE(file.Found);
    EXPECT_TRUE(file.Tags.Title.isEmpty() && file.Tags.Artist.isEmpty() && file.Tags.Genre.isEmpty());
    EXPECT_EQ(file.Tags.Year, 0);
    EXPECT_EQ(file.Tags.TrackNumber, 0);
}

// ffmpeg writes no ID3v1 title and no COMM frame, so these tags are written
// as bytes around an untagged MP3 stream.
TEST_F(ReadTagsFilesTest, MP3TakesID3v2OverID3v1UnlessItIsRejected)
{
    const std::string audio = ReadBytes(MakeTone(
        "untagged.mp3", {QStringLiteral("-fflags"), QStringLiteral("+bitexact"), QStringLiteral("-c:a"),
                         QStringLiteral("libmp3lame"), QStringLiteral("-id3v2_version"), QStringLiteral("0")}));
    // Without audio bytes the files below would consist of tags alone, and their failures would
    // point to the wrong cause.
    ASSERT_FALSE(audio.empty());
    // The comment frame has a little-endian mark on its empty description and a big-endian one on
    // its text, so each string has to be read by its own mark. The 32 zero bytes are padding after
    // the last frame and must not be taken for another one.
    const std::string id3v2Body =
        Frame(3, "TIT2", Latin1("From ID3v2")) +
        Frame(3, "COMM", "\x01" "eng"s + LittleEndianMark + "\0\0"s + BigEndianMark + Utf16(u"Comment", true)) +
        std::string(32, '\0');
    const std::string id3v1 = ID3v1Block({"From ID3v1", "ID3v1 Artist", "", "1999", "", 5});
    // ID3v2 goes before the audio and ID3v1 after it. In the first row artist and year stay empty
    // although ID3v1 has both: tags are not merged. The second row differs only in the header flag
    // 0x80, which has the whole ID3v2 tag refused, so all fields come from ID3v1 as in the third.
    const struct {
        const char* name;
        std::string bytes;
        const char* title;
        const char* artist;
        const char* comment;
        std::int32_t year;
    } cases[] = {
        {"both.mp3", Tag(3, 0, id3v2Body) + audio + id3v1, "From ID3v2", "", "Comment", 0},
        {"unsynchronised.mp3", Tag(3, 0x80, id3v2Body) + audio + id3v1, "From ID3v1", "ID3v1 Artist", "", 1999},
        {"id3v1.mp3", audio + id3v1, "From ID3v1", "ID3v1 Artist", "", 1999},
    };
    for (const auto& c : cases) {
        const QString path = PathOf(c.name);
        ASSERT_TRUE(WriteBytes(path, c.bytes)) << c.name;
        const TFileTags file = ReadFileTags(path);
        ASSERT_TRUE(file.Opened) << c.name;
        EXPECT_TRUE(file.Found) << c.name;
        EXPECT_EQ(file.Tags.Title, QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(file.Tags.Artist, QString::fromLatin1(c.artist)) << c.name;
        EXPECT_EQ(file.Tags.Comment, QString::fromLatin1(c.comment)) << c.name;
        EXPECT_EQ(file.Tags.Year, c.year) << c.name;
    }
}
