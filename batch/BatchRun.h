#pragma once
// One batch run, for the progress window and corvantis-cli alike: it takes
// the files of a list, converts up to a number of them at once on a thread
// pool, names their MP3 files (beside the source or in one output folder, as
// far below it as the list says or as a name pattern makes from the tags,
// never taking a name in use; with TNamingRules' emSkip a source whose MP3
// file exists is skipped, before the first conversion starts), takes the
// results back into the list (converted files leave it, failed ones are
// marked with why), collects the folders that received files and the failed
// files for the summary, and figures the whole batch's share done and time
// left by play time (TBatchProgress). What happens is told by signals, on
// the thread the run lives on; its front ends only show it.
//
// The list is read and changed only on that thread. Each conversion runs on
// a thread of the run's pool; its reports are taken every 50 ms (the newest
// counts), so a converter may report as often as it likes. The play times
// of the sources are probed on a thread of their own while the batch goes on.
//
// A file in hand has a lane of its own (a row of the progress window), and
// its conversion is one or more units of work (TConversionJob): a whole
// file, or the pieces of a long one. Cores and lanes are counted apart: the
// cores take units from one queue, the units of the files in hand first,
// then the next file; once fewer files wait than cores are free, a file
// that starts is cut into more pieces than there are cores (see
// CoreShare.h), so that no core idles while a piece waits.
//
// Album values: the sources of one folder that the batch converts whole
// (AlbumFolders.h) are an album. Their converted files wait unnamed (the
// converter's HoldUnnamed) until the folder's last one has ended; then, on a
// thread of the pool, each gets the album's values measured over those that
// were converted, and its name, and only then its result. A batch that
// stops first names the files that wait with their own values alone.

#include "batch/BatchList.h"
#include "batch/BatchProgress.h"
#include "batch/DestinationNames.h"
#include "engine/PlayTime.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTimer;

// A file whose conversion failed in the batch, and why.
struct TFailedFile {
    QString FileName;  // full name
    QString Reason;    // one sentence for the user
};

// What one conversion of the batch works on.
struct TWorkItem {
    int Number = 0;      // its source's place in the batch, from 1
    QString Source;      // full name
    QString Caption;     // the bare name, as the list shows it
    QString SubFolder;   // below the folder it was added with ("Artist/Album")
    // The MP3 file asked for, planned for every item before the first starts.
    TOutputName Destination;
    // A track of a CUE sheet: Source is its image.
    std::optional<TSheetTrack> Track;

    // The source as lines and summaries name it: the file, or the track of its sheet.
    QString SourceName() const;
};

// How a source's play time is found (ProbePlayTime by default).
using TPlayTimeProbe = std::function<TPlayTime(const QString& source)>;

// How what a name pattern is made of is found for a source (InspectNameFields
// by default). Called on a thread of the run's own.
using TNameFieldsProbe = std::function<TNameFields(const QString& source)>;

// The reason of a failed conversion as the user sees it: the converter's,
// or a general one when it gave none.
QString FailureReasonText(const TConversionReport& report);

class TBatchRun : public QObject {
    Q_OBJECT

public:
    // With `sameFolder` each MP3 file goes next to its source, else into
    // `outputFolder`, which must exist, as far below it as the list's
    // SubFolder says (made as needed). Up to `jobs` files at once (clamped to
    // 1..KMaxJobs). `list` must outlive the run.
    TBatchRun(TBatchList& list, TBatchConverter converter, bool sameFolder, QString outputFolder, int jobs,
              QObject* parent = nullptr);
    // Stops what still runs (as a cancel does) and waits for it to end.
    ~TBatchRun() override;

    TBatchRun(const TBatchRun&) = delete;
    TBatchRun& operator=(const TBatchRun&) = delete;

    // Before Start: how play times are found.
    void SetPlayTimeProbe(TPlayTimeProbe probe);

    // Before Start: how the MP3 files are named (by default as the sources,
    // numbered when taken), and how a pattern learns each source's tags.
    // With a pattern other than the default, the tags of every source are
    // read on a thread of the run before the first conversion starts;
    // Cancel stops that too.
    void SetNamingRules(TNamingRules rules);
    void SetNameFieldsProbe(TNameFieldsProbe probe);

    // The number of files that may be in hand at once for this list: the
    // jobs, but no more than the list has files (and at least 1). Each file
    // in hand has a lane of its own, 0 to Lanes() - 1.
    int Lanes() const { return FLanes; }

    // Takes the list as it is now and starts converting. Finished comes,
    // always from the event loop, once every conversion has ended.
    void Start();
    // Stops every running conversion at its next report and starts no other.
    // Files stopped so are neither converted nor failed.
    void Cancel();

    bool Started() const { return FStarted; }
    // Cancel() was called. Stays set.
    bool CancelRequested() const { return FCancel; }
    // The batch has ended without an error: worked through or cancelled.
    bool Done() const { return FDone; }
    // An error stopped the batch (a converter threw, or the list did);
    // ErrorMessage() says what it was. The batch ends once what runs has ended.
    bool Failed() const { return FFailed; }
    const QString& ErrorMessage() const { return FErrorMessage; }
    // Files to convert in the batch: those the list had at the start, less
    // the skipped ones once the names are planned.
    int Total() const { return static_cast<int>(FItems.size()); }
    // Files in hand.
    int RunningCount() const;
    // Units of work running now, on as many cores.
    int RunningUnits() const { return FRunningUnits; }

    // Folders (with their trailing delimiter) that received at least one MP3
    // file, each once (names compared as FileNameCase() says), in the order
    // of the first file converted into them.
    const QStringList& SuccessfulOutputFolders() const { return FSuccessfulOutputFolders; }
    // The files that failed in this batch, in list order, with their reasons.
    // A file stopped by a cancel is not among them.
    const QList<TFailedFile>& FailedFiles() const { return FFailedFiles; }
    int ConvertedCount() const { return FConvertedCount; }
    // Sources not converted because their MP3 file exists (emSkip). They
    // left the list as converted ones do, and are neither converted nor failed.
    int SkippedCount() const { return FSkippedCount; }
    // From Start to the end (so far while it runs).
    std::chrono::nanoseconds Duration() const;

    // The whole batch as last told by OverallProgress.
    int OverallPercent() const { return FPercent; }
    double SecondsLeft() const { return FSecondsLeft; }
    // The weight of each source in the batch as it stands (see TBatchProgress).
    double Weight(int number) const;

signals:
    // A source is not converted: the MP3 file `existing` that its name gives
    // exists (emSkip). Told once the names are planned, before the first
    // conversion starts, after the list has let it go; `item.Number` is 0.
    void FileSkipped(const TWorkItem& item, const QString& existing);
    void FileStarted(int lane, const TWorkItem& item);
    // The newest report of the conversion in the lane, in the converter's
    // own measure (Size 0: not known yet). OverallProgress follows.
    void FileProgress(int lane, qint64 Position, qint64 Size);
    // The item's result, once the list has taken it. `report.WrittenFile` is
    // the file written when `converted`; `report.Cancelled` tells a stop.
    void FileFinished(int lane, const TWorkItem& item, bool converted, const TConversionReport& report);
    // The lane has nothing more to do while others still run.
    void LaneIdle(int lane);
    // The share of the batch done (0..100, never back, 100 only at the end)
    // and the seconds left (negative: not known yet).
    void OverallProgress(int percent, double secondsLeft);
    // Every conversion has ended: worked through, cancelled or stopped by an error.
    void Finished();

private:
    struct TLane;
    struct TUnitResult;
    class TLatestReport;
    class TProbes;

    void LeaveOutTrackImages();
    void PlanDestinations();
    void PlanDestinationsWithTags();
    void TakePlannedNames(std::vector<TPlannedName> names);
    void BeginConversions();
    bool CanStartAnother() const;
    int LaneWithWaitingUnit() const;
    int FreeLane() const;
    double WorkAfter(int number) const;
    void StartConversions();
    void StartNext(int lane);
    void LaunchUnit(int lane);
    void UnitEnded(int lane, int unit, const TUnitResult& result);
    void FileEnded(int lane);
    void TakeResult(int lane, const TWorkItem& item, int index, bool converted, const TConversionReport& result);
    struct TAlbumFolder;
    struct THeldFile;
    bool HoldsForAlbum(const TWorkItem& item);
    void HoldFile(int lane, std::shared_ptr<TConversionJob> job);
    void AlbumItemEnded(const TWorkItem& item);
    void NameHeldFiles(const QString& folder, bool album);
    bool NameLeftOverFiles();
    void ForgetRemovedItem(int index);
    void AddFailedFile(int number, TFailedFile failed);
    void AddSuccessfulFolder(const QString& folder);
    void FinishWhenIdle();
    void StopWithError(const QString& message);
    template <typename Step>
    void RunStep(Step&& step);

    void Tick();
    bool TakeReport(int lane);
    bool TakePlayTimes();
    void TakePlayTime(std::size_t source, const TPlayTime& playTime);
    void TellOverall();
    double Now() const;

    TBatchList& FList;
    const TBatchConverter FConverter;
    const TConverterTraits FTraits;
    const bool FSameFolder;
    const QString FOutputFolder;
    const int FJobs;
    int FLanes = 1;
    TPlayTimeProbe FProbe;
    TNamingRules FNaming;
    TNameFieldsProbe FNameProbe;
    bool FPlanning = false;  // the names are planned on the probes' thread

    std::vector<TWorkItem> FItems;  // by number - 1, as the list was at the start
    std::vector<double> FPlaySeconds;  // by number - 1, as probed; 0: not known
    double FKnownSeconds = 0;          // their sum, and how many are known
    int FKnownCount = 0;
    double FWaitingSeconds = 0;        // the sum of those not started, and how many of them are not known
    int FWaitingUnknown = 0;
    std::unique_ptr<TBatchProgress> FProgress;
    std::vector<std::unique_ptr<TLane>> FLaneState;
    int FNextIndex = 0;   // list position of the next item to start
    int FNextNumber = 1;  // its number
    int FRunningUnits = 0;
    std::map<QString, TAlbumFolder> FAlbums;         // by SourceFolderKey
    std::vector<std::unique_ptr<THeldFile>> FHeld;  // converted files waiting for their album
    int FNamingTasks = 0;                            // on the pool, naming held files

    bool FStarted = false;
    bool FCancel = false;
    bool FDone = false;
    bool FFailed = false;
    bool FFinishing = false;
    QString FErrorMessage;
    QStringList FSuccessfulOutputFolders;
    QSet<QString> FSuccessfulFolderKeys;  // FileNameKey of each of them
    QList<TFailedFile> FFailedFiles;
    std::vector<int> FFailedNumbers;  // the batch numbers of FFailedFiles, ascending
    int FConvertedCount = 0;
    int FSkippedCount = 0;
    int FPercent = 0;
    double FSecondsLeft = -1;

    // What the conversions see: a cancel or an error. Shared with their
    // threads, which may outlive a report.
    const std::shared_ptr<std::atomic<bool>> FStop = std::make_shared<std::atomic<bool>>(false);
    QElapsedTimer FElapsed;
    std::optional<std::chrono::nanoseconds> FDuration;
    QTimer* const FTicker;
    std::shared_ptr<TProbes> FProbes;
    // Declared last, so that they go first: their threads end before anything
    // they report into.
    QThreadPool FProbePool;
    QThreadPool FPool;
};
