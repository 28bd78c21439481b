/*
 * Completes one tag record from another and picks the source's fields that are carried beside the
 * record. CompleteRecord fills gaps, FilledFields keeps only what that changed, and
 * WithFilledFields lays such changes over a record. These three and IsEmptyRecord walk the same
 * list of text members, so a text left out of it is skipped by them all. CarriedFields and
 * IsRecordTextField rest on the table of record names instead, which is matched exactly, in upper
 * case.
 */
#include "tags/CarriedFields.h"

#include "audio/LibraryTypes.h"
#include "tags/NameValueReaders.h"

#include <QSet>

#include <array>
#include <string>

namespace {

// A name under which the record reads one of its fields. Text: the field
// when it is a text that may hold several values, carried then under
// TagName; null for the record's numbers and its comment.
struct TRecordName {
    const char* Name;
    const char* TagName;
    QString TTags::*Text;
};

// The size must equal the number of rows: a larger one still compiles and leaves rows whose Name
// is null. Several names may share one TagName, as ARTIST and AUTHOR do.
constexpr std::array<TRecordName, 27> KRecordNames{{
    {"TITLE", "TITLE", &TTags::Title},
    {"ARTIST", "ARTIST", &TTags::Artist},
    {"AUTHOR", "ARTIST", &TTags::Artist},
    {"ALBUM", "ALBUM", &TTags::Album},
    {"ALBUMTITLE", "ALBUM", &TTags::Album},
    {"GENRE", "GENRE", &TTags::Genre},
    {"COMPOSER", "COMPOSER", &TTags::Composer},
    {"WRITER", "COMPOSER", &TTags::Composer},
    {"COPYRIGHT", "COPYRIGHT", &TTags::Copyright},
    {"LABEL", "LABEL", &TTags::Publisher},
    {"PUBLISHER", "LABEL", &TTags::Publisher},
    {"ORGANIZATION", "LABEL", &TTags::Publisher},
    {"ALBUMARTIST", "ALBUMARTIST", &TTags::AlbumArtist},
    {"ALBUM ARTIST", "ALBUMARTIST", &TTags::AlbumArtist},
    {"ALBUM_ARTIST", "ALBUMARTIST", &TTags::AlbumArtist},
    {"DATE", nullptr, nullptr},
    {"YEAR", nullptr, nullptr},
    {"COMMENT", nullptr, nullptr},
    {"TRACKNUMBER", nullptr, nullptr},
    {"TRACK", nullptr, nullptr},
    {"TRACKTOTAL", nullptr, nullptr},
    {"TOTALTRACKS", nullptr, nullptr},
    {"DISCNUMBER", nullptr, nullptr},
    {"DISC", nullptr, nullptr},
    {"PARTOFSET", nullptr, nullptr},
    {"DISCTOTAL", nullptr, nullptr},
    {"TOTALDISCS", nullptr, nullptr},
}};

// The record's texts.
constexpr std::array<QString TTags::*, 9> KRecordTexts{&TTags::Title,    &TTags::Artist,    &TTags::Album,
                                                       &TTags::Comment,  &TTags::Genre,     &TTags::Copyright,
                                                       &TTags::Composer, &TTags::Publisher, &TTags::AlbumArtist};

const TRecordName* RecordName(const QString& name)
{
    for (const TRecordName& recordName : KRecordNames)
        if (name == QLatin1String(recordName.Name))
            return &recordName;
    return nullptr;
}

// What says how the source was encoded, which the MP3 is not: the software
// and the person, and iTunes' own notes on the source's loudness and gaps
// (iTunNORM, iTunSMPB), which would misplay an MP3.
bool TellsOfTheSourcesEncoding(const QString& name)
{
    if (name == QLatin1String("ENCODEDBY") || name == QLatin1String("ENCODING") || name == QLatin1String("ENCODER"))
        return true;
    // "COMMENT:" is 8 characters long, so COMMENT:ITUNNORM is tested as ITUNNORM. The name must
    // already be in upper case.
    const QString bare = name.startsWith(QLatin1String("COMMENT:")) ? name.mid(8) : name;
    return bare.startsWith(QLatin1String("ITUN"));
}

// ID3v1 keeps 30 characters of a title, artist or album (28 of a comment
// beside a track number), without the blanks at their end.
bool IsCutById3v1(const QString& cut, const QString& whole)
{
    // The lower bound leaves room for a shorter comment and for lost blanks, yet keeps a short
    // text that merely begins the longer one: a title of 10 characters is never taken for a cut
    // one.
    return whole.size() > 30 && cut.size() >= 24 && cut.size() <= 30 && whole.startsWith(cut);
}

void CompleteText(QString& text, const QString& other)
{
    if (text.isEmpty() || IsCutById3v1(text, other))
        text = other;
}

// A count is taken only where it belongs to the same number. 3 of 0 completed by 3 of 12 gives 3
// of 12, but by 5 of 12 it stays 3 of 0. A missing number is taken over, while a count already
// there stays.
void CompletePair(std::int32_t& number, std::int32_t& count, std::int32_t otherNumber, std::int32_t otherCount)
{
    if (number == 0 && otherNumber != 0) {
        number = otherNumber;
        if (count == 0)
            count = otherCount;
    } else if (count == 0 && number == otherNumber) {
        count = otherCount;
    }
}

// An unchanged field stays at its default, empty or 0, which WithFilledFields reads as nothing to
// fill.
template <typename T>
void KeepChanged(T& filled, const T& record, const T& completed)
{
    if (record != completed)
        filled = completed;
}

}  // namespace

QString CarriedFieldName(const QString& name)
{
    const QString upper = name.toUpper();
    return upper == QLatin1String("UNSYNCEDLYRICS") ? QStringLiteral("LYRICS") : upper;
}

// Writes the fields as a block of NAME=value entries and has the Ogg comment parser read it, so
// that they are understood just as such comments are. A field with several values gives one entry
// for each.
TTags RecordOfFields(const TTagFields& fields)
{
    std::string block;
    for (const TTagField& field : fields) {
        for (const QString& value : field.Values) {
            block += (field.Name + u'=' + value).toStdString();
            block += '\0';
        }
    }
    // A second zero byte after the last entry ends the list.
    block += '\0';
    TTags tags;
    ParseNameValueBlock(block.data(), block.size(), BASS_TAG_OGG, tags);
    return tags;
}

TTags CompleteRecord(TTags record, const TTags& other)
{
    for (QString TTags::*text : KRecordTexts)
        CompleteText(record.*text, other.*text);
    if (record.Year == 0)
        record.Year = other.Year;
    // Runs after the year is settled, since a month and day belong to their year: 1999 takes them
    // from 1999-05-03, not from 2004-05-03. A year just taken over matches and brings them along.
    if (record.Month == 0 && record.Year == other.Year) {
        record.Month = other.Month;
        record.Day = other.Day;
    }
    CompletePair(record.TrackNumber, record.TrackCount, other.TrackNumber, other.TrackCount);
    CompletePair(record.DiscNumber, record.DiscCount, other.DiscNumber, other.DiscCount);
    return record;
}

TTags FilledFields(const TTags& record, const TTags& completed)
{
    TTags filled;
    for (QString TTags::*text : KRecordTexts)
        KeepChanged(filled.*text, record.*text, completed.*text);
    KeepChanged(filled.Year, record.Year, completed.Year);
    if (record.Month != completed.Month || record.Day != completed.Day) {
        filled.Month = completed.Month;
        filled.Day = completed.Day;
    }
    // Number and count go together even if only one changed: 3 of 0 completed to 3 of 12 is kept
    // as 3 of 12, because WithFilledFields takes a pair by its number.
    if (record.TrackNumber != completed.TrackNumber || record.TrackCount != completed.TrackCount) {
        filled.TrackNumber = completed.TrackNumber;
        filled.TrackCount = completed.TrackCount;
    }
    if (record.DiscNumber != completed.DiscNumber || record.DiscCount != completed.DiscCount) {
        filled.DiscNumber = completed.DiscNumber;
        filled.DiscCount = completed.DiscCount;
    }
    return filled;
}

// An empty or 0 field in filled leaves the record's own value, so nothing can be erased this way.
// Month with day, and number with count, are replaced as pairs.
TTags WithFilledFields(TTags record, const TTags& filled)
{
    for (QString TTags::*text : KRecordTexts)
        if (!(filled.*text).isEmpty())
            record.*text = filled.*text;
    if (filled.Year != 0)
        record.Year = filled.Year;
    if (filled.Month != 0) {
        record.Month = filled.Month;
        record.Day = filled.Day;
    }
    if (filled.TrackNumber != 0) {
        record.TrackNumber = filled.TrackNumber;
        record.TrackCount = filled.TrackCount;
    }
    if (filled.DiscNumber != 0) {
        record.DiscNumber = filled.DiscNumber;
        record.DiscCount = filled.DiscCount;
    }
    return record;
}

bool IsEmptyRecord(const TTags& tags)
{
    for (QString TTags::*text : KRecordTexts)
        if (!(tags.*text).isEmpty())
            return false;
    return tags.Year == 0 && tags.Month == 0 && tags.Day == 0 && tags.TrackNumber == 0 && tags.TrackCount == 0 &&
           tags.DiscNumber == 0 && tags.DiscCount == 0;
}

// Earlier tags win: the first field with values under a name decides for that name, and later ones
// are ignored.
TTagFields CarriedFields(const std::vector<TTagFields>& tags, const TTags& record)
{
    TTagFields carried;
    QSet<QString> seen;
    for (const TTagFields& tag : tags) {
        for (const TTagField& field : tag) {
            const QString name = CarriedFieldName(field.Name);
            if (field.Values.isEmpty() || seen.contains(name))
                continue;
            // Marked before the tests below, so a field dropped here is not picked up again from a
            // later tag.
            seen.insert(name);
            if (TellsOfTheSourcesEncoding(name))
                continue;
            // The comment is read from DESCRIPTION when there is no COMMENT.
            if (name == QLatin1String("DESCRIPTION") && field.Values.first() == record.Comment)
                continue;
            const TRecordName* recordName = RecordName(name);
            if (!recordName) {
                carried.push_back({name, field.Values});
                continue;
            }
            const QString tagName = recordName->TagName ? QString::fromLatin1(recordName->TagName) : QString();
            // A text the record holds is carried only for its further values: ARTIST with A and B
            // goes along whole if the record's artist is A. If the first value differs, the
            // record's text stands alone. The search in carried keeps ARTIST and AUTHOR, distinct
            // names in seen, from both adding an ARTIST field. Text is tested first because it is
            // null for numbers and the comment.
            if (recordName->Text && field.Values.size() > 1 && field.Values.first() == record.*recordName->Text &&
                !FindTagField(carried, tagName))
                carried.push_back({tagName, field.Values});
        }
    }
    return carried;
}

// Compares with the names fields are carried under, not those they are read from: ARTIST is true,
// AUTHOR and COMMENT are false.
bool IsRecordTextField(QStringView name)
{
    for (const TRecordName& recordName : KRecordNames)
        if (recordName.TagName && name == QLatin1String(recordName.TagName))
            return true;
    return false;
}
