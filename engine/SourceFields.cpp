#include "engine/SourceFields.h"

#include "common/FileNameBytes.h"
#include "common/FileSystem.h"
#include "tags/CarriedFields.h"
#include "tags/SourceProperties.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

#include <array>
#include <memory>
#include <utility>

namespace {

struct TIoContextDeleter {
    void operator()(AVIOContext* io) const { avio_closep(&io); }
};
struct TFormatContextDeleter {
    void operator()(AVFormatContext* format) const { avformat_close_input(&format); }
};
using TIoContextPtr = std::unique_ptr<AVIOContext, TIoContextDeleter>;
using TFormatContextPtr = std::unique_ptr<AVFormatContext, TFormatContextDeleter>;

// A playlist or a concatenation list names other files and addresses: only
// the source itself is read.
int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

// FFmpeg's generic names of fields that TagLib names otherwise.
constexpr std::array<std::pair<const char*, const char*>, 12> KFFmpegNames{{
    {"album_artist", "ALBUMARTIST"},
    {"track", "TRACKNUMBER"},
    {"disc", "DISCNUMBER"},
    {"encoded_by", "ENCODEDBY"},
    {"publisher", "LABEL"},
    {"artist-sort", "ARTISTSORT"},
    {"album-sort", "ALBUMSORT"},
    {"title-sort", "TITLESORT"},
    {"composer-sort", "COMPOSERSORT"},
    {"album_artist-sort", "ALBUMARTISTSORT"},
    {"lyrics", "LYRICS"},
    {"sort_name", "TITLESORT"},
}};

// What FFmpeg and the containers say of the streams themselves (Matroska's
// statistics come with a language: "BPS-eng").
constexpr std::array<const char*, 10> KStreamDescriptions{{
    "DURATION", "HANDLER_NAME", "VENDOR_ID", "MAJOR_BRAND", "MINOR_VERSION", "COMPATIBLE_BRANDS", "CREATION_TIME",
    "BPS", "NUMBER_OF_FRAMES", "NUMBER_OF_BYTES",
}};

bool DescribesStreams(const QString& upper, bool ofStream)
{
    if (upper.startsWith(QLatin1String("_STATISTICS")) || (ofStream && upper == QLatin1String("LANGUAGE")))
        return true;
    const QString bare = upper.section(u'-', 0, 0);
    for (const char* name : KStreamDescriptions)
        if (bare == QLatin1String(name))
            return true;
    return false;
}

// The entries of one dictionary as fields, an entry that repeats a name
// adding a value.
TTagFields FieldsOf(const AVDictionary* metadata, bool ofStream)
{
    TTagFields fields;
    const AVDictionaryEntry* entry = nullptr;
    while ((entry = av_dict_get(metadata, "", entry, AV_DICT_IGNORE_SUFFIX))) {
        const QString name = FieldNameOfFFmpegName(QString::fromUtf8(entry->key), ofStream);
        const QString value = QString::fromUtf8(entry->value);
        if (name.isEmpty() || value.isEmpty())
            continue;
        const TTagField* field = FindTagField(fields, name);
        QStringList values = field ? field->Values : QStringList();
        values += value;
        SetTagField(fields, name, values);
    }
    return fields;
}

TFormatContextPtr OpenContainer(const QString& file, TIoContextPtr& io)
{
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVIOContext* opened = nullptr;
    const QByteArray url = QByteArrayLiteral("file:") + FileNameBytes(AbsoluteFileName(file));
    const int result = avio_open2(&opened, url.constData(), AVIO_FLAG_READ, nullptr, &options);
    av_dict_free(&options);
    if (result < 0)
        return nullptr;
    io.reset(opened);
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return nullptr;
    format->pb = io.get();
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    format->io_open = &RefuseNestedOpen;
    // On failure the call frees the context and leaves null.
    if (avformat_open_input(&format, url.constData(), nullptr, nullptr) < 0)
        return nullptr;
    return TFormatContextPtr(format);
}

}  // namespace

QString FieldNameOfFFmpegName(const QString& name, bool ofStream)
{
    for (const auto& [ffmpeg, tagLib] : KFFmpegNames)
        if (name.compare(QLatin1String(ffmpeg), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(tagLib);
    const QString upper = CarriedFieldName(name);
    return DescribesStreams(upper, ofStream) ? QString() : upper;
}

TTagFields ReadContainerFields(const QString& file)
{
    TIoContextPtr io;  // outlives the format context that reads through it
    const TFormatContextPtr format = OpenContainer(file, io);
    if (!format)
        return {};
    TTagFields fields = FieldsOf(format->metadata, false);
    // The sound's stream (where Ogg and Matroska keep the tags) adds what
    // the container does not say.
    const int audio = av_find_best_stream(format.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audio < 0)
        return fields;
    for (TTagField& field : FieldsOf(format->streams[audio]->metadata, true))
        if (!FindTagField(fields, field.Name))
            fields.push_back(std::move(field));
    return fields;
}

std::vector<TTagFields> ReadSourceFieldTags(const QString& file)
{
    std::vector<TTagFields> tags = ReadPropertyTags(file);
    if (!tags.empty())
        return tags;
    TTagFields container = ReadContainerFields(file);
    if (!container.empty())
        tags.push_back(std::move(container));
    return tags;
}
