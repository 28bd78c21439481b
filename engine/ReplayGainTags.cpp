/*
 * Replaces the ReplayGain frames in the ID3v2 tag of an MP3 that is open on a descriptor.
 * WriteReplayGain first strips every such frame, then adds gain and peak in pairs, so old values
 * never stand beside new ones. TagLib reads and writes through one stream on the descriptor, and
 * that stream's error is tested after opening and after saving, next to TagLib's own result.
 */
#include "engine/ReplayGainTags.h"

#include "engine/DescriptorStream.h"
#include "engine/FailureReasons.h"

#include <id3v2tag.h>
#include <mpegfile.h>
#include <textidentificationframe.h>

#include <cerrno>
#include <memory>
#include <vector>

namespace {

// Any frame of ReplayGain's: TXXX frames whose description begins so, in
// any letter case (taggers write "replaygain_track_gain" too).
bool IsReplayGainFrame(const TagLib::ID3v2::Frame* frame)
{
    // The cast gives null for a TXXX frame that TagLib holds as another class; such a frame is
    // left alone.
    const auto* text = dynamic_cast<const TagLib::ID3v2::UserTextIdentificationFrame*>(frame);
    return text && text->description().upper().startsWith("REPLAYGAIN_");
}

bool RemoveReplayGainFrames(TagLib::ID3v2::Tag& tag)
{
    // Collected first, because removeFrame changes the very list that this loop walks.
    std::vector<TagLib::ID3v2::Frame*> found;
    for (TagLib::ID3v2::Frame* frame : tag.frameList("TXXX"))
        if (IsReplayGainFrame(frame))
            found.push_back(frame);
    for (TagLib::ID3v2::Frame* frame : found)
        tag.removeFrame(frame);  // and deletes it
    return !found.empty();
}

void AddFrame(TagLib::ID3v2::Tag& tag, const char* description, const QString& value)
{
    // Latin-1: the values are plain digits, and every reader takes them so.
    auto frame = std::make_unique<TagLib::ID3v2::UserTextIdentificationFrame>(TagLib::String::Latin1);
    frame->setDescription(description);
    frame->setText(TagLib::String(value.toStdString()));
    tag.addFrame(frame.release());  // the tag owns its frames
}

void AddValues(TagLib::ID3v2::Tag& tag, const char* gain, const char* peak, const TReplayGain& values)
{
    AddFrame(tag, gain, ReplayGainText(values.GainDb));
    AddFrame(tag, peak, ReplayPeakText(values.Peak));
}

}  // namespace

std::optional<TFailure> WriteReplayGain(int mp3, const TReplayGainTags& values)
{
    if (values.Mode == rgKeep)
        return std::nullopt;
    // rgMeasure with neither Track nor Album counts as not adding, so it only removes, as rgNone
    // does.
    const bool adding = values.Mode == rgMeasure && (values.Track || values.Album);
    TDescriptorStream stream(mp3);
    const auto failed = [&stream] { return FailureReason::TagWriteFailure(stream.Error()); };
    TagLib::MPEG::File file(&stream, TagLib::ID3v2::FrameFactory::instance(), false);
    if (!file.isValid() || stream.Error() != 0)
        return failed();
    // Nothing to remove and nothing to add: leave before ID3v2Tag(true) below creates an empty
    // tag.
    if (!file.hasID3v2Tag() && !adding)
        return std::nullopt;
    TagLib::ID3v2::Tag& tag = *file.ID3v2Tag(true);
    bool changed = RemoveReplayGainFrames(tag);
    if (adding) {
        if (values.Track)
            AddValues(tag, "REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK", *values.Track);
        if (values.Album)
            AddValues(tag, "REPLAYGAIN_ALBUM_GAIN", "REPLAYGAIN_ALBUM_PEAK", *values.Album);
        // Set even when the new values equal the removed ones, so measuring with a value present
        // leads to a save.
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    // The ID3v2 tag alone: an ID3v1 tag stays as it is.
    if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripNone, TagLib::ID3v2::v3,
                   TagLib::File::DoNotDuplicate) ||
        stream.Error() != 0)
        return failed();
    return std::nullopt;
}
