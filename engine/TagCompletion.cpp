#include "engine/TagCompletion.h"

#include "audio/AudioSource.h"
#include "engine/LameCommandLine.h"
#include "engine/DescriptorStream.h"
#include "engine/FailureReasons.h"
#include "engine/SourceFields.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "tags/CarriedFields.h"
#include "tags/SourceTags.h"
#include "tags/TagPictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <attachedpictureframe.h>
#include <commentsframe.h>
#include <id3v1tag.h>
#include <id3v2tag.h>
#include <mpegfile.h>
#include <textidentificationframe.h>
#include <tpropertymap.h>

#include <array>
#include <cerrno>
#include <memory>

namespace {

// A count of 0 or less is left out: 2 of 3 gives "2/3", 2 of 0 gives "2".
QString Id3Text(std::int32_t number, std::int32_t count)
{
    return count > 0 ? QStringLiteral("%1/%2").arg(number).arg(count) : QString::number(number);
}

TagLib::String TagText(const QString& text)
{
    // TagLib takes a std::string as Latin-1 unless told otherwise, so the encoding is named;
    // without it letters beyond ASCII would come out garbled.
    return TagLib::String(text.toStdString(), TagLib::String::UTF8);
}

bool HasFrame(const TagLib::ID3v2::Tag& tag, const char* id)
{
    return !tag.frameList(TagLib::ByteVector(id)).isEmpty();
}

void AddTextFrame(TagLib::ID3v2::Tag& tag, const char* id, const QString& text)
{
    // A frame that is there is kept even when its text differs, and an empty text adds no empty
    // frame.
    if (text.isEmpty() || HasFrame(tag, id))
        return;
    auto frame = std::make_unique<TagLib::ID3v2::TextIdentificationFrame>(TagLib::ByteVector(id),
                                                                         TagLib::String::UTF16);
    frame->setText(TagText(text));
    tag.addFrame(frame.release());  // the tag owns its frames
}

TagLib::StringList TagTexts(const QStringList& texts)
{
    TagLib::StringList list;
    for (const QString& text : texts)
        list.append(TagText(text));
    return list;
}

void ReplaceTextFrame(TagLib::ID3v2::Tag& tag, const char* id, const QString& text)
{
    if (text.isEmpty())
        return;
    tag.removeFrames(TagLib::ByteVector(id));
    AddTextFrame(tag, id, text);
}

void AddPictureFrame(TagLib::ID3v2::Tag& tag, const TPicture& picture)
{
    // A picture of whatever type keeps the new one out, not only a front cover.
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
    // A comment in whatever language counts as present, so of two calls with a text only the first
    // can add a frame.
    if (comment.isEmpty() || HasFrame(tag, "COMM"))
        return;
    auto frame = std::make_unique<TagLib::ID3v2::CommentsFrame>(TagLib::String::UTF16);
    frame->setLanguage("eng");
    frame->setText(TagText(comment));
    tag.addFrame(frame.release());
}

// The comment frame that players show (no description), in place of lame's.
void ReplaceCommentFrame(TagLib::ID3v2::Tag& tag, const QString& comment)
{
    if (comment.isEmpty())
        return;
    for (TagLib::ID3v2::Frame* frame : tag.frameList(TagLib::ByteVector("COMM"))) {
        const auto* comments = dynamic_cast<const TagLib::ID3v2::CommentsFrame*>(frame);
        if (comments && comments->description().isEmpty())
            tag.removeFrame(frame);
    }
    AddCommentFrame(tag, comment);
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
    // A frame of another class gives null here, hence an empty year, and is left alone by the
    // length check.
    auto* date = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(dates.front());
    const TagLib::String year = date ? date->toString() : TagLib::String();
    if (year.size() != 4)
        return;  // no year alone: a date of its own (ffmpeg writes TDAT itself)
    // Both are padded to two digits: year 2004, month 3 and day 9 become "2004-03-09".
    date->setText(year + TagText(QStringLiteral("-%1-%2").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'))));
}

// How a record's frame goes into a tag: only where the tag lacks it, or
// over what is there.
enum class TFrameWrite : std::uint8_t { Add, Replace };

// The frames that lame's tag options write, of the record's fields that
// have a value (album artist, disc and the date's day and month are extras
// of their own).
void WriteRecordFrames(TagLib::ID3v2::Tag& tag, const TTags& fields, TFrameWrite how)
{
    const auto text = [&tag, how](const char* id, const QString& value) {
        if (how == TFrameWrite::Add)
            AddTextFrame(tag, id, value);
        else
            ReplaceTextFrame(tag, id, value);
    };
    text("TIT2", fields.Title);
    text("TPE1", fields.Artist);
    text("TALB", fields.Album);
    if (fields.Year != 0)
        text("TDRC", QString::number(fields.Year));
    if (how == TFrameWrite::Add)
        AddCommentFrame(tag, fields.Comment);
    else
        ReplaceCommentFrame(tag, fields.Comment);
    if (fields.TrackNumber != 0)
        text("TRCK", Id3Text(fields.TrackNumber, fields.TrackCount));
    text("TCON", WrittenGenreName(fields.Genre));
    text("TCOP", fields.Copyright);
    text("TCOM", fields.Composer);
    text("TPUB", fields.Publisher);
}

// The same for the ID3v1 tag that lame wrote: its empty fields.
void FillId3v1Tag(TagLib::ID3v1::Tag& tag, const TTags& filled)
{
    const auto fill = [](TagLib::String current, const QString& text, const auto& set) {
        if (current.isEmpty() && !text.isEmpty())
            set(TagText(text));
    };
    fill(tag.title(), filled.Title, [&](const TagLib::String& text) { tag.setTitle(text); });
    fill(tag.artist(), filled.Artist, [&](const TagLib::String& text) { tag.setArtist(text); });
    fill(tag.album(), filled.Album, [&](const TagLib::String& text) { tag.setAlbum(text); });
    fill(tag.comment(), filled.Comment, [&](const TagLib::String& text) { tag.setComment(text); });
    fill(tag.genre(), WrittenGenreName(filled.Genre), [&](const TagLib::String& text) { tag.setGenre(text); });
    if (tag.year() == 0 && filled.Year > 0)
        tag.setYear(static_cast<unsigned>(filled.Year));
    if (tag.track() == 0 && filled.TrackNumber > 0)
        tag.setTrack(static_cast<unsigned>(filled.TrackNumber));
}

// Frames that TagLib maps a field to but drops or cuts when it writes
// ID3v2.3 (mood, release and tagging dates, the set's subtitle, the
// produced notice, an original date beyond its year, iTunes' podcast flag).
bool HoldsInId3v23(const TagLib::ID3v2::Frame& frame, const TagLib::StringList& values)
{
    static const std::array<const char*, 8> dropped{"TMOO", "TDRL", "TDTG", "TSST", "TPRO", "TIPL", "TMCL", "PCST"};
    const TagLib::ByteVector id = frame.frameID();
    for (const char* name : dropped)
        if (id == TagLib::ByteVector(name))
            return false;
    return id != TagLib::ByteVector("TDOR") || (values.size() == 1 && values.front().size() == 4);
}

// The frame of a field as TagLib's property interface makes it, or a TXXX
// frame with its name where ID3v2.3 cannot hold that one.
std::unique_ptr<TagLib::ID3v2::Frame> CarriedFrame(const TTagField& field)
{
    const TagLib::String name = TagText(field.Name);
    const TagLib::StringList values = TagTexts(field.Values);
    std::unique_ptr<TagLib::ID3v2::Frame> frame(TagLib::ID3v2::Frame::createTextualFrame(name, values));
    if (frame && HoldsInId3v23(*frame, values))
        return frame;
    return std::make_unique<TagLib::ID3v2::UserTextIdentificationFrame>(name, values, TagLib::String::UTF8);
}

// A field of the record with all its values, in place of the encoder's
// frame that holds the first (the genre named as lame names it).
void ReplaceWithAllValues(TagLib::ID3v2::Tag& tag, const TTagField& field)
{
    QStringList values = field.Values;
    if (field.Name == QLatin1String("GENRE"))
        for (QString& value : values)
            value = WrittenGenreName(value);
    std::unique_ptr<TagLib::ID3v2::Frame> frame(
        TagLib::ID3v2::Frame::createTextualFrame(TagText(field.Name), TagTexts(values)));
    if (!frame)
        return;
    tag.removeFrames(frame->frameID());
    tag.addFrame(frame.release());
}

void WriteCarriedFields(TagLib::ID3v2::Tag& tag, const TTagFields& fields)
{
    const TagLib::PropertyMap present = tag.properties();
    for (const TTagField& field : fields) {
        if (field.Name.isEmpty() || field.Values.isEmpty())
            continue;
        if (IsRecordTextField(field.Name))
            ReplaceWithAllValues(tag, field);
        else if (!present.contains(TagText(field.Name)))
            tag.addFrame(CarriedFrame(field).release());
    }
}

bool HasExtras(const TTagExtras& extras)
{
    return extras.EncoderFields.has_value() || !extras.AlbumArtist.isEmpty() || extras.DiscNumber > 0 || extras.Cover.has_value() ||
           !extras.Comment.isEmpty() || extras.Day > 0 || !IsEmptyRecord(extras.Filled) || !extras.Fields.empty();
}

std::optional<TPicture> ReadCoverFile(const QString& path)
{
    QFile file;
    if (!IsExistingRegularFile(path) || !OpenForReading(file, path) || file.size() > qint64(KMaxPictureBytes))
        return std::nullopt;
    // The read is bounded as well, so a file that grows after the size check cannot fill the
    // memory.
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
    const std::vector<TTagFields> sourceTags = ReadSourceFieldTags(source);
    TTags completed = tags;
    for (const TTagFields& tag : sourceTags)
        completed = CompleteRecord(completed, RecordOfFields(tag));
    TTagExtras extras;
    extras.AlbumArtist = completed.AlbumArtist;
    extras.DiscNumber = completed.DiscNumber;
    extras.DiscCount = completed.DiscCount;
    extras.Cover = ReadCoverPicture(opened);
    extras.Comment = tags.Comment;
    extras.Month = completed.Month;
    extras.Day = completed.Day;
    if (!extras.Cover)
        extras.Cover = FindCoverFile(source);
    extras.Filled = FilledFields(tags, completed);
    extras.Fields = CarriedFields(sourceTags, completed);
    return extras;
}

TTagExtras ReadTagExtras(const QString& source)
{
    TSourceOpenError error;
    const std::unique_ptr<TAudioSource> opened = TAudioSource::Open(source, {}, error);
    if (!opened) {
        TTagExtras extras;
        extras.Cover = FindCoverFile(source);
        extras.Fields = CarriedFields(ReadSourceFieldTags(source), TTags{});
        return extras;
    }
    TTags tags;
    ReadSourceTags(*opened, tags);
    return CollectTagExtras(*opened, tags, source);
}

std::optional<TFailure> CompleteMp3Tag(int mp3, const TTagExtras& extras, bool addId3v1)
{
    TDescriptorStream stream(mp3);
    const auto failed = [&stream] { return FailureReason::TagWriteFailure(stream.Error()); };
    TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!file.isValid() || stream.Error() != 0)
        return failed();
    if (!file.hasID3v2Tag() && !HasExtras(extras))
        return std::nullopt;
    TagLib::ID3v2::Tag& tag = *file.ID3v2Tag(true);
    if (extras.EncoderFields)
        WriteRecordFrames(tag, *extras.EncoderFields, TFrameWrite::Add);  // what lame's options would have written
    // The fields the source's other tags filled, over what the encoder wrote.
    WriteRecordFrames(tag, extras.Filled, TFrameWrite::Replace);
    if (file.hasID3v1Tag())
        FillId3v1Tag(*file.ID3v1Tag(), extras.Filled);
    AddTextFrame(tag, "TPE2", extras.AlbumArtist);
    if (extras.DiscNumber > 0)
        AddTextFrame(tag, "TPOS", Id3Text(extras.DiscNumber, extras.DiscCount));
    if (extras.Cover)
        AddPictureFrame(tag, *extras.Cover);
    AddCommentFrame(tag, extras.Comment);
    AddDayAndMonth(tag, extras.Month, extras.Day);
    WriteCarriedFields(tag, extras.Fields);
    // Only the tags are rewritten; the audio frames stay as the encoder wrote them.
    const bool duplicate = addId3v1 && !file.hasID3v1Tag();
    if (!file.save(TagLib::MPEG::File::AllTags, TagLib::File::StripNone, TagLib::ID3v2::v3,
                   duplicate ? TagLib::File::Duplicate : TagLib::File::DoNotDuplicate) ||
        stream.Error() != 0)
        return failed();
    return std::nullopt;
}
