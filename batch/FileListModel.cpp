/*
 * Holds the listed files and tracks as table rows and tells the attached views of each change. Two
 * members must stay in step: FFiles has the rows in order, FKeys the key of each row, by which Add
 * refuses repeats without searching the rows. Each insertion or removal therefore changes both,
 * between the begin and end calls that Qt requires around a change of rows. Removals go through
 * RemoveRange, except that Clear and large scattered sets reset the model.
 */
#include "batch/FileListModel.h"

#include "batch/CueSources.h"
#include "common/PathNames.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Beyond this many separate ranges the rows leave in one go: views redo
// their rows for every range.
constexpr std::size_t kMostRangesOneByOne = 32;

// Changes A to Z only, whatever the locale; other characters pass through unchanged, so a Turkish
// setting cannot alter the "I" of ".AVI".
QChar LowerAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + (u'a' - u'A'))) : c;
}

TListedFile NewListedFile(const TFolderFile& found)
{
    TListedFile file;
    file.SubFolder = found.SubFolder;
    // A track counts as audio even when its image has a video extension; for other files the
    // extension decides.
    file.Audio = found.Track || ImageForFile(found.File) == fiAudio;
    if (found.Track) {
        file.Name = TrackCaption(*found.Track);
        file.Location = ExtractFilePath(found.Track->SheetFile);
        file.Track = found.Track;
        file.Image = found.File;
    } else {
        file.Name = ExtractFileName(found.File);
        file.Location = ExtractFilePath(found.File);
    }
    return file;
}

}  // namespace

bool IsAudioExtension(const QString& extension)
{
    QString lower = extension;
    for (QChar& c : lower)
        c = LowerAscii(c);
    // The types that carry pictures; every other type taken holds sound
    // only, whatever its container (.ogg, .mka, .m4b are sound).
    static const QStringList video = {
        QStringLiteral(".mp4"),  QStringLiteral(".m4v"), QStringLiteral(".wmv"),  QStringLiteral(".asf"),
        QStringLiteral(".avi"),  QStringLiteral(".flv"), QStringLiteral(".f4v"),  QStringLiteral(".mpg"),
        QStringLiteral(".mpeg"), QStringLiteral(".mkv"), QStringLiteral(".webm"), QStringLiteral(".mov"),
        QStringLiteral(".3gp"),  QStringLiteral(".rm"),  QStringLiteral(".rmvb"), QStringLiteral(".ts"),
        QStringLiteral(".m2ts"), QStringLiteral(".mts"), QStringLiteral(".vob"),  QStringLiteral(".ogv"),
        QStringLiteral(".divx")};
    return lower.size() > 1 && !video.contains(lower) && IsSupportedFile(QStringLiteral("a") + lower);
}

TFileImage ImageForFile(const QString& fileName)
{
    return IsAudioExtension(ExtractFileExt(fileName)) ? fiAudio : fiVideo;
}

QString TListedFile::Key() const
{
    // Must give the same key that Add made from the TFolderFile, or removing the row would leave
    // its key behind and the file could not be listed again.
    return ListKey({FileName(), SubFolder, Track});
}

TFileListModel::TFileListModel(QObject* parent) : QAbstractTableModel(parent) {}

void TFileListModel::SetImages(const std::array<QVariant, 3>& images)
{
    FImages = images;
    // With no rows the last index would be row -1, so there is nothing to announce.
    if (!FFiles.empty())
        emit dataChanged(index(0, flcName), index(Count() - 1, flcName), {Qt::DecorationRole});
}

int TFileListModel::Add(const TFolderFile* first, std::size_t count)
{
    std::vector<TListedFile> fresh;
    for (const TFolderFile* file = first; file != first + count; ++file) {
        const QString key = ListKey(*file);
        if (FKeys.contains(key))
            continue;
        // Entered at once rather than after the loop, so that a file given twice in the same call
        // is also listed only once.
        FKeys.insert(key);
        fresh.push_back(NewListedFile(*file));
    }
    // Needed before beginInsertRows, whose last row is inclusive: with nothing new it would lie
    // before the first. With 10 rows listed and 3 fresh ones the range is 10 to 12.
    if (fresh.empty())
        return 0;
    const int row = Count();
    beginInsertRows(QModelIndex(), row, row + static_cast<int>(fresh.size()) - 1);
    FFiles.insert(FFiles.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    endInsertRows();
    return static_cast<int>(fresh.size());
}

int TFileListModel::Add(const QString& fileName, const QString& subFolder)
{
    const TFolderFile file{fileName, subFolder};
    return Add(&file, 1);
}

bool TFileListModel::Contains(const QString& fileName) const
{
    // Finds files listed as themselves. A track's key is made of its sheet and number, so the name
    // of its image is not found through it.
    return FKeys.contains(FileNameKey(fileName));
}

void TFileListModel::RemoveRange(int first, int last)
{
    // Both ends are inclusive and must be valid rows; the callers check that. The keys go first,
    // because Key() reads the rows that the erase then destroys.
    beginRemoveRows(QModelIndex(), first, last);
    for (int row = first; row <= last; ++row)
        FKeys.remove(FFiles[std::size_t(row)].Key());
    FFiles.erase(FFiles.begin() + first, FFiles.begin() + last + 1);
    endRemoveRows();
}

void TFileListModel::RemoveRowSet(std::vector<int> rows)
{
    // Row numbers outside the list are dropped first; together with the sorting and the removal of
    // repeats this makes the range building and the reserve below correct.
    rows.erase(std::remove_if(rows.begin(), rows.end(), [this](int row) { return row < 0 || row >= Count(); }),
               rows.end());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty())
        return;
    // Ranges of neighbouring rows, as (first, last).
    std::vector<std::pair<int, int>> ranges;
    // Sorted rows 2, 3, 4, 7, 8 become the ranges (2, 4) and (7, 8).
    for (const int row : rows) {
        if (!ranges.empty() && ranges.back().second + 1 == row)
            ranges.back().second = row;
        else
            ranges.emplace_back(row, row);
    }
    if (ranges.size() <= kMostRangesOneByOne) {
        // From the bottom up, so that the rows above keep their numbers.
        for (auto range = ranges.rbegin(); range != ranges.rend(); ++range)
            RemoveRange(range->first, range->second);
        return;
    }
    // A reset costs the views one rebuild instead of one for each range, but they lose their
    // selection and current row.
    beginResetModel();
    std::vector<TListedFile> kept;
    kept.reserve(FFiles.size() - rows.size());
    auto removed = rows.cbegin();
    for (int row = 0; row < Count(); ++row) {
        // `rows` is sorted and without repeats, so one iterator moving forward along with the rows
        // is enough. FFiles keeps its size until the swap, which keeps Count() steady during the
        // loop.
        if (removed != rows.cend() && *removed == row) {
            FKeys.remove(FFiles[std::size_t(row)].Key());
            ++removed;
        } else {
            kept.push_back(std::move(FFiles[std::size_t(row)]));
        }
    }
    FFiles.swap(kept);
    endResetModel();
}

void TFileListModel::Clear()
{
    if (FFiles.empty())
        return;
    beginResetModel();
    // Swapping with an empty vector also gives the memory back, which clear() would keep as
    // capacity.
    std::vector<TListedFile>().swap(FFiles);
    FKeys.clear();
    endResetModel();
}

TFileImage TFileListModel::Image(int row) const
{
    const TListedFile& file = File(row);
    // The failed picture takes precedence over the kind of file, which stays stored in Audio.
    if (file.State == TFileState::Failed)
        return fiFailed;
    return file.Audio ? fiAudio : fiVideo;
}

QString TFileListModel::ToolTip(int row) const
{
    const TListedFile& file = File(row);
    const QString name = file.Track ? TrackSourceName(*file.Track) : file.FileName();
    return file.State == TFileState::Failed ? name + u'\n' + file.Reason : name;
}

int TFileListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below its cells, so Qt expects 0 for any valid parent; columnCount
    // follows the same rule.
    return parent.isValid() ? 0 : Count();
}

int TFileListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant TFileListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const int row = index.row();
    const bool nameColumn = index.column() == flcName;
    switch (role) {
    case Qt::DisplayRole:
        return nameColumn ? File(row).Name : File(row).Location;
    case Qt::ToolTipRole:
        // The same over the whole row: however narrow the columns, the whole
        // name is at hand.
        return ToolTip(row);
    case Qt::DecorationRole:
        return nameColumn ? ImageValue(Image(row)) : QVariant();
    case Qt::AccessibleDescriptionRole:
        // What a screen reader says of a failed row besides its name: why.
        return File(row).State == TFileState::Failed ? File(row).Reason : QVariant();
    case ImageRole:
        // Answered whatever the column, as is SubFolderRole, while the decoration belongs to the
        // name column only.
        return int(Image(row));
    case SubFolderRole:
        return File(row).SubFolder;
    default:
        return {};
    }
}

QVariant TFileListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    // The window's texts, translated with its other ones.
    if (section == flcName)
        return QCoreApplication::translate("TMainForm", "Name");
    if (section == flcLocation)
        return QCoreApplication::translate("TMainForm", "Location");
    return {};
}

Qt::ItemFlags TFileListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

bool TFileListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // A range that does not fit entirely is refused as a whole, with nothing removed, since
    // RemoveRange does no checking of its own.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > Count())
        return false;
    RemoveRange(row, row + count - 1);
    return true;
}

void TFileListModel::Remove(int index)
{
    if (index >= 0 && index < Count())
        RemoveRange(index, index);
}

void TFileListModel::MarkFailed(int index, const QString& reason)
{
    if (index < 0 || index >= Count())
        return;
    // The row stays listed and its key stays in FKeys, so adding the same file again does nothing
    // until the row is removed.
    TListedFile& file = FFiles[std::size_t(index)];
    file.State = TFileState::Failed;
    file.Reason = reason;
    // Both columns are announced, and no roles are named, so views refresh everything: picture,
    // tooltip and accessible description all depend on the state. `this->` is needed because the
    // parameter hides the method index().
    emit dataChanged(this->index(index, flcName), this->index(index, flcLocation));
}
