// The record's empty fields completed from a source's other tags, and the
// fields that reach the MP3 beside it.

#include "support/QtPrinters.h"
#include "tags/CarriedFields.h"

#include <gtest/gtest.h>

namespace {

// Sets just these five fields and leaves the others at their TTags defaults. An empty string or a
// 0 stands for a field the tag lacks, so one row can spell out both gaps and values.
TTags Record(const char* title, const char* artist, std::int32_t year, std::int32_t track, std::int32_t count)
{
    TTags tags;
    tags.Title = QString::fromUtf8(title);
    tags.Artist = QString::fromUtf8(artist);
    tags.Year = year;
    tags.TrackNumber = track;
    tags.TrackCount = count;
    return tags;
}

// Keeps the order of the list, so a comparison with the expected names checks where each field
// stands as well as whether it is there.
QStringList Names(const TTagFields& fields)
{
    QStringList names;
    for (const TTagField& field : fields)
        names += field.Name;
    return names;
}

}  // namespace

// Each row runs CompleteRecord on a record and another tag, then sends the result through
// FilledFields and WithFilledFields, which must lead back to the same completed record.
TEST(CarriedFieldsTest, TheRecordsEmptyFieldsAreFilledFromTheOtherTag)
{
    // The rows fix when a value may be taken over. Track 2 without a count takes the 10 from 2/10,
    // but keeps 0 beside 3/10, as that count came with another number. "A very long title that
    // goes be" is exactly 30 characters and begins the longer title, so it counts as cut off and
    // is replaced; "Love" also begins the other title but has only 4 characters, so it stays.
    const struct {
        const char* name;
        TTags record;
        TTags other;
        TTags completed;
    } cases[] = {
        {"empty fields filled", Record("", "Artist", 0, 0, 0), Record("Title", "Other", 1999, 4, 9),
         Record("Title", "Artist", 1999, 4, 9)},
        {"the record's own fields stay", Record("Mine", "Me", 2001, 2, 5), Record("Other", "Them", 1999, 4, 9),
         Record("Mine", "Me", 2001, 2, 5)},
        {"a count joins the same number", Record("T", "", 0, 2, 0), Record("", "", 0, 2, 10), Record("T", "", 0, 2, 10)},
        {"a count of another number does not", Record("T", "", 0, 2, 0), Record("", "", 0, 3, 10),
         Record("T", "", 0, 2, 0)},
        {"ID3v1's 30 characters taken whole", Record("A very long title that goes be", "", 0, 0, 0),
         Record("A very long title that goes beyond thirty characters", "", 0, 0, 0),
         Record("A very long title that goes beyond thirty characters", "", 0, 0, 0)},
        {"a short title is no cut one", Record("Love", "", 0, 0, 0), Record("Love Me Do, and thirty characters more", "", 0, 0, 0),
         Record("Love", "", 0, 0, 0)},
    };
    for (const auto& c : cases) {
        // Names the row in the output of every check below, which carry no message of their own.
        SCOPED_TRACE(c.name);
        const TTags completed = CompleteRecord(c.record, c.other);
        EXPECT_EQ(completed.Title, c.completed.Title);
        EXPECT_EQ(completed.Artist, c.completed.Artist);
        EXPECT_EQ(completed.Year, c.completed.Year);
        EXPECT_EQ(completed.TrackNumber, c.completed.TrackNumber);
        EXPECT_EQ(completed.TrackCount, c.completed.TrackCount);
        // What the completion writes is what changed, and gives the completed record back.
        const TTags filled = FilledFields(c.record, completed);
        // Filled holds the difference alone, so it has to be laid over the original record, not
        // over an empty one, to give the completed record.
        const TTags again = WithFilledFields(c.record, filled);
        EXPECT_EQ(again.Title, completed.Title);
        EXPECT_EQ(again.TrackCount, completed.TrackCount);
        // The difference must be empty exactly when completion changed nothing. That is so in
        // three rows: the record with its own fields, the count of another number and the short
        // title.
        EXPECT_EQ(IsEmptyRecord(filled), c.record.Title == completed.Title && c.record.Artist == completed.Artist &&
                                             c.record.Year == completed.Year &&
                                             c.record.TrackCount == completed.TrackCount);
    }
}

// A date is taken over as a whole or not at all: the empty record gets 2013-01-31, while one that
// already has a year gets no month from a different year.
TEST(CarriedFieldsTest, TheDayAndMonthComeWithTheYearTheyBelongTo)
{
    TTags record;
    TTags other;
    other.Year = 2013;
    other.Month = 1;
    other.Day = 31;
    const TTags filled = CompleteRecord(record, other);
    EXPECT_EQ(filled.Year, 2013);
    EXPECT_EQ(filled.Month, 1);
    EXPECT_EQ(filled.Day, 31);
    // Only the record's year changes here. Taking the month on its own would make January 2012 out
    // of a date in January 2013; 0 means that no month is known.
    record.Year = 2012;
    EXPECT_EQ(CompleteRecord(record, other).Month, 0) << "another year's date";
}

// RecordOfFields has to split and choose: the first of two artists is used, "2013-01-31" gives
// year and day, "2/10" gives number 2 and count 10, and LABEL lands in Publisher.
TEST(CarriedFieldsTest, ATagsFieldsReadAsTheRecordReadsANameValueList)
{
    const TTags tags = RecordOfFields({{QStringLiteral("TITLE"), {QStringLiteral("Song")}},
                                       {QStringLiteral("ARTIST"), {QStringLiteral("One"), QStringLiteral("Two")}},
                                       {QStringLiteral("DATE"), {QStringLiteral("2013-01-31")}},
                                       {QStringLiteral("TRACKNUMBER"), {QStringLiteral("2/10")}},
                                       {QStringLiteral("LABEL"), {QStringLiteral("Label")}}});
    EXPECT_EQ(tags.Title, QStringLiteral("Song"));
    EXPECT_EQ(tags.Artist, QStringLiteral("One"));
    EXPECT_EQ(tags.Year, 2013);
    EXPECT_EQ(tags.Day, 31);
    EXPECT_EQ(tags.TrackNumber, 2);
    EXPECT_EQ(tags.TrackCount, 10);
    EXPECT_EQ(tags.Publisher, QStringLiteral("Label"));
}

// Seventeen fields from two tags go in and five come out. A field is left out when the record
// already covers it or when it tells how the source was encoded.
TEST(CarriedFieldsTest, TheRecordsOwnFieldsAndTheSourcesEncodingStayOut)
{
    // These three values decide the close cases. ARTIST starts with the record's "One" and has
    // more to tell, so it is carried; GENRE holds "Rock" only in second place, so it is not;
    // COMMENT merely repeats "Said".
    TTags record;
    record.Artist = QStringLiteral("One");
    record.Genre = QStringLiteral("Rock");
    record.Comment = QStringLiteral("Said");
    const auto field = [](const char* name, QStringList values) { return TTagField{QString::fromLatin1(name), values}; };
    // TITLE is dropped although the record has no title, so for such names the name alone decides,
    // not whether the record has a value. The name unsyncedlyrics comes out as LYRICS.
    const TTagFields first{
        field("ARTIST", {QStringLiteral("One"), QStringLiteral("Two")}),  // several values: kept
        field("GENRE", {QStringLiteral("Pop"), QStringLiteral("Rock")}),  // not the record's first: out
        field("TITLE", {QStringLiteral("Song")}),
        field("ALBUM ARTIST", {QStringLiteral("Band")}),
        field("ORGANIZATION", {QStringLiteral("Label")}),
        field("TRACKTOTAL", {QStringLiteral("10")}),
        field("COMMENT", {QStringLiteral("Said")}),
        field("DESCRIPTION", {QStringLiteral("Another text")}),  // not the record's comment: kept
        field("ENCODEDBY", {QStringLiteral("Somebody")}),
        field("ENCODER", {QStringLiteral("Lavf")}),
        field("ENCODING", {QStringLiteral("LAME")}),
        field("COMMENT:ITUNNORM", {QStringLiteral(" 0000")}),
        field("ITUNSMPB", {QStringLiteral(" 0000")}),
        field("unsyncedlyrics", {QStringLiteral("la la")}),
        field("ARTISTSORT", {QStringLiteral("One, The")}),
    };
    // The order of the tags matters: a name already carried from an earlier tag is not replaced or
    // joined by a later one, so "One, The" wins over "Later".
    const TTagFields second{
        field("ARTISTSORT", {QStringLiteral("Later")}),  // the first tag has it
        field("MOOD", {QStringLiteral("Calm")}),
    };
    const TTagFields carried = CarriedFields({first, second}, record);
    // The result follows the order of the first tag, with what only the second one has at the end.
    EXPECT_EQ(Names(carried), QStringList({QStringLiteral("ARTIST"), QStringLiteral("DESCRIPTION"), QStringLiteral("LYRICS"),
                                          QStringLiteral("ARTISTSORT"), QStringLiteral("MOOD")}));
    // Both artists are carried, including the one the record already holds, so the list stays
    // complete.
    EXPECT_EQ(FindTagField(carried, u"ARTIST")->Values, QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
    EXPECT_EQ(FindTagField(carried, u"ARTISTSORT")->Values, QStringList({QStringLiteral("One, The")}));
    EXPECT_EQ(FindTagField(carried, u"DESCRIPTION")->Values, QStringList({QStringLiteral("Another text")}));
    // The comment read from DESCRIPTION is the record's.
    EXPECT_TRUE(CarriedFields({{field("DESCRIPTION", {QStringLiteral("Said")})}}, record).empty());
}

// Names match whatever their case. Setting a known name replaces its values where it stands,
// setting a new one appends it in upper case, and setting an empty list removes the field.
TEST(CarriedFieldsTest, FieldsAreSetInPlaceAndRemovedByName)
{
    TTagFields fields{{QStringLiteral("REPLAYGAIN_TRACK_GAIN"), {QStringLiteral("-1.00 dB")}},
                      {QStringLiteral("MOOD"), {QStringLiteral("Calm")}}};
    SetTagField(fields, QStringLiteral("replaygain_track_gain"), {QStringLiteral("-6.52 dB")});
    SetTagField(fields, QStringLiteral("replaygain_album_gain"), {QStringLiteral("-7.00 dB")});
    EXPECT_EQ(Names(fields), QStringList({QStringLiteral("REPLAYGAIN_TRACK_GAIN"), QStringLiteral("MOOD"),
                                         QStringLiteral("REPLAYGAIN_ALBUM_GAIN")}));
    // The new gain stands at the front, so the old entry was overwritten rather than removed and
    // added again after MOOD.
    EXPECT_EQ(fields.front().Values, QStringList{QStringLiteral("-6.52 dB")});
    RemoveTagField(fields, u"Mood");
    // Removes by way of an empty value list. With MOOD gone just before, only the track gain is
    // left of the three fields.
    SetTagField(fields, QStringLiteral("REPLAYGAIN_ALBUM_GAIN"), {});
    EXPECT_EQ(Names(fields), QStringList{QStringLiteral("REPLAYGAIN_TRACK_GAIN")});
}
