/*
 * Matches names against the supported masks and reads folders into a TFolderListing. Both listing
 * functions take the same steps: ReadVisibleEntries fetches and sorts a folder's entries, then
 * AddFiles appends its files; the tree version afterwards descends into the sub-folders. Nothing
 * is filtered by mask here, so a listing can hold unsupported files. The stop flag is looked at
 * before a folder is read, not during it.
 */
#include "batch/SourceFiles.h"

#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "common/VeltraneCommon.h"

#include <QCoreApplication>

#include <algorithm>

bool IsSupportedFile(const QString& fileName)
{
    return MatchesMaskList(fileName, SupportedFileMasks);
}

namespace {

// The entries of the folder that are not hidden, sorted by name; false when
// the folder could not be read (it is then named in `listing`).
bool ReadVisibleEntries(const QString& folder, std::vector<TFolderEntry>& entries, TFolderListing& listing)
{
    // An error does not end the work: both callers ignore the result and list whatever entries
    // came back.
    const int error = ReadFolder(folder, entries);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const TFolderEntry& entry) { return entry.Name.startsWith(u'.'); }),
                  entries.end());
    // Compares character codes, not by locale: "Zoo" comes before "abba".
    std::sort(entries.begin(), entries.end(),
              [](const TFolderEntry& a, const TFolderEntry& b) { return a.Name < b.Name; });
    if (error == 0)
        return true;
    listing.Unreadable.push_back(
        {folder, QCoreApplication::translate("FailureReason", "The folder cannot be read: %1.").arg(qt_error_string(error))});
    return false;
}

void AddFiles(const QString& folder, const QString& subFolder, const std::vector<TFolderEntry>& entries,
              TFolderListing& listing)
{
    const QString prefix = IncludeTrailingPathDelimiter(folder);
    for (const TFolderEntry& entry : entries)
        if (entry.Kind == TEntryKind::File)
            listing.Files.push_back({prefix + entry.Name, subFolder});
}

void ListFolderTreeInto(const QString& folder, const QString& subFolder, const std::atomic<bool>& stop,
                        TFolderListing& listing)
{
    // Once set, the loops of the outer calls still go on, but each further call returns here
    // without reading.
    if (stop) {
        listing.Stopped = true;
        return;
    }
    std::vector<TFolderEntry> entries;
    ReadVisibleEntries(folder, entries, listing);
    AddFiles(folder, subFolder, entries, listing);
    const QString prefix = IncludeTrailingPathDelimiter(folder);
    for (const TFolderEntry& entry : entries) {
        if (entry.Kind != TEntryKind::Folder)
            continue;  // a link to a folder may lead back up the tree
        // "Album" inside "Artist" gives "Artist/Album"; directly under the top, the name alone
        // avoids a leading slash.
        const QString childSub = subFolder.isEmpty() ? entry.Name : subFolder + u'/' + entry.Name;
        ListFolderTreeInto(prefix + entry.Name, childSub, stop, listing);
    }
}

}  // namespace

TFolderListing ListFolderFiles(const QString& folder, const std::atomic<bool>& stop)
{
    TFolderListing listing;
    if (stop) {
        listing.Stopped = true;
        return listing;
    }
    std::vector<TFolderEntry> entries;
    ReadVisibleEntries(folder, entries, listing);
    AddFiles(folder, QString(), entries, listing);
    return listing;
}

TFolderListing ListFolderTree(const QString& folder, const std::atomic<bool>& stop)
{
    TFolderListing listing;
    ListFolderTreeInto(folder, QString(), stop, listing);
    return listing;
}
