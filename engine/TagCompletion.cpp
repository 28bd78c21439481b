#include "engine/TagCompletion.h"

#include "audio/AudioSource.h"
#include "engine/LameCommandLine.h"
#include "engine/DescriptorStream.h"
#include "engine/FailureReasons.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "tags/SourceTags.h"
#include "tags/TagPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <attachedpictureframe.h>
#include <commentsframe.h>
#include <id3v2tag.h>
#include <mpegfile.h>
#include <textidentificationframe.h>

#include <array>
#include <cerrno>

namespace {

QString Id3Text(std::int32_t number, std::int32_t count)
{
    return count > 0 ? QStringLiteral("%1/%2").arg(number).arg(count) : QString::number(number);
}

TagLib::String TagText(const QString& text)
{
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

bool HasFrame(const TagLib::ID3v2::Tag& tag, const char* id)
{
    return !tag.frameList(TagLib::ByteVector(id)).isEmpty();
}

void AddTextFrame(TagLib::ID3v2::Tag& tag, const char* id, const QString& text)
{
    if (text.isEmpty() || HasFrame(tag, id))
        return;
    auto frame = std::make_unique<TagLib::ID3v2::TextIdentificationFrame>(TagLib::ByteVector(id),
                                                                         TagLib::String::UTF16);
    frame->setText(TagText(text));
    tag.addFrame(frame.release());  // the tag owns its frames
}

void AddPictureFrame(TagLib::ID3v2::Tag& tag, const TPicture& picture)
{
    if (HasFrame(tag, "APIC"))
        return;
    auto frame = std::make_unique<TagLib::ID3v2::AttachedPictureFrame>();
    frame->setTextEncoding(TagLib::String::UTF16);
    frame->setMimeType(TagText(picture.Mime));
    frame->setType(static_cast<TagLib::ID3v2::AttachedPictureFrame::Type>(picture.Type));
    frame->setDescription(TagText(picture.Description));
    frame->setPicture(TagLib::ByteVector(picture.Data.constData(), static_cast<unsigned>(picture.Data.size())));
    tag.addFrame(frame.release());
}

void AddCommentFrame(TagLib::ID3v2::Tag& tag, const QString& comment)
{
    if (comment.isEmpty() || HasFrame(tag, "COMM"))
        return;
    auto frame = std::make_unique<TagLib::ID3v2::CommentsFrame>(TagLib::String::UTF16);
    frame->setLanguage("eng");
    frame->setText(TagText(comment));
    tag.addFrame(frame.release());
}

// TagLib reads an ID3v2.3 year (TYER) and date (TDAT) as one TDRC frame and
// writes them apart again for ID3v2.3: a TDRC holding only the year gets the
// day and month of the source's full date.
void AddDayAndMonth(TagLib::ID3v2::Tag& tag, std::int32_t month, std::int32_t day)
{
    if (month <= 0 || day <= 0)
        return;
    const TagLib::ID3v2::FrameList dates = tag.frameList(TagLib::ByteVector("TDRC"));
    if (dates.isEmpty())
        return;
    auto* date = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(dates.front());
    const TagLib::String year = date ? date->toString() : TagLib::String();
    if (year.size() != 4)
        return;  // no year alone: a date of its own (ffmpeg writes TDAT itself)
    date->setText(year + TagText(QStringLiteral("-%1-%2").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'))));
}

// What lame's tag options would have written.
void AddEncoderFields(TagLib::ID3v2::Tag& tag, const TTags& fields)
{
    AddTextFrame(tag, "TIT2", fields.Title);
    AddTextFrame(tag, "TPE1", fields.Artist);
    AddTextFrame(tag, "TALB", fields.Album);
    if (fields.Year != 0)
        AddTextFrame(tag, "TDRC", QString::number(fields.Year));
    AddCommentFrame(tag, fields.Comment);
    if (fields.TrackNumber != 0)
        AddTextFrame(tag, "TRCK", Id3Text(fields.TrackNumber, fields.TrackCount));
    AddTextFrame(tag, "TCON", WrittenGenreName(fields.Genre));
    AddTextFrame(tag, "TCOP", fields.Copyright);
    AddTextFrame(tag, "TCOM", fields.Composer);
    AddTextFrame(tag, "TPUB", fields.Publisher);
}

bool HasExtras(const TTagExtras& extras)
{
    return extras.EncoderFields.has_value() || !extras.AlbumArtist.isEmpty() || extras.DiscNumber > 0 || extras.Cover.has_value() ||
           !extras.Comment.isEmpty() || extras.Day > 0;
}

std::optional<TPicture> ReadCoverFile(const QString& path)
{
    QFile file;
    if (!IsExistingRegularFile(path) || !OpenForReading(file, path) || file.size() > qint64(KMaxPictureBytes))
        return std::nullopt;
    return MakePicture(file.read(qint64(KMaxPictureBytes) + 1), KPictureFrontCover, QString());
}

}  // namespace

std::optional<TPicture> FindCoverFile(const QString& source)
{
    static const std::vector<const char*> names{"cover.jpg", "cover.png", "folder.jpg", "front.jpg"};
    const QString folder = ExtractFilePath(AbsoluteFileName(source));
    const std::vector<TFolderEntry> entries = FindFolderEntries(folder, names);
    for (const char* name : names) {
        for (const TFolderEntry& entry : entries) {
            if (entry.Kind != TEntryKind::File || entry.Name.compare(QLatin1String(name), Qt::CaseInsensitive) != 0)
                continue;
            if (auto picture = ReadCoverFile(folder + entry.Name))
                return picture;
        }
    }
    return std::nullopt;
}

TTagExtras WithEncoderFields(TTagExtras extras, const TTags* tags)
{
    if (tags)
        extras.EncoderFields = *tags;
    return extras;
}

TTagExtras CollectTagExtras(TAudioSource& opened, const TTags& tags, const QString& source)
{
    TTagExtras extras{tags.AlbumArtist, tags.DiscNumber, tags.DiscCount, ReadCoverPicture(opened), tags.Comment,
                      tags.Month, tags.Day, std::nullopt};
    if (!extras.Cover)
        extras.Cover = FindCoverFile(source);
    return extras;
}

TTagExtras ReadTagExtras(const QString& source)
{
    TSourceOpenError error;
    const std::unique_ptr<TAudioSource> opened = TAudioSource::Open(source, {}, error);
    if (!opened)
        return {QString(), 0, 0, FindCoverFile(source), QString(), 0, 0, std::nullopt};
    TTags tags;
    ReadSourceTags(*opened, tags);
    return CollectTagExtras(*opened, tags, source);
}

std::optional<TFailure> CompleteMp3Tag(int mp3, const TTagExtras& extras, bool addId3v1)
{
    TDescriptorStream stream(mp3);
    const auto failed = [&stream] {
        // A write that failed is the file system's to explain.
        if (stream.Error() != 0 && stream.Error() != EIO)
            return FailureReason::OutputFolderNotWritable(stream.Error());
        return FailureReason::TagsNotCompleted();
    };
    TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!file.isValid() || stream.Error() != 0)
        return failed();
    if (!file.hasID3v2Tag() && !HasExtras(extras))
        return std::nullopt;
    TagLib::ID3v2::Tag& tag = *file.ID3v2Tag(true);
    if (extras.EncoderFields)
        AddEncoderFields(tag, *extras.EncoderFields);
    AddTextFrame(tag, "TPE2", extras.AlbumArtist);
    if (extras.DiscNumber > 0)
        AddTextFrame(tag, "TPOS", Id3Text(extras.DiscNumber, extras.DiscCount));
    if (extras.Cover)
        AddPictureFrame(tag, *extras.Cover);
    AddCommentFrame(tag, extras.Comment);
    AddDayAndMonth(tag, extras.Month, extras.Day);
    // Only the tags are rewritten; the audio frames stay as the encoder wrote them.
    const bool duplicate = addId3v1 && !file.hasID3v1Tag();
    if (!file.save(TagLib::MPEG::File::AllTags, TagLib::File::StripNone, TagLib::ID3v2::v3,
                   duplicate ? TagLib::File::Duplicate : TagLib::File::DoNotDuplicate) ||
        stream.Error() != 0)
        return failed();
    return std::nullopt;
}
