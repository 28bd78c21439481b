#pragma once
// The main window's file list as the list of a batch, and the convert command
// over it.

#include "batch/BatchList.h"
#include "ui/ConvertCommand.h"

class QTreeWidgetItem;
class TMainForm;

class TMainFormBatchList final : public TBatchList {
public:
    explicit TMainFormBatchList(TMainForm& window) : FWindow(window) {}

    int Count() const override;
    QString FileName(int index) const override;
    QString Caption(int index) const override;
    QString SubFolder(int index) const override;
    void Remove(int index) override;
    void MarkFailed(int index, const QString& reason) override;

private:
    QTreeWidgetItem& Item(int index) const;

    TMainForm& FWindow;
};

// Converts the files of the window's list with its engine, output-folder
// choice and number of files at once, and reports the outcome (the Convert
// button). The output-folder box shows the absolute folder once the batch
// starts with it.
TBatchOutcome ConvertListedFiles(TMainForm& window);
