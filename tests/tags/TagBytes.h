#pragma once
// Builders of tag blocks as bytes for the reader tests.

#include "tags/SourceTags.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace tagbytes {

using namespace std::string_literals;

inline std::string BigEndian(std::uint32_t value, std::size_t count)
{
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        bytes[count - 1 - i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

inline std::string Synchsafe(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (std::size_t i = 0; i < 4; ++i)
        bytes[3 - i] = static_cast<char>((value >> (7 * i)) & 0x7F);
    return bytes;
}

// An ID3v2 tag: header (with the size of `body`) and body.
inline std::string Tag(int version, std::uint8_t flags, const std::string& body, std::uint8_t revision = 0)
{
    return "ID3"s + static_cast<char>(version) + static_cast<char>(revision) + static_cast<char>(flags) +
           Synchsafe(static_cast<std::uint32_t>(body.size())) + body;
}

// A frame of version 2.2, 2.3 or 2.4 with its size field in that version's form.
inline std::string Frame(int version, const std::string& id, const std::string& data, std::uint8_t formatFlags = 0)
{
    const auto size = static_cast<std::uint32_t>(data.size());
    if (version == 2)
        return id + BigEndian(size, 3) + data;
    const std::string sizeField = version == 4 ? Synchsafe(size) : BigEndian(size, 4);
    return id + sizeField + '\0' + static_cast<char>(formatFlags) + data;
}

// A text frame's data in ISO-8859-1 (encoding 0).
inline std::string Latin1(const std::string& text)
{
    return '\0' + text;
}

// UTF-16 code units as bytes, little- or big-endian, without terminator.
inline std::string Utf16(std::u16string_view text, bool bigEndian)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

inline const std::string LittleEndianMark = "\xFF\xFE"s;
inline const std::string BigEndianMark = "\xFE\xFF"s;

// An ID3v1 block with the given fields; `comment` may be up to 30 bytes.
struct TID3v1Fields {
    std::string Title;
    std::string Artist;
    std::string Album;
    std::string Year;
    std::string Comment;
    std::uint8_t Genre = 0;
};

inline std::string ID3v1Block(const TID3v1Fields& fields)
{
    std::string block(128, '\0');
    block.replace(0, 3, "TAG");
    const auto put = [&block](std::size_t offset, std::size_t width, const std::string& value) {
        block.replace(offset, std::min(width, value.size()), value.substr(0, width));
    };
    put(3, 30, fields.Title);
    put(33, 30, fields.Artist);
    put(63, 30, fields.Album);
    put(93, 4, fields.Year);
    put(97, 30, fields.Comment);
    block[127] = static_cast<char>(fields.Genre);
    return block;
}

// A name=value block: each entry zero-terminated, then an empty text.
inline std::string NameValueBlock(std::initializer_list<std::string> entries)
{
    std::string block;
    for (const std::string& entry : entries)
        block += entry + '\0';
    return block + '\0';
}

// A copy on the heap of exactly `size` bytes, so that a sanitizer sees any
// read past the end.
inline std::vector<char> ExactCopy(const std::string& bytes, std::size_t size)
{
    return std::vector<char>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

// A record with something in every field, to see that a reader clears it.
inline TTags StaleTags()
{
    const QString stale = QStringLiteral("stale");
    return {stale, stale, stale, 1999, stale, 3, 12, stale, stale, stale, stale, stale, 2, 3};
}

}  // namespace tagbytes
