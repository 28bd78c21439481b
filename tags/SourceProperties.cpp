/*
 * Opens a file through a read-only stream, lets TagLib recognise its format and turns each tag
 * into a list of named fields. ReadPropertyTags does the opening, TagsOf picks the tags by
 * TagLib's concrete file class, and FieldsOf converts each one through its property map. The order
 * in which TagsOf adds the tags is the order in which they win. Every field goes through AddField,
 * which keeps names unique within a tag and refuses a field without values.
 */
#include "tags/SourceProperties.h"

#include "common/FileNameBytes.h"
#include "tags/CarriedFields.h"

#include <apefile.h>
#include <apetag.h>
#include <fileref.h>
#include <flacfile.h>
#include <id3v1tag.h>
#include <id3v2tag.h>
#include <infotag.h>
#include <mp4file.h>
#include <mpcfile.h>
#include <mpegfile.h>
#include <tfilestream.h>
#include <tpropertymap.h>
#include <trueaudiofile.h>
#include <wavfile.h>
#include <wavpackfile.h>
#include <xiphcomment.h>

namespace {

// TagLib's files are read through a stream opened for reading only: TagLib
// itself would open a file for writing as well.
constexpr bool KReadOnly = true;

QString Text(const TagLib::String& text)
{
    // The flag asks for UTF-8, which is what fromStdString expects; without it characters outside
    // Latin-1 would be lost.
    return QString::fromStdString(text.to8Bit(true));
}

QStringList Texts(const TagLib::StringList& values)
{
    // Empty values are dropped here, so a property that holds nothing else ends as an empty list,
    // which AddField refuses.
    QStringList texts;
    for (const TagLib::String& value : values)
        if (!value.isEmpty())
            texts += Text(value);
    return texts;
}

void AddField(TTagFields& fields, const QString& name, const QStringList& values)
{
    // The name is mapped before the lookup: when two properties map to one name, the first keeps
    // its values and the second is dropped, not merged.
    const QString carried = CarriedFieldName(name);
    if (!values.isEmpty() && !FindTagField(fields, carried))
        fields.push_back({carried, values});
}

TTagFields FieldsOf(const TagLib::PropertyMap& properties)
{
    TTagFields fields;
    for (auto property = properties.begin(); property != properties.end(); ++property)
        AddField(fields, Text(property->first), Texts(property->second));
    return fields;
}

// TagLib 1's Tag::properties() is no virtual function: each kind of tag is
// asked as itself.
template <typename TTag>
void AddTag(std::vector<TTagFields>& tags, TTag* tag)
{
    if (!tag)
        return;
    TTagFields fields = FieldsOf(tag->properties());
    if (!fields.empty())
        tags.push_back(std::move(fields));
}

// What TagLib's property interface leaves out of an MP4 tag: the publisher,
// and the free-form items ("----:com.apple.iTunes:replaygain_track_gain")
// that it has no name for.
void AddMp4Items(const TagLib::MP4::Tag& tag, TTagFields& fields)
{
    const TagLib::MP4::ItemMap& items = tag.itemMap();
    const auto publisher = items.find(TagLib::String("\xA9pub", TagLib::String::Latin1));
    if (publisher != items.end())
        AddField(fields, QStringLiteral("LABEL"), Texts(publisher->second.toStringList()));
    const TagLib::PropertyMap properties = tag.properties();
    const TagLib::StringList unnamed = properties.unsupportedData();
    for (const TagLib::String& key : unnamed) {
        if (!key.startsWith("----:"))
            continue;
        const auto item = items.find(key);
        // The field name is what follows the last colon:
        // "----:com.apple.iTunes:replaygain_track_gain" has it at index 21, so the name starts at
        // 22. A field that the property interface already gave stays as it is.
        if (item != items.end())
            AddField(fields, Text(key.substr(static_cast<unsigned>(key.rfind(":") + 1))), Texts(item->second.toStringList()));
    }
}

std::vector<TTagFields> TagsOf(TagLib::File& file)
{
    std::vector<TTagFields> tags;
    if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(&file)) {
        AddTag(tags, mpeg->ID3v2Tag());
        AddTag(tags, mpeg->APETag());
        AddTag(tags, mpeg->ID3v1Tag());
    } else if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(&file)) {
        // TagLib's WAV file hands out a tag object even when the chunk is absent, so the has-tests
        // decide; AddTag skips the null.
        AddTag(tags, wav->hasID3v2Tag() ? wav->ID3v2Tag() : nullptr);
        AddTag(tags, wav->hasInfoTag() ? wav->InfoTag() : nullptr);
    } else if (auto* ape = dynamic_cast<TagLib::APE::File*>(&file)) {
        AddTag(tags, ape->APETag());
        AddTag(tags, ape->ID3v1Tag());
    } else if (auto* wavPack = dynamic_cast<TagLib::WavPack::File*>(&file)) {
        AddTag(tags, wavPack->APETag());
        AddTag(tags, wavPack->ID3v1Tag());
    } else if (auto* musepack = dynamic_cast<TagLib::MPC::File*>(&file)) {
        AddTag(tags, musepack->APETag());
        AddTag(tags, musepack->ID3v1Tag());
    } else if (auto* trueAudio = dynamic_cast<TagLib::TrueAudio::File*>(&file)) {
        AddTag(tags, trueAudio->ID3v2Tag());
        AddTag(tags, trueAudio->ID3v1Tag());
    } else if (auto* flac = dynamic_cast<TagLib::FLAC::File*>(&file)) {
        AddTag(tags, flac->xiphComment());
        AddTag(tags, flac->ID3v2Tag());
        AddTag(tags, flac->ID3v1Tag());
    } else {
        TTagFields fields = FieldsOf(file.properties());
        // The MP4 items join the same list before the test for emptiness, so a file with nothing
        // but such items still yields a tag.
        if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(&file); mp4 && mp4->tag())
            AddMp4Items(*mp4->tag(), fields);
        if (!fields.empty())
            tags.push_back(std::move(fields));
    }
    return tags;
}

}  // namespace

std::vector<TTagFields> ReadPropertyTags(const QString& file)
{
    // Held in a local declared before the stream, so that the name's bytes outlive it.
    const QByteArray name = FileNameBytes(file);
    TagLib::FileStream stream(name.constData(), KReadOnly);
    if (!stream.isOpen())
        return {};
    // False skips the audio properties, which nobody needs here. The FileRef does not own the
    // stream; being declared later, it is destroyed first.
    const TagLib::FileRef source(&stream, false);
    if (source.isNull() || !source.file()->isValid())
        return {};
    return TagsOf(*source.file());
}
