#pragma once
// The progress window of a batch: converts every file of a list into an MP3
// file, up to a number of them at once, and shows each file in hand in a bar
// of its own (under its name, cut in the middle when long, and its number in
// the batch; the rows scroll when the screen has no room for them all) and
// the whole batch in one more bar, with the time left, and on the taskbar
// button. Converted files leave the list as each finishes, failed
// ones are marked with their reason and stay, a file stopped by a cancel
// stays as it was, and the folders that received MP3 files and the failed
// files are collected for the summary.
//
// Each conversion runs on a worker thread of its own; the list is changed
// only here, on the user-interface thread, as each conversion ends. The
// window takes the converters' progress at most every 50 ms for each
// conversion, however often they report. It closes itself once the batch has
// ended (or an error stopped it); the user can only ask to cancel, which
// every running converter sees at its next progress report. The window has a
// title bar without buttons: it can be neither minimised nor maximised (a
// window manager that does so all the same sees it come back as it was).

#include "batch/BatchList.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class TElidedLabel;
class TFileConversion;
class TLatestReport;
class TTaskbarProgress;

// A file whose conversion failed in the batch, and why.
struct TFailedFile {
    QString FileName;  // full name
    QString Reason;    // one sentence for the user
};

class TProgressForm : public QDialog {
    Q_OBJECT

public:
    // The batch starts when the window is first shown, with up to `jobs`
    // conversions at once (1: one file after another); the window has a
    // caption and bar for each of them, as many as the list has files. With
    // `sameFolder` each MP3 file goes next to its source, else into
    // `outputFolder`, which must exist, as far below it as the list's
    // SubFolder says (made as needed). `list` must outlive the window.
    TProgressForm(TBatchList& list, TConvertFileFunc convertFile, bool sameFolder, QString outputFolder,
                  QWidget* parent = nullptr, int jobs = 1);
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
    // The number of files converted in this batch.
    int ConvertedCount() const { return FConvertedCount; }
    // How long the batch took, from its start to its end (so far while it runs).
    std::chrono::nanoseconds Duration() const;

signals:
    // The batch has ended, worked through or cancelled; the window closes next.
    void BatchEnded();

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
    // One row of the window: the caption and bar of a conversion, and what
    // the window knows of the file in hand there.
    struct TSlot {
        TElidedLabel* Caption = nullptr;
        QLabel* Percentage = nullptr;
        QProgressBar* Bar = nullptr;
        QPointer<TFileConversion> Conversion;   // while one runs here
        std::shared_ptr<TLatestReport> Latest;  // its last report, written on its thread
        int Index = -1;                         // list position of the file in hand
        int Number = 0;                         // its number in the batch, from 1
        QString Destination;
        std::int64_t FileSize = 0;  // bytes of the source
        std::int64_t Position = 0;  // the report shown last
        std::int64_t Size = 0;
    };

    void CreateSlots(int count);
    void ArrangeControls();
    void FitRowsOnScreen();
    void KeepNormalState();
    int Scaled(int pixels) const;

    void FormActivate();
    void StartConversions();
    bool CanStartAnother() const;
    void StartNextFile(TSlot& slot);
    void StartConversion(TSlot& slot, const QString& source);
    void FileConverted(std::size_t slotIndex);
    void TakeResult(int index, int number, const QString& destination, bool converted,
                    const TConversionReport& report);
    void ForgetRemovedItem(int index);
    void AddFailedFile(int number, TFailedFile failed);
    void AddSuccessfulFolder(const QString& folder);
    int RunningCount() const;
    void ShowSlotIdle(TSlot& slot);
    void FinishBatchWhenIdle();
    void FinishBatch();
    void StopWithError(const QString& message);
    void EndTaskbarProgress();
    template <typename Step>
    void RunStep(Step&& step);

    // Progress, taken from the conversions' last reports.
    void TakeReports();
    bool TakeReport(TSlot& slot);
    void ShowFileProgress(TSlot& slot, std::int64_t Position, std::int64_t Size);
    void ShowOverallProgress();

    void btnCancelClick();
    void TimerTimer();

    TBatchList& FList;
    const TConvertFileFunc FConvertFile;
    const bool FSameFolder;
    const QString FOutputFolder;
    const int FJobs;

    std::int64_t FDoneBytes = 0;      // bytes of the sources that have finished
    std::int64_t FTotalFileSize = 0;  // bytes of all sources at the start
    int FNextIndex = 0;               // list position of the next file to start
    int FNextNumber = 1;              // its number in the batch, from 1
    int FTotal = 0;                   // files in the batch
    bool FStarted = false;
    bool FDone = false;
    bool FFailed = false;
    QString FErrorMessage;
    QStringList FSuccessfulOutputFolders;
    QSet<QString> FSuccessfulFolderKeys;  // FileNameKey of each of them
    QList<TFailedFile> FFailedFiles;
    std::vector<int> FFailedNumbers;  // the batch numbers of FFailedFiles, ascending
    std::unique_ptr<TTaskbarProgress> FTaskbarList;  // only while the batch runs
    std::atomic<bool> FCancel{false};  // the user's request
    std::atomic<bool> FStop{false};    // what the converters see: a cancel or an error
    QElapsedTimer FElapsed;            // since the batch started
    std::optional<std::chrono::nanoseconds> FDuration;  // once it has ended
    int FConvertedCount = 0;

    std::vector<TSlot> FSlots;
    QLabel* const lblOverall;
    QLabel* const lblOverallPercentage;
    QProgressBar* const pbOverall;
    QLabel* const lblTimeLeft;
    QPushButton* const btnCancel;
    QScrollArea* const RowsArea;  // the rows of the files in hand
    QTimer* const Timer;
    QTimer* const ProgressTimer;
};

// The reason of a failed conversion as the user sees it: the converter's,
// or a general one when it gave none.
QString FailureReasonText(const TConversionReport& report);

// "song.wav (2 of 5):", the caption over the bar of a file in hand.
QString CurrentFileCaption(const QString& fileName, int number, int total);
