/*
 * Turns a CUE sheet, from a text file or from inside a FLAC file, into a list of tracks with their
 * places in the image. Both readers end in SetTrackEnds, which fixes each track's start and end
 * from its neighbours in the list, so the list must be complete and in order by then. A FLAC
 * file's metadata is walked first, and a sheet found there as text goes through the same parser as
 * a .cue file. Two later steps build on the result: CueTrackTags lays a track's texts over the
 * image's own tags, and FindCueImage looks on disk for the file that a sheet names.
 */
#include "tags/CueSheet.h"

#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "tags/SourceTags.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <libcue.h>

#include <memory>
#include <mutex>

namespace {

// Gives the free functions here a translation context of their own for tr().
struct TCueTexts {
    Q_DECLARE_TR_FUNCTIONS(TCueTexts)
};

// libcue's parser keeps its state in globals: one sheet at a time.
std::mutex& ParserLock()
{
    static std::mutex lock;
    return lock;
}

using TCd = std::unique_ptr<Cd, void (*)(Cd*)>;

// The sheet's text as UTF-8: as it is when it is UTF-8 (a byte-order mark
// dropped), else read as Latin-1, as sheets written on Windows often are.
QByteArray AsUtf8(const QByteArray& text)
{
    // Bytes that are not valid UTF-8 decode to U+FFFD, so encoding them again gives other bytes: a
    // lone E9 comes back as EF BF BD. That difference selects Latin-1, under which E9 becomes C3
    // A9.
    QByteArray bytes = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    const QString decoded = QString::fromUtf8(bytes);
    if (decoded.toUtf8() == bytes)
        return bytes;
    return QString::fromLatin1(bytes).toUtf8();
}

QString Text(const char* text)
{
    return text ? QString::fromUtf8(text).trimmed() : QString();
}

QString CdText(Cdtext* cdtext, Pti pti)
{
    return cdtext ? Text(cdtext_get(pti, cdtext)) : QString();
}

// A remark of the sheet's head that libcue does not read ("REM GENRE Rock",
// "REM DISCNUMBER 2"): its value without quotes.
QString HeadRemark(const QString& sheet, const QString& name)
{
    // Only lines before the first TRACK count, so that a remark inside a track is not taken for
    // the album's. The first match wins, and trimming also drops the CR of Windows line ends.
    for (const QString& line : sheet.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QStringLiteral("TRACK "), Qt::CaseInsensitive))
            break;
        // The space at the end keeps a longer remark name that merely begins with `name` from
        // matching.
        const QString head = QStringLiteral("REM ") + name + u' ';
        if (!trimmed.startsWith(head, Qt::CaseInsensitive))
            continue;
        QString value = trimmed.mid(head.size()).trimmed();
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return {};
}

// Takes the part before a slash, so "2/10" gives 2. Text that is no number, zero and negative
// values all give 0, which stands for "not known".
std::int32_t Number(const QString& text)
{
    bool ok = false;
    const int value = text.split(u'/').front().trimmed().toInt(&ok);
    return ok && value > 0 ? value : 0;
}

TCueTrack TrackOf(Track* track, std::int32_t number)
{
    TCueTrack cue;
    cue.Number = number;
    cue.File = Text(track_get_filename(track));
    // A negative start is raised to 0. The template argument is spelled out because the literal
    // and libcue's value differ in type.
    cue.StartFrame = std::max<long>(0, track_get_start(track));
    Cdtext* text = track_get_cdtext(track);
    cue.Title = CdText(text, PTI_TITLE);
    cue.Performer = CdText(text, PTI_PERFORMER);
    cue.Songwriter = CdText(text, PTI_SONGWRITER);
    cue.Isrc = Text(track_get_isrc(track));
    return cue;
}

// Each track runs to the next track's start in its file; a file's first
// track starts at its beginning.
void SetTrackEnds(std::vector<TCueTrack>& tracks)
{
    // Works in place from front to back. A start is set to 0 only where the file changes, and an
    // end is copied only within one file, so no end is taken from a start that is still to be
    // reset. The last track of each file keeps the end it came with.
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (i == 0 || tracks[i - 1].File != tracks[i].File)
            tracks[i].StartFrame = 0;
        if (i + 1 < tracks.size() && tracks[i + 1].File == tracks[i].File)
            tracks[i].EndFrame = tracks[i + 1].StartFrame;
    }
}

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

}  // namespace

std::optional<TCueSheet> ParseCueSheet(const QByteArray& text, QString* error)
{
    const QByteArray utf8 = AsUtf8(text);
    // The deleter is set while the pointer is still null, so leaving early after a failed parse
    // frees nothing, and a parsed sheet is freed on each way out.
    TCd cd(nullptr, &cd_delete);
    {
        const std::lock_guard<std::mutex> lock(ParserLock());
        cd.reset(cue_parse_string(utf8.constData()));
    }
    if (!cd) {
        SetError(error, TCueTexts::tr("The CUE sheet cannot be read."));
        return std::nullopt;
    }
    TCueSheet sheet;
    Cdtext* discText = cd_get_cdtext(cd.get());
    sheet.Title = CdText(discText, PTI_TITLE);
    sheet.Performer = CdText(discText, PTI_PERFORMER);
    sheet.Songwriter = CdText(discText, PTI_SONGWRITER);
    if (Rem* rem = cd_get_rem(cd.get()))
        sheet.Date = Text(rem_get(REM_DATE, rem));
    // Decoded from the same converted bytes that libcue was given, so remarks and CD texts agree
    // on accented letters.
    const QString whole = QString::fromUtf8(utf8);
    sheet.Genre = CdText(discText, PTI_GENRE);
    if (sheet.Genre.isEmpty())
        sheet.Genre = HeadRemark(whole, QStringLiteral("GENRE"));
    sheet.Comment = HeadRemark(whole, QStringLiteral("COMMENT"));
    sheet.DiscNumber = Number(HeadRemark(whole, QStringLiteral("DISCNUMBER")));
    sheet.DiscCount = Number(HeadRemark(whole, QStringLiteral("TOTALDISCS")));
    // libcue counts tracks from 1. The number passed on is the place among all the sheet's tracks,
    // skipped ones included: after a leading data track, the first entry of Tracks has Number 2.
    for (int i = 1; i <= cd_get_ntrack(cd.get()); ++i) {
        Track* track = cd_get_track(cd.get(), i);
        if (track && track_get_mode(track) == MODE_AUDIO && track_get_filename(track))
            sheet.Tracks.push_back(TrackOf(track, std::int32_t(i)));
    }
    if (sheet.Tracks.empty()) {
        SetError(error, TCueTexts::tr("The CUE sheet names no audio track."));
        return std::nullopt;
    }
    SetTrackEnds(sheet.Tracks);
    return sheet;
}

// Starts from the image's tags and overwrites them with what the sheet has, so the order of the
// calls decides: the track's performer is taken after the album's and wins. `index` must lie
// within Tracks; at() throws otherwise.
TTags CueTrackTags(const TCueSheet& sheet, std::size_t index, const TTags& image)
{
    TTags tags = image;
    const TCueTrack& track = sheet.Tracks.at(index);
    const auto take = [](QString& field, const QString& value) {
        if (!value.isEmpty())
            field = value;
    };
    tags.Title = track.Title;  // the image's title names the album, not this track
    take(tags.Artist, sheet.Performer);
    take(tags.Artist, track.Performer);
    take(tags.Album, sheet.Title);
    take(tags.AlbumArtist, sheet.Performer);
    take(tags.Composer, track.Songwriter.isEmpty() ? sheet.Songwriter : track.Songwriter);
    take(tags.Genre, sheet.Genre);
    take(tags.Comment, sheet.Comment);
    tags.TrackNumber = track.Number;
    tags.TrackCount = std::int32_t(sheet.Tracks.size());
    if (const std::int32_t year = ParseYear(sheet.Date)) {
        tags.Year = year;
        ParseMonthAndDay(sheet.Date, tags.Month, tags.Day);
    }
    // Number and count are replaced together, even by a count of 0, so that the image's count is
    // never joined to the sheet's disc number.
    if (sheet.DiscNumber > 0) {
        tags.DiscNumber = sheet.DiscNumber;
        tags.DiscCount = sheet.DiscCount;
    }
    return tags;
}

// Adding half the divisor rounds to the nearest sample for places from 0 up. At 8000 Hz, frame 1
// gives (8000 + 37) / 75 = 107, where the exact value is 106.67.
std::int64_t CueFrameToSample(std::int64_t cueFrame, std::int64_t rate)
{
    // Exact for the rates of CDs and their multiples (588 samples a frame at 44.1 kHz).
    return (cueFrame * rate + KCueFramesPerSecond / 2) / KCueFramesPerSecond;
}

bool IsCueSheetName(const QString& fileName)
{
    return ExtractFileExt(fileName).compare(QLatin1String(".cue"), Qt::CaseInsensitive) == 0;
}

bool MayHoldCueTracks(const QString& fileName)
{
    return IsCueSheetName(fileName) ||
           ExtractFileExt(fileName).compare(QLatin1String(".flac"), Qt::CaseInsensitive) == 0;
}

std::optional<TCueSheet> ReadCueSheetFile(const QString& file, QString* error)
{
    // A sheet is a few kilobytes; anything far larger is no sheet.
    constexpr qint64 KLargestSheet = 4 * 1024 * 1024;
    QFile sheet(file);
    if (!sheet.open(QIODevice::ReadOnly)) {
        SetError(error, TCueTexts::tr("The CUE sheet cannot be opened: %1.").arg(sheet.errorString()));
        return std::nullopt;
    }
    if (sheet.size() > KLargestSheet) {
        SetError(error, TCueTexts::tr("The CUE sheet cannot be read."));
        return std::nullopt;
    }
    return ParseCueSheet(sheet.readAll(), error);
}

namespace {

// The metadata blocks of a FLAC file, read one by one from its head.
constexpr int KFlacStreamInfo = 0;
constexpr int KFlacVorbisComment = 4;
constexpr int KFlacCueSheet = 5;

// Reads `size` bytes, at most 8 to fit the result. The caller must have checked that they lie
// within `bytes`.
std::uint64_t BigEndian(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | std::uint8_t(bytes.at(at + i));
    return value;
}

// Vorbis comments store their lengths low byte first, unlike FLAC's own fields, hence the second
// reader.
std::uint32_t LittleEndian32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes.at(at + i));
    return value;
}

struct TFlacHead {
    std::uint32_t Rate = 0;
    QByteArray CueSheetBlock;
    QString CueSheetComment;
};

// Skips an ID3v2 tag that some programs put before "fLaC".
bool SeekFlacMarker(QFile& file)
{
    // The tag's size has 7 bits in each byte and leaves out the 10 byte header: 00 00 02 01 is
    // 257, so the marker is looked for at 267. On success the file stands at the first metadata
    // block's header, where ReadFlacHead goes on.
    QByteArray head = file.read(10);
    qint64 start = 0;
    if (head.size() == 10 && head.startsWith("ID3"))
        start = 10 + qint64((std::uint8_t(head[6]) & 0x7F) << 21 | (std::uint8_t(head[7]) & 0x7F) << 14 |
                            (std::uint8_t(head[8]) & 0x7F) << 7 | (std::uint8_t(head[9]) & 0x7F));
    return file.seek(start) && file.read(4) == "fLaC";
}

QString CueSheetComment(const QByteArray& block)
{
    if (block.size() < 8)
        return {};
    qsizetype at = 4 + qsizetype(LittleEndian32(block, 0));  // past the vendor string
    if (at + 4 > block.size())
        return {};
    const std::uint32_t count = LittleEndian32(block, at);
    at += 4;
    // The count alone does not bound the loop; it also ends when too few bytes are left for
    // another length. An entry that runs past the block gives up the search, while an empty
    // CUESHEET entry is passed over and a later one may still count.
    for (std::uint32_t i = 0; i < count && at + 4 <= block.size(); ++i) {
        const qsizetype size = qsizetype(LittleEndian32(block, at));
        at += 4;
        if (size < 0 || size > block.size() - at)
            return {};
        const QByteArray entry = block.mid(at, size);
        at += size;
        if (entry.size() > 9 && entry.left(9).compare("CUESHEET=", Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(entry.mid(9));
    }
    return {};
}

std::optional<TFlacHead> ReadFlacHead(const QString& name)
{
    // Pictures may be large; the blocks of interest are small.
    constexpr std::uint32_t KLargestBlockRead = 4 * 1024 * 1024;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly) || !SeekFlacMarker(file))
        return std::nullopt;
    TFlacHead head;
    for (bool last = false; !last;) {
        const QByteArray header = file.read(4);
        if (header.size() != 4)
            return std::nullopt;
        // The top bit marks the last block, the other seven give the type, and three bytes give
        // the size: 84 00 01 00 is the last block, of type 4, with 256 bytes.
        last = (std::uint8_t(header[0]) & 0x80) != 0;
        const int type = std::uint8_t(header[0]) & 0x7F;
        const auto size = std::uint32_t(BigEndian(header, 1, 3));
        const bool wanted = type == KFlacStreamInfo || type == KFlacVorbisComment || type == KFlacCueSheet;
        if (!wanted || size > KLargestBlockRead) {
            if (!file.seek(file.pos() + size))
                return std::nullopt;
            continue;
        }
        const QByteArray block = file.read(size);
        if (block.size() != qsizetype(size))
            return std::nullopt;
        // The rate is the 20 bits from byte 10 on, so the low 4 of the 24 bits read are shifted
        // out: 0A C4 42 gives 0xAC44, which is 44100.
        if (type == KFlacStreamInfo && size >= 18)
            head.Rate = std::uint32_t(BigEndian(block, 10, 3) >> 4);
        else if (type == KFlacVorbisComment)
            head.CueSheetComment = CueSheetComment(block);
        else if (type == KFlacCueSheet)
            head.CueSheetBlock = block;
    }
    return head;
}

// The tracks of a CUESHEET block: each from its INDEX 01 (its first index
// when it has none), the lead-out left out.
std::vector<TCueTrack> CueSheetBlockTracks(const QByteArray& block, std::uint32_t rate)
{
    constexpr qsizetype KHead = 128 + 8 + 259;  // catalogue, lead-in, flags and reserved
    constexpr qsizetype KTrackHead = 36;
    constexpr qsizetype KIndex = 12;
    std::vector<TCueTrack> tracks;
    if (rate == 0 || block.size() < KHead + 1)
        return tracks;
    const int count = std::uint8_t(block[KHead]);
    qsizetype at = KHead + 1;
    for (int i = 0; i < count; ++i) {
        if (at + KTrackHead > block.size())
            return {};
        const std::uint64_t offset = BigEndian(block, at, 8);
        const int number = std::uint8_t(block[at + 8]);
        const bool audio = (std::uint8_t(block[at + 21]) & 0x80) == 0;
        const int indexes = std::uint8_t(block[at + 35]);
        at += KTrackHead;
        if (at + indexes * KIndex > block.size())
            return {};
        // The first index is held until one numbered 1 replaces it. Index positions count from the
        // track's own offset, so the two are added.
        std::optional<std::uint64_t> start;
        for (int k = 0; k < indexes; ++k) {
            const qsizetype index = at + k * KIndex;
            if (!start || std::uint8_t(block[index + 8]) == 1)
                start = offset + BigEndian(block, index, 8);
        }
        // Moved on before the track is judged, so that a skipped track's indexes are passed too.
        at += indexes * KIndex;
        if (number == 170 || number == 255 || !audio || !start)
            continue;  // the lead-out, or data
        TCueTrack track;
        track.Number = number;
        // Samples to CD frames: 88200 at 44100 Hz gives 150.
        track.StartFrame = std::int64_t(*start * KCueFramesPerSecond / rate);
        tracks.push_back(track);
    }
    return tracks;
}

}  // namespace

std::optional<TCueSheet> ReadFlacCueSheet(const QString& file)
{
    const std::optional<TFlacHead> head = ReadFlacHead(file);
    if (!head)
        return std::nullopt;
    // The comment is tried first, since it can bring titles and performers, while the block yields
    // only numbers and starts. A comment that fails to parse or has fewer than two tracks is
    // dropped whole for the block.
    std::optional<TCueSheet> sheet;
    if (!head->CueSheetComment.isEmpty())
        sheet = ParseCueSheet(head->CueSheetComment.toUtf8());
    if (!sheet || sheet->Tracks.size() < 2) {
        sheet = TCueSheet();
        sheet->Tracks = CueSheetBlockTracks(head->CueSheetBlock, head->Rate);
    }
    if (sheet->Tracks.size() < 2)
        return std::nullopt;
    // With one File for all tracks, SetTrackEnds makes each end at the next one's start, and only
    // the last keeps -1, the end of the file.
    for (TCueTrack& track : sheet->Tracks) {
        track.File = file;
        track.EndFrame = -1;
    }
    SetTrackEnds(sheet->Tracks);
    return sheet;
}

namespace {

QString BaseName(const QString& name)
{
    return name.left(name.size() - ExtractFileExt(name).size());
}

// The types an album image is kept in.
bool IsAudioImageName(const QString& name)
{
    static const QStringList KImageExtensions{
        QStringLiteral(".flac"), QStringLiteral(".wav"), QStringLiteral(".ape"), QStringLiteral(".wv"),
        QStringLiteral(".tta"),  QStringLiteral(".aiff"), QStringLiteral(".aif"), QStringLiteral(".ogg"),
        QStringLiteral(".opus"), QStringLiteral(".m4a"), QStringLiteral(".mp3"), QStringLiteral(".wma"),
        QStringLiteral(".mka"), QStringLiteral(".caf"), QStringLiteral(".oga")};
    return KImageExtensions.contains(ExtractFileExt(name), Qt::CaseInsensitive);
}

}  // namespace

QString FindCueImage(const QString& sheetFile, const QString& named)
{
    QString path = named;
    // Sheets written on Windows use backslashes; with slashes, the last part of "C:\Rip\album.wav"
    // can be cut out as "album.wav".
    path.replace(u'\\', u'/');
    const QString folder = ExtractFilePath(sheetFile);
    // As written: below the sheet's folder ("CD1/album.flac"), or a full name.
    const QString written = QDir::isAbsolutePath(path) ? path : folder + path;
    if (!path.isEmpty() && IsExistingRegularFile(written))
        return QDir::cleanPath(written);
    // Else by its name beside the sheet (a folder of the ripping machine, "C:/Rip/").
    const QString name = path.section(u'/', -1);
    if (name.isEmpty())
        return {};
    if (IsExistingRegularFile(folder + name))
        return folder + name;
    // Letter case, or another extension: the folder's files of that name.
    const QString base = BaseName(name);
    QString sameBase;
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                    .entryList(QDir::Files | QDir::Hidden, QDir::Name);
    // A name that differs only in case is returned at once, even after a file with another
    // extension was noted. Of those others the first in name order is kept: for "album.wav",
    // album.ape comes before album.flac.
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder + entry;
        if (sameBase.isEmpty() && IsAudioImageName(entry) &&
            BaseName(entry).compare(base, Qt::CaseInsensitive) == 0)
            sameBase = folder + entry;
    }
    return sameBase;
}

