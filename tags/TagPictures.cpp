#include "tags/TagPictures.h"

#include "tags/ID3Readers.h"

#include <QCoreApplication>

#include <array>
#include <cstring>

namespace {

// Reads numbers and byte runs from a block, refusing anything past its end.
class TByteReader {
public:
    TByteReader(const char* data, std::size_t size) : FData(data), FSize(size) {}

    std::size_t Left() const { return FSize - FPos; }
    std::optional<std::uint32_t> BigEndian32()
    {
        if (Left() < 4)
            return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | static_cast<std::uint8_t>(FData[FPos++]);
        return value;
    }
    std::optional<std::uint8_t> Byte()
    {
        if (Left() < 1)
            return std::nullopt;
        return static_cast<std::uint8_t>(FData[FPos++]);
    }
    const char* Take(std::size_t count)
    {
        if (Left() < count)
            return nullptr;
        const char* start = FData + FPos;
        FPos += count;
        return start;
    }
    const char* Here() const { return FData + FPos; }

private:
    const char* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

std::uint32_t Big16(const unsigned char* at)
{
    return std::uint32_t{at[0]} << 8 | at[1];
}

std::uint32_t Little16(const unsigned char* at)
{
    return std::uint32_t{at[1]} << 8 | at[0];
}

std::uint32_t Big32(const unsigned char* at)
{
    return Big16(at) << 16 | Big16(at + 2);
}

std::uint32_t Little32(const unsigned char* at)
{
    return Little16(at + 2) << 16 | Little16(at);
}

std::uint32_t Little24(const unsigned char* at)
{
    return std::uint32_t{at[2]} << 16 | Little16(at);
}

bool StartsWith(const unsigned char* data, std::size_t size, const char* magic, std::size_t at = 0)
{
    const std::size_t length = std::strlen(magic);
    return size >= at + length && std::memcmp(data + at, magic, length) == 0;
}

std::int32_t Dimension(std::uint32_t value)
{
    return value > 0x7FFFFFFF ? 0 : static_cast<std::int32_t>(value);
}

TImageFormat Image(const char* mime, std::uint32_t width, std::uint32_t height)
{
    return {QString::fromLatin1(mime), Dimension(width), Dimension(height)};
}

bool IsJpegFrameMarker(unsigned char marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// A JPEG's size is in its first frame header (SOFn); the segments before it
// are stepped over by their lengths.
TImageFormat SniffJpeg(const unsigned char* data, std::size_t size)
{
    std::size_t pos = 2;
    while (pos + 4 <= size) {
        if (data[pos] != 0xFF)
            break;
        const unsigned char marker = data[pos + 1];
        if (marker == 0xFF) {
            ++pos;  // fill byte
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            pos += 2;  // markers without a segment
            continue;
        }
        const std::uint32_t length = Big16(data + pos + 2);
        if (IsJpegFrameMarker(marker) && length >= 7 && pos + 9 <= size)
            return Image("image/jpeg", Big16(data + pos + 7), Big16(data + pos + 5));
        if (marker == 0xD9 || marker == 0xDA || length < 2)
            break;
        pos += 2 + length;
    }
    return Image("image/jpeg", 0, 0);
}

std::optional<TImageFormat> SniffBmp(const unsigned char* data, std::size_t size)
{
    if (size < 26)
        return std::nullopt;
    const std::uint32_t header = Little32(data + 14);
    if (header == 12)
        return Image("image/bmp", Little16(data + 18), Little16(data + 20));
    const auto height = static_cast<std::int32_t>(Little32(data + 22));
    return Image("image/bmp", Little32(data + 18), height < 0 ? 0u - static_cast<std::uint32_t>(height)
                                                              : static_cast<std::uint32_t>(height));
}

std::optional<TImageFormat> SniffWebp(const unsigned char* data, std::size_t size)
{
    if (StartsWith(data, size, "VP8 ", 12) && size >= 30)
        return Image("image/webp", Little16(data + 26) & 0x3FFF, Little16(data + 28) & 0x3FFF);
    if (StartsWith(data, size, "VP8L", 12) && size >= 25) {
        const std::uint32_t bits = Little32(data + 21);
        return Image("image/webp", (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (StartsWith(data, size, "VP8X", 12) && size >= 30)
        return Image("image/webp", Little24(data + 24) + 1, Little24(data + 27) + 1);
    return Image("image/webp", 0, 0);
}

// The text of a Latin-1 run up to its zero byte; the reader is left after it.
std::optional<QString> TakeLatin1Text(TByteReader& reader)
{
    const char* start = reader.Here();
    const auto end = static_cast<const char*>(std::memchr(start, 0, reader.Left()));
    if (!end)
        return std::nullopt;
    reader.Take(static_cast<std::size_t>(end - start) + 1);
    return QString::fromLatin1(start, end - start);
}

// APIC: encoding, MIME type, picture type, description, image. PIC (2.2)
// has a three-letter image format where APIC has the MIME type.
std::optional<TPicture> ParsePictureFrame(const TID3v2Frame& frame)
{
    if (frame.FormatFlags != 0)
        return std::nullopt;  // compressed, encrypted or with a length indicator
    TByteReader reader(frame.Data, frame.Size);
    const auto encoding = reader.Byte();
    if (!encoding || *encoding > 3)
        return std::nullopt;
    const bool hasMime = frame.Version == 2 ? reader.Take(3) != nullptr : TakeLatin1Text(reader).has_value();
    const auto type = reader.Byte();
    if (!hasMime || !type)
        return std::nullopt;
    const std::size_t descriptionBytes = SkipFrameText(reader.Here(), reader.Left(), *encoding);
    const QString description = DecodeFrameText(reader.Here(), descriptionBytes, *encoding, false);
    reader.Take(descriptionBytes);
    const std::size_t imageBytes = reader.Left();
    return MakePicture(QByteArray(reader.Take(imageBytes), static_cast<qsizetype>(imageBytes)), *type, description);
}

}  // namespace

std::optional<TImageFormat> SniffImage(const char* data, std::size_t size)
{
    if (data == nullptr)
        return std::nullopt;
    const auto bytes = reinterpret_cast<const unsigned char*>(data);
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return SniffJpeg(bytes, size);
    if (StartsWith(bytes, size, "\x89PNG\r\n\x1A\n"))
        return StartsWith(bytes, size, "IHDR", 12) && size >= 24 ? Image("image/png", Big32(bytes + 16), Big32(bytes + 20))
                                                                 : Image("image/png", 0, 0);
    if (StartsWith(bytes, size, "GIF87a") || StartsWith(bytes, size, "GIF89a"))
        return size >= 10 ? Image("image/gif", Little16(bytes + 6), Little16(bytes + 8)) : Image("image/gif", 0, 0);
    if (StartsWith(bytes, size, "BM"))
        return SniffBmp(bytes, size);
    if (StartsWith(bytes, size, "RIFF") && StartsWith(bytes, size, "WEBP", 8))
        return SniffWebp(bytes, size);
    return std::nullopt;
}

std::optional<TPicture> MakePicture(QByteArray data, std::uint32_t type, const QString& description)
{
    if (data.isEmpty() || static_cast<std::size_t>(data.size()) > KMaxPictureBytes)
        return std::nullopt;
    const auto format = SniffImage(data.constData(), static_cast<std::size_t>(data.size()));
    if (!format)
        return std::nullopt;
    return TPicture{type > 255 ? KPictureOther : type, format->Mime, description, std::move(data), format->Width,
                    format->Height};
}

std::optional<TPicture> ParseFlacPicture(const char* data, std::size_t size)
{
    if (data == nullptr)
        return std::nullopt;
    TByteReader reader(data, size);
    const auto type = reader.BigEndian32();
    const auto mimeLength = reader.BigEndian32();
    if (!type || !mimeLength || !reader.Take(*mimeLength))
        return std::nullopt;
    const auto descriptionLength = reader.BigEndian32();
    const char* description = descriptionLength ? reader.Take(*descriptionLength) : nullptr;
    if (!description)
        return std::nullopt;
    // Width, height, colour depth and palette size as the writer stated
    // them; the image's own header is what counts.
    if (!reader.Take(16))
        return std::nullopt;
    const auto imageLength = reader.BigEndian32();
    const char* image = imageLength ? reader.Take(*imageLength) : nullptr;
    if (!image)
        return std::nullopt;
    return MakePicture(QByteArray(image, static_cast<qsizetype>(*imageLength)), *type,
                       QString::fromUtf8(description, static_cast<qsizetype>(*descriptionLength)));
}

std::vector<TPicture> ParsePictureList(const char* data, std::size_t size)
{
    std::vector<TPicture> pictures;
    if (data == nullptr)
        return pictures;
    TByteReader reader(data, size);
    while (const auto length = reader.BigEndian32()) {
        const char* block = reader.Take(*length);
        if (!block)
            break;
        if (auto picture = ParseFlacPicture(block, *length))
            pictures.push_back(std::move(*picture));
    }
    return pictures;
}

std::vector<TPicture> ParseID3v2Pictures(const char* data, std::size_t size)
{
    std::vector<TPicture> pictures;
    ForEachID3v2Frame(data, size, [&](const TID3v2Frame& frame) {
        if (frame.Id != (frame.Version == 2 ? "PIC" : "APIC"))
            return;
        if (auto picture = ParsePictureFrame(frame))
            pictures.push_back(std::move(*picture));
    });
    return pictures;
}

std::optional<TPicture> ChooseCover(std::vector<TPicture> pictures)
{
    for (TPicture& picture : pictures)
        if (picture.Type == KPictureFrontCover)
            return std::move(picture);
    if (pictures.empty())
        return std::nullopt;
    return std::move(pictures.front());
}

std::optional<TPicture> ReadCoverPicture(DWORD channel)
{
    const TTagBlock id3v2 = BASS_ChannelGetTagBlock(channel, BASS_TAG_ID3V2);
    std::vector<TPicture> pictures = ParseID3v2Pictures(id3v2.Data, id3v2.Size);
    const TTagBlock list = BASS_ChannelGetTagBlock(channel, BASS_TAG_PICTURES);
    for (TPicture& picture : ParsePictureList(list.Data, list.Size))
        pictures.push_back(std::move(picture));
    return ChooseCover(std::move(pictures));
}

QString PictureTypeName(std::uint32_t type)
{
    static const std::array<const char*, 21> names{
        QT_TRANSLATE_NOOP("PictureType", "Other"),
        QT_TRANSLATE_NOOP("PictureType", "File icon"),
        QT_TRANSLATE_NOOP("PictureType", "Other file icon"),
        QT_TRANSLATE_NOOP("PictureType", "Front cover"),
        QT_TRANSLATE_NOOP("PictureType", "Back cover"),
        QT_TRANSLATE_NOOP("PictureType", "Leaflet page"),
        QT_TRANSLATE_NOOP("PictureType", "Media"),
        QT_TRANSLATE_NOOP("PictureType", "Lead artist"),
        QT_TRANSLATE_NOOP("PictureType", "Artist"),
        QT_TRANSLATE_NOOP("PictureType", "Conductor"),
        QT_TRANSLATE_NOOP("PictureType", "Band"),
        QT_TRANSLATE_NOOP("PictureType", "Composer"),
        QT_TRANSLATE_NOOP("PictureType", "Lyricist"),
        QT_TRANSLATE_NOOP("PictureType", "Recording location"),
        QT_TRANSLATE_NOOP("PictureType", "During recording"),
        QT_TRANSLATE_NOOP("PictureType", "During performance"),
        QT_TRANSLATE_NOOP("PictureType", "Screen capture"),
        QT_TRANSLATE_NOOP("PictureType", "A bright coloured fish"),
        QT_TRANSLATE_NOOP("PictureType", "Illustration"),
        QT_TRANSLATE_NOOP("PictureType", "Band logotype"),
        QT_TRANSLATE_NOOP("PictureType", "Publisher logotype"),
    };
    return QCoreApplication::translate("PictureType", names[type < names.size() ? type : 0]);
}
