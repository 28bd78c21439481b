#include "batch/BatchRun.h"

#include "batch/AlbumFolders.h"
#include "batch/CoreShare.h"
#include "batch/CueSources.h"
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
#include <thread>
#include <utility>

namespace {

constexpr int KTickMilliseconds = 50;  // between looks at the conversions' reports

// The texts of the batch, translated under one context.
struct TBatchRunTexts {
    Q_DECLARE_TR_FUNCTIONS(BatchRun)
};

// The play time of a source, or of a track of a sheet: the sheet's own
// length, or for the last track the image's less the track's start.
TPlayTime ItemPlayTime(const TPlayTimeProbe& probe, const QString& source, const std::optional<TSheetTrack>& track)
{
    if (!track)
        return probe(source);
    const TCueTrack& cue = track->Track();
    if (cue.EndFrame >= 0)
        return {double(cue.EndFrame - cue.StartFrame) / KCueFramesPerSecond, 1000};
    TPlayTime image = probe(source);
    if (image.Seconds > 0)
        image.Seconds = std::max(0.0, image.Seconds - double(cue.StartFrame) / KCueFramesPerSecond);
    return image;
}

// The bytes a source weighs by until its play time is known: a track its
// share of its image.
std::int64_t SourceSize(const TWorkItem& item)
{
    const std::int64_t size = GetFileSizeByName(item.Source);
    return item.Track ? size / std::int64_t(std::max<std::size_t>(1, item.Track->Sheet->Tracks.size())) : size;
}

}  // namespace

QString TWorkItem::SourceName() const
{
    return Track ? TrackSourceName(*Track) : Source;
}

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

// What a unit of work on the pool ends with.
struct TBatchRun::TUnitResult {
    bool Thrown = false;  // an exception escaped the converter
    QString ErrorText;    // its message, if it had one
};

// A file in hand, and the units of its conversion.
struct TBatchRun::TLane {
    bool Busy = false;
    double Fraction = 0;  // of the file done, by its units' latest reports
    TWorkItem Item;
    int ListIndex = -1;  // the item's place in the list now
    std::shared_ptr<TConversionJob> Job;
    int Units = 0;
    int NextUnit = 0;    // the next unit to run
    int EndedUnits = 0;
    std::vector<std::shared_ptr<TLatestReport>> Latest;            // each unit's newest report
    std::vector<std::optional<std::pair<std::int64_t, std::int64_t>>> Reports;  // each unit's last taken
    std::optional<QString> Error;  // what escaped one of its units
    bool Held = false;  // its file waits unnamed for the album's values
};

// A source folder of the batch: its sources, how many of them have not
// ended, and whether the batch converts all that the folder holds.
struct TBatchRun::TAlbumFolder {
    QString Folder;
    QStringList Names;
    int Waiting = 0;
    std::optional<bool> Whole;  // found out when its first file starts
};

// A converted file waiting unnamed, with what its result needs.
struct TBatchRun::THeldFile {
    TWorkItem Item;
    int ListIndex = -1;
    int Lane = 0;
    QString Folder;  // its TAlbumFolder's key
    std::shared_ptr<TConversionJob> Job;
    bool Naming = false;  // on the pool now
};

namespace {

// Runs on a thread of the pool. Nothing may escape it: what the converter
// throws is handed back, and the run ends the batch with it.
template <typename Result, typename Latest>
Result RunUnitOf(TConversionJob& job, int unit, Latest& latest, const std::atomic<bool>& stop)
{
    Result result;
    const TProgressProc report = [&](std::int64_t Position, std::int64_t Size, bool& Cancel) {
        latest.Store(Position, Size);
        Cancel = stop.load();
    };
    try {
        job.RunUnit(unit, report);
    } catch (const std::exception& error) {
        result.Thrown = true;
        result.ErrorText = QString::fromLocal8Bit(error.what());
    } catch (...) {
        result.Thrown = true;
    }
    return result;
}

// A file's progress from its units' reports: one unit's as it is (in the
// converter's own measure); several summed, the size of a unit that has not
// told it yet taken as the others' mean.
std::pair<std::int64_t, std::int64_t> FileReport(
    const std::vector<std::optional<std::pair<std::int64_t, std::int64_t>>>& reports, int endedWithout)
{
    if (reports.size() == 1)
        return reports.front().value_or(std::pair<std::int64_t, std::int64_t>{0, 0});
    std::int64_t position = 0;
    std::int64_t size = 0;
    int sized = 0;
    for (const auto& report : reports)
        if (report) {
            position += report->first;
            if (report->second > 0) {
                size += report->second;
                ++sized;
            }
        }
    const int unsized = int(reports.size()) - sized - endedWithout;
    if (sized > 0 && unsized > 0)
        size += size / sized * unsized;
    return {position, sized > 0 ? size : 0};
}

}  // namespace

TBatchRun::TBatchRun(TBatchList& list, TBatchConverter converter, bool sameFolder, QString outputFolder, int jobs,
                     QObject* parent)
    : QObject(parent),
      FList(list),
      FConverter(converter ? std::move(converter) : TBatchConverter(TConvertFileFunc())),
      FTraits(FConverter->Traits()),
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
    FPool.setMaxThreadCount(FJobs);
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
            item.Track = FList.Track(index);
            FItems.push_back(std::move(item));
        }
        LeaveOutTrackImages();
        if (NamesNeedTags(FNaming) && FNameProbe && !FItems.empty()) {
            PlanDestinationsWithTags();
            return;
        }
        PlanDestinations();
        BeginConversions();
    });
    FinishWhenIdle();
}

// An image whose sheet's tracks are in the batch is converted as those
// tracks, not whole: it leaves the list and the batch.
void TBatchRun::LeaveOutTrackImages()
{
    QSet<QString> images;
    for (const TWorkItem& item : FItems)
        if (item.Track)
            images.insert(FileNameKey(item.Source));
    if (images.isEmpty())
        return;
    std::vector<TWorkItem> kept;
    kept.reserve(FItems.size());
    for (TWorkItem& item : FItems) {
        if (!item.Track && images.contains(FileNameKey(item.Source))) {
            FList.Remove(static_cast<int>(kept.size()));
            continue;
        }
        item.Number = static_cast<int>(kept.size()) + 1;
        kept.push_back(std::move(item));
    }
    FItems = std::move(kept);
}

// Every MP3 file's name is planned in list order before any conversion
// starts: with several jobs the names are what one job gives, and the same
// in every run.
void TBatchRun::PlanDestinations()
{
    std::vector<TNamedSource> sources;
    sources.reserve(FItems.size());
    for (const TWorkItem& item : FItems) {
        TNameFields fields;
        if (item.Track)
            fields = TrackNameFields(*item.Track, {TTags(), SourceBaseName(item.Source)});
        sources.push_back({item.Source, item.SubFolder, std::move(fields)});
    }
    TakePlannedNames(PlanDestinationNames(sources, FSameFolder, FOutputFolder, FNaming));
}

// Names from tags: every source is opened for its tags, which takes a while
// for a large library, so the planning runs on the probes' thread and the
// batch goes on once it has the names.
void TBatchRun::PlanDestinationsWithTags()
{
    std::vector<TNamedSource> sources;
    std::vector<std::optional<TSheetTrack>> tracks;
    sources.reserve(FItems.size());
    for (const TWorkItem& item : FItems) {
        sources.push_back({item.Source, item.SubFolder, {}});  // a track's fields come with its image's
        tracks.push_back(item.Track);
    }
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
    watcher->setFuture(RunOnPool(FProbePool, [sources = std::move(sources), tracks = std::move(tracks),
                                              probe = FNameProbe, stop = FStop, sameFolder = FSameFolder,
                                              outputFolder = FOutputFolder, naming = FNaming]() mutable {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            TNamedSource& source = sources[i];
            if (*stop)
                return std::vector<TPlannedName>();
            try {
                source.Fields = probe(source.Source);
            } catch (...) {
                // A source whose tags cannot be read is named as it is.
                source.Fields = TNameFields{TTags(), SourceBaseName(source.Source)};
            }
            if (tracks[i])
                source.Fields = TrackNameFields(*tracks[i], source.Fields);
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
    std::vector<std::pair<QString, std::optional<TSheetTrack>>> names;
    for (const TWorkItem& item : FItems) {
        const bool video = IsVideoFile(item.Source) && !item.Track;
        sources.push_back({SourceSize(item), ExtractFileExt(item.Source),
                           video ? QStringLiteral("ffmpeg") : QStringLiteral("decoder")});
        names.emplace_back(item.Source, item.Track);
    }
    for (const TWorkItem& item : FItems) {
        TAlbumFolder& folder = FAlbums[SourceFolderKey(item.Source)];
        folder.Folder = ExtractFilePath(item.Source);
        folder.Names += ExtractFileName(item.Source);
        // A track's sheet beside its image is in the batch with it.
        if (item.Track && SourceFolderKey(item.Track->SheetFile) == SourceFolderKey(item.Source))
            folder.Names += ExtractFileName(item.Track->SheetFile);
        // So is the MP3 file an earlier run gave it there ("03 Title.mp3" of a
        // CUE track, or a name from a pattern): it is no other track.
        if (SourceFolderKey(item.Destination.Plain) == SourceFolderKey(item.Source))
            folder.Names += ExtractFileName(item.Destination.Plain);
        ++folder.Waiting;
    }
    FPlaySeconds.assign(FItems.size(), 0);
    FWaitingUnknown = int(FItems.size());
    FProgress = std::make_unique<TBatchProgress>(std::move(sources), FLanes);
    // The first files start at once, and how they are cut depends on their
    // lengths beside the others': those the cores take first are probed now,
    // the rest on the probe's thread.
    const std::size_t probedNow = FProbe && FTraits.CanSplit ? std::min(FItems.size(), std::size_t(4 * FJobs)) : 0;
    for (std::size_t i = 0; i < probedNow; ++i)
        try {
            TakePlayTime(i, ItemPlayTime(FProbe, FItems[i].Source, FItems[i].Track));
        } catch (...) {
            // It weighs by its size; it is cut as an unknown length is.
        }
    if (FProbe && probedNow < names.size())
        FProbePool.start([probes = FProbes, probe = FProbe, names, probedNow] {
            for (std::size_t i = probedNow; i < names.size() && !probes->Stop; ++i) {
                try {
                    const TPlayTime playTime = ItemPlayTime(probe, names[i].first, names[i].second);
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

// The first file in hand, in list order, with a unit still to run. Once the
// batch stops these still run: they end at once, and their file with them.
int TBatchRun::LaneWithWaitingUnit() const
{
    int first = -1;
    for (int lane = 0; lane < FLanes; ++lane) {
        const TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
        if (state.Busy && state.NextUnit < state.Units &&
            (first < 0 || state.Item.Number < FLaneState[static_cast<std::size_t>(first)]->Item.Number))
            first = lane;
    }
    return first;
}

// The play time of the work left beside item `number`: the files not
// started yet after it (one whose length the probe has not told yet taken
// as long as the known ones are on average) and what the files in hand have
// still to do.
double TBatchRun::WorkAfter(int number) const
{
    // The files not started yet, less item `number` itself, which is next.
    const double own = FPlaySeconds[std::size_t(number - 1)];
    double seconds = FWaitingSeconds - own;
    const int unknown = FWaitingUnknown - (own > 0 ? 0 : 1);
    if (FKnownCount > 0)
        seconds += unknown * FKnownSeconds / FKnownCount;
    for (const std::unique_ptr<TLane>& lane : FLaneState)
        if (lane->Busy)
            seconds += FPlaySeconds[std::size_t(lane->Item.Number - 1)] * (1 - lane->Fraction);
    return seconds;
}

int TBatchRun::FreeLane() const
{
    for (int lane = 0; lane < FLanes; ++lane)
        if (!FLaneState[static_cast<std::size_t>(lane)]->Busy)
            return lane;
    return -1;
}

// Every free core takes a unit: of a file in hand first, else of the next file.
void TBatchRun::StartConversions()
{
    while (FRunningUnits < FJobs) {
        if (const int waiting = LaneWithWaitingUnit(); waiting >= 0) {
            LaunchUnit(waiting);
            continue;
        }
        const int lane = FreeLane();
        if (!CanStartAnother() || lane < 0)
            return;
        StartNext(lane);
    }
}

void TBatchRun::StartNext(int lane)
{
    TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    const TWorkItem item = FItems[static_cast<std::size_t>(FNextNumber - 1)];
    const double seconds = FPlaySeconds[static_cast<std::size_t>(FNextNumber - 1)];
    const int units = UnitsForStart(FJobs - FRunningUnits, Total() - FNextNumber, seconds,
                                    seconds + WorkAfter(FNextNumber), FTraits.ShortestPieceSeconds, FJobs,
                                    FTraits.CanSplit);
    if (seconds > 0)
        FWaitingSeconds -= seconds;
    else
        --FWaitingUnknown;
    ++FNextNumber;
    state.ListIndex = FNextIndex++;
    if (!FSameFolder && !item.SubFolder.isEmpty() && !NamesNeedTags(FNaming))
        MakeFolderPath(IncludeTrailingPathDelimiter(FOutputFolder) + item.SubFolder);  // or the engine says why not
    else if (NamesNeedTags(FNaming))
        MakeFolderPath(ExtractFilePath(item.Destination.Plain));  // the pattern's folders
    state.Item = item;
    state.Busy = true;
    state.Fraction = 0;
    state.Job = FConverter->Prepare({item.Source, item.Track}, item.Destination, units);
    state.Held = state.Job && HoldsForAlbum(item) && state.Job->HoldUnnamed();
    state.Units = state.Job ? std::max(1, state.Job->Units()) : 0;
    state.NextUnit = 0;
    state.EndedUnits = 0;
    state.Latest.assign(static_cast<std::size_t>(state.Units), nullptr);
    state.Reports.assign(static_cast<std::size_t>(state.Units), std::nullopt);
    state.Error.reset();
    FProgress->Started(static_cast<std::size_t>(item.Number - 1), Now());
    emit FileStarted(lane, state.Item);
    if (!state.Job)
        StopWithError(QString());
}

void TBatchRun::LaunchUnit(int lane)
{
    TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    const int unit = state.NextUnit++;
    const auto latest = std::make_shared<TLatestReport>();
    state.Latest[static_cast<std::size_t>(unit)] = latest;
    ++FRunningUnits;
    auto* watcher = new QFutureWatcher<TUnitResult>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, lane, unit, watcher] {
        const TUnitResult result = watcher->future().result();
        watcher->deleteLater();
        UnitEnded(lane, unit, result);
    });
    watcher->setFuture(RunOnPool(FPool, [job = state.Job, unit, latest, stop = FStop] {
        return RunUnitOf<TUnitResult>(*job, unit, *latest, *stop);
    }));
}

void TBatchRun::UnitEnded(int lane, int unit, const TUnitResult& result)
{
    TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    --FRunningUnits;
    // Its last report counts even when the run has not looked at it yet.
    if (TakeReport(lane))
        TellOverall();
    state.Latest[static_cast<std::size_t>(unit)].reset();
    ++state.EndedUnits;
    if (result.Thrown && !state.Error)
        state.Error = result.ErrorText;
    if (state.EndedUnits == state.Units)
        FileEnded(lane);
    RunStep([&] {
        if (!*FStop && (CanStartAnother() || RunningCount() > 0))
            TellOverall();
        StartConversions();
        if (!state.Busy && RunningCount() > 0)
            emit LaneIdle(lane);
    });
    FinishWhenIdle();
}

void TBatchRun::FileEnded(int lane)
{
    TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    const std::shared_ptr<TConversionJob> job = std::move(state.Job);
    state.Busy = false;
    state.Latest.clear();
    state.Reports.clear();
    FProgress->Finished(static_cast<std::size_t>(state.Item.Number - 1), Now());
    if (state.Error) {
        AlbumItemEnded(state.Item);
        StopWithError(*state.Error);
        return;
    }
    RunStep([&] {
        TConversionReport report;
        const bool converted = job && job->Result(report);
        if (converted && state.Held)
            HoldFile(lane, job);
        else
            TakeResult(lane, state.Item, state.ListIndex, converted, report);
        AlbumItemEnded(state.Item);
    });
}

// Whether the item's file waits for its album's values: the batch converts
// every source of its folder, more than it alone.
bool TBatchRun::HoldsForAlbum(const TWorkItem& item)
{
    const auto found = FAlbums.find(SourceFolderKey(item.Source));
    if (found == FAlbums.end())
        return false;
    TAlbumFolder& folder = found->second;
    if (!folder.Whole)
        folder.Whole = IsWholeFolderInBatch(folder.Folder, folder.Names, FSameFolder ? QString() : FOutputFolder);
    return *folder.Whole;
}

void TBatchRun::HoldFile(int lane, std::shared_ptr<TConversionJob> job)
{
    const TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    auto held = std::make_unique<THeldFile>();
    held->Item = state.Item;
    held->ListIndex = state.ListIndex;
    held->Lane = lane;
    held->Folder = SourceFolderKey(state.Item.Source);
    held->Job = std::move(job);
    FHeld.push_back(std::move(held));
}

// Once the last source of a folder has ended, its files that wait get the
// album's values and their names.
void TBatchRun::AlbumItemEnded(const TWorkItem& item)
{
    const QString key = SourceFolderKey(item.Source);
    const auto found = FAlbums.find(key);
    if (found != FAlbums.end() && --found->second.Waiting == 0)
        NameHeldFiles(key, true);
}

// The files of `folder` that wait are named on the pool, with the album's
// values unless `album` is false; their results come once they are.
void TBatchRun::NameHeldFiles(const QString& folder, bool album)
{
    std::vector<THeldFile*> files;
    std::vector<std::shared_ptr<TConversionJob>> jobs;
    for (const std::unique_ptr<THeldFile>& held : FHeld)
        if (held->Folder == folder && !held->Naming) {
            held->Naming = true;
            files.push_back(held.get());
            jobs.push_back(held->Job);
        }
    if (files.empty())
        return;
    using TNamed = std::vector<std::pair<bool, TConversionReport>>;
    ++FNamingTasks;
    auto* watcher = new QFutureWatcher<TNamed>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, files] {
        const TNamed named = watcher->future().result();
        watcher->deleteLater();
        --FNamingTasks;
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto place = std::find_if(FHeld.begin(), FHeld.end(),
                                            [&](const std::unique_ptr<THeldFile>& held) { return held.get() == files[i]; });
            if (place == FHeld.end())
                continue;
            const std::unique_ptr<THeldFile> held = std::move(*place);
            FHeld.erase(place);
            const auto& [converted, report] = i < named.size() ? named[i] : std::pair<bool, TConversionReport>();
            RunStep([&] { TakeResult(held->Lane, held->Item, held->ListIndex, converted, report); });
        }
        FinishWhenIdle();
    });
    watcher->setFuture(RunOnPool(FPool, [jobs = std::move(jobs), album] {
        TNamed named;
        try {
            std::optional<TReplayGain> values;
            if (album) {
                std::vector<const TLoudnessMeter*> meters;
                for (const std::shared_ptr<TConversionJob>& job : jobs)
                    for (const TLoudnessMeter* meter : job->Loudness())
                        meters.push_back(meter);
                values = AlbumGain(meters);
            }
            // Each file is written and checked on its own: on threads of
            // their own, as many as there are cores, since the album's last
            // file has just left them free.
            named.resize(jobs.size());
            std::atomic<std::size_t> next{0};
            const auto nameNext = [&] {
                for (std::size_t i = next++; i < jobs.size(); i = next++)
                    try {
                        named[i].first = jobs[i]->NameHeld(values, named[i].second);
                    } catch (...) {
                        named[i] = {false, TConversionReport()};  // it fails; the others go on
                    }
            };
            const std::size_t threads =
                std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
            std::vector<std::thread> helpers;
            for (std::size_t t = 1; t < threads; ++t)
                helpers.emplace_back(nameNext);
            nameNext();
            for (std::thread& helper : helpers)
                helper.join();
        } catch (...) {
            // The files not named yet fail; theirs go with their jobs.
        }
        return named;
    }));
}

// Once the batch has stopped, the files that wait for folders whose other
// sources will not be converted now are named with their own values. True
// while any are being named.
bool TBatchRun::NameLeftOverFiles()
{
    std::vector<QString> folders;
    for (const std::unique_ptr<THeldFile>& held : FHeld)
        if (!held->Naming && std::find(folders.begin(), folders.end(), held->Folder) == folders.end())
            folders.push_back(held->Folder);
    for (const QString& folder : folders)
        NameHeldFiles(folder, false);
    return FNamingTasks > 0;
}

// A converted file leaves the list; a failed one is marked with its reason;
// one stopped by a cancel is left as it was (marked or not by an earlier batch).
void TBatchRun::TakeResult(int lane, const TWorkItem& item, int index, bool converted, const TConversionReport& result)
{
    TConversionReport report = result;
    if (converted) {
        if (report.WrittenFile.isEmpty())
            report.WrittenFile = item.Destination.Name();
        FList.Remove(index);
        ForgetRemovedItem(index);
        ++FConvertedCount;
        AddSuccessfulFolder(ExtractFilePath(report.WrittenFile));
    } else if (!report.Cancelled) {
        TFailedFile failed{item.SourceName(), FailureReasonText(report)};
        FList.MarkFailed(index, failed.Reason);
        AddFailedFile(item.Number, std::move(failed));
    }
    emit FileFinished(lane, item, converted, report);
}

// The items after a removed one move up a place, the items in hand among them.
void TBatchRun::ForgetRemovedItem(int index)
{
    if (index < FNextIndex)
        --FNextIndex;
    for (const std::unique_ptr<TLane>& lane : FLaneState)
        if (lane->Busy && lane->ListIndex > index)
            --lane->ListIndex;
    for (const std::unique_ptr<THeldFile>& held : FHeld)
        if (held->ListIndex > index)
            --held->ListIndex;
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
    if (!FStarted || FFinishing || FPlanning || RunningCount() > 0 || CanStartAnother() || NameLeftOverFiles())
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

// Hands on the newest reports of the lane's units, if new ones came.
bool TBatchRun::TakeReport(int lane)
{
    TLane& state = *FLaneState[static_cast<std::size_t>(lane)];
    if (!state.Busy)
        return false;
    bool fresh = false;
    for (std::size_t unit = 0; unit < state.Latest.size(); ++unit)
        if (state.Latest[unit])
            if (const auto report = state.Latest[unit]->Take()) {
                state.Reports[unit] = *report;
                fresh = true;
            }
    if (!fresh)
        return false;
    int endedWithout = 0;
    for (std::size_t unit = 0; unit < state.Reports.size(); ++unit)
        endedWithout += !state.Reports[unit] && int(unit) < state.NextUnit && !state.Latest[unit] ? 1 : 0;
    const auto [position, size] = FileReport(state.Reports, endedWithout);
    FProgress->Reported(static_cast<std::size_t>(state.Item.Number - 1), position, size, Now());
    state.Fraction = size > 0 ? std::clamp(double(position) / double(size), 0.0, 1.0) : 0;
    emit FileProgress(lane, position, size);
    return true;
}

bool TBatchRun::TakePlayTimes()
{
    const auto found = FProbes->Take();
    for (const auto& [source, playTime] : found)
        TakePlayTime(source, playTime);
    return !found.empty();
}

// A source's play time, from the probe, and the sums of what is known.
void TBatchRun::TakePlayTime(std::size_t source, const TPlayTime& playTime)
{
    FProgress->SetPlayTime(source, playTime.Seconds, playTime.UnitsPerSecond);
    if (source >= FPlaySeconds.size() || FPlaySeconds[source] > 0 || playTime.Seconds <= 0)
        return;
    FPlaySeconds[source] = playTime.Seconds;
    FKnownSeconds += playTime.Seconds;
    ++FKnownCount;
    if (int(source) >= FNextNumber - 1) {  // not started yet
        FWaitingSeconds += playTime.Seconds;
        --FWaitingUnknown;
    }
}

void TBatchRun::TellOverall()
{
    FPercent = FProgress->ShownPercent();
    FSecondsLeft = FProgress->SecondsLeft(Now());
    emit OverallProgress(FPercent, FSecondsLeft);
}
