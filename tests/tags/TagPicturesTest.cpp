// The picture parsers on bytes: image kinds and sizes, APIC and PIC frames,
// and the choice of the cover.

#include "support/QtPrinters.h"
#include "tags/TagPictures.h"

#include "TagBytes.h"

#include <gtest/gtest.h>

using namespace tagbytes;

namespace {

// The s suffix keeps the embedded zeros, where a plain literal would end at the first one. Width
// sits in bytes 16 to 19 and height in bytes 20 to 23, so a cut at 20 leaves the width but no
// height.
const std::string KPng = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x28\0\0\0\x1E\x08\x02\0\0\0"s;  // 40x30

std::vector<TPicture> ParseId3(const std::string& block)
{
    // The copy ends exactly with the block, so a parser that trusts a frame's size field over the
    // length it is given reads outside the allocation.
    const std::vector<char> bytes = ExactCopy(block, block.size());
    return ParseID3v2Pictures(bytes.data(), bytes.size());
}

}  // namespace

TEST(TagPicturesTest, ImagesAreKnownByTheirBytesWithTheirSize)
{
    const struct {
        const char* name;
        std::string bytes;
        const char* mime;  // nullptr: no image
        // Zero for both sizes means the kind was recognised but the size could not be read. The
        // WebP bits hold each size less one in 14 bits: 0x7C027 gives 39 and 31, hence 40x32.
        int width;
        // JPEG stores height before width, so 01 00 02 00 is 512 wide and 256 high. The BMP height
        // is -30, for rows stored top down, and is expected as 30.
        int height;
    } cases[] = {
        {"PNG", KPng, "image/png", 40, 30},
        {"PNG cut before its size", KPng.substr(0, 20), "image/png", 0, 0},
        {"JPEG after an APP0 segment", "\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08\0\x1E\0\x28\x03"s, "image/jpeg", 40, 30},
        {"progressive JPEG", "\xFF\xD8\xFF\xC2\0\x11\x08\x01\0\x02\0\x03"s, "image/jpeg", 512, 256},
        {"JPEG whose segment runs past the end", "\xFF\xD8\xFF\xE0\xFF\xFF\0\0"s, "image/jpeg", 0, 0},
        {"GIF", "GIF89a\x28\0\x1E\0"s, "image/gif", 40, 30},
        {"BMP", "BM"s + std::string(12, '\0') + "\x28\0\0\0\x28\0\0\0\xE2\xFF\xFF\xFF"s, "image/bmp", 40, 30},
        {"WebP lossless", "RIFF\0\0\0\0WEBPVP8L\0\0\0\0\x2F\x27\xC0\x07\0"s, "image/webp", 40, 32},
        {"words", "this is no image", nullptr, 0, 0},
        {"nothing", "", nullptr, 0, 0},
        {"PNG signature cut", KPng.substr(0, 6), nullptr, 0, 0},
    };
    for (const auto& c : cases) {
        const std::vector<char> bytes = ExactCopy(c.bytes, c.bytes.size());
        const auto image = SniffImage(bytes.data(), bytes.size());
        // ASSERT ends the whole test at the first mismatch, so the cases after it do not run.
        ASSERT_EQ(image.has_value(), c.mime != nullptr) << c.name;
        if (!image)
            continue;
        EXPECT_EQ(image->Mime, QString::fromLatin1(c.mime)) << c.name;
        EXPECT_EQ(image->Width, c.width) << c.name;
        EXPECT_EQ(image->Height, c.height) << c.name;
    }
}

TEST(TagPicturesTest, ApicAndPicFramesGiveTheirPictures)
{
    // The literals are split because a hex escape takes every hex digit after it: the D would join
    // \xFE, as the B of Back would join \x04 below.
    const std::string apic = "\x01image/png\0\x03"s + "\xFF\xFE" + "D\0\0\0"s + KPng;  // UTF-16 description
    const std::string pic = "\0PNG\x04"s + "Back\0"s + KPng;
    const struct {
        const char* name;
        std::string block;
        std::size_t count;
        // Not compared when count is 0. In the cut case 40 of 67 bytes remain, while the frame
        // still claims its full 47 bytes of data.
        std::uint32_t type;
    } cases[] = {
        {"2.3 APIC", Tag(3, 0, Frame(3, "APIC", apic)), 1, 3},
        {"2.4 APIC", Tag(4, 0, Frame(4, "APIC", apic)), 1, 3},
        {"2.2 PIC", Tag(2, 0, Frame(2, "PIC", pic)), 1, 4},
        {"compressed frame", Tag(3, 0, Frame(3, "APIC", apic, 0x80)), 0, 0},
        {"MIME type without its end", Tag(3, 0, Frame(3, "APIC", "\0image/png"s)), 0, 0},
        {"no picture type", Tag(3, 0, Frame(3, "APIC", "\0image/png\0"s)), 0, 0},
        {"unknown encoding", Tag(3, 0, Frame(3, "APIC", "\x07image/png\0\x03\0"s + KPng)), 0, 0},
        {"frame past the tag", Tag(3, 0, Frame(3, "APIC", apic)).substr(0, 40), 0, 0},
        {"not a tag", "no tag here", 0, 0},
    };
    for (const auto& c : cases) {
        const std::vector<TPicture> pictures = ParseId3(c.block);
        ASSERT_EQ(pictures.size(), c.count) << c.name;
        // front() on an empty vector is undefined, so cases without a picture stop here.
        if (c.count == 0)
            continue;
        EXPECT_EQ(pictures.front().Type, c.type) << c.name;
        EXPECT_EQ(pictures.front().Data, QByteArray::fromStdString(KPng)) << c.name;
    }
}

TEST(TagPicturesTest, TheFrontCoverIsChosenElseTheFirst)
{
    const auto picture = [](std::uint32_t type, const char* description) {
        return TPicture{type, QStringLiteral("image/png"), QString::fromLatin1(description), {}, 0, 0};
    };
    // Type 3 wins over an earlier picture of another type, and the first of two with type 3 is
    // taken.
    EXPECT_EQ(ChooseCover({picture(4, "back"), picture(3, "front"), picture(3, "second")})->Description, "front");
    EXPECT_EQ(ChooseCover({picture(4, "back"), picture(0, "other")})->Description, "back");
    EXPECT_FALSE(ChooseCover({}));
}
