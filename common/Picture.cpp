/*
 * Tells an image's kind from its leading bytes and reads its size from the header of that format.
 * SniffImage picks the format by signature and hands JPEG, BMP and WebP to their own readers;
 * MakePicture keeps the bytes only if that succeeds. The byte-order helpers check no lengths, so
 * their callers do it before each read. A known signature with a header that is cut short still
 * gives the kind, with 0 for both sizes, except for BMP, which then gives nothing.
 */
#include "common/Picture.h"

#include <cstring>

namespace {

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
    // Sizes that do not fit a signed 32-bit number become 0, the mark for an unknown size.
    return value > 0x7FFFFFFF ? 0 : static_cast<std::int32_t>(value);
}

TImageFormat Image(const char* mime, std::uint32_t width, std::uint32_t height)
{
    return {QString::fromLatin1(mime), Dimension(width), Dimension(height)};
}

bool IsJpegFrameMarker(unsigned char marker)
{
    // C4, C8 and CC lie within the range but start no frame header.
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
        // The height is at 5 and the width at 7 from the marker, so nine bytes must be there.
        if (IsJpegFrameMarker(marker) && length >= 7 && pos + 9 <= size)
            return Image("image/jpeg", Big16(data + pos + 7), Big16(data + pos + 5));
        // Image data follows a start of scan, so stepping by lengths ends here; a length below 2
        // could not even cover itself.
        if (marker == 0xD9 || marker == 0xDA || length < 2)
            break;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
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
    // A negative height marks rows stored from the top down. The unsigned negation turns -480 into
    // 480 and does not overflow for the lowest value, which Dimension then makes 0.
    const auto height = static_cast<std::int32_t>(Little32(data + 22));
    return Image("image/bmp", Little32(data + 18), height < 0 ? 0u - static_cast<std::uint32_t>(height)
                                                              : static_cast<std::uint32_t>(height));
}

std::optional<TImageFormat> SniffWebp(const unsigned char* data, std::size_t size)
{
    // The upper two bits of each 16-bit field are a scale hint, not size.
    if (StartsWith(data, size, "VP8 ", 12) && size >= 30)
        return Image("image/webp", Little16(data + 26) & 0x3FFF, Little16(data + 28) & 0x3FFF);
    if (StartsWith(data, size, "VP8L", 12) && size >= 25) {
        // Two 14-bit fields, each one less than the size: 400 by 300 is stored as 399 | 299 << 14.
        const std::uint32_t bits = Little32(data + 21);
        return Image("image/webp", (bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    }
    if (StartsWith(data, size, "VP8X", 12) && size >= 30)
        return Image("image/webp", Little24(data + 24) + 1, Little24(data + 27) + 1);
    return Image("image/webp", 0, 0);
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
