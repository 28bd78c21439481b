/*
 * Checks the choice of tag readers without BASS streams or files. First comes the table of steps
 * for each channel type, then the walk through those steps on blocks kept in memory. The fake
 * source hands out the blocks and notes each kind asked for, so a test sees both the resulting
 * record and where the search stopped.
 */
#include "support/QtPrinters.h"
#include "tags/SourceTags.h"

#include "TagBytes.h"

#include <gtest/gtest.h>

#include <map>

using namespace tagbytes;

namespace {

// The tag blocks of a pretend stream, and the kinds that were asked for.
struct TFakeBlocks {
    // Owns the bytes; the blocks handed out point into these strings, so the map must not change
    // while a reader works on them.
    std::map<DWORD, std::string> Blocks;
    std::vector<DWORD> Asked;

    // The function keeps a pointer to this object, which therefore has to outlive it and stay
    // where it is.
    TTagBlockSource Source()
    {
        return [this](DWORD tagType) {
            // Noted before the lookup, so that a question for a missing block is recorded too.
            Asked.push_back(tagType);
            const auto found = Blocks.find(tagType);
            if (found == Blocks.end())
                return TTagBlock{};
            return TTagBlock{found->second.data(), found->second.size()};
        };
    }
};

const std::string ID3v2Title = Tag(3, 0, Frame(3, "TIT2", Latin1("From ID3v2")));
// The same frame as in ID3v2Title; only the header flag 0x80 differs, so the flag alone causes the
// refusal.
const std::string ID3v2Unsynchronised = Tag(3, 0x80, Frame(3, "TIT2", Latin1("From ID3v2")));
// A valid tag with no text frame: it is accepted, yet gives no title or artist.
const std::string ID3v2PictureOnly = Tag(3, 0, Frame(3, "APIC", "\0image/png\0\x03\0data"s));
const std::string ID3v1TitleArtist = ID3v1Block({"From ID3v1", "ID3v1 Artist", "", "1999", "", 5});

}  // namespace

// The order of the steps is part of what is checked. MP3 tries ID3v2 and then ID3v1, whereas MP4
// tries its own items first and ID3v2 only after them. An empty list means that no tag is read for
// that type.
TEST(TagReadersForTest, ReadersByChannelType)
{
    using K = TTagReaderKind;
    const struct {
        DWORD channelType;
        std::vector<std::pair<K, DWORD>> steps;
    } cases[] = {
        {BASS_CTYPE_STREAM_OGG, {{K::NameValue, BASS_TAG_OGG}}},
        {BASS_CTYPE_STREAM_FLAC, {{K::NameValue, BASS_TAG_OGG}}},
        {BASS_CTYPE_STREAM_FLAC_OGG, {{K::NameValue, BASS_TAG_OGG}}},
        {BASS_CTYPE_STREAM_MP1, {{K::ID3v2, BASS_TAG_ID3V2}, {K::ID3v1, BASS_TAG_ID3}}},
        {BASS_CTYPE_STREAM_MP2, {{K::ID3v2, BASS_TAG_ID3V2}, {K::ID3v1, BASS_TAG_ID3}}},
        {BASS_CTYPE_STREAM_MP3, {{K::ID3v2, BASS_TAG_ID3V2}, {K::ID3v1, BASS_TAG_ID3}}},
        {BASS_CTYPE_STREAM_AAC, {{K::ID3v2, BASS_TAG_ID3V2}, {K::ID3v1, BASS_TAG_ID3}}},
        {BASS_CTYPE_STREAM_AIFF, {{K::ID3v2, BASS_TAG_ID3V2}, {K::NameValue, KTagContainer}}},
        {BASS_CTYPE_STREAM_MP4, {{K::NameValue, BASS_TAG_MP4}, {K::ID3v2, BASS_TAG_ID3V2}}},
        {BASS_CTYPE_STREAM_WMA, {{K::NameValue, BASS_TAG_WMA}}},
        {BASS_CTYPE_STREAM_WMA_MP3, {}},
        {BASS_CTYPE_STREAM_WAV, {{K::NameValue, KTagContainer}}},  // LIST/INFO as FFmpeg gives it
        {BASS_CTYPE_STREAM_MIDI, {}},
        {BASS_CTYPE_STREAM, {{K::NameValue, KTagContainer}}},  // Matroska, WavPack, Speex…
        {0, {}},
    };
    for (const auto& c : cases) {
        // Steps are turned into pairs, which compare with ==, so kind, tag type, order and count
        // are all checked at once.
        std::vector<std::pair<K, DWORD>> steps;
        for (const TTagReaderStep& step : TagReadersFor(c.channelType))
            steps.emplace_back(step.Kind, step.TagType);
        EXPECT_EQ(steps, c.steps) << std::hex << c.channelType;
    }
}

// The search ends at the first tag accepted, even one that fills nothing: an MP4 with only
// "Encoder=x" gives an empty title, and its ID3v2 title is never asked for. Only a missing or
// refused block leads on to the next step.
TEST(ReadTagsFromBlocksTest, FirstAcceptedTagSuppliesTheWholeRecord)
{
    const struct {
        const char* name;
        DWORD channelType;
        std::map<DWORD, std::string> blocks;
        bool found;
        const char* title;
        const char* artist;
        // The kinds in the order they must be asked for. It is empty for MP3 inside ASF, which has
        // no steps, so even its WMA block goes unread.
        std::vector<DWORD> asked;
    } cases[] = {
        {"MP3 with both ID3 tags: no merging", BASS_CTYPE_STREAM_MP3,
         {{BASS_TAG_ID3V2, ID3v2Title}, {BASS_TAG_ID3, ID3v1TitleArtist}}, true, "From ID3v2", "",
         {BASS_TAG_ID3V2}},
        {"MP3 with a rejected ID3v2 tag", BASS_CTYPE_STREAM_MP3,
         {{BASS_TAG_ID3V2, ID3v2Unsynchronised}, {BASS_TAG_ID3, ID3v1TitleArtist}}, true, "From ID3v1",
         "ID3v1 Artist", {BASS_TAG_ID3V2, BASS_TAG_ID3}},
        {"MP3 whose ID3v2 tag holds only a picture", BASS_CTYPE_STREAM_MP3,
         {{BASS_TAG_ID3V2, ID3v2PictureOnly}, {BASS_TAG_ID3, ID3v1TitleArtist}}, true, "", "", {BASS_TAG_ID3V2}},
        {"AAC with ID3v1 only", BASS_CTYPE_STREAM_AAC, {{BASS_TAG_ID3, ID3v1TitleArtist}}, true, "From ID3v1",
         "ID3v1 Artist", {BASS_TAG_ID3V2, BASS_TAG_ID3}},
        {"MP3 without tags", BASS_CTYPE_STREAM_MP3, {}, false, "", "", {BASS_TAG_ID3V2, BASS_TAG_ID3}},
        {"AIFF reads no ID3v1", BASS_CTYPE_STREAM_AIFF, {{BASS_TAG_ID3, ID3v1TitleArtist}}, false, "", "",
         {BASS_TAG_ID3V2, KTagContainer}},
        {"AIFF text chunks after its ID3 chunk", BASS_CTYPE_STREAM_AIFF,
         {{KTagContainer, NameValueBlock({"title=From NAME"})}}, true, "From NAME", "",
         {BASS_TAG_ID3V2, KTagContainer}},
        {"MP4 with metadata", BASS_CTYPE_STREAM_MP4,
         {{BASS_TAG_MP4, NameValueBlock({"Title=From MP4"})}, {BASS_TAG_ID3V2, ID3v2Title}}, true, "From MP4", "",
         {BASS_TAG_MP4}},
        {"MP4 with only an encoder item", BASS_CTYPE_STREAM_MP4,
         {{BASS_TAG_MP4, NameValueBlock({"Encoder=x"})}, {BASS_TAG_ID3V2, ID3v2Title}}, true, "", "",
         {BASS_TAG_MP4}},
        {"MP4 without metadata", BASS_CTYPE_STREAM_MP4, {{BASS_TAG_ID3V2, ID3v2Title}}, true, "From ID3v2", "",
         {BASS_TAG_MP4, BASS_TAG_ID3V2}},
        {"FLAC asks for Ogg comments", BASS_CTYPE_STREAM_FLAC,
         {{BASS_TAG_OGG, NameValueBlock({"ARTIST=From FLAC"})}, {BASS_TAG_ID3V2, ID3v2Title}}, true, "",
         "From FLAC", {BASS_TAG_OGG}},
        {"WMA attributes", BASS_CTYPE_STREAM_WMA, {{BASS_TAG_WMA, NameValueBlock({"WM/AlbumArtist=Band"})}}, true,
         "", "Band", {BASS_TAG_WMA}},
        {"wave file reads no ID3v2 block of its own", BASS_CTYPE_STREAM_WAV, {{BASS_TAG_ID3V2, ID3v2Title}}, false,
         "", "", {KTagContainer}},
        {"wave file's LIST/INFO", BASS_CTYPE_STREAM_WAV,
         {{KTagContainer, NameValueBlock({"title=From INAM", "artist=From IART"})}}, true, "From INAM",
         "From IART", {KTagContainer}},
        {"MP3 inside ASF", BASS_CTYPE_STREAM_WMA_MP3, {{BASS_TAG_WMA, NameValueBlock({"Title=x"})}}, false, "", "",
         {}},
    };
    for (const auto& c : cases) {
        // A new fake for each row, with an empty list of questions, so that nothing asked in one
        // row counts in the next.
        TFakeBlocks fake{c.blocks, {}};
        TTags tags = StaleTags();
        EXPECT_EQ(ReadTagsFromBlocks(c.channelType, fake.Source(), tags), c.found) << c.name;
        EXPECT_EQ(tags.Title, QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(tags.Artist, QString::fromUtf8(c.artist)) << c.name;
        // Shows what the record cannot: that no further block was requested once a tag had been
        // accepted.
        EXPECT_EQ(fake.Asked, c.asked) << c.name;
        // When nothing is found the numbers must be back at 0 as well, not only the texts, since
        // the record came in from StaleTags().
        if (!c.found) {
            EXPECT_EQ(tags.Year, 0) << c.name;
            EXPECT_EQ(tags.TrackNumber, 0) << c.name;
            EXPECT_EQ(tags.TrackCount, 0) << c.name;
        }
    }
}
