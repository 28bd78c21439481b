/*
 * Turns a run of zero-terminated name=value texts into a tag record. ParseNameValueBlock empties
 * the record, splits the block into entries and passes them to FillFromEntries, which asks for the
 * fields by name, several of them under alternative names in order of preference. Each lookup
 * scans the entries from the start, so their order matters just among duplicates of one name.
 */
#include "tags/NameValueReaders.h"

#include <cstring>

namespace {

char16_t AsciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool EqualIgnoringAsciiCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i].unicode()) != AsciiLower(b[i].unicode()))
            return false;
    }
    return true;
}

// The value for a name, trying its "WM/" form right after it for ASF attributes.
QString FindNameOrWindowsMediaName(const QStringList& entries, const QString& name, DWORD tagType)
{
    QString value = LookupTagValue(entries, name);
    // An empty value counts as missing. For ASF, YEAR is tried, then WM/YEAR, and only then does
    // FindTagValue move on to DATE.
    if (value.isEmpty() && tagType == BASS_TAG_WMA)
        value = LookupTagValue(entries, QStringLiteral("WM/") + name);
    return value;
}

// A number "n/m" (track, disc): a count after the slash wins over a separate total.
void ReadNumberPair(const QString& pair, const QString& total, std::int32_t& number, std::int32_t& count)
{
    QString first;
    QString second;
    SplitNumberPair(pair, first, second);
    number = TextToInt(first);
    // "3/12" with a total of "10" gives 3 and 12; "3" or "3/" gives 3 and 10.
    count = TextToInt(second.isEmpty() ? total : second);
}

void FillFromEntries(const QStringList& entries, DWORD tagType, TTags& tags)
{
    tags.Title = LookupTagValue(entries, u"TITLE");
    // ALBUMARTIST is the last resort here; the same entry also fills AlbumArtist below.
    tags.Artist = FindTagValue(entries, {"ARTIST", "AUTHOR", "ALBUMARTIST"}, tagType);
    tags.Album = FindTagValue(entries, {"ALBUM", "ALBUMTITLE"}, tagType);
    // Year, month and day come from the one text chosen here: DATE=2019-05-01 alone gives 2019, 5
    // and 1, but a YEAR=2019 beside it wins and leaves month and day 0.
    const QString date = FindTagValue(entries, {"YEAR", "DATE"}, tagType);
    tags.Year = ParseYear(date);
    ParseMonthAndDay(date, tags.Month, tags.Day);
    // FFmpeg and several taggers store the comment as DESCRIPTION, as do
    // ASF's content description and MP4's "desc" atom.
    tags.Comment = LookupTagValue(entries, u"COMMENT");
    if (tags.Comment.isEmpty())
        tags.Comment = LookupTagValue(entries, u"DESCRIPTION");
    ReadNumberPair(FindTagValue(entries, {"TRACKNUMBER", "TRACK"}, tagType),
                   FindTagValue(entries, {"TRACKTOTAL", "TOTALTRACKS"}, tagType), tags.TrackNumber, tags.TrackCount);
    tags.Genre = FindTagValue(entries, {"GENRE"}, tagType);
    tags.Copyright = LookupTagValue(entries, u"COPYRIGHT");
    tags.Composer = FindTagValue(entries, {"COMPOSER", "WRITER"}, tagType);
    tags.Publisher = FindTagValue(entries, {"PUBLISHER", "ORGANIZATION", "LABEL"}, tagType);
    tags.AlbumArtist = FindTagValue(entries, {"ALBUMARTIST", "ALBUM ARTIST", "ALBUM_ARTIST"}, tagType);
    ReadNumberPair(FindTagValue(entries, {"DISCNUMBER", "DISC", "PARTOFSET"}, tagType),
                   FindTagValue(entries, {"DISCTOTAL", "TOTALDISCS"}, tagType), tags.DiscNumber, tags.DiscCount);
}

}  // namespace

QStringList DecodeNameValueEntries(const char* data, std::size_t size)
{
    QStringList entries;
    if (data == nullptr)
        return entries;
    std::size_t pos = 0;
    while (pos < size && data[pos] != 0) {
        const void* terminator = std::memchr(data + pos, 0, size - pos);
        // Without a terminator the text runs to the end of the block, and pos becomes size + 1,
        // which ends the loop before data[pos] is read again.
        const std::size_t end = terminator ? static_cast<std::size_t>(static_cast<const char*>(terminator) - data) : size;
        entries.append(QString::fromUtf8(data + pos, static_cast<qsizetype>(end - pos)));
        pos = end + 1;
    }
    return entries;
}

QString LookupTagValue(const QStringList& entries, QStringView name)
{
    for (const QString& entry : entries) {
        const qsizetype equals = entry.indexOf(u'=');
        // The split is at the first "=", so "COMMENT=a=b" gives "a=b". Entries without "=" are
        // passed over. The first match is returned even when its value is empty, hiding later
        // duplicates.
        if (equals >= 0 && EqualIgnoringAsciiCase(QStringView(entry).left(equals), name))
            return entry.mid(equals + 1);
    }
    return {};
}

QString FindTagValue(const QStringList& entries, std::initializer_list<const char*> names, DWORD tagType)
{
    for (const char* name : names) {
        const QString value = FindNameOrWindowsMediaName(entries, QString::fromLatin1(name), tagType);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool ParseNameValueBlock(const char* data, std::size_t size, DWORD tagType, TTags& tags)
{
    tags = TTags{};
    const QStringList entries = DecodeNameValueEntries(data, size);
    // One entry is enough for success, even if no field recognises its name.
    if (entries.isEmpty())
        return false;
    FillFromEntries(entries, tagType, tags);
    return true;
}
