/*
 * Prints what a conversion would carry over from each source, as indented lines under the file's
 * name. ShowTags walks the files and turns their results into an exit code; for each one
 * ShowTagsOfFile inspects the source, recasts it as a CUE track where one is given, and gathers
 * lines from DescribeTags, DescribePicture and DescribeFields in that order. Those three only
 * build text and print nothing. Text taken from a file goes through TerminalSafeText before it is
 * printed.
 */
#include "cli/CliTags.h"

#include "batch/CueSources.h"
#include "cli/CliRun.h"
#include "engine/LameCommandLine.h"
#include "engine/ConversionEngine.h"
#include "engine/SourceDescription.h"
#include "tags/CarriedFields.h"
#include "tags/TagPictures.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// The texts of --show-tags, translated under one context.
struct TCliTagsTexts {
    Q_DECLARE_TR_FUNCTIONS(CliTags)
};

constexpr QLatin1String KValueSeparator("; ");

// Each value is made terminal-safe by itself before the joining, so the separator is added to text
// already cleaned. An empty list gives an empty string.
QString SafeValues(const QStringList& values)
{
    QStringList shown;
    for (const QString& value : values)
        shown += TerminalSafeText(value);
    return shown.join(KValueSeparator);
}

}  // namespace

QStringList DescribeTags(const TTags& tags, const TTagFields& fields)
{
    QStringList lines;
    // A field of the record with several values shows them all.
    const auto text = [&](const QString& name, const QString& value, const char* fieldName = nullptr) {
        // Without a field name there is no lookup and the record's value alone counts. With one,
        // two or more values in the field win over the record: ARTIST holding "A" and "B" gives
        // "Artist: A; B", while a single value leaves the record's text to be shown.
        const TTagField* field = fieldName ? FindTagField(fields, QString::fromLatin1(fieldName)) : nullptr;
        if (field && field->Values.size() > 1)
            lines += QStringLiteral("%1: %2").arg(name, SafeValues(field->Values));
        else if (!value.isEmpty())
            lines += QStringLiteral("%1: %2").arg(name, TerminalSafeText(value));
    };
    text(TCliTagsTexts::tr("Title"), tags.Title, "TITLE");
    text(TCliTagsTexts::tr("Artist"), tags.Artist, "ARTIST");
    text(TCliTagsTexts::tr("Album"), tags.Album, "ALBUM");
    // Zero stands for "not given" in the year and in the track and disc numbers, so it prints no
    // line. A count of zero drops only the part after the slash: track 3 of 12 gives "Track:
    // 3/12", track 3 with count 0 gives "Track: 3".
    if (tags.Year != 0)
        lines += TCliTagsTexts::tr("Year: %1").arg(tags.Year);
    text(TCliTagsTexts::tr("Comment"), tags.Comment);
    if (tags.TrackNumber != 0)
        lines += tags.TrackCount != 0 ? TCliTagsTexts::tr("Track: %1/%2").arg(tags.TrackNumber).arg(tags.TrackCount)
                                      : TCliTagsTexts::tr("Track: %1").arg(tags.TrackNumber);
    // Genre does not go through the field lookup of `text`, because each of its values must first
    // pass through WrittenGenreName.
    if (const TTagField* genres = FindTagField(fields, u"GENRE"); genres && genres->Values.size() > 1) {
        QStringList names;
        for (const QString& genre : genres->Values)
            names += WrittenGenreName(genre);
        lines += QStringLiteral("%1: %2").arg(TCliTagsTexts::tr("Genre"), SafeValues(names));
    } else {
        text(TCliTagsTexts::tr("Genre"), WrittenGenreName(tags.Genre));
    }
    text(TCliTagsTexts::tr("Copyright"), tags.Copyright, "COPYRIGHT");
    text(TCliTagsTexts::tr("Composer"), tags.Composer, "COMPOSER");
    text(TCliTagsTexts::tr("Publisher"), tags.Publisher, "LABEL");
    text(TCliTagsTexts::tr("Album artist"), tags.AlbumArtist, "ALBUMARTIST");
    if (tags.DiscNumber != 0)
        lines += tags.DiscCount != 0 ? TCliTagsTexts::tr("Disc: %1/%2").arg(tags.DiscNumber).arg(tags.DiscCount)
                                     : TCliTagsTexts::tr("Disc: %1").arg(tags.DiscNumber);
    return lines;
}

QStringList DescribeFields(const TTagFields& fields)
{
    QStringList lines;
    // Names that IsRecordTextField accepts are left out; the record's own lines come from
    // DescribeTags.
    for (const TTagField& field : fields)
        if (!IsRecordTextField(field.Name))
            lines += QStringLiteral("%1: %2").arg(TerminalSafeText(field.Name), SafeValues(field.Values));
    return lines;
}

QString DescribePicture(const TPicture& picture)
{
    // The size brings its own trailing comma and space, so a picture with an unknown width or
    // height leaves no gap: "image/png, 1234 bytes".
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
    // Does not flush; ShowTags does that once after its loop.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QString ChannelCount(std::uint32_t channels)
{
    return channels == 1 ? TCliTagsTexts::tr("1 channel") : TCliTagsTexts::tr("%n channels", nullptr, int(channels));
}

// Returns whether the file counts as read, which decides the exit code in ShowTags.
bool ShowTagsOfFile(const QString& file, const std::optional<TSheetTrack>& track, std::FILE* out)
{
    Print(out, TerminalSafeText(QDir::toNativeSeparators(track ? TrackSourceName(*track) : file)) + u'\n');
    TSourceDescription source = InspectSource(file);
    if (track && source.Opened)
        DescribeAsTrack(source, *track);
    if (IsVideoFile(file))
        Print(out, QStringLiteral("  ") + TCliTagsTexts::tr("video: ffmpeg carries over the tags it knows") + u'\n');
    // A video that did not open as audio still has its extras shown. The record starts empty and
    // takes just the album artist and disc numbers from them. It returns true, so such a file does
    // not turn the exit code into a failure.
    if (IsVideoFile(file) && !source.Opened) {
        const TTagExtras& extras = source.Extras;
        TTags shown;
        shown.AlbumArtist = extras.AlbumArtist;
        shown.DiscNumber = extras.DiscNumber;
        shown.DiscCount = extras.DiscCount;
        QStringList lines = DescribeTags(shown, extras.Fields);
        if (extras.Cover)
            lines += DescribePicture(*extras.Cover);
        lines += DescribeFields(extras.Fields);
        for (const QString& line : lines)
            Print(out, QStringLiteral("  ") + line + u'\n');
        return true;
    }
    if (!source.Opened) {
        Print(out, QStringLiteral("  ") + TCliTagsTexts::tr("cannot be read as audio") + u'\n');
        return false;
    }
    //: The type of file, its sample rate, its number of channels ("2 channels").
    Print(out, QStringLiteral("  ") +
                   TCliTagsTexts::tr("type: %1, %2 Hz, %3")
                       .arg(source.TypeName, QString::number(source.Rate), ChannelCount(source.Channels)) +
                   u'\n');
    // The record as the source's other tags complete it, then what else it carries.
    const TTags shown = WithFilledFields(source.Tags, source.Extras.Filled);
    // A source without tags of its own still gets record lines when the filled-in fields left
    // something in the record.
    QStringList lines = source.HasTags || !IsEmptyRecord(shown) ? DescribeTags(shown, source.Extras.Fields) : QStringList();
    if (source.Extras.Cover)
        lines += DescribePicture(*source.Extras.Cover);
    lines += DescribeFields(source.Extras.Fields);
    // Reached with no lines only when record, cover and other fields all gave nothing; the file
    // still counts as read.
    if (lines.isEmpty())
        Print(out, QStringLiteral("  ") + TCliTagsTexts::tr("no tags to carry over") + u'\n');
    for (const QString& line : lines)
        Print(out, QStringLiteral("  ") + line + u'\n');
    return true;
}

}  // namespace

int ShowTags(const QStringList& files, const std::vector<std::optional<TSheetTrack>>& tracks, std::FILE* out,
             std::FILE* err, const std::atomic<bool>& interrupted)
{
    if (files.isEmpty()) {
        Print(err, QStringLiteral("corvantis-cli: ") + TCliTagsTexts::tr("no supported files given") + u'\n');
        return 1;
    }
    bool allRead = true;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Looked at between files only, so a file already begun is printed whole.
        if (interrupted)
            break;
        // `tracks` may be shorter than `files`; a file beyond its end is treated as having no
        // track.
        const std::size_t at = std::size_t(i);
        // The call stands before `&& allRead` on purpose: the other way round, the first
        // unreadable file would short-circuit the rest and they would not be printed. Results of
        // true, false, true print all three files and leave false.
        allRead = ShowTagsOfFile(files[i], at < tracks.size() ? tracks[at] : std::nullopt, out) && allRead;
    }
    std::fflush(out);
    // An interrupt outranks the read results, even when it came during the last file.
    if (interrupted)
        return cliCancelled;
    return allRead ? cliAllConverted : cliSomeFailed;
}
