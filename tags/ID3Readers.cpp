#include "tags/ID3Readers.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// --- ID3v1 --------------------------------------------------------------------

constexpr std::size_t ID3v1BlockSize = 128;

std::uint8_t ByteAt(const char* data, std::size_t offset)
{
    return static_cast<std::uint8_t>(data[offset]);
}

// ID3v1.1 keeps the track in byte 126 behind a zero byte 125.
std::int32_t ID3v1TrackNumber(const char* block)
{
    return ByteAt(block, 125) == 0 ? ByteAt(block, 126) : 0;
}

// --- ID3v2 --------------------------------------------------------------------

constexpr std::size_t TagHeaderLength = 10;

// The frames we read, one slot per field; the slot decides the field.
using TFrameIdTable = std::array<std::string_view, 13>;

constexpr TFrameIdTable ID3v22FrameIds{"TT2", "TP1", "TAL", "TYE", "COM", "TRK", "TCO",
                                       "TCR", "TCM", "TPB", "TP2", "TPA", "TDA"};
constexpr TFrameIdTable ID3v23FrameIds{"TIT2", "TPE1", "TALB", "TYER", "COMM", "TRCK", "TCON",
                                       "TCOP", "TCOM", "TPUB", "TPE2", "TPOS", "TDAT"};

enum TFrameSlot : std::size_t {
    fsTitle = 0,
    fsArtist,
    fsAlbum,
    fsYear,
    fsComment,
    fsTrack,
    fsGenre,
    fsCopyright,
    fsComposer,
    fsPublisher,
    fsAlbumArtist,
    fsDisc,
    fsDate,  // ID3v2.2/2.3: the day and month beside the year, "DDMM"
};

constexpr std::uint8_t UnsynchronisationFlag = 0x80;
constexpr std::uint8_t ExtendedHeaderFlag = 0x40;

struct TID3v2Header {
    std::uint8_t Version = 0;  // 2, 3 or 4
    std::uint8_t Flags = 0;
    std::size_t AreaEnd = 0;   // end of the frame area, within the block
};

// How the frames of a version are laid out.
struct TFrameLayout {
    std::size_t IdLength;       // also the width of the size field
    std::size_t HeaderLength;
    bool SynchsafeSizes;
    bool HasFlags;              // 2.3 and 2.4: status and format bytes
    TFrameIdTable Ids;
};

TFrameLayout LayoutFor(std::uint8_t version)
{
    if (version == 2)
        return {3, 6, false, false, ID3v22FrameIds};
    TFrameLayout layout{4, 10, version == 4, true, ID3v23FrameIds};
    if (version == 4)
        layout.Ids[fsYear] = "TDRC";
    return layout;
}

// The flags a version defines: 2.2 none but unsynchronisation (its compression
// flag cannot be read), 2.3 also extended header and experimental, 2.4 also footer.
std::uint8_t UndefinedFlags(std::uint8_t version)
{
    switch (version) {
    case 2:
        return 0x7F;
    case 3:
        return 0x1F;
    default:
        return 0x0F;
    }
}

std::optional<TID3v2Header> ReadTagHeader(const char* data, std::size_t size)
{
    if (size < TagHeaderLength || std::memcmp(data, "ID3", 3) != 0)
        return std::nullopt;
    TID3v2Header header;
    header.Version = ByteAt(data, 3);
    header.Flags = ByteAt(data, 5);
    if (header.Version < 2 || header.Version > 4 || ByteAt(data, 4) == 0xFF)
        return std::nullopt;
    if ((header.Flags & UnsynchronisationFlag) != 0 || (header.Flags & UndefinedFlags(header.Version)) != 0)
        return std::nullopt;
    std::uint32_t tagSize = 0;
    if (!ReadBigEndianValue(data + 6, 4, true, tagSize))
        return std::nullopt;
    // A tag that claims more than the block holds is read as far as the block goes.
    header.AreaEnd = TagHeaderLength + std::min<std::size_t>(tagSize, size - TagHeaderLength);
    return header;
}

// Where the frames begin: after the extended header when there is one.
// Nothing when that header does not fit or its size is not valid. A size that
// points past the area leaves no frames to read.
std::optional<std::size_t> FirstFramePosition(const char* data, const TID3v2Header& header)
{
    const std::size_t start = TagHeaderLength;
    if (header.Version == 2 || (header.Flags & ExtendedHeaderFlag) == 0)
        return start;
    if (header.AreaEnd - start < 4)
        return std::nullopt;
    std::uint32_t extendedSize = 0;
    if (!ReadBigEndianValue(data + start, 4, header.Version == 4, extendedSize))
        return std::nullopt;
    // 2.3 counts the bytes after the size field, 2.4 the whole extended header.
    const std::uint64_t length = header.Version == 3 ? std::uint64_t{extendedSize} + 4 : extendedSize;
    return static_cast<std::size_t>(std::min<std::uint64_t>(start + length, header.AreaEnd));
}

bool EncodingAllowed(std::uint8_t encoding, std::uint8_t version)
{
    return encoding <= 1 || (version == 4 && encoding <= 3);
}

// A genre written as a reference to the ID3v1 list, "(13)", is given as the
// number alone ("13"), which lame and players read as that genre; "(13)Pop",
// a reference with a refinement, as its text. Anything else stays.
QString GenreText(const QString& text)
{
    static const QRegularExpression reference(QStringLiteral("^\\((\\d{1,3})\\)(.*)$"));
    const QRegularExpressionMatch match = reference.match(text);
    if (!match.hasMatch())
        return text;
    const QString refinement = match.captured(2).trimmed();
    return refinement.isEmpty() || refinement.startsWith(u'(') ? match.captured(1) : refinement;
}

// "n/m" as its two numbers; a part that is no number gives 0.
void SplitNumbers(const QString& text, std::int32_t& number, std::int32_t& count)
{
    QString first;
    QString second;
    SplitNumberPair(text, first, second);
    number = TextToInt(first);
    count = TextToInt(second);
}

// The month and day of a whole date ("2013-01-31"); a year alone leaves
// those of a date frame read before it.
void StoreMonthAndDay(const QString& text, TTags& tags)
{
    std::int32_t month = 0;
    std::int32_t day = 0;
    ParseMonthAndDay(text, month, day);
    if (month > 0) {
        tags.Month = month;
        tags.Day = day;
    }
}

// An ID3v2.3 date frame, "DDMM"; anything that is no day of the year is left out.
void StoreDayMonth(const QString& text, TTags& tags)
{
    static const QRegularExpression dayMonth(QStringLiteral("^(\\d{2})(\\d{2})$"));
    const QRegularExpressionMatch match = dayMonth.match(text.trimmed());
    if (!match.hasMatch())
        return;
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    if (!QDate::isValid(2000, month, day))  // a leap year: 29 February is a day
        return;
    tags.Month = month;
    tags.Day = day;
}

void StoreFrameText(TFrameSlot slot, const QString& text, TTags& tags)
{
    switch (slot) {
    case fsTitle: tags.Title = text; break;
    case fsArtist: tags.Artist = text; break;
    case fsAlbum: tags.Album = text; break;
    case fsYear:
        tags.Year = ParseYear(text);
        StoreMonthAndDay(text, tags);  // ID3v2.4's TDRC holds a whole date
        break;
    case fsDate: StoreDayMonth(text, tags); break;
    case fsComment: tags.Comment = text; break;
    case fsTrack: SplitNumbers(text, tags.TrackNumber, tags.TrackCount); break;
    case fsGenre: tags.Genre = GenreText(text); break;
    case fsCopyright: tags.Copyright = text; break;
    case fsComposer: tags.Composer = text; break;
    case fsPublisher: tags.Publisher = text; break;
    case fsAlbumArtist: tags.AlbumArtist = text; break;
    case fsDisc: SplitNumbers(text, tags.DiscNumber, tags.DiscCount); break;
    }
}

// What the walk remembers beyond the record: whether the comment taken so
// far had an empty description (the comment proper).
struct TWalkState {
    bool PlainComment = false;
};

// Comment frames that players write for themselves ("iTunNORM", "iTunSMPB",
// "iTunPGAP"…) are not the comment. One with an empty description is the
// comment proper and is preferred to those with a description; among equals
// the last one counts.
bool TakesComment(const QString& description, TWalkState& state)
{
    if (description.startsWith(QLatin1String("iTun")))
        return false;
    if (!description.isEmpty())
        return !state.PlainComment;
    state.PlainComment = true;
    return true;
}

// One frame of a known slot: `frame` is its data after the header. Frames
// that are transformed (format flags), of an encoding the version does not
// allow, or too short for their leading bytes are passed over.
void ReadKnownFrame(TFrameSlot slot, const char* frame, std::size_t frameSize, std::uint8_t formatFlags,
                    std::uint8_t version, TTags& tags, TWalkState& state)
{
    const std::size_t leadingBytes = slot == fsComment ? 4 : 1;  // encoding (and language)
    if (formatFlags != 0 || frameSize < leadingBytes)
        return;
    const std::uint8_t encoding = ByteAt(frame, 0);
    if (!EncodingAllowed(encoding, version))
        return;
    const char* body = frame + leadingBytes;
    const std::size_t bodySize = frameSize - leadingBytes;
    if (slot == fsComment && !TakesComment(DecodeFrameText(body, bodySize, encoding, false), state))
        return;
    StoreFrameText(slot, DecodeFrameText(body, bodySize, encoding, slot == fsComment), tags);
}

std::optional<TFrameSlot> FindSlot(const TFrameIdTable& ids, std::string_view id)
{
    for (std::size_t slot = 0; slot < ids.size(); ++slot) {
        if (ids[slot] == id)
            return static_cast<TFrameSlot>(slot);
    }
    return std::nullopt;
}

// The identifier bytes up to the first zero byte among them.
std::string_view FrameId(const char* header, std::size_t idLength)
{
    const std::string_view id(header, idLength);
    return id.substr(0, id.find('\0'));
}

// Walks the frames from `pos` to `end`. The walk ends at an invalid
// identifier or size, or at a frame that runs past the area; what was read
// before it stands.
void WalkFrames(const char* data, std::size_t pos, std::size_t end, std::uint8_t version,
                const TID3v2FrameVisitor& visit)
{
    const TFrameLayout layout = LayoutFor(version);
    while (pos < end && end - pos > layout.HeaderLength) {
        const char* header = data + pos;
        const std::string_view id = FrameId(header, layout.IdLength);
        std::uint32_t frameSize = 0;
        if (!IsValidFrameId(id) ||
            !ReadBigEndianValue(header + layout.IdLength, layout.IdLength, layout.SynchsafeSizes, frameSize))
            return;
        if (frameSize > end - pos - layout.HeaderLength)
            return;
        const std::uint8_t formatFlags = layout.HasFlags ? ByteAt(header, 9) : 0;
        visit({id, header + layout.HeaderLength, frameSize, formatFlags, version});
        pos += layout.HeaderLength + frameSize;
    }
}

// --- Frame text -------------------------------------------------------------------

std::size_t CharacterWidth(std::uint8_t encoding)
{
    return encoding == 1 || encoding == 2 ? 2 : 1;
}

bool IsTerminator(const char* at, std::size_t width)
{
    return at[0] == 0 && (width == 1 || at[1] == 0);
}

// Steps over whole characters up to and including the first terminator.
std::size_t SkipDescription(const char* data, std::size_t length, std::size_t width)
{
    std::size_t pos = 0;
    while (length - pos >= width) {
        const bool terminator = IsTerminator(data + pos, width);
        pos += width;
        if (terminator)
            break;
    }
    return pos;
}

// The length in bytes of the whole characters before the first terminator.
std::size_t TextLength(const char* data, std::size_t length, std::size_t width)
{
    std::size_t count = 0;
    while (length - count >= width && !IsTerminator(data + count, width))
        count += width;
    return count;
}

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Pairs of bytes as UTF-16 code units; an unpaired surrogate becomes U+FFFD.
QString DecodeUtf16(const char* data, std::size_t length, bool bigEndian)
{
    const std::size_t count = length / 2;
    QString text(static_cast<qsizetype>(count), Qt::Uninitialized);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t first = ByteAt(data, 2 * i);
        const std::uint8_t second = ByteAt(data, 2 * i + 1);
        const auto unit = static_cast<char16_t>(bigEndian ? (first << 8) | second : (second << 8) | first);
        text[static_cast<qsizetype>(i)] = QChar(unit);
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool pairedHigh = IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1].unicode());
        if (pairedHigh)
            ++i;
        else if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
            text[i] = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

// UTF-16 led by an optional byte order mark, which wins over the default order.
QString DecodeMarkedUtf16(const char* data, std::size_t length, bool bigEndianByDefault)
{
    if (length >= 2) {
        const std::uint8_t first = ByteAt(data, 0);
        const std::uint8_t second = ByteAt(data, 1);
        if (first == 0xFF && second == 0xFE)
            return DecodeUtf16(data + 2, length - 2, false);
        if (first == 0xFE && second == 0xFF)
            return DecodeUtf16(data + 2, length - 2, true);
    }
    return DecodeUtf16(data, length, bigEndianByDefault);
}

}  // namespace

QString DecodeFixedField(const char* bytes, std::size_t width)
{
    const std::size_t length = std::string_view(bytes, width).find('\0');
    QString text = QString::fromLatin1(bytes, static_cast<qsizetype>(std::min(length, width)));
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= 32)
        --end;
    text.truncate(end);
    return text;
}

bool ParseID3v1Block(const char* data, std::size_t size, TTags& tags)
{
    tags = TTags{};
    if (data == nullptr || size < ID3v1BlockSize)
        return false;
    tags.Title = DecodeFixedField(data + 3, 30);
    tags.Artist = DecodeFixedField(data + 33, 30);
    tags.Album = DecodeFixedField(data + 63, 30);
    tags.Year = TextToInt(DecodeFixedField(data + 93, 4));
    tags.Comment = DecodeFixedField(data + 97, 30);
    tags.TrackNumber = ID3v1TrackNumber(data);
    tags.Genre = QString::number(ByteAt(data, 127));
    return true;
}

QString DecodeFrameText(const char* data, std::size_t length, std::uint8_t encoding, bool skipDescription)
{
    const std::size_t width = CharacterWidth(encoding);
    const std::size_t start = skipDescription ? SkipDescription(data, length, width) : 0;
    const char* text = data + start;
    const std::size_t textLength = TextLength(text, length - start, width);
    if (textLength == 0)
        return {};
    switch (encoding) {
    case 0:
        return QString::fromLatin1(text, static_cast<qsizetype>(textLength));
    case 3:
        return QString::fromUtf8(text, static_cast<qsizetype>(textLength));
    default:
        return DecodeMarkedUtf16(text, textLength, encoding == 2);
    }
}

bool ReadBigEndianValue(const char* bytes, std::size_t count, bool synchsafe, std::uint32_t& value)
{
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t byte = ByteAt(bytes, i);
        if (synchsafe && (byte & 0x80) != 0)
            return false;
        value = (value << (synchsafe ? 7 : 8)) + byte;
    }
    return true;
}

bool IsValidFrameId(std::string_view id)
{
    for (const char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

bool ForEachID3v2Frame(const char* data, std::size_t size, const TID3v2FrameVisitor& visit)
{
    if (data == nullptr)
        return false;
    const auto header = ReadTagHeader(data, size);
    if (!header)
        return false;
    const auto firstFrame = FirstFramePosition(data, *header);
    if (!firstFrame)
        return false;
    WalkFrames(data, *firstFrame, header->AreaEnd, header->Version, visit);
    return true;
}

std::size_t SkipFrameText(const char* data, std::size_t length, std::uint8_t encoding)
{
    return SkipDescription(data, length, CharacterWidth(encoding));
}

bool ParseID3v2Block(const char* data, std::size_t size, TTags& tags)
{
    tags = TTags{};
    TWalkState state;
    // A rejected block visits no frame: the record stays empty.
    return ForEachID3v2Frame(data, size, [&](const TID3v2Frame& frame) {
        if (const auto slot = FindSlot(LayoutFor(frame.Version).Ids, frame.Id))
            ReadKnownFrame(*slot, frame.Data, frame.Size, frame.FormatFlags, frame.Version, tags, state);
    });
}
