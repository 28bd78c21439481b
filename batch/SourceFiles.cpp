#include "batch/SourceFiles.h"

#include "common/FileNameBytes.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "common/FileMasks.h"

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

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The end of the run of digits that begins at `at`.
qsizetype DigitsEnd(const QString& text, qsizetype at)
{
    while (at < text.size() && IsAsciiDigit(text[at]))
        ++at;
    return at;
}

// Compares the numbers written in text[from, to) by their value: fewer
// significant digits is smaller, then digit by digit.
int CompareNumbers(const QString& a, qsizetype aFrom, qsizetype aTo, const QString& b, qsizetype bFrom, qsizetype bTo)
{
    while (aFrom < aTo && a[aFrom] == u'0')
        ++aFrom;
    while (bFrom < bTo && b[bFrom] == u'0')
        ++bFrom;
    if (aTo - aFrom != bTo - bFrom)
        return aTo - aFrom < bTo - bFrom ? -1 : 1;
    for (; aFrom < aTo; ++aFrom, ++bFrom)
        if (a[aFrom] != b[bFrom])
            return a[aFrom] < b[bFrom] ? -1 : 1;
    return 0;
}

// Names compared as people read them: runs of digits by their value, other
// characters with their case folded. Zero for names that differ only there
// ("a01" and "a1", "A" and "a").
int CompareNaturally(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsAsciiDigit(a[i]) && IsAsciiDigit(b[j])) {
            const qsizetype aEnd = DigitsEnd(a, i);
            const qsizetype bEnd = DigitsEnd(b, j);
            if (const int order = CompareNumbers(a, i, aEnd, b, j, bEnd); order != 0)
                return order;
            i = aEnd;
            j = bEnd;
            continue;
        }
        const char16_t x = a[i].toCaseFolded().unicode();
        const char16_t y = b[j].toCaseFolded().unicode();
        if (x != y)
            return x < y ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    return 0;
}

}  // namespace

bool IsNaturallyBefore(const QString& a, const QString& b)
{
    const int order = CompareNaturally(a, b);
    return order != 0 ? order < 0 : a < b;
}

namespace {

// The entries of the folder that are not hidden, in natural order; false when
// the folder could not be read (it is then named in `listing`).
bool ReadVisibleEntries(const QString& folder, std::vector<TFolderEntry>& entries, TFolderListing& listing)
{
    const int error = ReadFolder(folder, entries);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const TFolderEntry& entry) { return entry.Name.startsWith(u'.'); }),
                  entries.end());
    std::sort(entries.begin(), entries.end(),
              [](const TFolderEntry& a, const TFolderEntry& b) { return IsNaturallyBefore(a.Name, b.Name); });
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
