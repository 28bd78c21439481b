/*
 * Feeds blocks of "name=value" texts to the parser and checks what ends up in the TTags record.
 * Most tests are tables of TLookupCase rows: ParseEntries packs a row's entries into a block and
 * parses it, FieldText turns the field in question into text, and the loop compares that with the
 * expected text. The other tests go to the parser, the entry decoder or the name lookup directly,
 * for blocks that are empty or cut short and for the order in which names are tried. The tests
 * share no state, so a row can be added or moved without touching the others.
 */
#include "support/QtPrinters.h"
#include "tags/NameValueReaders.h"

#include "TagBytes.h"

#include <gtest/gtest.h>

using namespace tagbytes;

namespace {

// Also demands that the parse succeeds, so it suits only blocks with at least one entry. An entry
// with an unusable name, such as "TITLE =x", still counts as one. The check is an EXPECT because
// ASSERT cannot be used in a function that returns a value; after a failure the caller goes on
// with whatever the record holds.
TTags ParseEntries(std::initializer_list<std::string> entries, DWORD tagType)
{
    const std::string block = NameValueBlock(entries);
    TTags tags;
    EXPECT_TRUE(ParseNameValueBlock(block.data(), block.size(), tagType, tags));
    return tags;
}

enum class TField { Title, Artist, Album, Year, Comment, Track, Genre, Copyright, Composer, Publisher, AlbumArtist, Disc };

// A field as text; the track as "number/count".
QString FieldText(const TTags& tags, TField field)
{
    // There is no default label, so a compiler can warn when a new enumerator has no case here.
    // The return after the switch is reached only by a value outside the enum.
    switch (field) {
    case TField::Title: return tags.Title;
    case TField::Artist: return tags.Artist;
    case TField::Album: return tags.Album;
    // A missing year comes out as "0", not as an empty text, so rows without a usable year must
    // expect u"0".
    case TField::Year: return QString::number(tags.Year);
    case TField::Comment: return tags.Comment;
    case TField::Track: return QStringLiteral("%1/%2").arg(tags.TrackNumber).arg(tags.TrackCount);
    case TField::Genre: return tags.Genre;
    case TField::Copyright: return tags.Copyright;
    case TField::Composer: return tags.Composer;
    case TField::Publisher: return tags.Publisher;
    case TField::AlbumArtist: return tags.AlbumArtist;
    case TField::Disc: return QStringLiteral("%1/%2").arg(tags.DiscNumber).arg(tags.DiscCount);
    }
    return {};
}

struct TLookupCase {
    const char* name;
    DWORD tagType;
    // This list only refers to its strings. They live as long as the table the row is written in,
    // so a row must not be copied out of its test.
    std::initializer_list<std::string> entries;
    TField field;
    const char16_t* expected;
};

}  // namespace

TEST(NameValueReaderTest, LooksUpNamesAndSynonymsInOrder)
{
    // An entry splits at its first '=', so "TITLE=a=b" gives "a=b". Blanks count on both sides: "
    // Song " is kept as it is, and "TITLE " is a different name from "TITLE". For the artist the
    // order of names in the code decides, not the order in the block, and an empty value passes
    // the search on to the next name. A run of five digits is no year, so "20190" gives 0, while
    // "19" stays 19 without a century being added.
    const TLookupCase cases[] = {
        {"lower-case name", BASS_TAG_OGG, {"title=Song"}, TField::Title, u"Song"},
        {"mixed case", BASS_TAG_MP4, {"Title=Song"}, TField::Title, u"Song"},
        {"value holding '='", BASS_TAG_OGG, {"TITLE=a=b"}, TField::Title, u"a=b"},
        {"not trimmed", BASS_TAG_OGG, {"TITLE= Song "}, TField::Title, u" Song "},
        {"UTF-8", BASS_TAG_OGG, {"TITLE=Caf\xC3\xA9"}, TField::Title, u"Caf\u00E9"},
        {"invalid UTF-8", BASS_TAG_OGG, {"TITLE=a\xFF"}, TField::Title, u"a\uFFFD"},
        {"entry without '='", BASS_TAG_OGG, {"TITLE", "TITLE=Song"}, TField::Title, u"Song"},
        {"name with blank", BASS_TAG_OGG, {"TITLE =x"}, TField::Title, u""},
        {"first of two entries", BASS_TAG_OGG, {"ARTIST=First", "ARTIST=Second"}, TField::Artist, u"First"},
        {"empty value tries the next name", BASS_TAG_OGG, {"ARTIST=", "AUTHOR=Somebody"}, TField::Artist,
         u"Somebody"},
        {"preferred name wins over order", BASS_TAG_OGG, {"AUTHOR=Two", "ARTIST=One"}, TField::Artist, u"One"},
        {"album artist", BASS_TAG_OGG, {"ALBUMARTIST=Band"}, TField::Artist, u"Band"},
        {"album title", BASS_TAG_OGG, {"ALBUMTITLE=Z"}, TField::Album, u"Z"},
        {"date", BASS_TAG_OGG, {"DATE=2019-05-01"}, TField::Year, u"2019"},
        {"two-digit year", BASS_TAG_OGG, {"YEAR=19"}, TField::Year, u"19"},
        {"five-digit year", BASS_TAG_OGG, {"YEAR=20190"}, TField::Year, u"0"},
        {"year before date", BASS_TAG_OGG, {"DATE=2001", "YEAR=1999"}, TField::Year, u"1999"},
        {"writer", BASS_TAG_OGG, {"WRITER=W"}, TField::Composer, u"W"},
        {"copyright", BASS_TAG_MP4, {"Copyright=C"}, TField::Copyright, u"C"},
        {"genre unchanged", BASS_TAG_OGG, {"GENRE=(17)"}, TField::Genre, u"(17)"},
        {"publisher", BASS_TAG_OGG, {"PUBLISHER=P"}, TField::Publisher, u"P"},
        {"comment", BASS_TAG_OGG, {"COMMENT=c"}, TField::Comment, u"c"},
    };
    // EXPECT lets the remaining rows run after a failure, and the row's name in the message tells
    // which one failed.
    for (const TLookupCase& c : cases)
        EXPECT_EQ(FieldText(ParseEntries(c.entries, c.tagType), c.field), QString::fromUtf16(c.expected)) << c.name;
}

// Names that real files use beside the ones above, each with where it was seen.
TEST(NameValueReaderTest, ReadsTheNamesRealFilesUse)
{
    // COMMENT goes before DESCRIPTION and PUBLISHER before LABEL, wherever they stand in the
    // block. DESCRIPTION is tried with four tag types because the synonym is not tied to one
    // format. A track without a count reads "7/0".
    const TLookupCase cases[] = {
        {"FLAC/Ogg by FFmpeg and taggers", BASS_TAG_OGG, {"DESCRIPTION=d"}, TField::Comment, u"d"},
        {"comment wins over description", BASS_TAG_OGG, {"DESCRIPTION=d", "COMMENT=c"}, TField::Comment, u"c"},
        {"empty comment: description", BASS_TAG_OGG, {"COMMENT=", "DESCRIPTION=d"}, TField::Comment, u"d"},
        {"ASF content description", BASS_TAG_WMA, {"Description=d"}, TField::Comment, u"d"},
        {"MP4 desc atom", BASS_TAG_MP4, {"Description=d"}, TField::Comment, u"d"},
        {"Matroska by FFmpeg", KTagContainer, {"DESCRIPTION=d"}, TField::Comment, u"d"},
        {"Vorbis comment organization", BASS_TAG_OGG, {"ORGANIZATION=O"}, TField::Publisher, u"O"},
        {"tagger's record label", BASS_TAG_OGG, {"LABEL=L"}, TField::Publisher, u"L"},
        {"publisher wins over label", BASS_TAG_OGG, {"LABEL=L", "PUBLISHER=P"}, TField::Publisher, u"P"},
        {"WAV LIST/INFO by FFmpeg (ICMT)", KTagContainer, {"comment=c"}, TField::Comment, u"c"},
        {"WAV LIST/INFO by FFmpeg (IPRD)", KTagContainer, {"album=A"}, TField::Album, u"A"},
        {"WAV LIST/INFO by FFmpeg (ICRD)", KTagContainer, {"date=2013-01-31"}, TField::Year, u"2013"},
        {"WAV LIST/INFO by FFmpeg (ITRK)", KTagContainer, {"track=7"}, TField::Track, u"7/0"},
        {"AIFF AUTH chunk by FFmpeg", KTagContainer, {"author=A"}, TField::Artist, u"A"},
    };
    for (const TLookupCase& c : cases)
        EXPECT_EQ(FieldText(ParseEntries(c.entries, c.tagType), c.field), QString::fromUtf16(c.expected)) << c.name;
}

TEST(NameValueReaderTest, FullDateGivesMonthAndDay)
{
    // Month and day are set together or not at all: "2013-01" leaves both at 0, and 2013-02-30
    // keeps its year but loses the impossible day. The year is read from the leading digits, so
    // "31.01.2013" gives 31. When YEAR supplies the year, month and day stay 0 even if a DATE
    // entry has them, so the parts never come from two entries.
    const struct {
        const char* name;
        std::initializer_list<std::string> entries;
        std::int32_t year, month, day;
    } cases[] = {
        {"Ogg full date", {"DATE=2013-01-31"}, 2013, 1, 31},
        {"date and time", {"DATE=2013-01-31T10:00:00"}, 2013, 1, 31},
        {"year and month only", {"DATE=2013-01"}, 2013, 0, 0},
        {"year only", {"DATE=2013"}, 2013, 0, 0},
        {"no calendar day", {"DATE=2013-02-30"}, 2013, 0, 0},
        {"other order", {"DATE=31.01.2013"}, 31, 0, 0},
        {"year entry first", {"DATE=2013-01-31", "YEAR=2012"}, 2012, 0, 0},
    };
    for (const auto& c : cases) {
        const TTags tags = ParseEntries(c.entries, BASS_TAG_OGG);
        EXPECT_EQ(tags.Year, c.year) << c.name;
        EXPECT_EQ(tags.Month, c.month) << c.name;
        EXPECT_EQ(tags.Day, c.day) << c.name;
    }
}

TEST(NameValueReaderTest, TrackNumberAndCount)
{
    // A count after the slash wins over a separate total, so "3/12" with TRACKTOTAL=10 stays 3/12,
    // while "3/" falls back to the total and gives 3/10. Number and count are read independently:
    // in "3 / 12" the part "3 " is refused and becomes 0, but " 12" still gives 12. Unlike a year,
    // a track number is not taken from leading digits. ALBUMARTIST fills AlbumArtist here and also
    // serves as a fallback for Artist in the first test.
    const TLookupCase cases[] = {
        {"pair", BASS_TAG_OGG, {"TRACKNUMBER=3/12", "TRACKTOTAL=10"}, TField::Track, u"3/12"},
        {"separate total", BASS_TAG_OGG, {"TRACKNUMBER=3", "TRACKTOTAL=12"}, TField::Track, u"3/12"},
        {"empty count after slash", BASS_TAG_OGG, {"TRACKNUMBER=3/", "TOTALTRACKS=10"}, TField::Track, u"3/10"},
        {"total alone", BASS_TAG_OGG, {"TRACKTOTAL=12"}, TField::Track, u"0/12"},
        {"MP4 track item", BASS_TAG_MP4, {"Track=3/12"}, TField::Track, u"3/12"},
        {"not a number", BASS_TAG_OGG, {"TRACKNUMBER=A1"}, TField::Track, u"0/0"},
        {"trailing blank", BASS_TAG_OGG, {"TRACKNUMBER=3 / 12"}, TField::Track, u"0/12"},
        {"disc pair", BASS_TAG_OGG, {"DISCNUMBER=2/3", "DISCTOTAL=9"}, TField::Disc, u"2/3"},
        {"disc and total", BASS_TAG_OGG, {"DISCNUMBER=2", "TOTALDISCS=3"}, TField::Disc, u"2/3"},
        {"MP4 disc item", BASS_TAG_MP4, {"Disc=1/2"}, TField::Disc, u"1/2"},
        {"Windows Media part of set", BASS_TAG_WMA, {"WM/PartOfSet=2/3"}, TField::Disc, u"2/3"},
        {"APE disc", KTagContainer, {"Disc=4"}, TField::Disc, u"4/0"},
        {"album artist", BASS_TAG_OGG, {"ALBUMARTIST=Band"}, TField::AlbumArtist, u"Band"},
        {"album artist with a blank", KTagContainer, {"Album Artist=Band"}, TField::AlbumArtist, u"Band"},
        {"FFmpeg's album artist", KTagContainer, {"album_artist=Band"}, TField::AlbumArtist, u"Band"},
        {"Windows Media album artist", BASS_TAG_WMA, {"WM/AlbumArtist=Band"}, TField::AlbumArtist, u"Band"},
    };
    for (const TLookupCase& c : cases)
        EXPECT_EQ(FieldText(ParseEntries(c.entries, c.tagType), c.field), QString::fromUtf16(c.expected)) << c.name;
}

TEST(NameValueReaderTest, WindowsMediaNamesOnlyForWindowsMedia)
{
    const TLookupCase cases[] = {
        {"plain name first", BASS_TAG_WMA, {"WM/AlbumArtist=Y", "Author=X"}, TField::Artist, u"X"},
        {"prefixed album artist", BASS_TAG_WMA, {"WM/AlbumArtist=Y"}, TField::Artist, u"Y"},
        {"prefixed before next name", BASS_TAG_WMA, {"AUTHOR=A", "WM/ARTIST=W"}, TField::Artist, u"W"},
        {"album title", BASS_TAG_WMA, {"WM/AlbumTitle=Z"}, TField::Album, u"Z"},
        {"prefix in any case", BASS_TAG_WMA, {"wm/albumtitle=Z"}, TField::Album, u"Z"},
        {"track number", BASS_TAG_WMA, {"WM/TrackNumber=5"}, TField::Track, u"5/0"},
        {"track", BASS_TAG_WMA, {"WM/Track=4"}, TField::Track, u"4/0"},
        {"year", BASS_TAG_WMA, {"WM/Year=2004"}, TField::Year, u"2004"},
        {"title needs no prefix", BASS_TAG_WMA, {"Title=Song"}, TField::Title, u"Song"},
        {"title is never prefixed", BASS_TAG_WMA, {"WM/Title=Song"}, TField::Title, u""},
        {"comment is never prefixed", BASS_TAG_WMA, {"WM/Comment=text"}, TField::Comment, u""},
        {"description is never prefixed", BASS_TAG_WMA, {"WM/Description=text"}, TField::Comment, u""},
        {"copyright is never prefixed", BASS_TAG_WMA, {"WM/Copyright=C"}, TField::Copyright, u""},
        {"not for MP4", BASS_TAG_MP4, {"WM/Composer=C"}, TField::Composer, u""},
        {"not for Ogg", BASS_TAG_OGG, {"WM/AlbumArtist=Y"}, TField::Artist, u""},
    };
    for (const TLookupCase& c : cases)
        EXPECT_EQ(FieldText(ParseEntries(c.entries, c.tagType), c.field), QString::fromUtf16(c.expected)) << c.name;
}

TEST(NameValueReaderTest, BlockWithoutEntriesIsNoTag)
{
    // The s suffix keeps the NUL bytes; as plain literals all three would become empty strings. In
    // the last block the empty text at the start ends the list, so the TITLE behind it must not be
    // read.
    const std::string blocks[] = {""s, "\0"s, "\0TITLE=Song\0\0"s};
    for (const std::string& block : blocks) {
        // The record does not start out fresh, so the checks below also cover that a parse
        // returning false still empties the fields.
        TTags tags = StaleTags();
        EXPECT_FALSE(ParseNameValueBlock(block.data(), block.size(), BASS_TAG_OGG, tags));
        EXPECT_TRUE(tags.Title.isEmpty());
        EXPECT_EQ(tags.Year, 0);
        EXPECT_EQ(tags.TrackNumber, 0);
    }
    TTags tags;
    // A null pointer with size 0 is allowed input and means no tag.
    EXPECT_FALSE(ParseNameValueBlock(nullptr, 0, BASS_TAG_OGG, tags));
}

TEST(NameValueReaderTest, EntriesWithoutKnownNamesStillMakeATag)
{
    // The result true means that entries were present, not that one of them was understood.
    // ReadTagsFromBlocks depends on this: such a block still ends its search. The WM/ entry stays
    // unused because the tag type is Ogg.
    const TTags tags = ParseEntries({"ENCODER=Lavf59.27.100", "WM/Composer=C"}, BASS_TAG_OGG);
    EXPECT_TRUE(tags.Title.isEmpty() && tags.Artist.isEmpty() && tags.Composer.isEmpty());
    EXPECT_EQ(tags.Year, 0);
    EXPECT_EQ(tags.TrackNumber, 0);
    EXPECT_EQ(tags.TrackCount, 0);
}

// The terminators may be missing: the block's size ends the last text.
TEST(NameValueReaderTest, BlockEndsAtItsSizeWithoutTerminators)
{
    // The block has 24 bytes: 10 for the first text, a NUL, 11 for the second, then two NULs. Size
    // 22 thus ends right behind "Band" and 21 cuts off its last letter. Sizes 11 and 10 differ
    // only in the NUL after "Song". At size 3 "TIT" is still returned, since decoding does not
    // require a '='.
    const std::string full = NameValueBlock({"TITLE=Song", "ARTIST=Band"});
    const struct {
        std::size_t size;
        QStringList entries;
    } cases[] = {
        {full.size(), {"TITLE=Song", "ARTIST=Band"}},
        {full.size() - 1, {"TITLE=Song", "ARTIST=Band"}},
        {full.size() - 2, {"TITLE=Song", "ARTIST=Band"}},
        {full.size() - 3, {"TITLE=Song", "ARTIST=Ban"}},
        {11, {"TITLE=Song"}},
        {10, {"TITLE=Song"}},
        {3, {"TIT"}},
        {0, {}},
    };
    for (const auto& c : cases) {
        // Decoding a separate copy keeps the rest of the text out of the buffer. In full itself, a
        // decoder that ran past c.size would still find valid bytes there.
        const std::vector<char> bytes = ExactCopy(full, c.size);
        EXPECT_EQ(DecodeNameValueEntries(bytes.data(), bytes.size()), c.entries) << c.size;
    }
}

TEST(NameValueReaderTest, FindTagValueTriesEachNameThenItsWindowsMediaForm)
{
    const QStringList entries = {"AUTHOR=Author", "WM/ARTIST=Prefixed", "ARTIST="};
    // ARTIST is present but empty, so its prefixed form is tried before AUTHOR and supplies
    // "Prefixed". The MP4 call below skips that form and reaches "Author".
    EXPECT_EQ(FindTagValue(entries, {"ARTIST", "AUTHOR"}, BASS_TAG_WMA), "Prefixed");
    EXPECT_EQ(FindTagValue(entries, {"ARTIST", "AUTHOR"}, BASS_TAG_MP4), "Author");
    EXPECT_EQ(FindTagValue(entries, {"GENRE"}, BASS_TAG_WMA), "");
    // The lower-case name matches "ARTIST=" and gives its empty value, so a caller cannot tell an
    // empty entry from a missing one by the result.
    EXPECT_EQ(LookupTagValue(entries, u"artist"), "");
}
