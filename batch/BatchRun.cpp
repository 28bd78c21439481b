#include "batch/BatchRun.h"

#include "batch/CoreShare.h"
#include "batch/DestinationNames.h"
#include "batch/ParallelRun.h"
#include "batch/PoolTask.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "engine/ConversionEngine.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <mutex>
#include <utility>

bool TEngineConverter::operator()(const QString& Source, const TOutputName& Destination,
                                  const TProgressProc& ProgressProc, TConversionReport& Report) const
{
    return Engine->ConvertFile(Source, Destination, ProgressProc, &Report);
}

bool TEngineConverter::InPieces(const QString& Source, const TOutputName& Destination, int Cores,
                                const TProgressProc& ProgressProc, TConversionReport& Report) const
{
    return Engine->ConvertFile(Source, Destination, ProgressProc, &Report, Cores);
}

bool TEngineConverter::SplitsLongFiles() const
{
    return Engine->SplitLongFiles();
}

double TEngineConverter::MinPieceSeconds() const
{
    return Engine->MinPieceSeconds();
}

TConvertFileFunc EngineConverter(const TConversionEngine& engine)
{
    return TEngineConverter{std::make_shared<const TConversionEngine>(engine)};
}

namespace {

constexpr int KTickMilliseconds = 50;  // between looks at the conversions' reports

// The texts of the batch, translated under one context.
struct TBatchRunTexts {
    Q_DECLARE_TR_FUNCTIONS(BatchRun)
};

}  // namespace

QString FailureReasonText(const TConversionReport& report)
{
    return report.FailureReason.isEmpty() ? TBatchRunTexts::tr("The file could not be converted.")
                                          : report.FailureReason;
}

// The last progress report of a conversion: written on its thread at every
// report, taken by the run when it next looks. Only the newest counts.
class TBatchRun::TLatestReport {
public:
    void Store(std::int64_t position, std::int64_t size)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FPosition = position;
        FSize = size;
        FFresh = true;
    }

    // The report stored since the last call, if there was one.
    std::optional<std::pair<std::int64_t, std::int64_t>> Take()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        if (!FFresh)
            return std::nullopt;
        FFresh = false;
        return std::pair{FPosition, FSize};
    }

private:
    std::mutex FLock;
    std::int64_t FPosition = 0;
    std::int64_t FSize = 0;
    bool FFresh = false;
};

// The play times found by the probe, handed over to the run as they come.
class TBatchRun::TProbes {
public:
    std::atomic<bool> Stop{false};

    void Put(std::size_t source, const TPlayTime& playTime)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FFresh.emplace_back(source, playTime);
    }

    std::vector<std::pair<std::size_t, TPlayTime>> Take()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        return std::exchange(FFresh, {});
    }

private:
    std::mutex FLock;
    std::vector<std::pair<std::size_t, TPlayTime>> FFresh;
};

// What a conversion on the pool ends with.
struct TBatchRun::TJobResult {
    bool Converted = false;
    TConversionReport Report;
    bool Thrown = false;  // an exception escaped the converter
    QString ErrorText;    // its message, if it had one
};

// A conversion that may run at once with others: the item in hand there.
struct TBatchRun::TLane {
    bool Busy = false;
    int Cores = 0;        // held by the conversion in hand
    double Fraction = 0;  // of it done, by its latest report
    TWorkItem Item;
    int ListIndex = -1;  // the item's place in the list now
    std::shared_ptr<TLatestReport> Latest;
    QFutureWatcher<TJobResult>* Watcher = nullptr;  // a child of the run
};

namespace {

// Runs on a thread of the pool. Nothing may escape it: what the converter
// throws is handed back, and the run ends the batch with it.
template <typename Result, typename Latest>
Result ConvertItem(const TConvertFileFunc& convertFile, const TWorkItem& item, Latest& latest,
                   const std::atomic<bool>& stop)
{
    Result result;
    const TProgressProc report = [&](std::int64_t Position, std::int64_t Size, bool& Cancel) {
        latest.Store(Position, Size);
        Cancel = stop.load();
    };
    try {
        result.Converted = convertFile && convertFile(item.Source, item.Destination, report, result.Report);
    } catch (const std::exception& error) {
        result.Thrown = true;
        result.ErrorText = QString::fromLocal8Bit(error.what());
    } catch (...) {
        result.Thrown = true;
    }
    return result;
}

}  // namespace

TBatchRun::TBatchRun(TBatchList& list, TConvertFileFunc convertFile, bool sameFolder, QString outputFolder,
                     int jobs, QObject* parent)
    : QObject(parent),
      FList(list),
      FConvertFile(std::move(convertFile)),
      FSameFolder(sameFolder),
      FOutputFolder(std::move(outputFolder)),
      FJobs(std::clamp(jobs, 1, KMaxJobs)),
      FLanes(std::clamp(list.Count(), 1, FJobs)),
      FProbe(&ProbePlayTime),
      FNameProbe(&InspectNameFields),
      FTicker(new QTimer(this)),
      FProbes(std::make_shared<TProbes>())
{
    for (int lane = 0; lane < FLanes; ++lane)
        FLaneState.push_back(std::make_unique<TLane>());
    FPool.setMaxThreadCount(FLanes);
    FProbePool.setMaxThreadCount(1);
    FTicker->setInterval(KTickMilliseconds);
    connect(FTicker, &QTimer::timeout, this, &TBatchRun::Tick);
}

TBatchRun::~TBatchRun()
{
    *FStop = true;
    FProbes->Stop = true;
    FPool.waitForDone();
    FProbePool.waitForDone();
}

void TBatchRun::SetPlayTimeProbe(TPlayTimeProbe probe)
{
    FProbe = std::move(probe);
}

void TBatchRun::SetNamingRules(TNamingRules rules)
{
    FNaming = std::move(rules);
}

void TBatchRun::SetNameFieldsProbe(TNameFieldsProbe probe)
{
    FNameProbe = std::move(probe);
}

double TBatchRun::Now() const
{
    return FElapsed.isValid() ? static_cast<double>(FElapsed.nsecsElapsed()) / 1e9 : 0.0;
}

std::chrono::nanoseconds TBatchRun::Duration() const
{
    if (FDuration)
        return *FDuration;
    return FElapsed.isValid() ? std::chrono::nanoseconds(FElapsed.nsecsElapsed()) : std::chrono::nanoseconds(0);
}

double TBatchRun::Weight(int number) const
{
    return FProgress && number >= 1 && number <= Total() ? FProgress->Weight(static_cast<std::size_t>(number - 1))
                                                         : 0.0;
}

int TBatchRun::RunningCount() const
{
    return static_cast<int>(std::count_if(FLaneState.cbegin(), FLaneState.cend(),
                                          [](const std::unique_ptr<TLane>& lane) { return lane->Busy; }));
}

// Runs one step of the batch on this thread. An error that escapes it ends
// the batch.
template <typename Step>
void TBatchRun::RunStep(Step&& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        StopWithError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        StopWithError(QString());
    }
}

void TBatchRun::Start()
{
    if (FStarted)
        return;
    FStarted = true;
    FElapsed.start();
    RunStep([this] {
        for (int index = 0; index < FList.Count(); ++index) {
            TWorkItem item;
            item.Number = index + 1;
            item.Source = FList.FileName(index);
            item.Caption = FList.Caption(index);
            item.SubFolder = FList.SubFolder(index);
            FItems.push_back(std::move(item));
        }
        if (NamesNeedTags(FNaming) && FNameProbe && !FItems.empty()) {
            PlanDestinationsWithTags();
            return;
        }
        PlanDestinations();
        BeginConversions();
    });
    FinishWhenIdle();
}

// Every MP3 file's name is planned in list order before any conversion
// starts: with several jobs the names are what one job gives, and the same
// in every run.
void TBatchRun::PlanDestinations()
{
    std::vector<TNamedSource> sources;
    sources.reserve(FItems.size());
    for (const TWorkItem& item : FItems)
        sources.push_back({item.Source, item.SubFolder, {}});
    TakePlannedNames(PlanDestinationNames(sources, FSameFolder, FOutputFolder, FNaming));
}

// Names from tags: every source is opened for its tags, which takes a while
// for a large library, so the planning runs on the probes' thread and the
// batch goes on once it has the names.
void TBatchRun::PlanDestinationsWithTags()
{
    std::vector<TNamedSource> sources;
    sources.reserve(FItems.size());
    for (const TWorkItem& item : FItems)
        sources.push_back({item.Source, item.SubFolder, {}});
    FPlanning = true;
    auto* const watcher = new QFutureWatcher<std::vector<TPlannedName>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        FPlanning = false;
        RunStep([&] {
            std::vector<TPlannedName> names = watcher->future().result();
            if (!*FStop && names.size() == FItems.size()) {
                TakePlannedNames(std::move(names));
                BeginConversions();
            }
        });
        FinishWhenIdle();
    });
    watcher->setFuture(RunOnPool(FProbePool, [sources = std::move(sources), probe = FNameProbe, stop = FStop,
                                              sameFolder = FSameFolder, outputFolder = FOutputFolder,
                                              naming = FNaming]() mutable {
        for (TNamedSource& source : sources) {
            if (*stop)
                return std::vector<TPlannedName>();
            try {
                source.Fields = probe(source.Source);
            } catch (...) {
                // A source whose tags cannot be read is named as it is.
                source.Fields = TNameFields{TTags(), SourceBaseName(source.Source)};
            }
        }
        try {
            return PlanDestinationNames(sources, sameFolder, outputFolder, naming);
        } catch (...) {
            return std::vector<TPlannedName>();
        }
    }));
}

// The items take their names; the skipped ones leave the list (nothing has
// started yet, so the list still holds the items in their order) and the
// batch, whose other items are numbered anew.
void TBatchRun::TakePlannedNames(std::vector<TPlannedName> names)
{
    std::vector<TWorkItem> kept;
    kept.reserve(FItems.size());
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        TWorkItem item = std::move(FItems[i]);
        item.Destination = std::move(names[i].Name);
        if (!names[i].Skipped) {
            item.Number = static_cast<int>(kept.size()) + 1;
            kept.push_back(std::move(item));
            continue;
        }
        FList.Remove(static_cast<int>(kept.size()));
        ++FSkippedCount;
        item.Number = 0;
        emit FileSkipped(item, item.Destination.Name());
    }
    FItems = std::move(kept);
}

void TBatchRun::BeginConversions()
{
    std::vector<TBatchProgress::TSource> sources;
    QStringList names;
    for (const TWorkItem& item : FItems) {
        sources.push_back({GetFileSizeByName(item.Source), ExtractFileExt(item.Source),
                           IsVideoFile(item.Source) ? QStringLiteral("ffmpeg") : QStringLiteral("decoder")});
        names += item.Source;
    }
    FPlaySeconds.assign(FItems.size(), 0);
    FProgress = std::make_unique<TBatchProgress>(std::move(sources), FLanes);
    if (FProbe && !names.isEmpty())
        FProbePool.start([probes = FProbes, probe = FProbe, names] {
            for (qsizetype i = 0; i < names.size() && !probes->Stop; ++i) {
                try {
                    const TPlayTime playTime = probe(names[i]);
                    if (playTime.Seconds > 0 || playTime.UnitsPerSecond > 0)
                        probes->Put(static_cast<std::size_t>(i), playTime);
                } catch (...) {
                    // A source that cannot be probed weighs by its size.
                }
            }
        });
    FTicker->start();
    StartConversions();
}

void TBatchRun::Cancel()
{
    FCancel = true;
    *FStop = true;
    FinishWhenIdle();
}

bool TBatchRun::CanStartAnother() const
{
    return !*FStop && !FFailed && FNextNumber <= Total();
}

int TBatchRun::FreeCores() const
{
    int held = 0;
    for (const std::unique_ptr<TLane>& lane : FLaneState)
        held += lane->Busy ? lane->Cores : 0;
    return FJobs - held;
}

// The engine's converter, when the batch may give a file several cores.
namespace {
const TEngineConverter* Splitter(const TConvertFileFunc& convertFile)
{
    const TEngineConverter* engine = convertFile.target<TEngineConverter>();
    return engine && engine->SplitsLongFiles() ? engine : nullptr;
}
}  // namespace

// The last file waits when a running conversion ends soon enough that the
// file, on one core more, still ends sooner.
bool TBatchRun::LastFileWaitsForACore() const
{
    const TEngineConverter* splitter = Splitter(FConvertFile);
    if (!splitter || FNextNumber != Total())
        return false;
    double soonestEnd = 0;
    for (const std::unique_ptr<TLane>& lane : FLaneState) {
        const double seconds = lane->Busy ? FPlaySeconds[static_cast<std::size_t>(lane->Item.Number - 1)] : 0;
        if (seconds > 0 && lane->Fraction > 0) {
            const double left = std::max(1e-3, (1 - lane->Fraction) * seconds);
            soonestEnd = soonestEnd > 0 ? std::min(soonestEnd, left) : left;
        }
    }
    return BetterAfterNextEnd(FreeCores(), 0, FPlaySeconds[static_cast<std::size_t>(FNextNumber - 1)], soonestEnd,
                              splitter->MinPieceSeconds());
}

// Every free lane takes the next item, as long as there is one and a core is free.
void TBatchRun::StartConversions()
{
    for (int lane = 0; lane < FLanes; ++lane) {
        if (!CanStartAnother() || FreeCores() < 1 || LastFileWaitsForACore())
            return;
        if (!FLaneState[static_cast<std::size_t>(lane)]->Busy)
            StartNext(lane);
    }
}

void TBatchRun::StartNext(int lane)
{
    TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    TWorkItem item = FItems[static_cast<std::size_t>(FNextNumber - 1)];
    state.Cores = Splitter(FConvertFile) ? CoresForStart(FreeCores(), Total() - FNextNumber) : 1;
    state.Fraction = 0;
    ++FNextNumber;
    state.ListIndex = FNextIndex++;
    if (!FSameFolder && !item.SubFolder.isEmpty() && !NamesNeedTags(FNaming))
        MakeFolderPath(IncludeTrailingPathDelimiter(FOutputFolder) + item.SubFolder);  // or the engine says why not
    else if (NamesNeedTags(FNaming))
        MakeFolderPath(ExtractFilePath(item.Destination.Plain));  // the pattern's folders
    state.Item = item;
    state.Busy = true;
    FProgress->Started(static_cast<std::size_t>(item.Number - 1), Now());
    emit FileStarted(lane, state.Item);
    Launch(lane);
}

void TBatchRun::Launch(int lane)
{
    TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    state.Latest = std::make_shared<TLatestReport>();
    state.Watcher = new QFutureWatcher<TJobResult>(this);
    connect(state.Watcher, &QFutureWatcherBase::finished, this, [this, lane] { JobEnded(lane); });
    // With more than one core the engine encodes a long source in pieces.
    TConvertFileFunc convertFile = FConvertFile;
    if (const TEngineConverter* splitter = Splitter(FConvertFile); splitter && state.Cores > 1)
        convertFile = [engine = *splitter, cores = state.Cores](const QString& Source, const TOutputName& Destination,
                                                               const TProgressProc& ProgressProc,
                                                               TConversionReport& Report) {
            return engine.InPieces(Source, Destination, cores, ProgressProc, Report);
        };
    state.Watcher->setFuture(RunOnPool(FPool, [convertFile = std::move(convertFile), item = state.Item,
                                                latest = state.Latest, stop = FStop] {
        return ConvertItem<TJobResult>(convertFile, item, *latest, *stop);
    }));
}

void TBatchRun::JobEnded(int lane)
{
    TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    if (!state.Busy || !state.Watcher)
        return;
    // Its last report counts even when the run has not looked at it yet.
    if (TakeReport(lane))
        TellOverall();
    const TJobResult result = state.Watcher->future().result();
    state.Watcher->deleteLater();
    state.Watcher = nullptr;
    state.Latest.reset();
    state.Busy = false;
    state.Cores = 0;
    FProgress->Finished(static_cast<std::size_t>(state.Item.Number - 1), Now());
    if (result.Thrown) {
        StopWithError(result.ErrorText);
        FinishWhenIdle();
        return;
    }
    RunStep([&] {
        TakeResult(lane, result);
        if (!*FStop && (CanStartAnother() || RunningCount() > 0))
            TellOverall();
        StartConversions();
        if (!state.Busy && RunningCount() > 0)
            emit LaneIdle(lane);
    });
    FinishWhenIdle();
}

// A converted file leaves the list; a failed one is marked with its reason;
// one stopped by a cancel is left as it was (marked or not by an earlier batch).
void TBatchRun::TakeResult(int lane, const TJobResult& result)
{
    const TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    const TWorkItem item = state.Item;
    const int index = state.ListIndex;
    TConversionReport report = result.Report;
    if (result.Converted) {
        if (report.WrittenFile.isEmpty())
            report.WrittenFile = item.Destination.Name();
        FList.Remove(index);
        ForgetRemovedItem(index);
        ++FConvertedCount;
        AddSuccessfulFolder(ExtractFilePath(report.WrittenFile));
    } else if (!report.Cancelled) {
        TFailedFile failed{FList.FileName(index), FailureReasonText(report)};
        FList.MarkFailed(index, failed.Reason);
        AddFailedFile(item.Number, std::move(failed));
    }
    emit FileFinished(lane, item, result.Converted, report);
}

// The items after a removed one move up a place, the items in hand among them.
void TBatchRun::ForgetRemovedItem(int index)
{
    if (index < FNextIndex)
        --FNextIndex;
    for (const std::unique_ptr<TLane>& lane : FLaneState)
        if (lane->Busy && lane->ListIndex > index)
            --lane->ListIndex;
}

// Kept in list order, whatever order the files fail in.
void TBatchRun::AddFailedFile(int number, TFailedFile failed)
{
    const auto place = std::upper_bound(FFailedNumbers.begin(), FFailedNumbers.end(), number);
    const auto offset = place - FFailedNumbers.begin();
    FFailedNumbers.insert(place, number);
    FFailedFiles.insert(offset, std::move(failed));
}

void TBatchRun::AddSuccessfulFolder(const QString& folder)
{
    const QString key = FileNameKey(folder);
    if (FSuccessfulFolderKeys.contains(key))
        return;
    FSuccessfulFolderKeys.insert(key);
    FSuccessfulOutputFolders += folder;
}

// Once nothing runs and nothing more may start, the batch ends; Finished
// comes from the event loop, so that no front end sees it inside a call of
// its own.
void TBatchRun::FinishWhenIdle()
{
    if (!FStarted || FFinishing || FPlanning || RunningCount() > 0 || CanStartAnother())
        return;
    FFinishing = true;
    FTicker->stop();
    FProbes->Stop = true;
    FDuration = Duration();
    if (!FFailed)
        FDone = true;
    QMetaObject::invokeMethod(this, [this] { emit Finished(); }, Qt::QueuedConnection);
}

// The first error ends the batch: the conversions still running are
// stopped, and it ends once they have.
void TBatchRun::StopWithError(const QString& message)
{
    *FStop = true;
    if (FFailed)
        return;
    FFailed = true;
    FErrorMessage = message.isEmpty() ? TBatchRunTexts::tr("An unexpected error stopped the conversion.") : message;
}

void TBatchRun::Tick()
{
    bool changed = TakePlayTimes();
    for (int lane = 0; lane < FLanes; ++lane)
        changed = TakeReport(lane) || changed;
    if (changed)
        TellOverall();
}

// Hands on the newest report of the lane's conversion, if a new one came.
bool TBatchRun::TakeReport(int lane)
{
    TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    if (!state.Busy || !state.Latest)
        return false;
    const auto report = state.Latest->Take();
    if (!report)
        return false;
    FProgress->Reported(static_cast<std::size_t>(state.Item.Number - 1), report->first, report->second, Now());
    state.Fraction = report->second > 0 ? std::clamp(double(report->first) / double(report->second), 0.0, 1.0) : 0;
    emit FileProgress(lane, report->first, report->second);
    return true;
}

bool TBatchRun::TakePlayTimes()
{
    const auto found = FProbes->Take();
    for (const auto& [source, playTime] : found) {
        FProgress->SetPlayTime(source, playTime.Seconds, playTime.UnitsPerSecond);
        if (source < FPlaySeconds.size())
            FPlaySeconds[source] = playTime.Seconds;
    }
    return !found.empty();
}

void TBatchRun::TellOverall()
{
    FPercent = FProgress->ShownPercent();
    FSecondsLeft = FProgress->SecondsLeft(Now());
    emit OverallProgress(FPercent, FSecondsLeft);
}
