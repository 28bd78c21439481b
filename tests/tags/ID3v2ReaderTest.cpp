/*
 * Builds ID3v2.2, 2.3 and 2.4 tags in memory and checks what ParseID3v2Block accepts and which
 * fields it fills. Most tests put frames together into a tag and go through ParseAccepted, which
 * expects acceptance and returns the record; tests of refusal or clearing call Parse on a record
 * filled with stale values. Two levels of failure are kept apart throughout: a bad tag header
 * refuses the whole tag, while a bad frame costs only itself or the frames behind it. The last
 * test covers the number reader and the identifier check on their own.
 */
#include "support/QtPrinters.h"
#include "tags/ID3Readers.h"

#include "TagBytes.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tagbytes;

namespace {

// Parses a copy of exactly the block's bytes.
bool Parse(const std::string& block, TTags& tags)
{
    // The copy has no spare bytes behind it, so a read past the end leaves the allocation, where a
    // memory checker can notice it, instead of landing in the string's terminator.
    const std::vector<char> bytes = ExactCopy(block, block.size());
    return ParseID3v2Block(bytes.data(), bytes.size(), tags);
}

// The expectation is not fatal: after a refusal the record is still returned, and the caller's own
// comparisons show which fields are missing.
TTags ParseAccepted(const std::string& block)
{
    TTags tags;
    EXPECT_TRUE(Parse(block, tags));
    return tags;
}

void ExpectEmpty(const TTags& tags)
{
    EXPECT_TRUE(tags.Title.isEmpty() && tags.Artist.isEmpty() && tags.Album.isEmpty() && tags.Comment.isEmpty() &&
                tags.Genre.isEmpty() && tags.Copyright.isEmpty() && tags.Composer.isEmpty() &&
                tags.Publisher.isEmpty())
        << tags.Title.toStdString();
    EXPECT_EQ(tags.Year, 0);
    EXPECT_EQ(tags.TrackNumber, 0);
    EXPECT_EQ(tags.TrackCount, 0);
}

// ID3v2.2 identifiers have three characters, those of 2.3 and 2.4 four, so tests that loop over
// versions need the right one here.
const char* TitleId(int version)
{
    return version == 2 ? "TT2" : "TIT2";
}

// The flags go into the tag header, not the frame. Only the header differs between cases, so a
// refusal can be put down to it.
std::string TitleTag(int version, std::uint8_t flags, const std::string& title = "Song")
{
    return Tag(version, flags, Frame(version, TitleId(version), Latin1(title)));
}

// The comment frame's data: encoding, language, description, text.
std::string CommentData(const std::string& description, const std::string& text)
{
    return "\0eng"s + description + '\0' + text;
}

}  // namespace

TEST(ID3v2ReaderTest, EachVersionMapsItsFramesToTheFields)
{
    // The identifiers stand in the same order as the strings in data below, and the slot index
    // joins the two lists. A new field therefore needs an entry at the same place in all three
    // rows and in data.
    const struct {
        int version;
        std::vector<const char*> ids;  // title … publisher, album artist, disc
    } versions[] = {
        {2, {"TT2", "TP1", "TAL", "TYE", "COM", "TRK", "TCO", "TCR", "TCM", "TPB", "TP2", "TPA"}},
        {3, {"TIT2", "TPE1", "TALB", "TYER", "COMM", "TRCK", "TCON", "TCOP", "TCOM", "TPUB", "TPE2", "TPOS"}},
        {4, {"TIT2", "TPE1", "TALB", "TDRC", "COMM", "TRCK", "TCON", "TCOP", "TCOM", "TPUB", "TPE2", "TPOS"}},
    };
    for (const auto& v : versions) {
        const std::vector<std::string> data = {
            Latin1("Title"), Latin1("Artist"), Latin1("Album"),     Latin1("2001"),     CommentData("d", "Comment"),
            Latin1("3/12"),  Latin1("(17)"),   Latin1("(C) Label"), Latin1("Composer"), Latin1("Publisher"),
            Latin1("Band"),  Latin1("2/3")};
        // A picture frame comes first, so the fields are found only if the walk steps over a frame
        // it does not read by that frame's size.
        std::string body = Frame(v.version, v.version == 2 ? "PIC" : "APIC", "\0picture"s);
        for (std::size_t slot = 0; slot < v.ids.size(); ++slot)
            body += Frame(v.version, v.ids[slot], data[slot]);
        // The zero bytes cannot start a frame. They must end the walk quietly, without refusing
        // the tag or disturbing the fields already read.
        body += std::string(64, '\0');  // padding
        const TTags tags = ParseAccepted(Tag(v.version, 0, body));
        EXPECT_EQ(tags.Title, "Title") << v.version;
        EXPECT_EQ(tags.Artist, "Artist");
        EXPECT_EQ(tags.Album, "Album");
        EXPECT_EQ(tags.Year, 2001);
        EXPECT_EQ(tags.Comment, "Comment");
        EXPECT_EQ(tags.TrackNumber, 3);
        EXPECT_EQ(tags.TrackCount, 12);
        EXPECT_EQ(tags.Genre, "17") << "a reference to the ID3v1 list gives its number";
        EXPECT_EQ(tags.Copyright, "(C) Label");
        EXPECT_EQ(tags.Composer, "Composer");
        EXPECT_EQ(tags.Publisher, "Publisher");
        EXPECT_EQ(tags.AlbumArtist, "Band");
        EXPECT_EQ(tags.DiscNumber, 2);
        EXPECT_EQ(tags.DiscCount, 3);
    }
}

TEST(ID3v2ReaderTest, HeaderChecks)
{
    std::string notSynchsafe = TitleTag(3, 0);
    // Byte 9 is the last of the four size bytes in the tag header. A synchsafe byte carries seven
    // bits, so a set top bit makes the size invalid.
    notSynchsafe[9] = '\x80';
    // A 2.4 footer repeats the header with the letters turned round. It lies behind the frames, so
    // the title must still be found in front of it.
    const std::string footer = "3DI\x04\0\x10"s + Synchsafe(14);
    // The same flag bit can mean different things by version: 0x40 is compression in 2.2 and
    // refuses the tag, but announces an extended header in 2.3 and 2.4. In the 2.3 case with 0x40
    // only three bytes follow the header, too few for the four-byte size of the extended header.
    const struct {
        const char* name;
        std::string block;
        bool accepted;
    } cases[] = {
        {"2.2", TitleTag(2, 0), true},
        {"2.3", TitleTag(3, 0), true},
        {"2.4", TitleTag(4, 0), true},
        {"not ID3", "ID4" + TitleTag(3, 0).substr(3), false},
        {"version 1", "ID3\x01" + TitleTag(3, 0).substr(4), false},
        {"version 5", "ID3\x05" + TitleTag(3, 0).substr(4), false},
        {"revision 1", Tag(3, 0, Frame(3, "TIT2", Latin1("Song")), 1), true},
        {"revision 0xFF", Tag(3, 0, Frame(3, "TIT2", Latin1("Song")), 0xFF), false},
        {"2.3 unsynchronised", TitleTag(3, 0x80), false},
        {"2.4 unsynchronised", TitleTag(4, 0x80), false},
        {"2.2 compressed", TitleTag(2, 0x40), false},
        {"2.3 experimental", TitleTag(3, 0x20), true},
        {"2.3 undefined 0x10", TitleTag(3, 0x10), false},
        {"2.3 undefined 0x01", TitleTag(3, 0x01), false},
        {"2.4 footer", TitleTag(4, 0x10) + footer, true},
        {"2.4 undefined 0x08", TitleTag(4, 0x08), false},
        {"size not synchsafe", notSynchsafe, false},
        {"header cut short", TitleTag(3, 0).substr(0, 9), false},
        {"empty", "", false},
        {"2.3 extended header cut short", Tag(3, 0x40, "\0\0\0"s), false},
        {"2.4 extended size not synchsafe", Tag(4, 0x40, "\0\0\x80\x06\x01\0"s + Frame(4, "TIT2", Latin1("S"))), false},
    };
    for (const auto& c : cases) {
        // The record starts with old values, so the rejected cases also prove that a refusal
        // leaves none of them behind.
        TTags tags = StaleTags();
        EXPECT_EQ(Parse(c.block, tags), c.accepted) << c.name;
        if (c.accepted)
            EXPECT_EQ(tags.Title, "Song") << c.name;
        else
            ExpectEmpty(tags);
    }
}

TEST(ID3v2ReaderTest, FramesAfterAnExtendedHeaderAreRead)
{
    const std::string title = Frame(3, "TIT2", Latin1("Song"));
    const std::string title24 = Frame(4, "TIT2", Latin1("Song"));
    // In the first case the stored size 6 means 4 + 6 = 10 bytes to skip, but in 2.4 a stored 6 is
    // already the whole header. The title frame takes 15 bytes, so the last case skips 4 + 15 =
    // 19, which is the entire area, and no frame is left. An extended header that reaches too far
    // costs the frames, not the acceptance of the tag.
    const struct {
        const char* name;
        std::string block;
        const char* expectedTitle;
    } cases[] = {
        // 2.3 counts the bytes after the size field, 2.4 the whole header.
        {"2.3", Tag(3, 0x40, BigEndian(6, 4) + "\0\0\0\0\0\0"s + title), "Song"},
        {"2.3 with CRC", Tag(3, 0x40, BigEndian(10, 4) + "\x80\0\0\0\0\0\x12\x34\x56\x78"s + title), "Song"},
        {"2.4", Tag(4, 0x40, Synchsafe(6) + "\x01\0"s + title24), "Song"},
        {"past the area", Tag(3, 0x40, BigEndian(200, 4) + title), ""},
        {"largest 2.3 size", Tag(3, 0x40, "\xFF\xFF\xFF\xFF"s + title), ""},  // no wrap back into the tag
        {"exactly the area", Tag(3, 0x40, BigEndian(static_cast<std::uint32_t>(title.size()), 4) + title), ""},
    };
    for (const auto& c : cases) {
        const TTags tags = ParseAccepted(c.block);
        EXPECT_EQ(tags.Title, QString::fromUtf8(c.expectedTitle)) << c.name;
    }
}

// TYER counts only in 2.3 and TDRC only in 2.4; the other version's frame is ignored and the year
// stays 0. A year text may have fewer than four digits but not more: "99" gives 99, "20190" gives
// 0. A date without a day, "2019-05", gives the year alone and leaves the month at 0.
TEST(ID3v2ReaderTest, YearFrameDependsOnTheVersion)
{
    const struct {
        int version;
        const char* id;
        const char* text;
        std::int32_t year;
        std::int32_t month = 0;
        std::int32_t day = 0;
    } cases[] = {
        {4, "TDRC", "2019-05-01T10:00", 2019, 5, 1},  // ID3v2.4's date carries day and month on
        {4, "TDRC", "2019-05", 2019},
        {4, "TYER", "2019", 0},
        {3, "TDRC", "2019", 0},
        {3, "TYER", "1999", 1999},
        {2, "TYE", "1999", 1999},
        {3, "TYER", "20190", 0},
        {3, "TYER", "99", 99},
    };
    for (const auto& c : cases) {
        const TTags tags = ParseAccepted(Tag(c.version, 0, Frame(c.version, c.id, Latin1(c.text))));
        EXPECT_EQ(tags.Year, c.year) << c.version << ' ' << c.id << ' ' << c.text;
        EXPECT_EQ(tags.Month, c.month) << c.text;
        EXPECT_EQ(tags.Day, c.day) << c.text;
    }
}

// The date text is day before month, so "3101" is 31 January and "1312" is 13 December. Day and
// month are taken together or not at all: "3102" leaves both at 0. 29 February is tried with 2012,
// a leap year.
TEST(ID3v2ReaderTest, DateFrameGivesDayAndMonthBesideTheYear)
{
    const struct {
        int version;
        std::vector<std::pair<const char*, const char*>> frames;
        std::int32_t month;
        std::int32_t day;
    } cases[] = {
        {3, {{"TYER", "2013"}, {"TDAT", "3101"}}, 1, 31},
        {3, {{"TDAT", "3101"}, {"TYER", "2013"}}, 1, 31},  // the year alone does not undo the date
        {2, {{"TYE", "2012"}, {"TDA", "2902"}}, 2, 29},
        {3, {{"TYER", "2013"}, {"TDAT", "3102"}}, 0, 0},  // no such day
        {3, {{"TYER", "2013"}, {"TDAT", "1312"}}, 12, 13},
        {3, {{"TYER", "2013"}, {"TDAT", "0113"}}, 0, 0},  // no thirteenth month
        {3, {{"TYER", "2013"}, {"TDAT", "31-1"}}, 0, 0},
        {3, {{"TYER", "2013"}, {"TDAT", "310"}}, 0, 0},
    };
    for (const auto& c : cases) {
        std::string body;
        for (const auto& [id, text] : c.frames)
            body += Frame(c.version, id, Latin1(text));
        const TTags tags = ParseAccepted(Tag(c.version, 0, body));
        EXPECT_EQ(tags.Month, c.month) << c.frames.back().second;
        EXPECT_EQ(tags.Day, c.day) << c.frames.back().second;
        // A date that is turned down must not take the year with it.
        EXPECT_GT(tags.Year, 2000);
    }
}

// The two sides of the slash are read separately, so "/12" still gives a count. In "3 / 12" the
// blank behind the 3 spoils the number, while the blank in front of the 12 does no harm.
TEST(ID3v2ReaderTest, TrackFrameGivesNumberAndCount)
{
    const struct {
        const char* text;
        std::int32_t number;
        std::int32_t count;
    } cases[] = {
        {"3/12", 3, 12}, {"03", 3, 0}, {"3 / 12", 0, 12}, {"/12", 0, 12}, {"", 0, 0}, {"three", 0, 0},
    };
    for (const auto& c : cases) {
        const TTags tags = ParseAccepted(Tag(3, 0, Frame(3, "TRCK", Latin1(c.text))));
        EXPECT_EQ(tags.TrackNumber, c.number) << c.text;
        EXPECT_EQ(tags.TrackCount, c.count) << c.text;
    }
}

TEST(ID3v2ReaderTest, LaterFrameOfAFieldOverwritesEvenWithNothing)
{
    // A text frame holding just its encoding byte is an empty text, not a missing one. It
    // therefore replaces "One" by nothing and sets track 3 of 12 back to 0 and 0.
    const TTags tags = ParseAccepted(Tag(3, 0,
                                         Frame(3, "TIT2", Latin1("One")) + Frame(3, "TRCK", Latin1("3/12")) +
                                             Frame(3, "TCON", Latin1("Rock")) + Frame(3, "TIT2", "\0"s) +
                                             Frame(3, "TRCK", "\0"s) + Frame(3, "TCON", Latin1("Pop"))));
    EXPECT_EQ(tags.Title, "");
    EXPECT_EQ(tags.TrackNumber, 0);
    EXPECT_EQ(tags.TrackCount, 0);
    EXPECT_EQ(tags.Genre, "Pop");
}

// Text behind a reference wins over the number, so "(13)Pop" gives "Pop". In "(4)(RX)" the first
// reference decides. What is not a complete reference to a number, such as "(RX)" or "(13", stays
// as it was stored, and so does "(1234)".
TEST(ID3v2ReaderTest, GenreReferencesBecomeTheirNumberOrTheirText)
{
    const struct {
        const char* stored;
        const char* genre;
    } cases[] = {
        {"(13)", "13"}, {"13", "13"}, {"(13)Pop", "Pop"}, {"(4)(RX)", "4"}, {"(RX)", "(RX)"},
        {"Rock", "Rock"}, {"(1234)", "(1234)"}, {"(13", "(13"}, {"", ""},
    };
    for (const auto& c : cases) {
        const TTags tags = ParseAccepted(Tag(3, 0, Frame(3, "TIT2", Latin1("T")) + Frame(3, "TCON", Latin1(c.stored))));
        EXPECT_EQ(tags.Genre, QString::fromLatin1(c.genre)) << c.stored;
    }
}

TEST(ID3v2ReaderTest, TextEncodingsByVersion)
{
    const std::u16string_view he = u"H\u00E9";
    const QString heText = QStringLiteral(u"H\u00E9");
    const std::optional<QString> skipped;
    // An absent title means the frame is skipped, while an empty QString means it is read and
    // empties the field. Byte order comes from the mark if there is one, even against encoding 2,
    // and is little-endian for encoding 1 without a mark. In the case of zero bytes across a
    // character, 41 00 00 42 00 00 is U+0041, U+4200 and then the terminator; a search at odd
    // distances would stop too early. Some literals are split so that a hexadecimal escape does
    // not swallow the letter after it.
    const struct {
        const char* name;
        int version;
        std::string data;  // the frame's data, encoding byte first
        std::optional<QString> title;  // nothing: the frame is skipped
    } cases[] = {
        {"Latin-1", 3, "\0H\xE9"s, heText},
        {"UTF-16, big-endian mark", 3, "\x01"s + BigEndianMark + Utf16(he, true), heText},
        {"UTF-16, little-endian mark", 3, "\x01"s + LittleEndianMark + Utf16(he, false), heText},
        {"UTF-16 without mark is little-endian", 3, "\x01"s + Utf16(he, false), heText},
        {"UTF-16 in 2.2", 2, "\x01"s + LittleEndianMark + Utf16(he, false) + "\0\0"s, heText},
        {"UTF-16BE in 2.4", 4, "\x02"s + Utf16(he, true), heText},
        {"UTF-16BE with a little-endian mark", 4, "\x02"s + LittleEndianMark + Utf16(he, false), heText},
        {"UTF-8 in 2.4", 4, "\x03H\xC3\xA9"s, heText},
        {"UTF-16BE in 2.3", 3, "\x02"s + Utf16(he, true), skipped},
        {"UTF-8 in 2.3", 3, "\x03H\xC3\xA9"s, skipped},
        {"UTF-8 in 2.2", 2, "\x03H"s, skipped},
        {"encoding 4", 4, "\x04H"s, skipped},
        {"only a mark", 3, "\x01"s + LittleEndianMark, QString()},
        {"only the encoding byte", 4, "\x01"s, QString()},
        // Terminators of two zero bytes count only at even distances.
        {"zero bytes across a character", 4, "\x01"s + LittleEndianMark + "A\0\0B\0\0"s, QStringLiteral(u"A\u4200")},
        {"incomplete last character", 4, "\x01"s + LittleEndianMark + "A\0B"s, "A"},
        {"2.4 second value ignored (Latin-1)", 4, "\0One\0Two"s, "One"},
        {"2.4 second value ignored (UTF-16)", 4, "\x01"s + Utf16(u"One", false) + "\0\0"s + Utf16(u"Two", false),
         "One"},
        {"surrogate pair", 4, "\x01"s + Utf16(u"\U0001F600", false), QStringLiteral(u"\U0001F600")},
        {"unpaired surrogate", 4, "\x01"s + Utf16(u"a", false) + "\x3D\xD8"s + Utf16(u"b", false),
         QStringLiteral(u"a\uFFFDb")},
        {"invalid UTF-8", 4, "\x03" "a\xFF" "b"s, QStringLiteral(u"a\uFFFDb")},
    };
    for (const auto& c : cases) {
        // A valid title goes first. If the second frame is skipped "Before" remains, which tells
        // skipping apart from reading an empty text.
        const std::string body =
            Frame(c.version, TitleId(c.version), Latin1("Before")) + Frame(c.version, TitleId(c.version), c.data);
        EXPECT_EQ(ParseAccepted(Tag(c.version, 0, body)).Title, c.title.value_or("Before")) << c.name;
    }
}

TEST(ID3v2ReaderTest, CommentSkipsLanguageAndDescription)
{
    // The description ends with two zero bytes here, and the text behind it brings its own mark.
    // The case below gives the two strings opposite byte orders, so the order of the first must
    // not be carried over to the second.
    const std::string utf16Description = "\x01" "eng"s + BigEndianMark + Utf16(u"desc", true) + "\0\0"s;
    // Frame order matters only among comments of the same rank: the last one without a description
    // beats earlier ones, and a described one is used if there is no other. A frame too short for
    // its language code leaves the earlier comment alone.
    const struct {
        const char* name;
        int version;
        std::vector<std::string> frames;  // data of each comment frame
        const char* comment;
    } cases[] = {
        {"Latin-1", 3, {CommentData("desc", "Text")}, "Text"},
        {"empty description", 3, {CommentData("", "Text")}, "Text"},
        {"UTF-16 with a mark on each string", 3, {utf16Description + LittleEndianMark + Utf16(u"Text", false)}, "Text"},
        {"the last comment frame wins", 3, {CommentData("", "One"), CommentData("", "Two")}, "Two"},
        // The comment proper (no description) is preferred, and players' own
        // data are no comment at all.
        {"an empty description is preferred", 3, {CommentData("", "One"), CommentData("x", "Two")}, "One"},
        {"described ones only: the last", 3, {CommentData("a", "One"), CommentData("b", "Two")}, "Two"},
        {"iTunNORM is no comment", 3, {CommentData("", "Real"), CommentData("iTunNORM", " 0000021A 00000213")}, "Real"},
        {"iTunSMPB before the comment", 3, {CommentData("iTunSMPB", " 00000000"), CommentData("c", "Text")}, "Text"},
        {"only iTunPGAP", 3, {CommentData("iTunPGAP", "0")}, ""},
        {"description without terminator", 3, {"\0engdesc"s}, ""},
        {"too short for its language", 3, {CommentData("", "One"), "\0en"s}, "One"},
        {"2.2", 2, {CommentData("d", "Text")}, "Text"},
    };
    for (const auto& c : cases) {
        std::string body;
        for (const std::string& data : c.frames)
            body += Frame(c.version, c.version == 2 ? "COM" : "COMM", data);
        EXPECT_EQ(ParseAccepted(Tag(c.version, 0, body)).Comment, QString::fromUtf8(c.comment)) << c.name;
    }
}

TEST(ID3v2ReaderTest, TransformedFramesAreSkippedButStatusFlagsAreNot)
{
    for (const int version : {3, 4}) {
        std::string withStatus = Frame(version, "TALB", Latin1("Album"));
        // Byte 8 of a frame is the first of its two flag bytes and holds status flags, which do
        // not change how the data are stored. The album must therefore still be read, and it
        // stands last to show that the walk goes on past the skipped frames.
        withStatus[8] = '\x40';
        const std::string body = Frame(version, "TIT2", Latin1("Before")) +
                                 Frame(version, "TIT2", Latin1("Compressed"), 0x80) +
                                 Frame(version, "TIT2", Latin1("Length"), 0x01) + withStatus;
        const TTags tags = ParseAccepted(Tag(version, 0, body));
        EXPECT_EQ(tags.Title, "Before") << version;
        EXPECT_EQ(tags.Album, "Album") << version;
    }
}

TEST(ID3v2ReaderTest, BadFramesEndTheWalkAndKeepWhatWasRead)
{
    const std::string title = Frame(3, "TIT2", Latin1("Song"));
    const std::string artist = Frame(3, "TPE1", Latin1("Artist"));
    std::string oversize = Frame(3, "TALB", Latin1("Album"));
    // The size field of a 2.3 or 2.4 frame follows the four-character identifier, hence offset 4.
    // A size of 1000 reaches far beyond the block.
    oversize.replace(4, 4, BigEndian(1000, 4));
    std::string topBitSize = Frame(3, "TALB", Latin1("Album"));
    // Taken as a signed 32-bit number this size is -16, and added in 32 bits it would move the
    // walk backwards, so it must be compared as a large unsigned value.
    topBitSize.replace(4, 4, "\xFF\xFF\xFF\xF0"s);
    std::string notSynchsafe = Frame(4, "TALB", Latin1("Album"));
    notSynchsafe[7] = '\x85';
    std::string claimsMore = Tag(3, 0, title + artist);
    // Offset 6 is the size in the tag header. A tag that claims 100000 bytes is read as far as the
    // block goes and is not refused.
    claimsMore.replace(6, 4, Synchsafe(100000));

    // An artist stands behind most of the bad frames, and its absence shows that the walk stopped
    // instead of looking for the next frame. The last case keeps the 10-byte tag header, the whole
    // title and 12 bytes of the artist frame: its 10-byte header and two bytes of data. An
    // incomplete frame gives nothing, not a shortened text.
    const struct {
        const char* name;
        std::string block;
        const char* title;
        const char* artist;
    } cases[] = {
        {"size past the block", Tag(3, 0, title + oversize + artist), "Song", ""},
        {"size with its top bit set", Tag(3, 0, title + topBitSize + artist), "Song", ""},
        {"2.4 size not synchsafe", Tag(4, 0, Frame(4, "TIT2", Latin1("Song")) + notSynchsafe), "Song", ""},
        {"lower-case identifier", Tag(3, 0, title + Frame(3, "tpe1", Latin1("x")) + artist), "Song", ""},
        {"frames we do not read", Tag(3, 0, Frame(3, "TXXX", "\0a\0b"s) + title + Frame(3, "PRIV", "x") + artist),
         "Song", "Artist"},
        {"tag longer than the block", claimsMore, "Song", "Artist"},
        {"frame cut by the end of the area", Tag(3, 0, title + artist).substr(0, 10 + title.size() + 12), "Song", ""},
    };
    for (const auto& c : cases) {
        const TTags tags = ParseAccepted(c.block);
        EXPECT_EQ(tags.Title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(tags.Artist, QString::fromUtf8(c.artist)) << c.name;
    }
}

TEST(ID3v2ReaderTest, TagWithoutReadableFramesIsStillAccepted)
{
    // A picture alone, padding alone and an empty area are all valid tags. Acceptance depends on
    // the header, so the caller gets true together with a cleared record.
    const std::string cases[] = {
        Tag(3, 0, Frame(3, "APIC", "\0image/png\0\x03\0data"s)),
        Tag(4, 0, std::string(100, '\0')),
        Tag(3, 0, ""),
    };
    for (const std::string& block : cases) {
        TTags tags = StaleTags();
        EXPECT_TRUE(Parse(block, tags));
        ExpectEmpty(tags);
    }
}

// Every prefix of a tag is parsed within its bytes (a sanitizer build sees
// any read past them) and keeps to what the prefix holds.
TEST(ID3v2ReaderTest, EveryTruncationStaysInsideTheBlock)
{
    for (const int version : {2, 3, 4}) {
        const std::string body = Frame(version, TitleId(version), "\x01"s + Utf16(u"Song", false)) +
                                 Frame(version, version == 2 ? "COM" : "COMM", CommentData("d", "Text"));
        // 2.3 and 2.4 with an extended header: 10 and 6 bytes.
        const std::string extended = version == 3 ? BigEndian(6, 4) + std::string(6, '\0')
                                     : version == 4 ? Synchsafe(6) + "\0\0"s
                                                    : ""s;
        // The flag is set only where an extended header was built. In 2.2 the same bit means
        // compression and would refuse the tag at any length.
        const std::string block = Tag(version, extended.empty() ? 0 : 0x40, extended + body);
        for (std::size_t size = 0; size <= block.size(); ++size) {
            const std::vector<char> bytes = ExactCopy(block, size);
            TTags tags;
            // A 2.2 prefix is accepted from 10 bytes on, the tag header. The other two versions
            // also need the four size bytes of the extended header, so they start at 14, even
            // though the rest of that header may still be cut off.
            EXPECT_EQ(ParseID3v2Block(bytes.data(), bytes.size(), tags), size >= 10 + (version == 2 ? 0 : 4))
                << version << ' ' << size;
        }
    }
}

TEST(ID3v2ReaderTest, ReadBigEndianValueAndFrameIds)
{
    std::uint32_t value = 99;
    EXPECT_TRUE(ReadBigEndianValue("\x01\x02\x03\x04", 4, false, value));
    EXPECT_EQ(value, 0x01020304u);
    // With the third argument true each byte gives seven bits: four times 7F makes 28 set bits,
    // and 01 00 is 1*128 + 0 = 128. A byte with its top bit set makes the call fail, and a length
    // of zero succeeds with the value 0.
    EXPECT_TRUE(ReadBigEndianValue("\x7F\x7F\x7F\x7F", 4, true, value));
    EXPECT_EQ(value, 0x0FFFFFFFu);
    EXPECT_TRUE(ReadBigEndianValue("\x01\x00", 2, true, value));
    EXPECT_EQ(value, 128u);
    EXPECT_FALSE(ReadBigEndianValue("\x00\x80", 2, true, value));
    EXPECT_TRUE(ReadBigEndianValue("", 0, true, value));
    EXPECT_EQ(value, 0u);

    EXPECT_TRUE(IsValidFrameId("TIT2"));
    // The check looks at the characters and not at their number, so an empty identifier passes.
    // The last identifier below starts with a byte above 7F, which is negative where char is
    // signed and must still be turned down.
    EXPECT_TRUE(IsValidFrameId(""));
    EXPECT_FALSE(IsValidFrameId("Tit2"));
    EXPECT_FALSE(IsValidFrameId("TI 2"));
    EXPECT_FALSE(IsValidFrameId("\xC9TT"));
}
