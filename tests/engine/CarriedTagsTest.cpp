// Every field of a source's tags reaches the MP3: the fields beyond the
// record as TagLib maps them for ID3v2.3, several values as several, and the
// record's empty fields from the source's other tags. Sources are made with
// ffmpeg and tagged with TagLib (or ffmpeg for what TagLib does not write),
// converted by the engine and read back with TagLib and with ffprobe.

#include "support/QtPrinters.h"
#include "cli/CliTags.h"
#include "common/FileNameBytes.h"
#include "engine/ConversionEngine.h"
#include "engine/SourceDescription.h"
#include "support/MediaSuite.h"
#include "support/TestMedia.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

#include <apetag.h>
#include <flacfile.h>
#include <id3v1tag.h>
#include <id3v2tag.h>
#include <infotag.h>
#include <mp4file.h>
#include <mpegfile.h>
#include <textidentificationframe.h>
#include <tpropertymap.h>
#include <uniquefileidentifierframe.h>
#include <unsynchronizedlyricsframe.h>
#include <wavfile.h>
#include <wavpackfile.h>
#include <xiphcomment.h>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Splits at each space and knows no quotes. An argument that has a space in it, such as
// "title=Vorbis title", must go through Tag() instead.
QStringList Words(const char* text)
{
    return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
}

// The options after the input ("-ac 2" and what follows) belong to the output. A recipe with a
// second input therefore puts that input before Tone(), as the video recipes do; after it, ffmpeg
// would apply them to the next input. "-map_metadata -1" copies no tags from the input, while tags
// given with Tag() are still written.
QStringList Tone()
{
    return Words("-f lavfi -i sine=frequency=440:sample_rate=44100:duration=1 -ac 2 -map_metadata -1");
}

// ffmpeg's option for one tag (of the container, or of the sound's stream
// with "-metadata:s:a:0"), its value as it is.
QStringList Tag(const char* entry, const char* option = "-metadata")
{
    return {QString::fromLatin1(option), QString::fromUtf8(entry)};
}

// The tone files are blanks: a test copies one and writes the tags it needs. tone.mp3 is made with
// neither an ID3v2 nor an ID3v1 tag, so the tags found in its copy are those the test put there.
// The other files get their tags here, from ffmpeg.
const TMediaSet KMedia(QStringLiteral("CarriedTagsTest"), [] {
    return std::vector<TMediaRecipe>{
        {QStringLiteral("tone.flac"), Tone()},
        {QStringLiteral("tone.mp3"), Tone() + Words("-c:a libmp3lame -id3v2_version 0 -write_id3v1 0")},
        {QStringLiteral("tone.wav"), Tone()},
        {QStringLiteral("tone.wv"), Tone() + Words("-c:a wavpack")},
        {QStringLiteral("tone.m4a"), Tone() + Words("-c:a aac")},
        // Matroska, which TagLib does not read: the tags come from FFmpeg.
        {QStringLiteral("tagged.mka"), Tone() + Words("-c:a flac") + Tag("title=Song") + Tag("ARTISTSORT=Singer, The") +
                                           Tag("MOOD=Calm") + Tag("REPLAYGAIN_TRACK_GAIN=-3.10 dB") +
                                           Tag("ENCODED_BY=Somebody")},
        // A video first, the Vorbis stream with the tags second.
        {QStringLiteral("video-first.ogg"),
         Words("-f lavfi -i testsrc=size=64x48:rate=10:duration=1") + Tone() +
             Words("-c:v libtheora -c:a libvorbis") + Tag("title=Vorbis title", "-metadata:s:a:0") +
             Tag("ARTIST=Vorbis artist", "-metadata:s:a:0") + Tag("MOOD=Bright", "-metadata:s:a:0")},
        // A video that the ffmpeg program converts.
        {QStringLiteral("clip.mkv"), Words("-f lavfi -i testsrc=size=64x48:rate=10:duration=1") + Tone() +
                                         Words("-c:v mpeg4 -c:a aac -metadata title=Clip -metadata MOOD=Dark "
                                               "-metadata:s:a:0 BPM=90")},
    };
});

// The pointer leads into a buffer that the next call on the same thread replaces. Pass the result
// straight to a TagLib constructor, and do not hold two results at once. The bytes come from
// FileNameBytes, so a name that is not UTF-8 still opens its own file.
TagLib::FileName Name(const QString& path)
{
    static thread_local QByteArray name;
    name = FileNameBytes(path);
    return name.constData();
}

// The encoding is named because TagLib takes a plain char string for Latin-1 otherwise.
TagLib::String Text(const char* text)
{
    return TagLib::String(text, TagLib::String::UTF8);
}

TagLib::StringList List(std::initializer_list<const char*> texts)
{
    TagLib::StringList list;
    for (const char* text : texts)
        list.append(Text(text));
    return list;
}

// to8Bit(true) asks for UTF-8, which is what fromStdString reads; without the argument TagLib
// would give Latin-1 and lose other characters.
QStringList Strings(const TagLib::StringList& list)
{
    QStringList strings;
    for (const TagLib::String& text : list)
        strings += QString::fromStdString(text.to8Bit(true));
    return strings;
}

// What the library's tagger writes: a field of each kind that TagLib's
// property interface knows, some with several values.
struct TLibraryField {
    const char* Name;
    // Written in this order and compared in this order, so values that change places fail a test.
    std::vector<const char*> Values;
    const char* Frame;  // the ID3v2.3 frame it arrives in
};

// One table serves for writing and for checking: TagLibrary() puts these fields into the source,
// and the tests walk the same rows to see what arrived. A new row is thus written and checked
// without further code. Its name must be the one that TagLib's property interface gives back when
// it reads the MP3.
const std::vector<TLibraryField>& LibraryFields()
{
    static const std::vector<TLibraryField> fields{
        {"ARTISTSORT", {"Singer, The"}, "TSOP"},
        {"ALBUMSORT", {"Album, The"}, "TSOA"},
        {"TITLESORT", {"Song, A"}, "TSOT"},
        {"ALBUMARTISTSORT", {"Band, The"}, "TSO2"},
        {"COMPOSERSORT", {"Writer, A"}, "TSOC"},
        {"MUSICBRAINZ_TRACKID", {"9f6c1b72-1f6c-4b0e-8d8c-0a1d9b1c2d3e"}, "UFID"},
        {"MUSICBRAINZ_ALBUMID", {"1e2d3c4b-5a69-4788-9aab-bccddeeff001"}, "TXXX"},
        {"MUSICBRAINZ_ARTISTID", {"0a0b0c0d-1111-2222-3333-444455556666", "7a7b7c7d-1111-2222-3333-444455556666"}, "TXXX"},
        {"MUSICBRAINZ_RELEASEGROUPID", {"2e2d3c4b-5a69-4788-9aab-bccddeeff002"}, "TXXX"},
        {"ISRC", {"USABC1234567"}, "TSRC"},
        {"BPM", {"128"}, "TBPM"},
        {"MOOD", {"Happy", "Bright"}, "TXXX"},  // ID3v2.3 has no TMOO
        {"LYRICS", {"First line\nSecond line"}, "USLT"},
        {"CONDUCTOR", {"Maestro"}, "TPE3"},
        {"REMIXER", {"DJ Someone"}, "TPE4"},
        {"LYRICIST", {"Poet"}, "TEXT"},
        {"CATALOGNUMBER", {"CAT-001"}, "TXXX"},
        {"ORIGINALDATE", {"1999-05-01"}, "TXXX"},  // TORY would hold the year alone
        {"COMPILATION", {"1"}, "TCMP"},
        {"MEDIA", {"CD"}, "TMED"},
        {"SUBTITLE", {"Live"}, "TIT3"},
        {"REPLAYGAIN_TRACK_GAIN", {"-6.52 dB"}, "TXXX"},
        {"REPLAYGAIN_TRACK_PEAK", {"0.988831"}, "TXXX"},
        {"REPLAYGAIN_ALBUM_GAIN", {"-7.01 dB"}, "TXXX"},
        {"ARRANGER", {"Arranger"}, "TXXX"},
    };
    return fields;
}

// Fills the comment in memory only; the caller has to save the file. Beside the rows of
// LibraryFields() it writes the common fields, two of them with two values, to show that these
// also arrive whole.
void TagLibrary(TagLib::Ogg::XiphComment& comment)
{
    comment.addField("TITLE", Text("Song"));
    comment.addField("ARTIST", Text("Singer One"));
    comment.addField("ARTIST", Text("Singer Two"), false);
    comment.addField("ALBUM", Text("Album"));
    comment.addField("GENRE", Text("Rock"));
    comment.addField("GENRE", Text("Pop"), false);
    // This field and UNSYNCEDLYRICS are there to be left out: the tests check that no TENC frame
    // appears and that the lyrics are those of LYRICS alone.
    comment.addField("ENCODEDBY", Text("Somebody"));
    comment.addField("UNSYNCEDLYRICS", Text("Not these: LYRICS wins"));
    for (const TLibraryField& field : LibraryFields()) {
        // addField() replaces a field's old values unless told otherwise. The first value replaces
        // and the later ones are added; with replacement left on, MOOD would end as "Bright"
        // alone, without "Happy".
        bool replace = true;
        for (const char* value : field.Values) {
            comment.addField(field.Name, Text(value), replace);
            replace = false;
        }
    }
}

// The media files are shared by the tests, and TagLib writes tags into the file it opened. Each
// test therefore works on copies in its own Out folder, which goes away with the fixture object
// that googletest makes anew for each test.
class CarriedTagsTest : public TMediaLibrarySuite<KMedia> {
protected:
    QString Copy(const char* name) const
    {
        const QString copy = Out.filePath(QString::fromLatin1(name));
        // QFile::copy does not overwrite. A second copy under the same name would leave the first
        // one, with its tags, in place, and the path returned would lead to that.
        QFile::copy(Media->Path(name), copy);
        return copy;
    }

    // The MP3 that the engine makes of `source`; empty when it fails. The
    // source's ReplayGain values are carried as its other fields are.
    QString Convert(const QString& source) const
    {
        // The suffix is added to the whole name, so "tone.mp3" becomes "tone.mp3.mp3" and an MP3
        // source is not its own destination.
        const QString destination = source + QStringLiteral(".mp3");
        TConversionEngine engine;
        engine.SetEncodingSettings({memCBR, 128, 0, false, rgKeep});
        return engine.ConvertFile(source, destination, nullptr) ? destination : QString();
    }

    QTemporaryDir Out;
};

// Holds copies of what was read, since TagLib's tag and frames belong to the file object and end
// with it. Version stays 0 when there is no ID3v2 tag; 3 means ID3v2.3. The frame counts show what
// Properties cannot: whether two values came in one frame or in two.
struct TMp3Tag {
    int Version = 0;
    TagLib::PropertyMap Properties;
    std::map<std::string, int> Frames;  // how many of each ID
};

// The MP3's ID3v2 tag as TagLib reads it.
TMp3Tag ReadMp3Tag(const QString& path)
{
    TMp3Tag read;
    TagLib::MPEG::File file(Name(path));
    // TagLib can hand out an empty tag object for a file that has no tag, so the pointer alone
    // does not tell; hasID3v2Tag() answers for the file itself.
    TagLib::ID3v2::Tag* tag = file.hasID3v2Tag() ? file.ID3v2Tag() : nullptr;
    if (!tag)
        return read;
    read.Version = static_cast<int>(tag->header()->majorVersion());
    read.Properties = tag->properties();
    for (const TagLib::ID3v2::Frame* frame : tag->frameList())
        ++read.Frames[std::string(frame->frameID().data(), frame->frameID().size())];
    return read;
}

// A field that is missing gives an empty list, which differs from any expected list that has
// values, so the comparison fails and prints what was wanted.
QStringList Values(const TMp3Tag& tag, const char* name)
{
    return tag.Properties.contains(name) ? Strings(tag.Properties[name]) : QStringList();
}

QStringList Values(const std::vector<const char*>& values)
{
    QStringList strings;
    for (const char* value : values)
        strings += QString::fromUtf8(value);
    return strings;
}

}  // namespace

// The values are compared through the property interface and the frames by their IDs, because
// neither is enough alone. Many rows share TXXX, so finding that frame does not say which field it
// holds, and a right value does not say which frame it came in.
TEST_F(CarriedTagsTest, EveryFieldOfALibraryReachesTheMp3InItsFrame)
{
    // The inner block ends the TagLib object, and with it the open file, before the engine reads
    // the tags that were saved.
    const QString source = Copy("tone.flac");
    {
        TagLib::FLAC::File flac(Name(source));
        TagLibrary(*flac.xiphComment(true));
        ASSERT_TRUE(flac.save());
    }
    const QString mp3 = Convert(source);
    ASSERT_FALSE(mp3.isEmpty());
    const TMp3Tag tag = ReadMp3Tag(mp3);
    EXPECT_EQ(tag.Version, 3);
    // Opened a second time because TMp3Tag keeps only counts of the frames. `frames` refers into
    // this object, so `file` has to live until the last check.
    TagLib::MPEG::File file(Name(mp3));
    const TagLib::ID3v2::FrameListMap& frames = file.ID3v2Tag()->frameListMap();
    for (const TLibraryField& field : LibraryFields()) {
        SCOPED_TRACE(field.Name);
        EXPECT_EQ(Values(tag, field.Name), Values(field.Values));
        EXPECT_TRUE(frames.contains(field.Frame)) << field.Frame;
    }
    // A UFID frame holds an identifier together with its owner, and the owner makes it a
    // MusicBrainz track ID. The property check above reads the value; this one makes sure of the
    // owner as it is stored.
    const auto* ufid = dynamic_cast<const TagLib::ID3v2::UniqueFileIdentifierFrame*>(frames["UFID"].front());
    ASSERT_NE(ufid, nullptr);
    EXPECT_EQ(ufid->owner(), TagLib::String("http://musicbrainz.org"));
    // The source's encoding is not the MP3's; the lyrics are the LYRICS field's.
    EXPECT_FALSE(frames.contains("TENC"));
    EXPECT_EQ(Values(tag, "LYRICS"), QStringList{QStringLiteral("First line\nSecond line")});
    // The record's fields are written once.
    for (const char* id : {"TIT2", "TPE1", "TALB", "TCON"})
        EXPECT_EQ(frames[id].size(), 1u) << id;
}

TEST_F(CarriedTagsTest, WhatShowTagsShowsIsWhatTheMp3Gets)
{
    const QString source = Copy("tone.flac");
    {
        TagLib::FLAC::File flac(Name(source));
        TagLibrary(*flac.xiphComment(true));
        ASSERT_TRUE(flac.save());
    }
    const TSourceDescription description = InspectSource(source);
    const TTagFields& fields = description.Extras.Fields;
    // Without a lower bound, an empty list of fields would let the loop below pass with nothing
    // compared.
    ASSERT_GE(fields.size(), LibraryFields().size());
    const QStringList shown = DescribeFields(fields);
    const TMp3Tag tag = ReadMp3Tag(Convert(source));
    // Goes from the description to the MP3: each field that would be shown must be in the file
    // with the same values in the same order.
    for (const TTagField& field : fields) {
        SCOPED_TRACE(field.Name.toStdString());
        EXPECT_EQ(Values(tag, field.Name.toUtf8().constData()), field.Values);
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("MOOD: Happy; Bright")));
    EXPECT_FALSE(shown.filter(QStringLiteral("ENCODEDBY")).size() > 0);
    // Tags.Artist keeps only the first artist, as SeveralValuesStaySeveral checks. The fields are
    // passed along with the record, and the line has to show both names.
    EXPECT_TRUE(DescribeTags(description.Tags, fields).contains(QStringLiteral("Artist: Singer One; Singer Two")));
}

TEST_F(CarriedTagsTest, ToolsThatAreNotOursReadTheFields)
{
    const QString source = Copy("tone.flac");
    {
        TagLib::FLAC::File flac(Name(source));
        TagLibrary(*flac.xiphComment(true));
        ASSERT_TRUE(flac.save());
    }
    // A second reader guards against a mistake that TagLib would make alike in writing and in
    // reading.
    const TProbeResult probe = ProbeMedia(Convert(source));
    ASSERT_TRUE(probe.Ok);
    // ffprobe's names: its own for the frames it knows, the description of the others.
    const struct {
        const char* name;
        const char* value;
    } expected[] = {
        {"artist-sort", "Singer, The"},
        {"album-sort", "Album, The"},
        {"title-sort", "Song, A"},
        {"tbpm", "128"},
        {"tsrc", "USABC1234567"},
        {"musicbrainz album id", "1e2d3c4b-5a69-4788-9aab-bccddeeff001"},
        {"replaygain_track_gain", "-6.52 dB"},
        {"mood", "Happy"},
        {"lyrics-lyrics-xxx", "First line\nSecond line"},
        {"performer", "Maestro"},
        {"compilation", "1"},
        {"catalognumber", "CAT-001"},
    };
    // The names are those of the reader, not of the source: CONDUCTOR travels in TPE3, which
    // ffprobe calls "performer", so "Maestro" is expected there. For MOOD, which has two values,
    // only the first is expected here; the other tests compare both.
    for (const auto& e : expected)
        EXPECT_EQ(probe.Tags.value(QString::fromLatin1(e.name)).toString(), QString::fromUtf8(e.value)) << e.name;
    // ffprobe's name for a TENC frame, so this is the same rule as the missing TENC in the test
    // above.
    EXPECT_FALSE(probe.Tags.contains(QStringLiteral("encoded_by")));
}

TEST_F(CarriedTagsTest, SeveralValuesStaySeveral)
{
    // Each source type's way of holding several values.
    const struct {
        const char* name;
        const char* file;
        // Writes the two artists and the two sort names into the copy at this path, and returns
        // whether the save succeeded.
        std::function<bool(const QString&)> write;
    } sources[] = {
        {"Vorbis comments", "tone.flac",
         [](const QString& path) {
             TagLib::FLAC::File file(Name(path));
             TagLib::Ogg::XiphComment* comment = file.xiphComment(true);
             comment->addField("ARTIST", Text("One"));
             comment->addField("ARTIST", Text("Two"), false);
             comment->addField("ARTISTSORT", Text("One, The"));
             comment->addField("ARTISTSORT", Text("Two, The"), false);
             return file.save();
         }},
        {"ID3v2.4 frames", "tone.mp3",
         [](const QString& path) {
             TagLib::MPEG::File file(Name(path));
             TagLib::ID3v2::Tag* tag = file.ID3v2Tag(true);
             TagLib::PropertyMap properties;
             properties.insert("ARTIST", List({"One", "Two"}));
             properties.insert("ARTISTSORT", List({"One, The", "Two, The"}));
             tag->setProperties(properties);
             // Saved as ID3v2.4, whose text frames may hold several strings with a null between
             // them. The MP3 that comes out is read by the same checks as for the other source
             // types.
             return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v4);
         }},
        {"MP4 lists", "tone.m4a",
         [](const QString& path) {
             TagLib::MP4::File file(Name(path));
             // The octal escape is the single byte 0xA9 that begins this item's name. It ends
             // after three digits; written as "\xA9ART", the hexadecimal escape would take in the
             // 'A' as a further digit.
             file.tag()->setItem("\251ART", List({"One", "Two"}));
             file.tag()->setItem("soar", List({"One, The", "Two, The"}));
             return file.save();
         }},
        {"APE lists", "tone.wv",
         [](const QString& path) {
             TagLib::WavPack::File file(Name(path));
             TagLib::APE::Tag* tag = file.APETag(true);
             tag->addValue("Artist", Text("One"));
             tag->addValue("Artist", Text("Two"), false);
             tag->addValue("ARTISTSORT", Text("One, The"));
             tag->addValue("ARTISTSORT", Text("Two, The"), false);
             return file.save();
         }},
    };
    for (const auto& s : sources) {
        SCOPED_TRACE(s.name);
        const QString source = Copy(s.file);
        ASSERT_TRUE(s.write(source));
        // The record keeps the first artist, as lame's options carry it.
        EXPECT_EQ(InspectSource(source).Tags.Artist, QStringLiteral("One"));
        const TMp3Tag tag = ReadMp3Tag(Convert(source));
        EXPECT_EQ(Values(tag, "ARTIST"), Values({"One", "Two"}));
        EXPECT_EQ(Values(tag, "ARTISTSORT"), Values({"One, The", "Two, The"}));
        // Both artists must share one TPE1 frame. Two frames with one value each could still give
        // the right list of properties, so the count is checked apart.
        EXPECT_EQ(tag.Frames.at("TPE1"), 1);
        QFile::remove(source);
        QFile::remove(source + QStringLiteral(".mp3"));
    }
}

TEST_F(CarriedTagsTest, TheSourcesOtherTagsCompleteTheRecordsEmptyFields)
{
    // Has 54 characters. An ID3v1 title holds 30, so the copy there ends at "A title far longer
    // than the th", and finding the whole text in the MP3 proves that it came from the APE tag.
    const QString longTitle = QStringLiteral("A title far longer than the thirty characters of ID3v1");
    const struct {
        const char* name;
        const char* file;
        std::function<bool(const QString&)> write;  // null: the suite's file as it is
        std::vector<std::pair<const char*, QString>> expected;
    } cases[] = {
        {"an MP3's ID3v1 tag beside its ID3v2 tag", "tone.mp3",
         [](const QString& path) {
             TagLib::MPEG::File file(Name(path));
             // Only the title is set in ID3v2, and ID3v1 has a title too. The title must stay that
             // of ID3v2, while album, genre and year, empty there, come from ID3v1.
             file.ID3v2Tag(true)->setTitle(Text("Title of ID3v2"));
             TagLib::ID3v1::Tag* v1 = file.ID3v1Tag(true);
             v1->setTitle(Text("Title of ID3v1"));
             v1->setAlbum(Text("Album of ID3v1"));
             // ID3v1 stores a genre as a number from a fixed list, so a test can use only names of
             // that list here.
             v1->setGenre(Text("Jazz"));
             v1->setYear(1987);
             return file.save(TagLib::MPEG::File::ID3v1 | TagLib::MPEG::File::ID3v2, TagLib::File::StripNone,
                              TagLib::ID3v2::v3);
         },
         {{"TITLE", QStringLiteral("Title of ID3v2")},
          {"ALBUM", QStringLiteral("Album of ID3v1")},
          {"GENRE", QStringLiteral("Jazz")},
          {"DATE", QStringLiteral("1987")}}},
        {"a WAV file's ID3 chunk beside its INFO chunk", "tone.wav",
         [](const QString& path) {
             TagLib::RIFF::WAV::File file(Name(path));
             file.InfoTag()->setFieldText("ISFT", Text("Recorder 1.0"));
             // The INFO chunk gives the track as "2" and the ID3 chunk as "2/10"; the MP3 must get
             // the one with the total.
             file.InfoTag()->setFieldText("IPRT", Text("2"));
             TagLib::ID3v2::Tag* tag = file.ID3v2Tag();
             tag->setTitle(Text("Title of ID3"));
             tag->setArtist(Text("Artist of ID3"));
             // setProperties() replaces the whole set of fields. Starting from the tag's present
             // properties keeps the title and artist set just before; a new map with the track
             // number alone would remove them.
             TagLib::PropertyMap properties = tag->properties();
             properties.replace("TRACKNUMBER", List({"2/10"}));
             tag->setProperties(properties);
             return file.save(TagLib::RIFF::WAV::File::AllTags);
         },
         {{"TITLE", QStringLiteral("Title of ID3")},
          {"ARTIST", QStringLiteral("Artist of ID3")},
          {"TRACKNUMBER", QStringLiteral("2/10")}}},
        {"a WavPack file's APE tag before its ID3v1 tag", "tone.wv",
         [longTitle](const QString& path) {
             TagLib::WavPack::File file(Name(path));
             TagLib::APE::Tag* ape = file.APETag(true);
             ape->setTitle(TagLib::String(longTitle.toStdString(), TagLib::String::UTF8));
             ape->setArtist(Text("Artist of APE"));
             TagLib::ID3v1::Tag* v1 = file.ID3v1Tag(true);
             v1->setTitle(TagLib::String(longTitle.toStdString(), TagLib::String::UTF8));
             v1->setArtist(Text("Artist of ID3v1"));
             v1->setGenre(Text("Blues"));
             return file.save();
         },
         {{"TITLE", longTitle}, {"GENRE", QStringLiteral("Blues")}}},
        {"the Vorbis stream of an Ogg file whose first stream is a video", "video-first.ogg", nullptr,
         {{"TITLE", QStringLiteral("Vorbis title")}, {"ARTIST", QStringLiteral("Vorbis artist")},
          {"MOOD", QStringLiteral("Bright")}}},
        {"MP4's publisher", "tone.m4a",
         [](const QString& path) {
             TagLib::MP4::File file(Name(path));
             file.tag()->setTitle(Text("Song"));
             file.tag()->setItem("\251pub", List({"Label Co"}));
             // The item's name is in lower case here, while the value is looked for under the name
             // in capitals, REPLAYGAIN_TRACK_GAIN.
             file.tag()->setItem("----:com.apple.iTunes:replaygain_track_gain", List({"-2.50 dB"}));
             return file.save();
         },
         {{"LABEL", QStringLiteral("Label Co")}, {"REPLAYGAIN_TRACK_GAIN", QStringLiteral("-2.50 dB")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = Copy(c.file);
        if (c.write) {
            ASSERT_TRUE(c.write(source));
        }
        const QString mp3 = Convert(source);
        ASSERT_FALSE(mp3.isEmpty());
        const TMp3Tag tag = ReadMp3Tag(mp3);
        // Each field must have exactly one value. A title taken from both tags would give a list
        // of two and fail, so this also checks that the second tag only fills gaps.
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(Values(tag, name), QStringList{value}) << name;
        // Copy() does not overwrite, so a later row that names the same file gets a fresh copy
        // only if this one is gone.
        QFile::remove(source);
        QFile::remove(mp3);
    }
}

TEST_F(CarriedTagsTest, ContainersTagLibDoesNotReadGiveFFmpegsFields)
{
    const struct {
        const char* file;
        std::vector<std::pair<const char*, const char*>> expected;
    } cases[] = {
        {"tagged.mka", {{"TITLE", "Song"}, {"ARTISTSORT", "Singer, The"}, {"MOOD", "Calm"},
                        {"REPLAYGAIN_TRACK_GAIN", "-3.10 dB"}}},
        // The ffmpeg program writes the container's tags itself; the sound's
        // stream adds what it says, and nothing comes twice.
        {"clip.mkv", {{"TITLE", "Clip"}, {"MOOD", "Dark"}, {"BPM", "90"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString mp3 = Convert(Copy(c.file));
        ASSERT_FALSE(mp3.isEmpty());
        const TMp3Tag tag = ReadMp3Tag(mp3);
        // ffmpeg writes ID3v2.4 into an MP3 unless told otherwise, so the version is checked for
        // these sources too.
        EXPECT_EQ(tag.Version, 3);
        for (const auto& [name, value] : c.expected)
            EXPECT_EQ(Values(tag, name), QStringList{QString::fromUtf8(value)}) << name;
        // tagged.mka has an ENCODED_BY tag that must not be carried. DURATION is a tag that
        // ffmpeg's Matroska writer adds to each stream by itself; it describes the source file and
        // not the song.
        EXPECT_FALSE(tag.Properties.contains("ENCODEDBY"));
        EXPECT_FALSE(tag.Properties.contains("DURATION"));
    }
}
