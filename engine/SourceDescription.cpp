/*
 * Gathers the type, stream format, tags and extras of an audio source into one description.
 * InspectSource opens the file and hands it to DescribeSource, which also serves callers that hold
 * an open source. DescribeAsTrack then turns the description of a whole disc image into that of
 * one CUE track, so it has to run after the image was described.
 */
#include "engine/SourceDescription.h"

#include "audio/AudioSource.h"
#include "tags/SourceTags.h"

#include <QCoreApplication>

#include <array>
#include <memory>
#include <utility>

namespace {

// A readable name for a kind of source.
QString SourceTypeName(TSourceKind kind)
{
    static constexpr std::array<std::pair<TSourceKind, const char*>, 13> names{{
        {TSourceKind::Ogg, "Ogg"},
        {TSourceKind::Mp1, "MPEG layer 1"},
        {TSourceKind::Mp2, "MPEG layer 2"},
        {TSourceKind::Mp3, "MP3"},
        {TSourceKind::Aiff, "AIFF"},
        {TSourceKind::Wav, "WAV"},
        {TSourceKind::Wma, "Windows Media"},
        {TSourceKind::WmaMp3, "MP3 in Windows Media"},
        {TSourceKind::Flac, "FLAC"},
        {TSourceKind::FlacOgg, "FLAC in Ogg"},
        {TSourceKind::Aac, "AAC"},
        {TSourceKind::Mp4, "MP4"},
        {TSourceKind::Midi, "MIDI"},
    }};
    for (const auto& [type, name] : names)
        if (type == kind)
            return QString::fromLatin1(name);
    // Reached by a kind that has no entry in the table; unlike the names there, this word is
    // translated.
    return QCoreApplication::translate("CliTags", "other");
}

}  // namespace

TSourceDescription InspectSource(const QString& file)
{
    TSourceOpenError error;
    const std::unique_ptr<TAudioSource> source = TAudioSource::Open(file, {}, error);
    // A file that does not open still gets its cover looked up by path; everything else keeps its
    // defaults.
    if (!source) {
        TSourceDescription description;
        description.Extras.Cover = FindCoverFile(file);
        return description;
    }
    return DescribeSource(*source, file);
}

TSourceDescription DescribeSource(TAudioSource& source, const QString& file)
{
    TSourceDescription description;
    description.Opened = true;
    description.TypeName = SourceTypeName(source.Kind());
    description.Rate = source.Rate();
    description.Channels = source.Channels();
    description.LengthFrames = source.LengthFrames();
    description.HasTags = ReadSourceTags(source, description.Tags);
    // Comes after ReadSourceTags because it takes the tags just read.
    description.Extras = CollectTagExtras(source, description.Tags, file);
    return description;
}

void DescribeAsTrack(TSourceDescription& description, const TSheetTrack& track)
{
    // The image's tags go in as an argument before the result replaces them, and HasTags is tested
    // here before the next line sets it.
    description.Tags = CueTrackTags(*track.Sheet, track.Index, description.HasTags ? description.Tags : TTags());
    description.HasTags = true;
    const TTags& tags = description.Tags;
    TTagExtras& extras = description.Extras;
    if (!tags.AlbumArtist.isEmpty())
        extras.AlbumArtist = tags.AlbumArtist;
    // Number and count move together: a track with disc 2 and count 0 clears an image's count of
    // 3, while a track without a disc number keeps both of the image's.
    if (tags.DiscNumber > 0) {
        extras.DiscNumber = tags.DiscNumber;
        extras.DiscCount = tags.DiscCount;
    }
    // Copied without a test, unlike the fields above, so an unset month or day also overwrites the
    // image's.
    extras.Month = tags.Month;
    extras.Day = tags.Day;
    // The image's other tags filled the image's record, not the track's.
    extras.Filled = TTags();
    // What the image's tags say of one recording, or of the record's own
    // fields, is not the track's; what they say of the album is.
    static const char* const KNotTheTracks[] = {
        "TITLE", "ARTIST", "ALBUM", "ALBUMARTIST", "GENRE", "DATE", "TRACKNUMBER", "DISCNUMBER", "COMMENT",
        "COMPOSER", "TITLESORT", "SUBTITLE", "MUSICBRAINZ_TRACKID", "MUSICBRAINZ_RELEASETRACKID", "ISRC",
        "LYRICS", "UNSYNCEDLYRICS", "BPM", "INITIALKEY", "MOOD", "WORK", "MOVEMENTNAME", "ACOUSTID_ID",
        "ACOUSTID_FINGERPRINT", "REPLAYGAIN_TRACK_GAIN", "REPLAYGAIN_TRACK_PEAK", "CUESHEET"};
    // Fields not listed stay, such as REPLAYGAIN_ALBUM_GAIN, which holds for the whole album.
    for (const char* const name : KNotTheTracks)
        RemoveTagField(extras.Fields, QString::fromLatin1(name));
    const TCueTrack& cue = track.Track();
    // A performer of the track's own may differ from the image's artist, whose sort name and ids
    // would then be wrong; without one they stay.
    if (!cue.Performer.isEmpty())
        for (const char* const name : {"ARTISTS", "ARTISTSORT", "MUSICBRAINZ_ARTISTID"})
            RemoveTagField(extras.Fields, QString::fromLatin1(name));
    // Has to follow the loop that removed the image's ISRC, or the track's own would be dropped
    // too.
    if (!cue.Isrc.isEmpty())
        SetTagField(extras.Fields, QStringLiteral("ISRC"), {cue.Isrc});
}
