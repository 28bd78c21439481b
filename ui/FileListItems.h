#pragma once
// The items of the file list: one per file, the file name in the first column
// and its folder (with its trailing delimiter) in the second, the full name as
// the tooltip of the row; the image index is kept with the item, so that the
// batch can mark a failed file, whose tooltip then also says why it failed,
// and so is the sub-folder that the file lies in below a folder that was
// added, so that the batch can keep the folder structure.

#include "ui/ArtWork.h"

#include <QString>

#include <memory>

class QTreeWidgetItem;

// Column numbers of the file list.
enum TFileListColumn : int { flcName = 0, flcLocation = 1 };

// True for the extensions (dot included, any letter case) that get the image
// of an audio document: .mp3 .wav .wma .m4a .flac .mid.
bool IsAudioExtension(const QString& extension);

// The image that a newly listed file gets: liAudio or liVideo.
TListImage ImageForFile(const QString& fileName);

// The full file name of an item: its location followed by its name.
QString GetItemFileName(const QTreeWidgetItem& item);

// A new item for the file, with its image, and the folder it lies in below
// the folder it was added with ("Artist/Album"; empty for a file added on its
// own or from the top of a folder).
std::unique_ptr<QTreeWidgetItem> NewFileListItem(const QString& fileName, const TImageList& images,
                                                 const QString& subFolder = QString());

// The sub-folder that the item was added with.
QString ItemSubFolder(const QTreeWidgetItem& item);

// The image index of an item, and a new one (shown at once).
TListImage ItemImage(const QTreeWidgetItem& item);
void SetItemImage(QTreeWidgetItem& item, TListImage image, const TImageList& images);

// Gives the item the image of a failed file and, as the tooltip of its row,
// its full name with `reason` on a line below.
void MarkItemFailed(QTreeWidgetItem& item, const QString& reason, const TImageList& images);
