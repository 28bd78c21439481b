/*
 * Turns CUE sheets, and FLAC files that carry a sheet of their own, into one source per track.
 * ExpandCueSheets goes over the list twice: the first pass reads the listed sheets and collects
 * the keys of their images, the second builds the result in list order and leaves those images
 * out. The tracks of one sheet share a single parsed TCueSheet through a shared_ptr, and each
 * refers to its entry by index. The remaining functions derive a key, a caption or a name from a
 * track.
 */
#include "batch/CueSources.h"

#include "common/FileNames.h"
#include "common/PathNames.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace {

// Pads with zeros to a width of at least two: 3 gives "03", while 112 stays "112".
QString TwoDigits(std::int32_t number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The tracks of `sheet` as sources, each of the image its file entry names;
// none when an image is missing.
std::vector<TFolderFile> TracksOf(const std::shared_ptr<const TCueSheet>& sheet, const QString& sheetFile,
                                  const QString& subFolder)
{
    std::vector<TFolderFile> tracks;
    QHash<QString, QString> images;  // each FILE entry looked for once: a search may list the folder
    for (std::size_t i = 0; i < sheet->Tracks.size(); ++i) {
        const QString& named = sheet->Tracks[i].File;
        if (!images.contains(named))  // a FLAC file's own sheet is of that file
            images.insert(named, IsCueSheetName(sheetFile) ? FindCueImage(sheetFile, named) : sheetFile);
        const QString image = images.value(named);
        // One missing image gives up the whole sheet, tracks already gathered included.
        // ExpandCueSheets takes the empty result as a sheet that gave nothing and keeps the .cue
        // entry itself.
        if (image.isEmpty())
            return {};
        tracks.push_back({image, subFolder, TSheetTrack{sheet, i, sheetFile}});
    }
    return tracks;
}

}  // namespace

std::vector<TFolderFile> ReadSheetTracks(const QString& sheetFile, const QString& subFolder)
{
    std::optional<TCueSheet> sheet = ReadCueSheetFile(sheetFile);
    if (!sheet)
        return {};
    return TracksOf(std::make_shared<const TCueSheet>(std::move(*sheet)), sheetFile, subFolder);
}

std::vector<TFolderFile> ExpandCueSheets(std::vector<TFolderFile> files)
{
    // First the sheets, so that their images are known wherever they are listed.
    std::vector<std::vector<TFolderFile>> sheetTracks(files.size());
    QSet<QString> images;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].Track || !IsCueSheetName(files[i].File))
            continue;
        sheetTracks[i] = ReadSheetTracks(files[i].File, files[i].SubFolder);
        for (const TFolderFile& track : sheetTracks[i])
            images.insert(FileNameKey(track.File));
    }
    std::vector<TFolderFile> expanded;
    expanded.reserve(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        TFolderFile& file = files[i];
        // Empty for three kinds of entry: one that is no sheet, one that is a track already, and a
        // sheet that could not be expanded. All of them go on to the checks below.
        if (!sheetTracks[i].empty()) {
            std::move(sheetTracks[i].begin(), sheetTracks[i].end(), std::back_inserter(expanded));
            continue;
        }
        if (images.contains(FileNameKey(file.File)))
            continue;  // converted as the tracks of its sheet
        // Reached only when no listed sheet names this file, so a FLAC image with an embedded
        // sheet is not expanded a second time beside its .cue file.
        if (!file.Track && MayHoldCueTracks(file.File)) {
            if (std::optional<TCueSheet> sheet = ReadFlacCueSheet(file.File)) {
                std::vector<TFolderFile> tracks =
                    TracksOf(std::make_shared<const TCueSheet>(std::move(*sheet)), file.File, file.SubFolder);
                std::move(tracks.begin(), tracks.end(), std::back_inserter(expanded));
                continue;
            }
        }
        expanded.push_back(std::move(file));
    }
    return expanded;
}

QString ListKey(const TFolderFile& file)
{
    if (!file.Track)
        return FileNameKey(file.File);
    // The tracks of one image have the same File, so the sheet and the track number must tell them
    // apart. The number is not padded here: track 3 ends in "#3", not in "#03".
    return FileNameKey(file.Track->SheetFile) + u'#' + QString::number(file.Track->Track().Number);
}

QString TrackCaption(const TSheetTrack& track)
{
    const TCueTrack& cue = track.Track();
    const QString number = TwoDigits(cue.Number);
    const QString sheet = ExtractFileName(track.SheetFile);
    return cue.Title.isEmpty() ? QStringLiteral("%1 — %2").arg(number, sheet)
                               : QStringLiteral("%1 %2 — %3").arg(number, cue.Title, sheet);
}

QString TrackSourceName(const TSheetTrack& track)
{
    return track.SheetFile + u'#' + TwoDigits(track.Track().Number);
}
