/*
 * Chooses the tag readers for a channel type, runs them on blocks fetched through a callback, and
 * converts the number, date and pair texts that tags hold. ReadSourceTags binds the callback to a
 * source and hands over to ReadTagsFromBlocks, which walks the steps from TagReadersFor and stops
 * at the first reader that accepts its block. The year, date and integer functions answer unusable
 * text with 0, or with no value in the case of TryTextToInt.
 */
#include "tags/SourceTags.h"

#include "tags/ID3Readers.h"
#include "tags/NameValueReaders.h"

#include <QDate>
#include <QRegularExpression>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>

namespace {

struct TTagReaderRow {
    DWORD ChannelType;
    // How many of the two steps count. A row with one step leaves the other value-initialised,
    // which reads as an ID3v2 step with tag type 0 and must not be run.
    std::size_t Count;
    std::array<TTagReaderStep, 2> Steps;
};

constexpr TTagReaderStep NameValueStep(DWORD tagType)
{
    return {TTagReaderKind::NameValue, tagType};
}

constexpr TTagReaderStep ID3v2Step{TTagReaderKind::ID3v2, BASS_TAG_ID3V2};
constexpr TTagReaderStep ID3v1Step{TTagReaderKind::ID3v1, BASS_TAG_ID3};

// Which tags each format carries, and which of them wins when it has several.
constexpr std::array<TTagReaderRow, 12> TagReaderTable{{
    {BASS_CTYPE_STREAM_OGG, 1, {NameValueStep(BASS_TAG_OGG)}},
    {BASS_CTYPE_STREAM_FLAC, 1, {NameValueStep(BASS_TAG_OGG)}},
    {BASS_CTYPE_STREAM_FLAC_OGG, 1, {NameValueStep(BASS_TAG_OGG)}},
    {BASS_CTYPE_STREAM_MP1, 2, {ID3v2Step, ID3v1Step}},
    {BASS_CTYPE_STREAM_MP2, 2, {ID3v2Step, ID3v1Step}},
    {BASS_CTYPE_STREAM_MP3, 2, {ID3v2Step, ID3v1Step}},
    {BASS_CTYPE_STREAM_AAC, 2, {ID3v2Step, ID3v1Step}},
    {BASS_CTYPE_STREAM_AIFF, 2, {ID3v2Step, NameValueStep(KTagContainer)}},
    {BASS_CTYPE_STREAM_WAV, 1, {NameValueStep(KTagContainer)}},
    {BASS_CTYPE_STREAM_MP4, 2, {NameValueStep(BASS_TAG_MP4), ID3v2Step}},
    {BASS_CTYPE_STREAM_WMA, 1, {NameValueStep(BASS_TAG_WMA)}},
    {BASS_CTYPE_STREAM, 1, {NameValueStep(KTagContainer)}},
}};

bool RunReader(const TTagReaderStep& step, const TTagBlock& block, TTags& tags)
{
    switch (step.Kind) {
    case TTagReaderKind::ID3v2:
        return ParseID3v2Block(block.Data, block.Size, tags);
    case TTagReaderKind::ID3v1:
        return ParseID3v1Block(block.Data, block.Size, tags);
    case TTagReaderKind::NameValue:
        return ParseNameValueBlock(block.Data, block.Size, step.TagType, tags);
    }
    // Reached only by a value outside the enumeration; the switch has no default, so a compiler
    // can warn when a new kind is not handled.
    return false;
}

bool IsAsciiDigit(QChar c)
{
    // QChar::isDigit would also accept the digits of other scripts, for which subtracting '0'
    // gives no digit value.
    return c >= u'0' && c <= u'9';
}

// The value of a hexadecimal digit, or nothing.
std::optional<std::uint32_t> HexDigitValue(QChar c)
{
    if (IsAsciiDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return std::nullopt;
}

// The rest of a text as up to 32 bits of hexadecimal digits; nothing when it
// is empty, holds another character or needs more bits.
std::optional<std::uint32_t> ParseHexBits(QStringView digits)
{
    // A prefix with nothing after it, such as "$" or "0x", ends here and is no integer.
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t bits = 0;
    for (const QChar c : digits) {
        const auto digit = HexDigitValue(c);
        if (!digit)
            return std::nullopt;
        bits = bits * 16 + *digit;
        // Testing after each digit keeps the next multiplication far inside 64 bits, however long
        // the text. Leading zeros do no harm; "100000000" (2^32) fails at its ninth digit.
        if (bits > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(bits);
}

// The rest of a text as the magnitude of a decimal number that fits 32 bits
// signed with its sign; nothing otherwise.
std::optional<std::uint32_t> ParseDecimalMagnitude(QStringView digits, bool negative)
{
    if (digits.isEmpty())
        return std::nullopt;
    // The negative range reaches one further: "-2147483648" fits, "2147483648" does not.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (const QChar c : digits) {
        if (!IsAsciiDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<std::uint32_t>(magnitude);
}

// Where the hexadecimal digits start after a "$", "x", "X", "0x" or "0X"
// prefix at `pos`; nothing when there is no such prefix.
std::optional<qsizetype> HexDigitsStart(QStringView text, qsizetype pos)
{
    if (pos < text.size() && (text[pos] == u'$' || text[pos] == u'x' || text[pos] == u'X'))
        return pos + 1;
    // A leading zero alone is no prefix, so "012" goes on to the decimal parser and reads 12.
    if (pos + 1 < text.size() && text[pos] == u'0' && (text[pos + 1] == u'x' || text[pos + 1] == u'X'))
        return pos + 2;
    return std::nullopt;
}

}  // namespace

std::vector<TTagReaderStep> TagReadersFor(DWORD channelType)
{
    for (const TTagReaderRow& row : TagReaderTable) {
        if (row.ChannelType == channelType)
            return {row.Steps.begin(), row.Steps.begin() + static_cast<std::ptrdiff_t>(row.Count)};
    }
    return {};
}

bool ReadTagsFromBlocks(DWORD channelType, const TTagBlockSource& blocks, TTags& tags)
{
    // Cleared up front, so that a channel type without readers also leaves an empty record.
    tags = TTags{};
    for (const TTagReaderStep& step : TagReadersFor(channelType)) {
        // Acceptance counts, not content: an ID3v2 block with a good header but no usable frame
        // still ends the search, and the ID3v1 block is not asked for.
        if (RunReader(step, blocks(step.TagType), tags))
            return true;
    }
    return false;
}

std::int32_t ParseYear(const QString& text)
{
    qsizetype digits = 0;
    // Counts as far as five digits so that a longer run can be told from a year: "20190501" stops
    // at 5 and gives 0, "2019-05-01" stops at 4 and gives 2019.
    while (digits < text.size() && digits <= 4 && IsAsciiDigit(text[digits]))
        ++digits;
    if (digits < 1 || digits > 4)
        return 0;
    std::int32_t year = 0;
    for (qsizetype i = 0; i < digits; ++i)
        year = year * 10 + (text[i].unicode() - u'0');
    return year;
}

void ParseMonthAndDay(const QString& text, std::int32_t& month, std::int32_t& day)
{
    month = 0;
    day = 0;
    static const QRegularExpression date(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:$|[T ])"));
    const QRegularExpressionMatch match = date.match(text);
    if (!match.hasMatch())
        return;
    const int year = match.captured(1).toInt();
    const int m = match.captured(2).toInt();
    const int d = match.captured(3).toInt();
    // Refuses what the pattern lets through, such as 2019-02-30; month and day then keep the zeros
    // set above.
    if (!QDate::isValid(year, m, d))
        return;
    month = m;
    day = d;
}

void SplitNumberPair(const QString& text, QString& first, QString& second)
{
    // Only the first slash splits: "3/12" gives "3" and "12", "3/12/1" gives "3" and "12/1". The
    // text must not be the same object as first, since it is read again after first is written.
    const qsizetype slash = text.indexOf(u'/');
    if (slash < 0) {
        first = text;
        second.clear();
        return;
    }
    first = text.left(slash);
    second = text.mid(slash + 1);
}

std::optional<std::int32_t> TryTextToInt(const QString& text)
{
    const QStringView view(text);
    qsizetype pos = 0;
    // Only the blank is skipped; a leading tab makes the text no integer.
    while (pos < view.size() && view[pos] == u' ')
        ++pos;
    bool negative = false;
    if (pos < view.size() && (view[pos] == u'+' || view[pos] == u'-')) {
        negative = view[pos] == u'-';
        ++pos;
    }
    std::optional<std::uint32_t> bits;
    // The prefix is tried first because the decimal parser would take the 0 of "0x1F" and then
    // fail at the x.
    if (const auto hexStart = HexDigitsStart(view, pos))
        bits = ParseHexBits(view.mid(*hexStart));
    else
        bits = ParseDecimalMagnitude(view.mid(pos), negative);
    if (!bits)
        return std::nullopt;
    // Two's complement on unsigned bits: also right for 0x80000000 and -2147483648.
    const std::uint32_t value = negative ? 0u - *bits : *bits;
    // The bits are reinterpreted as signed: "$FFFFFFFF" gives -1 and "-$10" gives -16.
    return static_cast<std::int32_t>(value);
}

std::int32_t TextToInt(const QString& text)
{
    return TryTextToInt(text).value_or(0);
}

bool ReadSourceTags(TAudioSource& source, TTags& tags)
{
    const auto blocks = [&source](DWORD tagType) {
        // A tag type without a matching block kind is answered with an empty block, just as if the
        // source had none. The lambda holds the source by reference and is used only during this
        // call.
        const auto kind = TagBlockKindOf(tagType);
        return kind ? source.TagBlock(*kind) : TTagBlock{};
    };
    return ReadTagsFromBlocks(ChannelTypeOf(source.Kind()), blocks, tags);
}
