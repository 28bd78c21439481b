/*
 * Passes the main window's list, engine and choices to ConvertFileList, which runs the batch.
 */
#include "ui/MainFormBatchList.h"

#include "batch/FileListModel.h"
#include "batch/ParallelRun.h"
#include "ui/MainForm.h"

TBatchOutcome ConvertListedFiles(TMainForm& window)
{
    // Jobs() may be 0 or out of range, so JobsFor turns it into a usable count first.
    return ConvertFileList(window, window.Files(), EngineConverter(window.Engine()), window.SameFolder(),
                           window.OutputFolder(), [&window](const QString& folder) { window.SetOutputFolder(folder); },
                           JobsFor(window.Jobs()), KNotifyAfter, window.Naming());
}
