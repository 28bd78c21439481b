#pragma once
// The progress window of a batch: a view of one TBatchRun. It shows each
// file in hand in a bar of its own (under its name, cut in the middle when
// long, and its number in the batch; the rows scroll when the screen has no
// room for them all) and the whole batch in one more bar, with the time
// left, and on the taskbar button. The run converts, names the MP3 files,
// takes the results into the list and collects them for the summary.
//
// The window closes itself once the batch has ended (or an error stopped
// it). Cancel, Esc, the window manager's close box and Alt+F4 all cancel:
// every running converter sees it at its next report, and the window closes
// once they have ended. The window has a title bar without buttons: it can
// be neither minimised nor maximised (a window manager that does so all the
// same sees it come back as it was).

#include "batch/BatchRun.h"
#include "batch/TimeLeft.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QStringList>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QTimer;
class TElidedLabel;
class TTaskbarProgress;

class TProgressForm : public QDialog {
    Q_OBJECT

public:
    // The batch starts when the window is first shown, with up to `jobs`
    // conversions at once (1: one file after another); the window has a
    // caption and bar for each of them, as many as the list has files. With
    // `sameFolder` each MP3 file goes next to its source, else into
    // `outputFolder`, which must exist, as far below it as the list's
    // SubFolder says (made as needed). `list` must outlive the window.
    TProgressForm(TBatchList& list, TBatchConverter convertFile, bool sameFolder, QString outputFolder,
                  QWidget* parent = nullptr, int jobs = 1);
    // Stops what still runs and waits for it (the program quits).
    ~TProgressForm() override;

    // The run the window shows.
    TBatchRun& Run() { return *FRun; }

    // The user asked to cancel (Cancel, Esc, the close box), or
    // RequestCancel() did. Stays set.
    bool Cancel() const { return FRun->CancelRequested(); }
    // The batch has ended without an error: worked through or cancelled.
    bool Done() const { return FRun->Done(); }
    // An error stopped the batch; ErrorMessage() says what it was.
    bool Failed() const { return FRun->Failed(); }
    const QString& ErrorMessage() const { return FRun->ErrorMessage(); }
    // See TBatchRun.
    const QStringList& SuccessfulOutputFolders() const { return FRun->SuccessfulOutputFolders(); }
    const QList<TFailedFile>& FailedFiles() const { return FRun->FailedFiles(); }
    int ConvertedCount() const { return FRun->ConvertedCount(); }
    int SkippedCount() const { return FRun->SkippedCount(); }
    std::chrono::nanoseconds Duration() const { return FRun->Duration(); }

signals:
    // The batch has ended, worked through or cancelled; the window closes next.
    void BatchEnded();

public slots:
    // Cancels as the Cancel button does (the program is asked to end).
    void RequestCancel();
    // Esc presses the Cancel button.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The close box and Alt+F4 cancel; the window closes at the batch's end.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One row of the window: the caption and bar of a lane of the run.
    struct TRow {
        QWidget* Holder = nullptr;  // the three below
        TElidedLabel* Caption = nullptr;
        QLabel* Percentage = nullptr;
        QProgressBar* Bar = nullptr;
    };

    // What a lane shows, kept so that its row can move up when a row above
    // it is given up.
    struct TLaneView {
        QString Caption;
        QString Name;
        QString Source;
        int Minimum = 0;
        int Maximum = 100;
        int Value = 0;
        QString Percentage;
    };

    void CreateRows(int count);
    void ShowLaneInRow(std::size_t slot) const;
    int RowOfLane(int lane) const;
    void ArrangeControls();
    void FitRowsOnScreen();
    void ScheduleFit();
    void KeepNormalState();
    int Scaled(int pixels) const;

    void FormActivate();
    void ShowFileStarted(int lane, const TWorkItem& item);
    void ShowFileProgress(int lane, std::int64_t Position, std::int64_t Size);
    void ShowRowIdle(int lane);
    void ShowOverallProgress(int percent, double secondsLeft);
    void BatchFinished();
    void ShowTimeLeft();
    double ClockSeconds() const;
    void EndTaskbarProgress();

    void btnCancelClick();

    std::unique_ptr<TBatchRun> FRun;
    std::unique_ptr<TTaskbarProgress> FTaskbarList;  // only while the batch runs

    std::vector<TRow> FRows;
    std::vector<TLaneView> FLanes;  // by lane
    std::vector<int> FRowLanes;     // the lanes shown, from the top row down
    QLabel* const lblOverall;
    QLabel* const lblOverallPercentage;
    QProgressBar* const pbOverall;
    QLabel* const lblTimeLeft;
    QPushButton* const btnCancel;
    QScrollArea* const RowsArea;  // the rows of the files in hand
    std::size_t FShownRows = 0;
    bool FStartedOnce = false;     // a file has started
    bool FFitPending = false;
    // The time left, told anew each second from the batch's last estimate.
    QTimer* const FTimeLeftTimer;
    QElapsedTimer FClock;
    TTimeLeftCountdown FCountdown;
};

// "song.wav (2 of 5):", the caption over the bar of a file in hand.
QString CurrentFileCaption(const QString& fileName, int number, int total);
