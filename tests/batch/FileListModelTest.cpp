// The list of files to convert without a window: what a row holds, names
// listed once, rows taken off in ranges (and the names free again), a failed
// file's mark, and what views are told of each change.

#include "support/QtPrinters.h"
#include "batch/FileListModel.h"
#include "common/PathNames.h"


#include <gtest/gtest.h>

#include <vector>

namespace {

QStringList Names(const TFileListModel& files)
{
    QStringList names;
    for (int row = 0; row < files.Count(); ++row)
        names += files.FileName(row);
    return names;
}

// "/m/0.mp3" ... for the first `count` numbers.
QStringList Numbered(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names += QStringLiteral("/m/%1.mp3").arg(i);
    return names;
}

// Counts the signals of one kind that a model sends.
class TSignalCount {
public:
    template <typename Signal>
    TSignalCount(const TFileListModel& files, Signal signal)
    {
        QObject::connect(&files, signal, &FContext, [this] { ++FCount; });
    }
    int count() const { return FCount; }

private:
    QObject FContext;
    int FCount = 0;
};

void AddAll(TFileListModel& files, const QStringList& names)
{
    std::vector<TFolderFile> found;
    for (const QString& name : names)
        found.push_back({name, QString()});
    files.Add(found.data(), found.size());
}

TEST(FileListModelTest, RowHoldsNameFolderSubFolderAndImage)
{
    TFileListModel files;
    files.SetImages({QVariant(QStringLiteral("audio")), QVariant(QStringLiteral("video")),
                     QVariant(QStringLiteral("failed"))});
    EXPECT_EQ(files.Add(QStringLiteral("/music/Artist/Album/01 Intro.flac"), QStringLiteral("Artist/Album")), 1);
    EXPECT_EQ(files.Add(QStringLiteral("/videos/clip.MKV")), 1);

    ASSERT_EQ(files.rowCount(), 2);
    EXPECT_EQ(files.columnCount(), 2);
    EXPECT_EQ(files.data(files.index(0, flcName)).toString(), QStringLiteral("01 Intro.flac"));
    EXPECT_EQ(files.data(files.index(0, flcLocation)).toString(), QStringLiteral("/music/Artist/Album/"));
    EXPECT_EQ(files.FileName(0), QStringLiteral("/music/Artist/Album/01 Intro.flac"));
    EXPECT_EQ(files.Caption(0), QStringLiteral("01 Intro.flac"));
    EXPECT_EQ(files.SubFolder(0), QStringLiteral("Artist/Album"));
    EXPECT_EQ(files.SubFolder(1), QString());
    EXPECT_EQ(files.Image(0), fiAudio);
    EXPECT_EQ(files.Image(1), fiVideo);
    EXPECT_EQ(files.data(files.index(0, flcName), Qt::DecorationRole).toString(), QStringLiteral("audio"));
    EXPECT_EQ(files.data(files.index(1, flcName), Qt::DecorationRole).toString(), QStringLiteral("video"));
    EXPECT_FALSE(files.data(files.index(1, flcLocation), Qt::DecorationRole).isValid());
    // The whole name over the whole row.
    for (const int column : {flcName, flcLocation})
        EXPECT_EQ(files.data(files.index(1, column), Qt::ToolTipRole).toString(), QStringLiteral("/videos/clip.MKV"));
    EXPECT_FALSE(files.flags(files.index(0, flcName)).testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(files.index(0, flcName).isValid() && files.rowCount(files.index(0, flcName)) != 0);
}

TEST(FileListModelTest, EachNameIsListedOnce)
{
    TFileListModel files;
    const TSignalCount inserted(files, &QAbstractItemModel::rowsInserted);
    AddAll(files, {"/a/1.mp3", "/a/2.mp3", "/a/1.mp3"});  // twice in one go
    EXPECT_EQ(inserted.count(), 1);                       // one insertion for the lot
    AddAll(files, {"/a/2.mp3", "/a/3.mp3"});
    EXPECT_EQ(Names(files), (QStringList{"/a/1.mp3", "/a/2.mp3", "/a/3.mp3"}));
    EXPECT_EQ(files.Add(QStringLiteral("/a/3.mp3")), 0);
    EXPECT_EQ(inserted.count(), 2);  // nothing new, no insertion
    EXPECT_TRUE(files.Contains(QStringLiteral("/a/2.mp3")));
    EXPECT_EQ(files.Contains(QStringLiteral("/A/2.MP3")), FileNameCase() == Qt::CaseInsensitive);
    if (FileNameCase() == Qt::CaseSensitive) {
        EXPECT_EQ(files.Add(QStringLiteral("/a/1.MP3")), 1);
        EXPECT_EQ(files.Count(), 4);
    }
}

// Rows given in any order, with repeats and rows that do not exist; many
// scattered rows take the other way out (one reset), with the same result.
TEST(FileListModelTest, RowSetsLeaveAndTheirNamesComeBack)
{
    struct TCase {
        const char* Name;
        int Count;
        std::vector<int> Rows;
        int Removals;  // rowsRemoved signals; -1: a reset instead
    };
    std::vector<int> everyOther;
    for (int row = 0; row < 200; row += 2)
        everyOther.push_back(row);
    const std::vector<TCase> cases = {
        {"nothing", 5, {}, 0},
        {"one", 5, {2}, 1},
        {"scattered, unordered, repeated", 5, {4, 0, 2, 4}, 3},
        {"neighbours leave together", 6, {1, 2, 3, 5}, 2},
        {"all", 4, {3, 2, 1, 0}, 1},
        {"out of range ignored", 3, {-1, 3, 1}, 1},
        {"every other of 200", 200, everyOther, -1},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TFileListModel files;
        const QStringList names = Numbered(test.Count);
        AddAll(files, names);
        const TSignalCount removed(files, &QAbstractItemModel::rowsRemoved);
        const TSignalCount reset(files, &QAbstractItemModel::modelReset);
        files.RemoveRowSet(test.Rows);

        QStringList kept;
        for (int row = 0; row < names.size(); ++row)
            if (std::find(test.Rows.cbegin(), test.Rows.cend(), row) == test.Rows.cend())
                kept += names[row];
        EXPECT_EQ(Names(files), kept);
        EXPECT_EQ(removed.count(), test.Removals < 0 ? 0 : test.Removals);
        EXPECT_EQ(reset.count(), test.Removals < 0 ? 1 : 0);
        // Every name removed may be listed again, at the end; the kept ones not.
        AddAll(files, names);
        EXPECT_EQ(files.Count(), names.size());
        EXPECT_EQ(Names(files).mid(0, kept.size()), kept);
    }
}

// However rows leave (a batch, a view's removeRows, clearing), their names
// are free again and the others stay taken.
TEST(FileListModelTest, EveryWayOutFreesTheName)
{
    for (const char* how : {"batch", "removeRows", "clear"}) {
        SCOPED_TRACE(how);
        TFileListModel files;
        AddAll(files, Numbered(3));
        if (QByteArray(how) == "batch") {
            static_cast<TBatchList&>(files).Remove(1);
        } else if (QByteArray(how) == "removeRows") {
            EXPECT_TRUE(files.removeRows(1, 1));
            EXPECT_FALSE(files.removeRows(2, 5));  // beyond the end: nothing
        } else {
            files.Clear();
        }
        const int before = files.Count();
        EXPECT_EQ(files.Add(QStringLiteral("/m/1.mp3")), 1);
        EXPECT_EQ(files.Add(QStringLiteral("/m/0.mp3")), QByteArray(how) == "clear" ? 1 : 0);
        EXPECT_EQ(files.Count(), before + (QByteArray(how) == "clear" ? 2 : 1));
    }
}

TEST(FileListModelTest, FailedFileShowsItsMarkAndReason)
{
    TFileListModel files;
    files.SetImages({QVariant(1), QVariant(2), QVariant(3)});
    AddAll(files, {"/a/song.wav", "/a/next.wav"});
    std::vector<int> changedRows;
    QObject::connect(&files, &QAbstractItemModel::dataChanged,
                     [&changedRows](const QModelIndex& first) { changedRows.push_back(first.row()); });
    TBatchList& list = files;
    list.MarkFailed(0, QStringLiteral("song.wav is broken."));
    list.MarkFailed(7, QStringLiteral("no such row"));  // ignored
    EXPECT_EQ(changedRows, std::vector<int>{0});
    EXPECT_EQ(files.Image(0), fiFailed);
    EXPECT_EQ(files.data(files.index(0, flcName), TFileListModel::ImageRole).toInt(), int(fiFailed));
    EXPECT_EQ(files.data(files.index(0, flcName), Qt::DecorationRole).toInt(), 3);
    EXPECT_EQ(files.data(files.index(0, flcLocation), Qt::ToolTipRole).toString(),
              QStringLiteral("/a/song.wav\nsong.wav is broken."));
    EXPECT_EQ(files.File(0).State, TFileState::Failed);
    EXPECT_EQ(files.Image(1), fiAudio);
    // Failed again: the newer reason.
    list.MarkFailed(0, QStringLiteral("Still broken."));
    EXPECT_EQ(files.ToolTip(0), QStringLiteral("/a/song.wav\nStill broken."));
}

}  // namespace

// A track of a CUE sheet is a row of its own, named after its number, its
// title and its sheet, in its sheet's folder; the batch converts its image.
// Each track is listed once, and beside its image.
TEST(FileListModelTest, TracksOfASheetAreRowsOfTheirOwn)
{
    auto sheet = std::make_shared<TCueSheet>();
    sheet->Tracks.resize(2);
    sheet->Tracks[0].Number = 1;
    sheet->Tracks[0].Title = QStringLiteral("One");
    sheet->Tracks[1].Number = 2;
    const QString cue = QStringLiteral("/m/cd/album.cue");
    const QString image = QStringLiteral("/m/cd/album.flac");
    const std::vector<TFolderFile> files{{image, QStringLiteral("cd"), TSheetTrack{sheet, 0, cue}},
                                         {image, QStringLiteral("cd"), TSheetTrack{sheet, 1, cue}},
                                         {image, QStringLiteral("cd"), TSheetTrack{sheet, 1, cue}},
                                         {image, QStringLiteral("cd"), {}}};
    TFileListModel model;
    EXPECT_EQ(model.Add(files.data(), files.size()), 3);
    ASSERT_EQ(model.Count(), 3);
    EXPECT_EQ(model.Caption(0), QStringLiteral("01 One — album.cue"));
    EXPECT_EQ(model.Caption(1), QStringLiteral("02 — album.cue"));
    EXPECT_EQ(model.File(0).Location, QStringLiteral("/m/cd/"));
    EXPECT_EQ(model.FileName(1), image);
    ASSERT_TRUE(model.Track(1));
    EXPECT_EQ(model.Track(1)->Index, 1u);
    EXPECT_FALSE(model.Track(2));
    EXPECT_TRUE(model.ToolTip(1).startsWith(cue + QStringLiteral("#02")));
    model.RemoveRowSet({0});
    EXPECT_EQ(model.Add(files.data(), 1), 1);  // its name is free again
}
