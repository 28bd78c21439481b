#pragma once
// The progress window of a batch: converts every file of a list into an MP3
// file, one after another, and shows the file in hand and the whole batch in
// two bars and on the taskbar button. Converted files leave the list, failed
// ones are marked with their reason and stay, a file stopped by a cancel
// stays as it was, and the folders that received MP3 files and the failed
// files are collected for the summary.
//
// Each conversion runs on a worker thread; the list is changed only here, on
// the user-interface thread, between files. The window closes itself once the
// batch has ended (or an error stopped it); the user can only ask to cancel,
// which the converter sees at its next progress report. The window has a
// title bar without buttons: it can be neither minimised nor maximised (a
// window manager that does so all the same sees it come back as it was).

#include "batch/BatchList.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
class TElidedLabel;
class TFileConversion;
class TTaskbarProgress;

// A file whose conversion failed in the batch, and why.
struct TFailedFile {
    QString FileName;  // full name
    QString Reason;    // one sentence for the user
};

class TProgressForm : public QDialog {
    Q_OBJECT

public:
    // The batch starts when the window is first shown. With `sameFolder` each
    // MP3 file goes next to its source, else into `outputFolder`, which must
    // exist. `list` must outlive the window.
    TProgressForm(TBatchList& list, TConvertFileFunc convertFile, bool sameFolder, QString outputFolder,
                  QWidget* parent = nullptr);
    ~TProgressForm() override;

    // The user asked to cancel (Cancel button or Esc), or RequestCancel()
    // did. Stays set.
    bool Cancel() const { return FCancel.load(); }
    // The batch has ended without an error: worked through or cancelled.
    bool Done() const { return FDone; }
    // An error stopped the batch; ErrorMessage() says what it was.
    bool Failed() const { return FFailed; }
    const QString& ErrorMessage() const { return FErrorMessage; }
    // Folders (with their trailing delimiter) that received at least one MP3
    // file, each once (names compared as FileNameCase() says), in the order
    // of the first file converted into them.
    const QStringList& SuccessfulOutputFolders() const { return FSuccessfulOutputFolders; }
    // The files that failed in this batch, in list order, with their reasons.
    // A file stopped by a cancel is not among them.
    const QList<TFailedFile>& FailedFiles() const { return FFailedFiles; }

public slots:
    // Cancels as the Cancel button does (the program is asked to end).
    void RequestCancel();
    // Esc presses the Cancel button; nothing closes the window but the batch's end.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ArrangeControls();
    void KeepNormalState();
    int Scaled(int pixels) const;

    void FormActivate();
    void ConvertNextFile();
    void StartConversion(const QString& source, const QString& destination);
    void FileConverted();
    void TakeResult(bool converted, const TConversionReport& report);
    void FinishBatch();
    void StopWithError(const QString& message);
    void EndTaskbarProgress();
    template <typename Step>
    void RunStep(Step&& step);

    // The progress of the file in hand, forwarded from the converter.
    void ReportProgress(qint64 Position, qint64 Size);
    void ShowOverallProgress(std::int32_t overall);

    void btnCancelClick();
    void TimerTimer();

    TBatchList& FList;
    const TConvertFileFunc FConvertFile;
    const bool FSameFolder;
    const QString FOutputFolder;

    std::int64_t FProcessedFilesSize = 0;  // bytes of the sources handled so far
    std::int64_t FCurFileSize = 0;         // bytes of the source in hand
    std::int64_t FTotalFileSize = 0;       // bytes of all sources at the start
    int FIndex = 0;                        // list position of the file in hand
    int FNumber = 1;                       // its number in the batch, from 1
    int FTotal = 0;                        // files in the batch
    QString FDestination;                  // of the file in hand
    bool FStarted = false;
    bool FDone = false;
    bool FFailed = false;
    QString FErrorMessage;
    QStringList FSuccessfulOutputFolders;
    QList<TFailedFile> FFailedFiles;
    std::unique_ptr<TTaskbarProgress> FTaskbarList;  // only while the batch runs
    std::atomic<bool> FCancel{false};
    QPointer<TFileConversion> FConversion;  // the conversion that runs, if any

    TElidedLabel* const lblCurFile;
    QLabel* const lblCurFilePercentage;
    QProgressBar* const pbCurFile;
    QLabel* const lblOverall;
    QLabel* const lblOverallPercentage;
    QProgressBar* const pbOverall;
    QPushButton* const btnCancel;
    QTimer* const Timer;
};

// Adds the folder unless an equal entry is there already; names compare as
// FileNameCase() says.
void AddFolderOnce(QStringList& folders, const QString& folder);

// The reason of a failed conversion as the user sees it: the converter's,
// or a general one when it gave none.
QString FailureReasonText(const TConversionReport& report);

// "song.wav (2 of 5):", the caption over the bar of the file in hand.
QString CurrentFileCaption(const QString& fileName, int number, int total);
