/*
 * Tells whether a batch covers a source folder completely: the batch's names become two sets of
 * keys, and the first supported file on disk found in neither gives false.
 */
#include "batch/AlbumFolders.h"

#include "batch/SourceFiles.h"
#include "common/PathNames.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// The name without its extension and without a number that a batch adds to
// a name in use (" (2)"), as FileNameKey compares it.
QString TrackKey(const QString& name)
{
    QString base = name.left(name.size() - ExtractFileExt(name).size());
    // Anchored at the end: "01 (2)" becomes "01", but "01 (2) live" stays whole.
    static const QRegularExpression numbered(QStringLiteral(" \\([0-9]+\\)$"));
    base.remove(numbered);
    return FileNameKey(base);
}

}  // namespace

QString SourceFolderKey(const QString& source)
{
    return FileNameKey(ExtractFilePath(source));
}

bool IsWholeFolderInBatch(const QString& folder, const QStringList& names, const QString& outputFolder)
{
    QSet<QString> inBatch;
    QSet<QString> tracks;
    for (const QString& name : names) {
        inBatch.insert(FileNameKey(name));
        tracks.insert(TrackKey(name));
    }
    const TFolderListing listing = ListFolderFiles(folder, KNeverStop, outputFolder);
    // An incomplete listing could hide a source that the batch lacks.
    if (!listing.Unreadable.empty())
        return false;
    for (const TFolderFile& file : listing.Files) {
        const QString name = ExtractFileName(file.File);
        // With "01.flac" in the batch, "01 (2).mp3" passes by its track key; "02.mp3" does not.
        if (IsSupportedFile(name) && !inBatch.contains(FileNameKey(name)) && !tracks.contains(TrackKey(name)))
            return false;
    }
    // Also reached when the folder lists no supported file.
    return true;
}
