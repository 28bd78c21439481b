#pragma once
// The list of files to convert: one row per file with its name, its folder,
// the sub-folder it lies in below a folder that was added, its state (waiting
// or failed, with why) and whether it is an audio file. It is what the
// window's list shows and what a batch works through (TBatchList): converted
// files leave it, failed ones are marked. Names are listed once each, as
// FileNameKey() tells them apart, kept in a hash so that adding many files
// stays fast; rows leave in whole ranges.
//
// The pictures of the rows are the front end's: it hands them over as values
// (SetImages), so that this model needs no GUI library.

#include "batch/BatchList.h"
#include "batch/SourceFiles.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// Column numbers of the file list.
enum TFileListColumn : int { flcName = 0, flcLocation = 1 };

// The picture of a row, by its index in the window's image list.
enum TFileImage : int { fiAudio = 0, fiVideo = 1, fiFailed = 2 };

// True for the extensions taken (dot included, any letter case) that get the
// image of an audio document: every type that holds sound only, whatever its
// container (.ogg .mka .m4b .aac .mp2 …); the film image is for the video
// types alone (.mp4 .mkv .webm .ogv …).
bool IsAudioExtension(const QString& extension);

// The image that a newly listed file gets: fiAudio or fiVideo.
TFileImage ImageForFile(const QString& fileName);

enum class TFileState : std::uint8_t { Waiting, Failed };

// One listed file, or one track of a CUE sheet.
struct TListedFile {
    QString Name;       // the bare name, as the list shows it ("03 Title — album.cue" for a track)
    QString Location;   // its folder (a track's: its sheet's), with its trailing delimiter
    QString SubFolder;  // below the folder it was added with ("Artist/Album"), or empty
    TFileState State = TFileState::Waiting;
    bool Audio = false;
    QString Reason;  // why it failed, one sentence for the user
    std::optional<TSheetTrack> Track;
    QString Image;  // a track's image: the file converted

    // The file converted.
    QString FileName() const { return Track ? Image : Location + Name; }
    // What tells listed items apart (ListKey).
    QString Key() const;
};

class TFileListModel final : public QAbstractTableModel, public TBatchList {
    Q_OBJECT

public:
    // The sub-folder of a row, under the name column.
    static constexpr int SubFolderRole = Qt::UserRole + 1;
    // The TFileImage of a row, under the name column.
    static constexpr int ImageRole = Qt::UserRole + 2;

    explicit TFileListModel(QObject* parent = nullptr);

    // What the name column shows as the picture of each TFileImage.
    void SetImages(const std::array<QVariant, 3>& images);
    const QVariant& ImageValue(TFileImage image) const { return FImages.at(std::size_t(image)); }

    // Appends the files that are not listed yet, in their order; each name
    // as it is, with its sub-folder; a track (see batch/CueSources.h) as
    // "03 Title — album.cue". Returns how many were added.
    int Add(const TFolderFile* first, std::size_t count);
    int Add(const QString& fileName, const QString& subFolder = QString());
    // The name is listed already.
    bool Contains(const QString& fileName) const;

    // Takes the rows off, given as row numbers in any order (repeats do no
    // harm). Neighbouring rows leave together.
    void RemoveRowSet(std::vector<int> rows);
    void Clear();

    const TListedFile& File(int row) const { return FFiles.at(std::size_t(row)); }
    TFileImage Image(int row) const;
    // The full name, and under it why the file failed when it did.
    QString ToolTip(int row) const;

    // QAbstractItemModel.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // TBatchList.
    int Count() const override { return static_cast<int>(FFiles.size()); }
    QString FileName(int index) const override { return File(index).FileName(); }
    QString Caption(int index) const override { return File(index).Name; }
    QString SubFolder(int index) const override { return File(index).SubFolder; }
    std::optional<TSheetTrack> Track(int index) const override { return File(index).Track; }
    void Remove(int index) override;
    void MarkFailed(int index, const QString& reason) override;

private:
    void RemoveRange(int first, int last);

    std::vector<TListedFile> FFiles;
    QSet<QString> FKeys;  // FileNameKey of every listed file
    std::array<QVariant, 3> FImages;
};
