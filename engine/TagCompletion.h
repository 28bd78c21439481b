#pragma once
// The tag of an MP3 file that lame or ffmpeg has written, completed before
// the file takes its final name: what the encoders do not carry over.

#include "engine/ConversionTypes.h"
#include "common/Picture.h"
#include "tags/TagFields.h"
#include "tags/TagRecord.h"

#include <QString>

#include <cstdint>
#include <optional>

class TAudioSource;

// What the MP3's tag gains from the source beyond the encoder's fields.
struct TTagExtras {
    QString AlbumArtist;
    std::int32_t DiscNumber = 0;
    std::int32_t DiscCount = 0;
    std::optional<TPicture> Cover;
    QString Comment;  // for a file whose encoder wrote none (ffmpeg keeps Matroska's as TXXX)
    // The day and month of a full date, kept beside the year (TDAT); 0: none.
    std::int32_t Month = 0;
    std::int32_t Day = 0;
    // The fields lame writes from its tag options, for a file encoded
    // without them (a source encoded in pieces gets its tag once, here).
    std::optional<TTags> EncoderFields;
    // The record's fields that it leaves empty (or holds cut short) and that
    // another tag of the source has (tags/CarriedFields.h FilledFields):
    // written over what the encoder wrote for them. Its album artist, disc,
    // month and day are those above.
    TTags Filled;
    // Every other field of the source's tags, under TagLib's property names
    // and in the order they are written: sort names, MusicBrainz ids,
    // lyrics, the source's own ReplayGain values…; a field of the record
    // with several values (ARTIST…) replaces the encoder's frame. Whatever
    // changes it (ReplayGain measured while converting) does so before
    // CompleteMp3Tag.
    TTagFields Fields;
};

// `extras` with the encoder's fields of `tags` (none: no tags).
TTagExtras WithEncoderFields(TTagExtras extras, const TTags* tags);

// The cover picture that players show for a file without one of its own: a
// cover.jpg, cover.png, folder.jpg or front.jpg beside it (letter case
// ignored), in that order of preference. Nothing when none is a usable image.
std::optional<TPicture> FindCoverFile(const QString& source);

// The extras of an open source whose tags have been read into `tags`; the
// cover comes from the source's tags, else from FindCoverFile. The source's
// tags are read once more as fields (engine/SourceFields.h): what they give
// beyond the record, and the record's empty fields that they fill.
TTagExtras CollectTagExtras(TAudioSource& opened, const TTags& tags, const QString& source);

// The same for a source that is not open: it is opened for its tags alone.
TTagExtras ReadTagExtras(const QString& source);

// Completes the tag of `mp3`: written as ID3v2.3, the version every player
// reads, with the ID3v1 tag kept (or, with addId3v1, made from the ID3v2 tag
// when the file has none); the album artist (TPE2), the disc (TPOS, "2/3")
// the cover (APIC), the comment (COMM) and a full date's day and month
// (TDAT, "DDMM", beside the encoder's TYER) added where the tag lacks them,
// and the encoder's fields (title, artist, album, year, comment, track,
// genre as lame names it, copyright, composer, publisher) when given. lame's comment frame
// (UTF-16 without a byte-order mark) then carries one, so that every reader
// accepts it. The filled fields replace the encoder's frames for them; the
// other fields are written as TagLib's property interface maps them for
// ID3v2.3 (TSOP, TSOA… for sort names, UFID for the MusicBrainz track id,
// USLT for lyrics, TXXX with the name for the rest and for what ID3v2.3 has
// no frame for, such as mood; several values as TagLib writes them), each
// unless the tag already has it. A file without tags and without extras is
// left as it is. The
// file is reached through `mp3`, a descriptor open for reading and writing
// (never by a name). The reason when it cannot be read or written.
std::optional<TFailure> CompleteMp3Tag(int mp3, const TTagExtras& extras = {}, bool addId3v1 = false);
