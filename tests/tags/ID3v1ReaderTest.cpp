/*
 * Builds ID3v1 blocks in memory and compares the record that ParseID3v1Block fills with the
 * expected fields. Tests of complete blocks go through ParseID3v1, which expects acceptance and
 * hands the record back. The test of short blocks calls the parser itself, because it expects
 * refusal and needs a record that already holds old values. The tests share no state and can run
 * in any order.
 */
#include "support/QtPrinters.h"
#include "tags/ID3Readers.h"

#include "TagBytes.h"

#include <gtest/gtest.h>

using namespace tagbytes;

namespace {

TTags ParseID3v1(const std::string& block)
{
    TTags tags;
    EXPECT_TRUE(ParseID3v1Block(block.data(), block.size(), tags));
    return tags;
}

}  // namespace

TEST(ID3v1ReaderTest, ReadsEveryField)
{
    const TTags tags = ParseID3v1(ID3v1Block({"Song", "Artist", "Album", "1999", "Comment", 17}));
    EXPECT_EQ(tags.Title, "Song");
    EXPECT_EQ(tags.Artist, "Artist");
    EXPECT_EQ(tags.Album, "Album");
    EXPECT_EQ(tags.Year, 1999);
    EXPECT_EQ(tags.Comment, "Comment");
    EXPECT_EQ(tags.TrackNumber, 0);
    EXPECT_EQ(tags.TrackCount, 0);
    EXPECT_EQ(tags.Genre, "17");
    EXPECT_TRUE(tags.Copyright.isEmpty());
    EXPECT_TRUE(tags.Composer.isEmpty());
    EXPECT_TRUE(tags.Publisher.isEmpty());
}

// With 28 letters in front, the next two bytes are 125 and 126 of the block. A zero at 125 turns
// 126 into the track number, so 00 07 gives track 7, while "de" belongs to a comment of 30
// characters. Track 255 checks that the byte is read unsigned.
TEST(ID3v1ReaderTest, TrackByteCountsOnlyBehindAZeroByte)
{
    const std::string comment28(28, 'c');
    const struct {
        const char* name;
        std::string comment;  // bytes 97..126
        QString expectedComment;
        std::int32_t expectedTrack;
    } cases[] = {
        {"ID3v1.1 track", comment28 + "\0\x07"s, QString(28, u'c'), 7},
        {"track 255", comment28 + "\0\xFF"s, QString(28, u'c'), 255},
        {"ID3v1.0 comment", comment28 + "de", QString(28, u'c') + "de", 0},
        {"zero track byte", comment28 + "\0\0"s, QString(28, u'c'), 0},
        {"short comment", "Hi"s, "Hi", 0},
    };
    for (const auto& c : cases) {
        const TTags tags = ParseID3v1(ID3v1Block({"", "", "", "", c.comment, 0}));
        EXPECT_EQ(tags.Comment, c.expectedComment) << c.name;
        EXPECT_EQ(tags.TrackNumber, c.expectedTrack) << c.name;
        EXPECT_EQ(tags.TrackCount, 0) << c.name;
    }
}

TEST(ID3v1ReaderTest, FieldsAreLatin1CutAtZeroAndTrimmedAtTheEnd)
{
    const struct {
        std::string bytes;
        QString text;
    } cases[] = {
        {"Song" + std::string(26, ' '), "Song"},
        {"Song\0xyz"s, "Song"},
        {"  Song", "  Song"},  // leading blanks stay
        {"Song\t\x01 ", "Song"},  // control characters count as blanks at the end
        {"Caf\xE9", QStringLiteral(u"Caf\u00E9")},
        {"\xFF", QStringLiteral(u"\u00FF")},
        {std::string(30, 'x'), QString(30, u'x')},  // no terminator: all 30 bytes
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseID3v1(ID3v1Block({c.bytes, "", "", "", "", 0})).Title, c.text);
        // The field decoder gets the same bytes directly, with the length capped at the 30 bytes
        // of a title field, and must agree with the whole parser.
        EXPECT_EQ(DecodeFixedField(c.bytes.data(), std::min<std::size_t>(c.bytes.size(), 30)), c.text);
    }
}

// The four characters must form a number as a whole: "19x9" gives 0, not 19. Hexadecimal forms
// count too, so "$7CF" is 7*256 + 12*16 + 15 = 1999.
TEST(ID3v1ReaderTest, YearIsTheIntegerOfItsFourCharacters)
{
    const struct {
        std::string bytes;
        std::int32_t year;
    } cases[] = {
        {"1999", 1999}, {"    ", 0}, {"\0\0\0\0"s, 0}, {"19  ", 19}, {" 199", 199},
        {"19x9", 0},    {"abcd", 0}, {"$7CF", 1999},   {"0x10", 16},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseID3v1(ID3v1Block({"", "", "", c.bytes, "", 0})).Year, c.year) << c.bytes;
}

TEST(ID3v1ReaderTest, GenreIsAlwaysTheByteInDecimal)
{
    for (const int genre : {0, 17, 147, 148, 255})
        EXPECT_EQ(ParseID3v1(ID3v1Block({"", "", "", "", "", static_cast<std::uint8_t>(genre)})).Genre,
                  QString::number(genre));
}

TEST(ID3v1ReaderTest, ShortOrMissingBlockIsNoTagAndEmptiesTheRecord)
{
    const std::string block = ID3v1Block({"Song", "", "", "1999", "", 1});
    // 127 is one byte short of a complete block. The stale record shows that a refusal also clears
    // the old values.
    for (const std::size_t size : {std::size_t{0}, std::size_t{3}, std::size_t{127}}) {
        TTags tags = StaleTags();
        const std::vector<char> bytes = ExactCopy(block, size);
        EXPECT_FALSE(ParseID3v1Block(bytes.data(), bytes.size(), tags)) << size;
        EXPECT_TRUE(tags.Title.isEmpty());
        EXPECT_EQ(tags.Year, 0);
        EXPECT_EQ(tags.TrackNumber, 0);
        EXPECT_EQ(tags.TrackCount, 0);
    }
    TTags tags;
    EXPECT_FALSE(ParseID3v1Block(nullptr, 0, tags));
}
