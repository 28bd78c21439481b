#include "batch/SourceFiles.h"

#include "common/FileNameBytes.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "common/VeltraneCommon.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <stdlib.h>

bool IsSupportedFile(const QString& fileName)
{
    return MatchesMaskList(fileName, SupportedFileMasks);
}

namespace {

struct TMallocFree {
    void operator()(char* memory) const { std::free(memory); }
};

// The name with every link, "." and ".." resolved; empty when it does not
// lead to anything (or cannot be looked at).
QString ResolvedName(const QString& name)
{
    const std::unique_ptr<char, TMallocFree> resolved(::realpath(FileNameBytes(name).constData(), nullptr));
    return resolved ? FileNameFromBytes(resolved.get()) : QString();
}

}  // namespace

QString CanonicalFolderName(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    // Up from the folder to the first folder that exists ("/" does); the
    // missing part below it is put back as written.
    QString existing = AbsoluteFileName(QDir::fromNativeSeparators(folder));
    QStringList missing;  // the names below `existing`, outermost first
    while (existing.size() > 1) {
        const QString resolved = ResolvedName(existing);
        if (!resolved.isEmpty())
            return missing.isEmpty() ? resolved : IncludeTrailingPathDelimiter(resolved) + missing.join(u'/');
        const qsizetype cut = existing.lastIndexOf(u'/');
        missing.prepend(existing.mid(cut + 1));
        existing = existing.left(std::max<qsizetype>(cut, 1));
    }
    return u'/' + missing.join(u'/');
}

bool IsSameOrBelowFolder(const QString& name, const QString& folder)
{
    if (name.isEmpty() || folder.isEmpty())
        return false;
    const QString nameKey = FileNameKey(name);
    const QString folderKey = FileNameKey(folder);
    return nameKey == folderKey || nameKey.startsWith(IncludeTrailingPathDelimiter(folderKey));
}

namespace {

// The entries of the folder that are not hidden, sorted by name; false when
// the folder could not be read (it is then named in `listing`).
bool ReadVisibleEntries(const QString& folder, std::vector<TFolderEntry>& entries, TFolderListing& listing)
{
    const int error = ReadFolder(folder, entries);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const TFolderEntry& entry) { return entry.Name.startsWith(u'.'); }),
                  entries.end());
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

// One walk down a tree: what stops it, the output folder it leaves out, and
// what it found.
struct TTreeWalk {
    const std::atomic<bool>& Stop;
    const QString OutputKey;  // FileNameKey of the canonical output folder; empty: none
    TFolderListing& Listing;
};

// `canonical` is the folder's canonical name, while an output folder is left
// out. The walk enters no link, so a sub-folder's canonical name is that of
// its parent with its own name appended.
void ListFolderTreeInto(const QString& folder, const QString& subFolder, const QString& canonical, TTreeWalk& walk)
{
    if (walk.Stop) {
        walk.Listing.Stopped = true;
        return;
    }
    std::vector<TFolderEntry> entries;
    ReadVisibleEntries(folder, entries, walk.Listing);
    AddFiles(folder, subFolder, entries, walk.Listing);
    const QString prefix = IncludeTrailingPathDelimiter(folder);
    for (const TFolderEntry& entry : entries) {
        if (entry.Kind != TEntryKind::Folder)
            continue;  // a link to a folder may lead back up the tree
        const QString child = prefix + entry.Name;
        const QString childCanonical =
            walk.OutputKey.isEmpty() ? QString() : IncludeTrailingPathDelimiter(canonical) + entry.Name;
        if (!walk.OutputKey.isEmpty() && FileNameKey(childCanonical) == walk.OutputKey) {
            walk.Listing.LeftOut.push_back(child);
            continue;
        }
        const QString childSub = subFolder.isEmpty() ? entry.Name : subFolder + u'/' + entry.Name;
        ListFolderTreeInto(child, childSub, childCanonical, walk);
    }
}

}  // namespace

TFolderListing ListFolderFiles(const QString& folder, const std::atomic<bool>& stop, const QString& outputFolder)
{
    TFolderListing listing;
    if (stop) {
        listing.Stopped = true;
        return listing;
    }
    const QString output = CanonicalFolderName(outputFolder);
    if (!output.isEmpty() && IsSameOrBelowFolder(CanonicalFolderName(folder), output)) {
        listing.LeftOut.push_back(folder);
        return listing;
    }
    std::vector<TFolderEntry> entries;
    ReadVisibleEntries(folder, entries, listing);
    AddFiles(folder, QString(), entries, listing);
    return listing;
}

TFolderListing ListFolderTree(const QString& folder, const std::atomic<bool>& stop, const QString& outputFolder)
{
    TFolderListing listing;
    const QString output = CanonicalFolderName(outputFolder);
    const QString top = output.isEmpty() ? QString() : CanonicalFolderName(folder);
    if (IsSameOrBelowFolder(top, output)) {
        listing.LeftOut.push_back(folder);
        return listing;
    }
    TTreeWalk walk{stop, output.isEmpty() ? QString() : FileNameKey(output), listing};
    ListFolderTreeInto(folder, QString(), top, walk);
    return listing;
}
