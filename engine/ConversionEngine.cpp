/*
 * Holds the encoding settings and turns a source into a job: Prepare hands the job to a batch that
 * runs its units itself, while ConvertFile runs them and returns the outcome. A job of one unit
 * runs on the calling thread. With more units, TUnitThreads gives each a thread; the units leave
 * their progress in shared atomics, and the calling thread adds these up and passes a cancel back.
 * The job's result is read only after every unit has ended.
 */
#include "engine/ConversionEngine.h"

#include "common/FileMasks.h"
#include "engine/EngineJob.h"
#include "engine/SplitEncode.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

bool IsVideoFile(const QString& fileName)
{
    // The mask must match the whole name, whatever the case of its letters: "Clip.MKV" goes to
    // ffmpeg, "clip.mkv.wav" does not.
    return MatchesMaskList(fileName, VideoFileMasks);
}

TConversionEngine::TConversionEngine(QString appPath)
    : FAppPath(std::move(appPath)), FMinPieceSeconds(KMinSplitPieceSeconds)
{
}

TEncodingSettings TConversionEngine::EncodingSettings() const
{
    return {FMode, FBitrate, FQuality, FBestAlgorithms, FReplayGain};
}

void TConversionEngine::SetEncodingSettings(const TEncodingSettings& settings)
{
    FMode = settings.Mode;
    FBitrate = settings.Bitrate;
    FQuality = settings.Quality;
    FBestAlgorithms = settings.BestAlgorithms;
    FReplayGain = settings.ReplayGain;
}

TConverterTraits TConversionEngine::Traits() const
{
    // ConvertFile does not look at FSplitLongFiles; there Pieces alone decides.
    return {FSplitLongFiles, FMinPieceSeconds};
}

std::unique_ptr<TConversionJob> TConversionEngine::Prepare(const TConversionSource& source, const TOutputName& destination,
                                                           int units) const
{
    // The unit count is passed on as given, whereas ConvertFile raises anything below 1 to 1.
    return std::make_unique<TEngineJob>(TEngineJobSettings{EncodingSettings(), FAppPath, FMinPieceSeconds}, source,
                                        destination, units);
}

namespace {

// The units of a job on threads of their own, their shares summed and
// reported on the calling thread every 50 ms. Whatever way the caller
// leaves (a cancel, an exception from its callback), the job is stopped and
// every thread joined first.
class TUnitThreads {
public:
    // The shares get their final number here, before any thread starts, because the units keep
    // references into the vector.
    explicit TUnitThreads(TEngineJob& job) : FJob(job), FShares(std::size_t(job.Units())) {}
    TUnitThreads(const TUnitThreads&) = delete;
    TUnitThreads& operator=(const TUnitThreads&) = delete;
    ~TUnitThreads()
    {
        if (FRunning > 0)
            FJob.Cancel();
        for (std::thread& thread : FThreads)
            thread.join();
    }

    void Run(const TProgressProc& progress)
    {
        // Set before the first thread starts, since a unit may end at once and count down. If
        // starting a thread throws, the count stays above 0 and the destructor cancels the units
        // already running.
        FRunning = FJob.Units();
        for (int unit = 0; unit < FJob.Units(); ++unit)
            FThreads.emplace_back([this, unit] { RunUnit(unit); });
        bool cancelled = false;
        for (;;) {
            bool ended = false;
            {
                std::unique_lock<std::mutex> lock(FLock);
                // The wait ends early when the last unit does. The lock is released before the
                // callback, so a slow one does not hold up units that are ending.
                ended = FEnded.wait_for(lock, std::chrono::milliseconds(50), [this] { return FRunning == 0; });
            }
            if (progress && !cancelled) {
                std::int64_t done = 0;
                std::int64_t size = 0;
                // Two units at 1000 of 60000 and 3000 of 60000 give 4000 of 120000. A unit that
                // has not reported yet adds 0 to both, so the total size can grow at the start.
                for (const TShare& share : FShares) {
                    done += share.Done;
                    size += share.Size;
                }
                bool cancel = false;
                progress(done, size, cancel);
                if (cancel) {
                    cancelled = true;
                    // The flag answers each unit's next report. The loop goes on until all have
                    // ended, but without calling progress again.
                    FCancel = true;
                    FJob.Cancel();
                }
            }
            if (ended)
                break;
        }
        // What escaped a unit passes on to the caller, as it does on one thread.
        if (FError)
            std::rethrow_exception(FError);
    }

private:
    struct TShare {
        std::atomic<std::int64_t> Done{0};
        std::atomic<std::int64_t> Size{0};
    };

    void RunUnit(int unit)
    {
        TShare& share = FShares[std::size_t(unit)];
        try {
            FJob.RunUnit(unit, [this, &share](std::int64_t done, std::int64_t size, bool& cancel) {
                share.Done = done;
                share.Size = size;
                cancel = FCancel;
            });
        } catch (...) {
            // Nothing may leave the thread: the first one goes to the caller
            // once every unit has ended, the others stopped by it.
            FJob.Cancel();
            const std::lock_guard<std::mutex> lock(FLock);
            if (!FError)
                FError = std::current_exception();
        }
        const std::lock_guard<std::mutex> lock(FLock);
        --FRunning;
        FEnded.notify_all();
    }

    TEngineJob& FJob;
    std::vector<TShare> FShares;
    std::vector<std::thread> FThreads;
    std::atomic<bool> FCancel{false};
    std::mutex FLock;
    std::condition_variable FEnded;
    std::atomic<int> FRunning{0};  // changed under FLock
    std::exception_ptr FError;     // under FLock
};

}  // namespace

bool TConversionEngine::ConvertFile(const QString& Source, const TOutputName& Destination,
                                    const TProgressProc& ProgressProc, TConversionReport* Report, int Pieces) const
{
    TEngineJob job(TEngineJobSettings{EncodingSettings(), FAppPath, FMinPieceSeconds}, Source, Destination,
                   std::max(Pieces, 1));
    if (job.Units() == 1) {
        job.RunUnit(0, ProgressProc);
    } else {
        TUnitThreads threads(job);
        threads.Run(ProgressProc);
    }
    TConversionReport report;
    const bool converted = job.Result(report);
    // After success only the written file's name is kept, so no failure text reaches the caller.
    if (converted)
        report = {QString(), false, report.WrittenFile};
    if (Report)
        *Report = std::move(report);
    return converted;
}
