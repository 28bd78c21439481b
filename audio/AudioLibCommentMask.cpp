#include "audio/AudioLibCommentMask.h"

#include "audio/AudioLibFile.h"

#include <array>
#include <cstdint>
#include <string>

namespace AudioLib {

namespace {

constexpr unsigned char KFlacPadding = 1;
constexpr unsigned char KFlacVorbisComment = 4;
constexpr unsigned char KFlacLastBlock = 0x80;
// More metadata blocks than any FLAC file holds: the walk stops there.
constexpr int KMaxFlacBlocks = 4096;
// Pages looked at for the comment packet of an Ogg file's first stream.
constexpr int KMaxOggPages = 64;
constexpr std::int64_t KOggHeaderBytes = 27;

std::uint32_t LittleEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::uint32_t BigEndian24(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<unsigned char>(bytes[at + 2]);
}

// The bytes of the ID3v2 tag at the start (header, body, footer); 0 for none.
std::int64_t Id3v2Size(TFileWindow& file)
{
    const std::string header = file.ReadBytes(0, 10);
    if (header.size() < 10 || header.compare(0, 3, "ID3") != 0)
        return 0;
    std::int64_t size = 0;
    for (int i = 6; i < 10; ++i) {
        const auto byte = static_cast<unsigned char>(header[static_cast<std::size_t>(i)]);
        if (byte & 0x80)
            return 0;
        size = size << 7 | byte;
    }
    const bool footer = (static_cast<unsigned char>(header[5]) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

bool HideFlacComments(TFileWindow& file, std::int64_t start)
{
    if (file.ReadBytes(start, 4) != "fLaC")
        return false;
    std::int64_t at = start + 4;
    for (int i = 0; i < KMaxFlacBlocks; ++i) {
        const std::string header = file.ReadBytes(at, 4);
        if (header.size() < 4)
            break;
        const auto first = static_cast<unsigned char>(header[0]);
        if ((first & 0x7F) == KFlacVorbisComment)
            file.Overlay(at, std::string(1, static_cast<char>((first & KFlacLastBlock) | KFlacPadding)));
        if (first & KFlacLastBlock)
            break;
        at += 4 + BigEndian24(header, 1);
    }
    return true;
}

// The Ogg page checksum: CRC-32 with the polynomial 0x04C11DB7, not reflected,
// starting at 0, over the page with its checksum field zero.
std::uint32_t OggChecksum(const std::string& page)
{
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
            entries[i] = r;
        }
        return entries;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const auto byte = (i >= 22 && i < 26) ? 0u : static_cast<unsigned char>(page[i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ byte) & 0xFF];
    }
    return crc;
}

// One page of an Ogg file: where it lies and what it holds.
struct TOggPage {
    std::int64_t Start = 0;
    std::int64_t BodyStart = 0;  // relative to the page
    std::string Bytes;           // the whole page
    std::uint32_t Serial = 0;
    bool Continued = false;      // its first packet began on an earlier page
};

bool ReadOggPage(TFileWindow& file, std::int64_t at, TOggPage& page)
{
    const std::string header = file.ReadBytes(at, KOggHeaderBytes);
    if (header.size() < KOggHeaderBytes || header.compare(0, 4, "OggS") != 0 || header[4] != 0)
        return false;
    const auto segments = static_cast<unsigned char>(header[26]);
    const std::string table = file.ReadBytes(at + KOggHeaderBytes, segments);
    if (table.size() < segments)
        return false;
    std::int64_t body = 0;
    for (const char lacing : table)
        body += static_cast<unsigned char>(lacing);
    page.Start = at;
    page.BodyStart = KOggHeaderBytes + segments;
    page.Bytes = file.ReadBytes(at, page.BodyStart + body);
    if (static_cast<std::int64_t>(page.Bytes.size()) < page.BodyStart + body)
        return false;
    page.Serial = LittleEndian32(header, 14);
    page.Continued = (static_cast<unsigned char>(header[5]) & 0x01) != 0;
    return true;
}

// Where in the comment packet's first bytes the change goes, and what it is,
// for the stream whose first packet begins with `first`; false for codecs
// whose comments are kept or a packet that does not fit on its page.
bool CommentPatch(const std::string& first, const std::string& packet, std::size_t& offset, std::string& bytes)
{
    const auto countAfterVendor = [&](std::size_t vendorAt) {
        if (packet.size() < vendorAt + 4)
            return false;
        const std::uint64_t at = vendorAt + 4 + std::uint64_t{LittleEndian32(packet, vendorAt)};
        if (at + 4 > packet.size())
            return false;
        offset = static_cast<std::size_t>(at);
        bytes = std::string(4, '\0');
        return true;
    };
    if (first.compare(0, 7, "\x01vorbis") == 0)
        return packet.compare(0, 7, "\x03vorbis") == 0 && countAfterVendor(7);
    if (first.compare(0, 8, "OpusHead") == 0)
        return packet.compare(0, 8, "OpusTags") == 0 && countAfterVendor(8);
    if (first.compare(0, 5, "\x7F" "FLAC") == 0) {
        if (packet.empty() || (static_cast<unsigned char>(packet[0]) & 0x7F) != KFlacVorbisComment)
            return false;
        offset = 0;
        bytes = std::string(1, static_cast<char>((static_cast<unsigned char>(packet[0]) & KFlacLastBlock) | KFlacPadding));
        return true;
    }
    return false;
}

void HideOggComments(TFileWindow& file)
{
    TOggPage page;
    if (!ReadOggPage(file, 0, page))
        return;
    const std::uint32_t serial = page.Serial;
    const std::string first = page.Bytes.substr(static_cast<std::size_t>(page.BodyStart));
    std::int64_t at = page.Start + static_cast<std::int64_t>(page.Bytes.size());
    for (int i = 0; i < KMaxOggPages; ++i) {
        if (!ReadOggPage(file, at, page))
            return;
        at += static_cast<std::int64_t>(page.Bytes.size());
        if (page.Serial != serial)
            continue;
        // The stream's second page: its comment packet begins here.
        if (page.Continued)
            return;
        std::size_t offset = 0;
        std::string bytes;
        if (!CommentPatch(first, page.Bytes.substr(static_cast<std::size_t>(page.BodyStart)), offset, bytes))
            return;
        const std::size_t patchAt = static_cast<std::size_t>(page.BodyStart) + offset;
        page.Bytes.replace(patchAt, bytes.size(), bytes);
        const std::uint32_t crc = OggChecksum(page.Bytes);
        std::string crcBytes(4, '\0');
        for (int b = 0; b < 4; ++b)
            crcBytes[static_cast<std::size_t>(b)] = static_cast<char>((crc >> (8 * b)) & 0xFF);
        file.Overlay(page.Start + static_cast<std::int64_t>(patchAt), bytes);
        file.Overlay(page.Start + 22, crcBytes);
        return;
    }
}

}  // namespace

void HideCommentLists(TFileWindow& file)
{
    if (!HideFlacComments(file, Id3v2Size(file)))
        HideOggComments(file);
}

}  // namespace AudioLib
