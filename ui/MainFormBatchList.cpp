#include "ui/MainFormBatchList.h"

#include "batch/ParallelRun.h"
#include "ui/FileListItems.h"
#include "ui/MainForm.h"

#include <QTreeWidget>

int TMainFormBatchList::Count() const
{
    return FWindow.FileList().topLevelItemCount();
}

QTreeWidgetItem& TMainFormBatchList::Item(int index) const
{
    return *FWindow.FileList().topLevelItem(index);
}

QString TMainFormBatchList::FileName(int index) const
{
    return GetItemFileName(Item(index));
}

QString TMainFormBatchList::Caption(int index) const
{
    return Item(index).text(flcName);
}

QString TMainFormBatchList::SubFolder(int index) const
{
    return ItemSubFolder(Item(index));
}

void TMainFormBatchList::Remove(int index)
{
    FWindow.RemoveListItem(&Item(index));
    FWindow.UpdateControlsOnListChange();
}

void TMainFormBatchList::MarkFailed(int index, const QString& reason)
{
    MarkItemFailed(Item(index), reason, FWindow.Images());
}

TBatchOutcome ConvertListedFiles(TMainForm& window)
{
    TMainFormBatchList list(window);
    return ConvertFileList(window, list, EngineConverter(window.Engine()), window.SameFolder(), window.OutputFolder(),
                           [&window](const QString& folder) { window.SetOutputFolder(folder); },
                           JobsFor(window.Jobs()));
}
