#include "tags/CueSheet.h"

#include "tags/SourceTags.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <libcue.h>

#include <memory>
#include <mutex>

namespace {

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
    for (const QString& line : sheet.split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QStringLiteral("TRACK "), Qt::CaseInsensitive))
            break;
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
    const QString whole = QString::fromUtf8(utf8);
    sheet.Genre = CdText(discText, PTI_GENRE);
    if (sheet.Genre.isEmpty())
        sheet.Genre = HeadRemark(whole, QStringLiteral("GENRE"));
    sheet.Comment = HeadRemark(whole, QStringLiteral("COMMENT"));
    sheet.DiscNumber = Number(HeadRemark(whole, QStringLiteral("DISCNUMBER")));
    sheet.DiscCount = Number(HeadRemark(whole, QStringLiteral("TOTALDISCS")));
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
    if (sheet.DiscNumber > 0) {
        tags.DiscNumber = sheet.DiscNumber;
        tags.DiscCount = sheet.DiscCount;
    }
    return tags;
}

std::int64_t CueFrameToSample(std::int64_t cueFrame, std::int64_t rate)
{
    // Exact for the rates of CDs and their multiples (588 samples a frame at 44.1 kHz).
    return (cueFrame * rate + KCueFramesPerSecond / 2) / KCueFramesPerSecond;
}
