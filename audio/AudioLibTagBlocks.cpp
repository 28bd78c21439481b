/*
 * Collects a sound file's tags as blocks of bytes, together with its pictures, and keeps them for
 * later calls. TTagBlocks loads a block when it is first asked for: ID3 blocks are cut straight
 * out of the file through a TFileWindow, while Vorbis comments, MP4 items and ASF attributes go
 * through TagLib and a TListWriter, which turns them into one name=value list. Container tags come
 * ready-made with the TSourceInfo. Get and Pictures take the lock; Load and LoadList rely on it
 * being held.
 */
#include "audio/AudioLibTagBlocks.h"

#include "audio/AudioLibFile.h"
#include "common/FileNameBytes.h"

#include <asffile.h>
#include <flacfile.h>
#include <flacpicture.h>
#include <mp4coverart.h>
#include <id3v2framefactory.h>
#include <mp4file.h>
#include <oggflacfile.h>
#include <opusfile.h>
#include <tdebuglistener.h>
#include <tfilestream.h>
#include <vorbisfile.h>
#include <asfpicture.h>
#include <xiphcomment.h>

#include <algorithm>
#include <optional>
#include <cstring>
#include <set>

namespace AudioLib {

namespace {

// Bounds the walk through WAVE files as well. Each step moves at least 8 bytes on, so the walk
// would end anyway, but a large file of empty chunks could make it very long.
constexpr int KMaxAiffChunks = 100000;
// TagLib's files are read through streams opened for reading only: TagLib
// itself would open a file for writing as well, and a source is only read.
constexpr bool KReadOnly = true;

// The bytes 00 00 01 02 give 258. The caller must have checked that four bytes lie from `at` on;
// the same holds for LittleEndian32.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

std::uint32_t LittleEndian32(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3])) << 24;
}

// The content of the "ID3 " chunk of an AIFF file (sizes big-endian) or of
// a WAVE file (little-endian); empty when there is none.
std::string ReadChunkedId3(TFileWindow& file)
{
    const std::string form = file.ReadBytes(0, 12);
    if (form.size() < 12)
        return {};
    const bool aiff = form.compare(0, 4, "FORM") == 0 && (form.compare(8, 4, "AIFF") == 0 || form.compare(8, 4, "AIFC") == 0);
    const bool wave = form.compare(0, 4, "RIFF") == 0 && form.compare(8, 4, "WAVE") == 0;
    if (!aiff && !wave)
        return {};
    std::int64_t position = 12;
    for (int i = 0; i < KMaxAiffChunks; ++i) {
        const std::string header = file.ReadBytes(position, 8);
        if (header.size() < 8)
            break;
        const std::uint32_t size = aiff ? BigEndian32(header, 4) : LittleEndian32(header, 4);
        if (header.compare(0, 4, "ID3 ") == 0 || header.compare(0, 4, "id3 ") == 0)
            return file.ReadBytes(position + 8, std::min<std::int64_t>(size, KMaxTagBlockBytes));
        // An odd chunk is followed by a pad byte that its size does not count: 5 bytes at position
        // 12 put the next header at 12 + 8 + 5 + 1 = 26. The sum is made in 64 bits, so a size
        // near 4 GiB cannot wrap round and send the walk backwards.
        position += 8 + static_cast<std::int64_t>(size) + (size & 1);
    }
    return {};
}

// Builds the list as UTF-8 "name=value" texts, each ended by a zero byte, with one more zero byte
// after the last. Title "A" and Artist "B" become "Title=A", zero, "Artist=B", zero, zero. Entries
// keep the order in which they were added.
class TListWriter {
public:
    // `unique`: an entry that is already in the list is not repeated.
    explicit TListWriter(bool unique = false) : FUnique(unique) {}

    // An entry without a name is dropped, but an empty value is kept as "name=". Repeats are
    // recognised by the whole entry, so the same name with another value stays in the list.
    void Add(const TagLib::String& name, const TagLib::String& value)
    {
        if (name.isEmpty())
            return;
        std::string entry = name.to8Bit(true);
        entry += '=';
        entry += value.to8Bit(true);
        entry += '\0';
        // The same entry once: Windows Media files often hold their basic
        // attributes both in the content description and as attributes.
        if (FUnique && !FSeen.insert(entry).second)
            return;
        FText += entry;
        ++FCount;
    }
    void Add(const char* name, const TagLib::String& value) { Add(TagLib::String(name, TagLib::String::UTF8), value); }
    // To be called once, after the last Add, because it moves the text out. Without entries the
    // result is an empty string and not a lone zero byte, so that callers can tell by empty() that
    // there are no tags.
    std::string Finish()
    {
        if (FCount == 0)
            return {};
        FText += '\0';
        return std::move(FText);
    }

private:
    bool FUnique;
    std::string FText;
    std::set<std::string> FSeen;
    int FCount = 0;
};

// TagLib's picture as it is; its MIME type is taken from the image's own
// bytes, not from what the tag claims.
void AddPicture(std::vector<TPicture>& pictures, std::uint32_t type, const TagLib::ByteVector& data)
{
    if (data.isEmpty() || data.size() > KMaxPictureBytes)
        return;
    // This QByteArray constructor copies the bytes, so the picture does not depend on the TagLib
    // file, which is gone when the reader returns. Data from which MakePicture makes no picture
    // are left out.
    if (auto picture = MakePicture(QByteArray(data.data(), static_cast<qsizetype>(data.size())), type, QString()))
        pictures.push_back(std::move(*picture));
}

void AddFlacPictures(const TagLib::List<TagLib::FLAC::Picture*>& list, std::vector<TPicture>& pictures)
{
    for (const TagLib::FLAC::Picture* picture : list)
        AddPicture(pictures, static_cast<std::uint32_t>(picture->type()), picture->data());
}

void AddAsfPicture(const TagLib::ASF::Picture& picture, std::vector<TPicture>& pictures)
{
    if (picture.isValid())
        AddPicture(pictures, static_cast<std::uint32_t>(picture.type()), picture.picture());
}

// The Vorbis comment's fields and pictures.
void AddXiph(TagLib::Ogg::XiphComment* comment, TTagListRead& read, TListWriter& list)
{
    if (!comment)
        return;
    const TagLib::Ogg::FieldListMap& fields = comment->fieldListMap();
    for (auto field = fields.begin(); field != fields.end(); ++field)
        for (const TagLib::String& value : field->second)
            list.Add(field->first, value);
    // TagLib keeps the pictures it decodes from the comment in a list of their own, apart from the
    // text fields, so they have to be fetched separately.
    AddFlacPictures(comment->pictureList(), read.Pictures);
}

// Works for the Ogg file types whose tag() is a XiphComment. The stream is declared before the
// file because the file uses it without owning it and must be destroyed first. The `false` skips
// the audio properties, which are not needed here.
template <typename TOggFile>
void ReadOgg(const char* name, TTagListRead& read, TListWriter& list)
{
    TagLib::FileStream stream(name, KReadOnly);
    TOggFile file(&stream, false);
    if (file.isValid())
        AddXiph(file.tag(), read, list);
}

TTagListRead ReadXiph(const char* name, TTagListKind kind)
{
    TTagListRead read;
    TListWriter list;
    switch (kind) {
    case TTagListKind::OggVorbis:
        ReadOgg<TagLib::Ogg::Vorbis::File>(name, read, list);
        break;
    case TTagListKind::OggOpus:
        ReadOgg<TagLib::Ogg::Opus::File>(name, read, list);
        break;
    case TTagListKind::OggFlac:
        ReadOgg<TagLib::Ogg::FLAC::File>(name, read, list);
        break;
    case TTagListKind::Flac: {
        TagLib::FileStream stream(name, KReadOnly);
        TagLib::FLAC::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
        if (!file.isValid())
            break;
        // Pictures from FLAC's own picture blocks come first; those held in the comment are added
        // after them. This happens before the comment is looked for, so a file without one still
        // gives its pictures.
        AddFlacPictures(file.pictureList(), read.Pictures);
        // Some writers keep the pictures as comments instead.
        if (file.hasXiphComment())
            AddXiph(file.xiphComment(false), read, list);
        break;
    }
    default:
        break;
    }
    read.List = list.Finish();
    return read;
}

TTagListRead ReadMp4(const char* name)
{
    // The iTunes atoms and the plain names they are given; 0xA9 is the "©" of the atom names.
    static const struct {
        // Where the letter after 0xA9 is also a hex digit (A to F in either case), the literal is
        // split in two, since the escape would otherwise swallow that letter. New entries need the
        // same care.
        const char* Atom;
        const char* Name;
    } atoms[] = {
        {"\xA9nam", "Title"},     {"\xA9" "ART", "Artist"},  {"aART", "AlbumArtist"}, {"\xA9" "alb", "Album"},
        {"\xA9" "day", "Date"},   {"trkn", "Track"},         {"disk", "Disc"},        {"\xA9gen", "Genre"},
        {"\xA9" "cmt", "Comment"}, {"\xA9wrt", "Composer"},  {"cprt", "Copyright"},   {"\xA9grp", "Grouping"},
        {"desc", "Description"},  {"\xA9lyr", "Lyrics"},     {"\xA9too", "Encoder"},
    };
    TListWriter list;
    TagLib::FileStream stream(name, KReadOnly);
    TagLib::MP4::File file(&stream, false);
    if (!file.isValid() || !file.tag())
        return {};
    const TagLib::MP4::ItemMap& items = file.tag()->itemMap();
    TTagListRead read;
    // Cover art atoms carry no picture type: they are the front cover.
    const auto covers = items.find("covr");
    if (covers != items.end())
        for (const TagLib::MP4::CoverArt& cover : covers->second.toCoverArtList())
            AddPicture(read.Pictures, KPictureFrontCover, cover.data());
    for (const auto& atom : atoms) {
        // Latin-1 turns the byte 0xA9 into the single character "©"; read as UTF-8 that byte alone
        // would be invalid and the atom would not be found.
        const auto item = items.find(TagLib::String(atom.Atom, TagLib::String::Latin1));
        if (item == items.end())
            continue;
        // These two atoms hold a pair of numbers, not text: 3 and 12 become "3/12", 3 and 0 become
        // "3", and 0 and 0 count as not set.
        if (std::strcmp(atom.Atom, "trkn") == 0 || std::strcmp(atom.Atom, "disk") == 0) {
            const TagLib::MP4::Item::IntPair pair = item->second.toIntPair();
            if (pair.first == 0 && pair.second == 0)
                continue;
            TagLib::String value = TagLib::String::number(pair.first);
            if (pair.second > 0)
                value += "/" + TagLib::String::number(pair.second);
            list.Add(atom.Name, value);
        } else {
            for (const TagLib::String& value : item->second.toStringList())
                list.Add(atom.Name, value);
        }
    }
    // Free-form items ("----:mean:name") under their own names.
    for (auto item = items.begin(); item != items.end(); ++item) {
        const TagLib::String& key = item->first;
        if (!key.startsWith("----:"))
            continue;
        // The prefix just checked contains a colon, so rfind cannot fail here. "----:mean:ISRC" is
        // listed as "ISRC".
        const int colon = key.rfind(":");
        for (const TagLib::String& value : item->second.toStringList())
            list.Add(key.substr(static_cast<unsigned>(colon + 1)), value);
    }
    read.List = list.Finish();
    return read;
}

TTagListRead ReadAsf(const char* name)
{
    // Repeats are dropped here: a title found both in the content description and among the
    // attributes appears once if name and value agree, and twice if the values differ.
    TListWriter list(true);
    TTagListRead read;
    TagLib::FileStream stream(name, KReadOnly);
    TagLib::ASF::File file(&stream, false);
    const TagLib::ASF::Tag* tag = file.isValid() ? file.tag() : nullptr;
    if (!tag)
        return {};
    // The content description object first, under the names Windows Media gives them.
    const struct {
        const char* Name;
        TagLib::String Value;
    } basics[] = {
        {"Title", tag->title()},         {"Author", tag->artist()},       {"Copyright", tag->copyright()},
        {"Description", tag->comment()}, {"Rating", tag->rating()},
    };
    for (const auto& basic : basics)
        if (!basic.Value.isEmpty())
            list.Add(basic.Name, basic.Value);
    const TagLib::ASF::AttributeListMap& attributes = tag->attributeListMap();
    for (auto entry = attributes.begin(); entry != attributes.end(); ++entry) {
        for (const TagLib::ASF::Attribute& attribute : entry->second) {
            switch (attribute.type()) {
            case TagLib::ASF::Attribute::UnicodeType:
                list.Add(entry->first, attribute.toString());
                break;
            case TagLib::ASF::Attribute::BoolType:
                list.Add(entry->first, attribute.toBool() ? "1" : "0");
                break;
            case TagLib::ASF::Attribute::WordType:
                list.Add(entry->first, TagLib::String::number(attribute.toUShort()));
                break;
            case TagLib::ASF::Attribute::DWordType:
                // String::number takes an int, which cannot hold values above 2147483647;
                // std::to_string keeps the full unsigned range. The 64-bit case below needs it for
                // the same reason.
                list.Add(entry->first, TagLib::String(std::to_string(attribute.toUInt())));
                break;
            case TagLib::ASF::Attribute::QWordType:
                list.Add(entry->first, TagLib::String(std::to_string(attribute.toULongLong())));
                break;
            case TagLib::ASF::Attribute::BytesType:
                // Of the binary attributes only pictures are used; the others have no text form to
                // put into the list.
                if (entry->first == "WM/Picture")
                    AddAsfPicture(attribute.toPicture(), read.Pictures);
                break;
            default:
                break;  // GUIDs are no text
            }
        }
    }
    read.List = list.Finish();
    return read;
}

// The block kind under which a TagLib tag list is given; nothing for none.
std::optional<TTagBlockKind> ListTagKind(TTagListKind kind)
{
    switch (kind) {
    case TTagListKind::OggVorbis:
    case TTagListKind::OggOpus:
    case TTagListKind::Flac:
    case TTagListKind::OggFlac:
        return TTagBlockKind::VorbisComments;
    case TTagListKind::Mp4:
        return TTagBlockKind::Mp4Items;
    case TTagListKind::Asf:
        return TTagBlockKind::AsfAttributes;
    case TTagListKind::Container:
    case TTagListKind::None:
        break;
    }
    return std::nullopt;
}

// Replaces TagLib's default listener, which prints its debug messages to the standard error
// stream.
class TSilentListener : public TagLib::DebugListener {
public:
    void printMessage(const TagLib::String&) override {}
};

}  // namespace

std::string ReadId3v1Block(TFileWindow& file)
{
    // An ID3v1 tag is exactly the last 128 bytes, so anything shorter cannot hold one.
    if (file.Size() < 128)
        return {};
    std::string block = file.ReadBytes(file.Size() - 128, 128);
    if (block.size() != 128 || block.compare(0, 3, "TAG") != 0)
        return {};
    return block;
}

// A tag at the very start is returned with its 10-byte header. Otherwise the tag is looked for in
// a chunk of an AIFF or WAVE file, and the chunk's content is returned without the chunk header.
std::string ReadId3v2Block(TFileWindow& file)
{
    const std::string header = file.ReadBytes(0, 10);
    if (header.size() < 10 || header.compare(0, 3, "ID3") != 0)
        return ReadChunkedId3(file);
    std::int64_t size = 0;
    for (int i = 6; i < 10; ++i) {
        const auto byte = static_cast<unsigned char>(header[i]);
        if (byte & 0x80)
            return {};  // not a syncsafe size: no ID3v2 tag
        // Each byte carries 7 bits: 00 00 02 01 gives 2 * 128 + 1 = 257, so the block is 267 bytes
        // with the header, or 277 with a footer.
        size = size << 7 | byte;
    }
    // The size in the header counts neither the header nor the footer, so both are added to it
    // below.
    const bool footer = (static_cast<unsigned char>(header[5]) & 0x10) != 0;
    return file.ReadBytes(0, std::min<std::int64_t>(10 + size + (footer ? 10 : 0), KMaxTagBlockBytes));
}

TTagListRead ReadTagList(const QString& file, TTagListKind kind)
{
    // Has to stay alive until the reader returns, since the readers get only a pointer into it.
    const QByteArray name = FileNameBytes(file);
    switch (kind) {
    case TTagListKind::OggVorbis:
    case TTagListKind::OggOpus:
    case TTagListKind::Flac:
    case TTagListKind::OggFlac:
        return ReadXiph(name.constData(), kind);
    case TTagListKind::Mp4:
        return ReadMp4(name.constData());
    case TTagListKind::Asf:
        return ReadAsf(name.constData());
    case TTagListKind::Container:
    case TTagListKind::None:
        break;
    }
    return {};
}

TTagBlocks::TTagBlocks(const QString& file, std::uint64_t offset, std::uint64_t length, const TSourceInfo& info)
    : FFile(file), FOffset(offset), FLength(length), FList(info.TagList)
{
    // FFmpeg read the container's tags and pictures when it opened the file.
    if (FList == TTagListKind::Container) {
        // Tags and pictures are copied, so `info` need not outlive this object. Setting FListRead
        // keeps LoadList from looking for a TagLib list.
        FBlocks[TTagBlockKind::Container] = info.ContainerTags;
        FPictures = info.ContainerPictures;
        FListRead = true;
    }
}

TTagBlock TTagBlocks::Get(TTagBlockKind kind)
{
    std::lock_guard<std::mutex> lock(FLock);
    auto block = FBlocks.find(kind);
    if (block == FBlocks.end()) {
        // Load leaves an entry in FBlocks even when it finds nothing, so the second find succeeds
        // and a missing block is not searched for again at the next call.
        Load(kind);
        block = FBlocks.find(kind);
    }
    if (block->second.empty())
        return {};
    return {block->second.data(), block->second.size()};
}

std::vector<TPicture> TTagBlocks::Pictures()
{
    std::lock_guard<std::mutex> lock(FLock);
    // Reading the pictures stores the tag list too, so a later Get for that list does not open the
    // file again.
    LoadList();
    return FPictures;
}

void TTagBlocks::Load(TTagBlockKind kind)
{
    // Creates the entry before anything is read; it stays empty when the file does not open or has
    // no such block.
    std::string& block = FBlocks[kind];
    if (kind == TTagBlockKind::Id3v1 || kind == TTagBlockKind::Id3v2) {
        TFileWindow file(FFile, FOffset, FLength);
        if (file.IsOpen())
            block = kind == TTagBlockKind::Id3v1 ? ReadId3v1Block(file) : ReadId3v2Block(file);
        return;
    }
    // An empty optional equals no kind, so a source without a TagLib list leaves the block empty,
    // as does a request for another format's list.
    if (ListTagKind(FList) == kind)
        LoadList();
}

void TTagBlocks::LoadList()
{
    // TagLib reads whole files only; one reading gives the list and its pictures.
    const auto listKind = ListTagKind(FList);
    // A non-zero offset or length means that the source is only a part of the file. It then gets
    // neither list nor pictures from here, while the ID3 blocks are still read within that part.
    if (FListRead || FOffset != 0 || FLength != 0 || !listKind)
        return;
    // Set before the reading, whatever it brings, so that a file without tags is opened by TagLib
    // only once and the stored list is not replaced later.
    FListRead = true;
    TTagListRead read = ReadTagList(FFile, FList);
    FBlocks[*listKind] = std::move(read.List);
    FPictures = std::move(read.Pictures);
}

void SilenceTagLib()
{
    // Static because TagLib keeps only the pointer and may use it until the program ends. The
    // setting holds for the whole process.
    static TSilentListener listener;
    TagLib::setDebugListener(&listener);
}

}  // namespace AudioLib
