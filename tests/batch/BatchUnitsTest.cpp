// The batch's one queue of units: the cores take the pieces of the files in
// hand before the next file starts, a file ends when the last of its units
// has, and a cancel ends the units that had not run yet too.

#include "support/QtPrinters.h"
#include "batch/BatchRun.h"
#include "support/StandInConverter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

// A converter whose units each wait until the test lets that unit end
// ("b.wav#2"), and that records the order in which they start.
class TGatedConverter : public TConverter, public std::enable_shared_from_this<TGatedConverter> {
public:
    TConverterTraits Traits() const override { return {true, 1}; }

    // Prepare is const, yet a job must record its starts in the converter, hence the cast; the
    // tests create the converter as a non-const object, which makes this valid. The job keeps only
    // a reference, so the converter has to outlive it.
    std::unique_ptr<TConversionJob> Prepare(const TConversionSource& source, const TOutputName& destination,
                                            int units) const override
    {
        return std::make_unique<TJob>(const_cast<TGatedConverter&>(*this), source.File, destination, units);
    }

    // Lets the unit named so end.
    void Release(const QString& name)
    {
        // Names stay in the list, so a unit may be released before it has started and then ends at
        // its first check. All waiters are woken because each waits for a different name.
        const std::lock_guard<std::mutex> lock(FLock);
        FReleased += name;
        FChanged.notify_all();
    }

    QStringList Started() const
    {
        const std::lock_guard<std::mutex> lock(FLock);
        return FStarted;
    }

    int Running() const
    {
        const std::lock_guard<std::mutex> lock(FLock);
        return FRunning;
    }

    int MostRunning() const
    {
        const std::lock_guard<std::mutex> lock(FLock);
        return FMostRunning;
    }

private:
    class TJob : public TConversionJob {
    public:
        TJob(TGatedConverter& owner, QString source, TOutputName destination, int units)
            : FOwner(owner), FSource(std::move(source)), FDestination(std::move(destination)), FUnits(units)
        {
        }
        int Units() const override { return FUnits; }
        void RunUnit(int unit, const TProgressProc& progress) override
        {
            // The unit's name is the last part of the source path plus its number: unit 2 of
            // "/x/long.wav" is "long.wav#2".
            const bool cancelled = FOwner.Run(FSource.section(u'/', -1) + u'#' + QString::number(unit), progress);
            // This is the job's own lock, taken only after the gated run. Held during the run, it
            // would make the units of one file go one after another, and the tests would never see
            // several running at once.
            const std::lock_guard<std::mutex> lock(FLock);
            FCancelled = FCancelled || cancelled;
        }
        // One cancelled unit is enough to make the whole file cancelled, with no written file
        // reported.
        bool Result(TConversionReport& report) const override
        {
            const std::lock_guard<std::mutex> lock(FLock);
            report.Cancelled = FCancelled;
            report.WrittenFile = FCancelled ? QString() : FDestination.Name();
            return !FCancelled;
        }

    private:
        TGatedConverter& FOwner;
        const QString FSource;
        const TOutputName FDestination;
        const int FUnits;
        mutable std::mutex FLock;
        bool FCancelled = false;
    };

    // True when the batch cancelled the unit.
    bool Run(const QString& name, const TProgressProc& progress)
    {
        std::unique_lock<std::mutex> lock(FLock);
        // Noted before the gate, so a unit that is cancelled at once still counts as started; the
        // cancel test relies on that.
        FStarted += name;
        FMostRunning = std::max(FMostRunning, ++FRunning);
        bool cancel = false;
        while (!FReleased.contains(name)) {
            // The callback belongs to the batch, so it is called without the lock; otherwise a
            // slow callback would hold up Release, the counters and the other units.
            lock.unlock();
            progress(0, 1000, cancel);
            lock.lock();
            if (cancel)
                break;
            // The short timeout brings the loop back to the callback even when nobody releases a
            // unit, which is how a cancel gets noticed.
            FChanged.wait_for(lock, std::chrono::milliseconds(5));
        }
        --FRunning;
        return cancel;
    }

    // Guards the four fields below, which the units change while the test reads them.
    mutable std::mutex FLock;
    std::condition_variable FChanged;
    QStringList FStarted;
    QStringList FReleased;
    int FRunning = 0;
    int FMostRunning = 0;
};

}  // namespace

TEST(BatchUnitsTest, CoresTakeThePiecesOfTheFileInHandBeforeTheNextFile)
{
    TTestFolder folder;
    TTestBatchList list(folder.InRoot({QStringLiteral("long.wav"), QStringLiteral("short.wav")}));
    const auto converter = std::make_shared<TGatedConverter>();
    TBatchRun run(list, TBatchConverter(converter), true, QString(), 4);
    // The lengths are made up: 600 s against 2 s makes the first file worth cutting and leaves the
    // second whole, as its only unit "short.wav#0".
    run.SetPlayTimeProbe([](const QString& source) {
        return TPlayTime{source.endsWith(QStringLiteral("long.wav")) ? 600.0 : 2.0, 1000};
    });
    bool ended = false;
    QStringList finished;
    QObject::connect(&run, &TBatchRun::FileFinished, &run,
                     [&](int, const TWorkItem& item, bool converted, const TConversionReport&) {
                         // Caption and outcome go into one string, so a single comparison checks
                         // both the order and the success of the files.
                         finished += item.Caption + (converted ? QString() : QStringLiteral(" failed"));
                     });
    QObject::connect(&run, &TBatchRun::Finished, &run, [&ended] { ended = true; });
    run.Start();
    ASSERT_TRUE(WaitUntil([&] { return converter->Running() == 4; }));
    // The long file, started with one file waiting, is cut into twice the cores.
    EXPECT_EQ(run.RunningCount(), 1);
    const auto piece = [](int unit) { return QStringLiteral("long.wav#%1").arg(unit); };
    // Units 0 to 3 hold the four cores. Each release frees one core, and the wait sees it take the
    // next unit: the fifth start after unit 0, the eighth after unit 3. With the short file still
    // not started, pieces 4 to 7 then hold the cores.
    for (int unit = 0; unit < 4; ++unit) {
        converter->Release(piece(unit));
        ASSERT_TRUE(WaitUntil([&] { return converter->Started().size() == 5 + unit; }));
    }
    EXPECT_EQ(run.RunningCount(), 1) << "every core took a piece of the long file before the short one started";
    for (int unit = 4; unit < 8; ++unit)
        converter->Release(piece(unit));
    ASSERT_TRUE(WaitUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(finished, QStringList{QStringLiteral("long.wav")});
    // The short file may not have started yet at this point; the release is kept for it.
    converter->Release(QStringLiteral("short.wav#0"));
    ASSERT_TRUE(WaitUntil([&] { return ended; }));
    // The pieces that run at once start in any order; the short file after all of them.
    QStringList started = converter->Started();
    ASSERT_EQ(started.size(), 9);
    EXPECT_EQ(started.takeLast(), QStringLiteral("short.wav#0"));
    started.sort();
    EXPECT_EQ(started, (QStringList{"long.wav#0", "long.wav#1", "long.wav#2", "long.wav#3", "long.wav#4",
                                    "long.wav#5", "long.wav#6", "long.wav#7"}));
    EXPECT_EQ(finished, (QStringList{QStringLiteral("long.wav"), QStringLiteral("short.wav")}));
    EXPECT_LE(converter->MostRunning(), 4);
    EXPECT_EQ(run.ConvertedCount(), 2);
    EXPECT_TRUE(list.State().isEmpty()) << list.State().toStdString();
}

TEST(BatchUnitsTest, ACancelEndsTheUnitsThatHadNotRunWithTheirFile)
{
    TTestFolder folder;
    TTestBatchList list(folder.InRoot({QStringLiteral("long.wav")}));
    const auto converter = std::make_shared<TGatedConverter>();
    TBatchRun run(list, TBatchConverter(converter), true, QString(), 2);
    run.SetPlayTimeProbe([](const QString&) { return TPlayTime{600.0, 1000}; });
    bool ended = false;
    int finished = 0;
    QObject::connect(&run, &TBatchRun::FileFinished, &run,
                     [&](int, const TWorkItem&, bool converted, const TConversionReport& report) {
                         ++finished;
                         EXPECT_FALSE(converted);
                         EXPECT_TRUE(report.Cancelled);
                     });
    QObject::connect(&run, &TBatchRun::Finished, &run, [&ended] { ended = true; });
    run.Start();
    // Two cores cut the file into four units, so two are now held at the gate and two still wait
    // in the queue. Nothing is released in this test, so a unit can end only through the cancel
    // flag.
    ASSERT_TRUE(WaitUntil([&] { return converter->Running() == 2; }));
    run.Cancel();
    ASSERT_TRUE(WaitUntil([&] { return ended; }));
    EXPECT_EQ(finished, 1);
    // The file ends with its last unit, so the two queued ones must still pass through RunUnit,
    // where the first progress call tells them to stop.
    EXPECT_EQ(converter->Started().size(), 4) << "the two pieces that waited ran, and ended at once";
    EXPECT_EQ(run.ConvertedCount(), 0);
    // A cancelled file counts neither as converted nor as failed.
    EXPECT_TRUE(run.FailedFiles().isEmpty());
}
