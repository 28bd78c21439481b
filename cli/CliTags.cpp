#include "cli/CliTags.h"

#include "cli/CliRun.h"
#include "engine/AudrelLAME.h"
#include "engine/ConversionEngine.h"
#include "engine/TagCompletion.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The texts of --show-tags, translated under one context.
struct TCliTagsTexts {
    Q_DECLARE_TR_FUNCTIONS(CliTags)
};

}  // namespace

QString ChannelTypeName(DWORD ctype)
{
    struct Name {
        DWORD type;
        const char* name;
    };
    static constexpr Name names[] = {
        {BASS_CTYPE_STREAM_OGG, "Ogg"},           {BASS_CTYPE_STREAM_MP1, "MPEG layer 1"},
        {BASS_CTYPE_STREAM_MP2, "MPEG layer 2"},  {BASS_CTYPE_STREAM_MP3, "MP3"},
        {BASS_CTYPE_STREAM_AIFF, "AIFF"},         {BASS_CTYPE_STREAM_WAV, "WAV"},
        {BASS_CTYPE_STREAM_WMA, "Windows Media"}, {BASS_CTYPE_STREAM_WMA_MP3, "MP3 in Windows Media"},
        {BASS_CTYPE_STREAM_FLAC, "FLAC"},         {BASS_CTYPE_STREAM_FLAC_OGG, "FLAC in Ogg"},
        {BASS_CTYPE_STREAM_AAC, "AAC"},           {BASS_CTYPE_STREAM_MP4, "MP4"},
        {BASS_CTYPE_STREAM_MIDI, "MIDI"},
    };
    for (const Name& n : names)
        if (n.type == ctype)
            return QString::fromLatin1(n.name);
    return TCliTagsTexts::tr("other");
}

QStringList DescribeTags(const TTags& tags)
{
    QStringList lines;
    const auto text = [&](const QString& name, const QString& value) {
        if (!value.isEmpty())
            lines += QStringLiteral("%1: %2").arg(name, TerminalSafeText(value));
    };
    text(TCliTagsTexts::tr("Title"), tags.Title);
    text(TCliTagsTexts::tr("Artist"), tags.Artist);
    text(TCliTagsTexts::tr("Album"), tags.Album);
    if (tags.Year != 0)
        lines += TCliTagsTexts::tr("Year: %1").arg(tags.Year);
    text(TCliTagsTexts::tr("Comment"), tags.Comment);
    if (tags.TrackNumber != 0)
        lines += tags.TrackCount != 0 ? TCliTagsTexts::tr("Track: %1/%2").arg(tags.TrackNumber).arg(tags.TrackCount)
                                      : TCliTagsTexts::tr("Track: %1").arg(tags.TrackNumber);
    text(TCliTagsTexts::tr("Genre"), WrittenGenreName(tags.Genre));
    text(TCliTagsTexts::tr("Copyright"), tags.Copyright);
    text(TCliTagsTexts::tr("Composer"), tags.Composer);
    text(TCliTagsTexts::tr("Publisher"), tags.Publisher);
    text(TCliTagsTexts::tr("Album artist"), tags.AlbumArtist);
    if (tags.DiscNumber != 0)
        lines += tags.DiscCount != 0 ? TCliTagsTexts::tr("Disc: %1/%2").arg(tags.DiscNumber).arg(tags.DiscCount)
                                     : TCliTagsTexts::tr("Disc: %1").arg(tags.DiscNumber);
    return lines;
}

QString DescribePicture(const TPicture& picture)
{
    const QString size = picture.Width > 0 && picture.Height > 0
                             ? QStringLiteral("%1x%2, ").arg(picture.Width).arg(picture.Height)
                             : QString();
    //: The picture's type, its MIME type, "width x height, " (or nothing), its size.
    return TCliTagsTexts::tr("Picture: %1, %2, %3%4 bytes")
        .arg(PictureTypeName(picture.Type), TerminalSafeText(picture.Mime), size)
        .arg(picture.Data.size());
}

namespace {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Frees the stream however the caller leaves.
struct TStreamOwner {
    HSTREAM Handle;
    ~TStreamOwner()
    {
        if (Handle)
            BASS_StreamFree(Handle);
    }
};

QString ChannelCount(DWORD channels)
{
    return channels == 1 ? TCliTagsTexts::tr("1 channel") : TCliTagsTexts::tr("%n channels", nullptr, int(channels));
}

bool ShowTagsOfFile(const QString& file, std::FILE* out)
{
    Print(out, TerminalSafeText(QDir::toNativeSeparators(file)) + u'\n');
    const TStreamOwner stream{BASS_StreamCreateFile(false, file, 0, 0, BASS_STREAM_DECODE)};
    BASS_CHANNELINFO info;
    const bool opened = stream.Handle && BASS_ChannelGetInfo(stream.Handle, &info);
    if (IsVideoFile(file))
        Print(out, QStringLiteral("  ") + TCliTagsTexts::tr("video: ffmpeg carries over the tags it knows") + u'\n');
    if (IsVideoFile(file) && !opened) {
        const TTagExtras extras = ReadTagExtras(file);
        TTags shown;
        shown.AlbumArtist = extras.AlbumArtist;
        shown.DiscNumber = extras.DiscNumber;
        shown.DiscCount = extras.DiscCount;
        QStringList lines = DescribeTags(shown);
        if (extras.Cover)
            lines += DescribePicture(*extras.Cover);
        for (const QString& line : lines)
            Print(out, QStringLiteral("  ") + line + u'\n');
        return true;
    }
    if (!opened) {
        Print(out, QStringLiteral("  ") + TCliTagsTexts::tr("cannot be read as audio") + u'\n');
        return false;
    }
    //: The type of file, its sample rate, its number of channels ("2 channels").
    Print(out, QStringLiteral("  ") +
                   TCliTagsTexts::tr("type: %1, %2 Hz, %3")
                       .arg(ChannelTypeName(info.ctype), QString::number(info.freq), ChannelCount(info.chans)) +
                   u'\n');
    TTags tags;
    QStringList lines = ReadTags(stream.Handle, tags) ? DescribeTags(tags) : QStringList();
    if (const auto cover = CollectTagExtras(stream.Handle, tags, file).Cover)
        lines += DescribePicture(*cover);
    if (lines.isEmpty())
        Print(out, QStringLiteral("  ") + TCliTagsTexts::tr("no tags to carry over") + u'\n');
    for (const QString& line : lines)
        Print(out, QStringLiteral("  ") + line + u'\n');
    return true;
}

}  // namespace

int ShowTags(const QStringList& files, std::FILE* out, std::FILE* err, const std::atomic<bool>& interrupted)
{
    if (files.isEmpty()) {
        Print(err, QStringLiteral("corvantis-cli: ") + TCliTagsTexts::tr("no supported files given") + u'\n');
        return 1;
    }
    bool allRead = true;
    for (const QString& file : files) {
        if (interrupted)
            break;
        allRead = ShowTagsOfFile(file, out) && allRead;
    }
    std::fflush(out);
    if (interrupted)
        return cliCancelled;
    return allRead ? cliAllConverted : cliSomeFailed;
}
