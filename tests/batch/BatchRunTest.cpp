// The batch run with a stand-in converter, without widgets: each file in
// turn and several at once in any finish order (converted files leave the
// list while others run, failed ones are marked with their reasons, in list
// order), what happens to an item that is converted, fails or is stopped,
// cancels and errors with several running, fewer files than jobs, the
// newest report, and the shares of the batch by play time.

#include "support/QtPrinters.h"
#include "batch/BatchRun.h"
#include "support/StandInConverter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace {

// What a run told through its signals.
struct TRunLog {
    std::vector<TWorkItem> Started;          // in order
    std::map<int, int> LaneNumbers;          // the number in each lane now
    std::set<int> Running;                   // numbers started and not finished
    std::map<int, std::pair<qint64, qint64>> LastReports;  // by number
    std::vector<int> IdleLanes;
    bool Ended = false;
    bool EndedInsideStart = false;
};

class BatchRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FFiles.IsValid()); }

    QString Root() const { return FFiles.Root(); }
    QStringList InRoot(const QStringList& names) const { return FFiles.InRoot(names); }

    void MakeFile(const QString& name, int bytes) const
    {
        QFile file(Root() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(QByteArray(bytes, 'x')), bytes);
    }

    // A run over `list` whose signals go into `log`. Sources have no play
    // time unless `playTimes` tells one.
    std::unique_ptr<TBatchRun> MakeRun(TBatchList& list, const TStandInConverter& converter, TRunLog& log,
                                       int jobs = 1, bool sameFolder = true, const QString& outputFolder = QString(),
                                       const TStandInPlayTimes& playTimes = {})
    {
        auto run = std::make_unique<TBatchRun>(list, converter.Func(), sameFolder, outputFolder, jobs);
        run->SetPlayTimeProbe(playTimes.Probe());
        TBatchRun* const r = run.get();
        QObject::connect(r, &TBatchRun::FileStarted, r, [&log](int lane, const TWorkItem& item) {
            log.Started.push_back(item);
            log.LaneNumbers[lane] = item.Number;
            log.Running.insert(item.Number);
        });
        QObject::connect(r, &TBatchRun::FileProgress, r, [&log](int lane, qint64 position, qint64 size) {
            log.LastReports[log.LaneNumbers[lane]] = {position, size};
        });
        QObject::connect(r, &TBatchRun::FileFinished, r,
                         [&log](int, const TWorkItem& item, bool, const TConversionReport&) {
                             log.Running.erase(item.Number);
                         });
        QObject::connect(r, &TBatchRun::LaneIdle, r, [&log](int lane) { log.IdleLanes.push_back(lane); });
        QObject::connect(r, &TBatchRun::Finished, r, [&log] { log.Ended = true; });
        return run;
    }

    static void Start(TBatchRun& run, TRunLog& log)
    {
        run.Start();
        log.EndedInsideStart = log.Ended;
    }

    static QStringList Names(const QList<TFailedFile>& failed)
    {
        QStringList names;
        for (const TFailedFile& file : failed)
            names += ExtractFileName(file.FileName);
        return names;
    }

    TTestFolder FFiles;
};

}  // namespace

// One file after another: each file's item while it converts, what the list
// holds at the end, and the folders that received MP3 files.
TEST_F(BatchRunTest, EachFileInTurn)
{
    struct Case {
        const char* name;
        QStringList files;
        QList<bool> results;
        bool sameFolder;
        QString remaining;
        QStringList folders;
    } const cases[] = {
        {"second of three fails", {"A/one.wav", "A/two.wav", "B/three.wav"}, {true, false, true}, true,
         "two.wav [failed]", {"A/", "B/"}},
        // Two folders where letter case tells names apart, one on Windows.
        {"folders differing in case", {"Music/one.wav", "Other/two.ogg", "music/three.flac"}, {true, true, true}, true, "",
         FileNameCase() == Qt::CaseSensitive ? QStringList{"Music/", "Other/", "music/"}
                                             : QStringList{"Music/", "Other/"}},
        {"same folder counts once", {"Music/one.wav", "Other/two.ogg", "Music/three.flac"}, {true, true, true}, true, "",
         {"Music/", "Other/"}},
        {"all fail", {"A/one.wav", "A/two.wav"}, {false, false}, true, "one.wav [failed], two.wav [failed]", {}},
        {"other folder", {"A/one.wav", "B/two.wav"}, {true, true}, false, "", {"out/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTestBatchList list(InRoot(c.files));
        TStandInConverter converter;
        for (int i = 0; i < c.files.size(); ++i)
            converter.Plan(ExtractFileName(c.files[i]),
                           {c.results[i] ? TStandInConverter::ceSucceed : TStandInConverter::ceFail,
                            {TStandInConverter::Pause()}});
        TRunLog log;
        const auto run = MakeRun(list, converter, log, 1, c.sameFolder, Root() + "out");
        EXPECT_EQ(run->Lanes(), 1);
        Start(*run, log);

        for (int i = 0; i < c.files.size(); ++i) {
            ASSERT_TRUE(WaitUntil([&] { return converter.Paused(); }));
            ASSERT_EQ(log.Started.size(), std::size_t(i + 1));
            const TWorkItem& item = log.Started.back();
            EXPECT_EQ(item.Number, i + 1);
            EXPECT_EQ(item.Caption, ExtractFileName(c.files[i]));
            EXPECT_EQ(item.Source, Root() + c.files[i]);
            EXPECT_EQ(ExtractFilePath(item.Destination.Name()), c.sameFolder ? ExtractFilePath(item.Source) : Root() + "out/");
            converter.Resume();
        }
        ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));

        EXPECT_FALSE(log.EndedInsideStart);
        EXPECT_EQ(list.State(), c.remaining);
        EXPECT_EQ(run->SuccessfulOutputFolders(), InRoot(c.folders));
        EXPECT_EQ(run->Total(), c.files.size());
        EXPECT_TRUE(run->Done());
        EXPECT_FALSE(run->CancelRequested());
        EXPECT_FALSE(run->Failed());
    }
}

// Three at a time out of five files; each reports a quarter done, waits until
// the test lets it go, reports the whole, and then ends as planned. Converted
// files leave the list while those after them still run: the list and the
// reasons stay right whatever order they finish in.
TEST_F(BatchRunTest, FinishOrdersWithSeveralJobs)
{
    struct Case {
        const char* name;
        QString finishOrder;
        QStringList failing;
    } const cases[] = {
        {"in list order", "a b c d e", {}},
        {"last started first", "c b a e d", {}},
        {"failures out of order", "b d a c e", {"a.wav", "b.wav"}},
        {"only failures", "c a b e d", {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"}},
    };
    // Sizes whose quarters give whole percentages of the 10,000 bytes.
    const QList<std::pair<QString, int>> files{
        {"a.wav", 800}, {"b.wav", 1600}, {"c.wav", 2400}, {"d.wav", 2000}, {"e.wav", 3200}};
    QStringList names;
    for (const auto& [name, bytes] : files) {
        MakeFile(name, bytes);
        names += name;
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStandInConverter converter;
        for (const QString& name : names)
            converter.Plan(name, {c.failing.contains(name) ? TStandInConverter::ceFail : TStandInConverter::ceSucceed,
                                  {TStandInConverter::Report(1, 4), TStandInConverter::Hold(),
                                   TStandInConverter::Report(4, 4)}});
        TTestBatchList list(InRoot(names));
        TRunLog log;
        const auto run = MakeRun(list, converter, log, 3);
        EXPECT_EQ(run->Lanes(), 3);
        Start(*run, log);

        // What the list and the whole batch should show: the files in list
        // order with their marks, the bytes of the finished files and a
        // quarter of each running one.
        QStringList expectedList = names;
        std::set<int> running{1, 2, 3};
        int started = 3;
        int doneBytes = 0;
        const auto expectedPercent = [&] {
            int bytes = doneBytes;
            for (const int number : running)
                bytes += files[number - 1].second / 4;
            return bytes / 100;
        };
        for (const QString& letter : c.finishOrder.split(u' ')) {
            for (const int number : running)
                ASSERT_TRUE(WaitUntil([&] { return converter.Held(names[number - 1]); })) << number;
            EXPECT_EQ(log.Running, running);
            ASSERT_TRUE(WaitUntil([&] { return run->OverallPercent() == expectedPercent(); }))
                << run->OverallPercent() << " instead of " << expectedPercent();

            const QString name = letter + ".wav";
            const int number = int(names.indexOf(name)) + 1;
            ASSERT_EQ(running.count(number), 1u) << name.toStdString();
            converter.Release(name);
            running.erase(number);
            const int index = int(expectedList.indexOf(name));
            if (c.failing.contains(name))
                expectedList[index] += " [failed]";
            else
                expectedList.removeAt(index);
            doneBytes += files[number - 1].second;
            // It leaves the list, or is marked, as soon as it ends.
            ASSERT_TRUE(WaitUntil([&] { return list.State() == expectedList.join(", "); })) << list.State().toStdString();
            if (started < names.size())
                running.insert(++started);
        }
        ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));

        EXPECT_TRUE(run->Done());
        EXPECT_EQ(converter.Calls().size(), 5);
        EXPECT_EQ(Names(run->FailedFiles()), c.failing) << "in list order, whatever order they failed in";
        for (const TFailedFile& file : run->FailedFiles())
            EXPECT_EQ(file.Reason, ExtractFileName(file.FileName) + " is broken.");
        for (int i = 0; i < list.Count(); ++i)
            EXPECT_EQ(list.Reason(i), list.Caption(i) + " is broken.");
        EXPECT_EQ(run->ConvertedCount(), 5 - c.failing.size());
        EXPECT_EQ(run->SuccessfulOutputFolders(), c.failing.size() == 5 ? QStringList{} : QStringList{Root()});
    }
}

// A batch of fewer files than conversions at once has a lane for each file;
// a lane whose file has ended while another runs is idle.
TEST_F(BatchRunTest, FewerFilesThanJobs)
{
    TTestBatchList list(InRoot({"one.wav", "two.wav"}));
    TStandInConverter converter;
    for (const char* name : {"one.wav", "two.wav"})
        converter.Plan(name, {TStandInConverter::ceSucceed, {TStandInConverter::Hold()}});
    TRunLog log;
    const auto run = MakeRun(list, converter, log, 8);
    EXPECT_EQ(run->Lanes(), 2);
    Start(*run, log);
    ASSERT_TRUE(WaitUntil([&] { return converter.Held("one.wav") && converter.Held("two.wav"); }));
    EXPECT_EQ(run->RunningCount(), 2);

    converter.Release("one.wav");
    ASSERT_TRUE(WaitUntil([&] { return list.State() == "two.wav"; }));
    EXPECT_EQ(log.IdleLanes, std::vector<int>{0});
    converter.Release("two.wav");
    ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));
    EXPECT_EQ(log.IdleLanes, std::vector<int>{0}) << "the last lane to end is not idle: the batch has ended";
    EXPECT_TRUE(run->Done());
}

// What one batch does to an item, depending on how it was left by an earlier
// batch and how its conversion ends now.
TEST_F(BatchRunTest, OutcomeOfAnItem)
{
    struct Case {
        bool failedBefore;  // marked "old reason" by an earlier batch
        const char* now;    // converted, failed or cancelled
        QString state;
        QString reason;
        QStringList failedFiles;  // "name: reason" of FailedFiles()
    } const cases[] = {
        {false, "converted", "two.wav", "", {}},
        {false, "failed", "one.wav [failed], two.wav", "one.wav is broken.", {"one.wav: one.wav is broken."}},
        {false, "cancelled", "one.wav, two.wav", "", {}},
        {true, "converted", "two.wav", "", {}},
        {true, "failed", "one.wav [failed], two.wav", "one.wav is broken.", {"one.wav: one.wav is broken."}},
        {true, "cancelled", "one.wav [failed], two.wav", "old reason", {}},  // keeps its mark
    };
    for (const Case& c : cases) {
        const QString now = QString::fromLatin1(c.now);
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.failedBefore ? "failed before" : "new", now).toStdString());
        TTestBatchList list(InRoot({"one.wav", "two.wav"}));
        if (c.failedBefore)
            list.MarkFailed(0, QStringLiteral("old reason"));
        TStandInConverter converter;
        const TStandInConverter::TEnd end = now == "failed" ? TStandInConverter::ceFail : TStandInConverter::ceSucceed;
        converter.Plan("one.wav", {end, {TStandInConverter::Pause(), TStandInConverter::Report(1, 2)}});
        // two.wav is cancelled whatever happens to one.wav, so that it shows
        // what one.wav left behind.
        converter.Plan("two.wav",
                       {TStandInConverter::ceSucceed, {TStandInConverter::Pause(), TStandInConverter::Report(1, 2)}});
        TRunLog log;
        const auto run = MakeRun(list, converter, log);
        Start(*run, log);

        ASSERT_TRUE(WaitUntil([&] { return converter.Paused(); }));
        if (now == "cancelled") {
            run->Cancel();
            EXPECT_TRUE(run->CancelRequested());
        }
        converter.Resume();
        if (now != "cancelled") {
            ASSERT_TRUE(WaitUntil([&] { return converter.Paused(); }));
            run->Cancel();
            converter.Resume();
        }
        ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));

        EXPECT_EQ(list.State(), c.state);
        if (list.State().contains("[failed]")) {
            EXPECT_EQ(list.Reason(0), c.reason);
        }
        QStringList shown;
        for (const TFailedFile& failed : run->FailedFiles()) {
            shown += ExtractFileName(failed.FileName) + ": " + failed.Reason;
            EXPECT_EQ(failed.FileName, Root() + "one.wav");
        }
        EXPECT_EQ(shown, c.failedFiles);
        EXPECT_TRUE(run->Done());
    }
}

TEST_F(BatchRunTest, FailedFilesKeepTheirReasons)
{
    TTestBatchList list(InRoot({"A/one.wav", "B/two.wav", "three.wav", "four.wav"}));
    TStandInConverter converter;
    converter.Plan("one.wav", {TStandInConverter::ceFail, {}});
    converter.Plan("two.wav", {TStandInConverter::ceFailWithoutReason, {}});
    converter.Plan("four.wav", {TStandInConverter::ceFail, {}});
    TRunLog log;
    const auto run = MakeRun(list, converter, log);
    Start(*run, log);
    ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));

    EXPECT_EQ(list.State(), "one.wav [failed], two.wav [failed], four.wav [failed]");
    const QString general = QStringLiteral("The file could not be converted.");
    EXPECT_EQ(list.Reason(0), "one.wav is broken.");
    EXPECT_EQ(list.Reason(1), general);
    EXPECT_EQ(list.Reason(2), "four.wav is broken.");
    const QList<TFailedFile> failed = run->FailedFiles();
    ASSERT_EQ(failed.size(), 3);
    EXPECT_EQ(failed[0].FileName, Root() + "A/one.wav");
    EXPECT_EQ(failed[0].Reason, "one.wav is broken.");
    EXPECT_EQ(failed[1].FileName, Root() + "B/two.wav");
    EXPECT_EQ(failed[1].Reason, general);
    EXPECT_EQ(failed[2].FileName, Root() + "four.wav");
    EXPECT_EQ(failed[2].Reason, "four.wav is broken.");
    EXPECT_EQ(run->ConvertedCount(), 1);
}

// A cancel, or an error in one conversion, stops every conversion that runs
// (each at its next report), starts no other, and the batch ends once they
// have all ended. One at a time, a cancel during the second file stops it;
// with three at once c.wav ends without another report, and is converted.
TEST_F(BatchRunTest, CancelAndErrorsStopEveryConversion)
{
    struct Case {
        const char* name;
        int jobs;
        bool error;
        QString remaining;
        int calls;
        QStringList folders;
    } const cases[] = {
        {"cancel during the second of one at a time", 1, false, "b.wav, c.wav, d.wav, e.wav", 2, {""}},
        {"cancel with three running", 3, false, "a.wav, b.wav, d.wav, e.wav", 3, {""}},
        {"error with three running", 3, true, "a.wav, b.wav, d.wav, e.wav", 3, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTestBatchList list(InRoot({"a.wav", "b.wav", "c.wav", "d.wav", "e.wav"}));
        TStandInConverter converter;
        const TStandInConverter::TStep hold = TStandInConverter::Hold();
        const TStandInConverter::TStep report = TStandInConverter::Report(2, 4);
        TRunLog log;
        std::unique_ptr<TBatchRun> run;
        if (c.jobs == 1) {
            converter.Plan("b.wav", {TStandInConverter::ceSucceed, {hold, report}});
            run = MakeRun(list, converter, log, 1);
            Start(*run, log);
            ASSERT_TRUE(WaitUntil([&] { return converter.Held("b.wav"); }));
            EXPECT_EQ(log.Started.back().Number, 2);
            run->Cancel();
            converter.Release("b.wav");
        } else {
            converter.Plan("a.wav", {TStandInConverter::ceSucceed, {report, hold, report}});
            converter.Plan("b.wav", {c.error ? TStandInConverter::ceThrowError : TStandInConverter::ceSucceed,
                                     {report, hold, report}});
            converter.Plan("c.wav", {TStandInConverter::ceSucceed, {report, hold}});
            run = MakeRun(list, converter, log, 3);
            Start(*run, log);
            for (const char* name : {"a.wav", "b.wav", "c.wav"})
                ASSERT_TRUE(WaitUntil([&] { return converter.Held(name); })) << name;
            if (c.error) {
                converter.Release("b.wav");  // it throws; the others go on until their next report
                ASSERT_TRUE(WaitUntil([&] { return run->Failed(); }));
            } else {
                run->Cancel();
            }
            converter.Release("c.wav");
            ASSERT_TRUE(WaitUntil([&] { return list.Count() == 4; }));
            EXPECT_FALSE(log.Ended) << "a.wav still runs";
            converter.Release("a.wav");
            if (!c.error)
                converter.Release("b.wav");
        }
        ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));

        EXPECT_EQ(converter.Calls().size(), c.calls);
        EXPECT_EQ(list.State(), c.remaining);
        EXPECT_TRUE(run->FailedFiles().isEmpty()) << "a file stopped is not one that failed";
        EXPECT_EQ(run->Done(), !c.error);
        EXPECT_EQ(run->Failed(), c.error);
        EXPECT_EQ(run->CancelRequested(), !c.error);
        EXPECT_EQ(run->SuccessfulOutputFolders(), InRoot(c.folders));
        if (c.error) {
            EXPECT_EQ(run->ErrorMessage(), "disk on fire");
        }
    }
}

// An error of the converter or of the list ends the batch: nothing after it
// starts, and the batch says what it was.
TEST_F(BatchRunTest, ErrorEndsTheBatch)
{
    struct Case {
        const char* name;
        TStandInConverter::TEnd end;  // how two.wav ends
        bool listRefuses;
        QString message;  // empty: any message
        QString remaining;
        int calls;
    } const cases[] = {
        {"converter throws an error", TStandInConverter::ceThrowError, false, "disk on fire", "two.wav, three.wav", 2},
        {"converter throws something else", TStandInConverter::ceThrowOther, false, "", "two.wav, three.wav", 2},
        {"the list fails", TStandInConverter::ceSucceed, true, "the list refused", "one.wav, two.wav, three.wav", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTestBatchList list(InRoot({"one.wav", "two.wav", "three.wav"}));
        list.ThrowOnRemove = c.listRefuses;
        TStandInConverter converter;
        converter.Plan("two.wav", {c.end, {}});
        TRunLog log;
        const auto run = MakeRun(list, converter, log);
        Start(*run, log);
        ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));

        EXPECT_TRUE(run->Failed());
        EXPECT_FALSE(run->Done());
        EXPECT_FALSE(run->ErrorMessage().isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(run->ErrorMessage(), c.message);
        }
        EXPECT_EQ(list.State(), c.remaining);
        EXPECT_EQ(converter.Calls().size(), c.calls);
    }
}

// An empty list, or a cancel before the start, ends at once, and the end
// comes from the event loop, never inside Start().
TEST_F(BatchRunTest, NothingToDoEndsFromTheEventLoop)
{
    for (const bool cancelFirst : {false, true}) {
        TTestBatchList list(cancelFirst ? InRoot({"one.wav"}) : QStringList{});
        TStandInConverter converter;
        TRunLog log;
        const auto run = MakeRun(list, converter, log, 4);
        EXPECT_EQ(run->Lanes(), 1);
        if (cancelFirst)
            run->Cancel();
        Start(*run, log);
        EXPECT_FALSE(log.EndedInsideStart) << cancelFirst;
        ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));
        EXPECT_TRUE(run->Done());
        EXPECT_TRUE(converter.Calls().isEmpty());
        EXPECT_EQ(list.Count(), cancelFirst ? 1 : 0);
    }
}

// However many reports come between two looks of the run, the newest is
// the one it hands on.
TEST_F(BatchRunTest, TheNewestReportCounts)
{
    TTestBatchList list(InRoot({"one.wav"}));
    TStandInConverter converter;
    converter.Plan("one.wav", TStandInConverter::BurstThenHold(73));
    TRunLog log;
    const auto run = MakeRun(list, converter, log, 2);
    Start(*run, log);
    ASSERT_TRUE(WaitUntil([&] { return converter.Held("one.wav"); }));

    const std::pair<qint64, qint64> last{73, 100};
    ASSERT_TRUE(WaitUntil([&] { return log.LastReports[1] == last; }));
    converter.Release("one.wav");
    ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));
}

// Sizes come from the files on disk: a missing file weighs nothing.
TEST_F(BatchRunTest, SizesWeighWhileNoPlayTimeIsKnown)
{
    for (const bool filesMissing : {false, true}) {
        if (!filesMissing) {
            MakeFile("first.wav", 1000);
            MakeFile("second.wav", 3000);
        }
        TTestBatchList list(InRoot({"first.wav", "second.wav"}));
        TStandInConverter converter;
        converter.Plan("second.wav", {TStandInConverter::ceSucceed,
                                      {TStandInConverter::Report(50, 100), TStandInConverter::Hold()}});
        TRunLog log;
        const auto run = MakeRun(list, converter, log);
        Start(*run, log);
        ASSERT_TRUE(WaitUntil([&] { return converter.Held("second.wav"); }));
        const std::pair<qint64, qint64> report{50, 100};
        ASSERT_TRUE(WaitUntil([&] { return log.LastReports[2] == report; }));
        EXPECT_EQ(run->OverallPercent(), filesMissing ? 0 : 62) << filesMissing;
        converter.Release("second.wav");
        ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));
        QFile::remove(Root() + "first.wav");
        QFile::remove(Root() + "second.wav");
    }
}

// Three sources of very different sizes, two at once, each half done: by
// play time, as the probe tells it, or estimated at the seconds per byte of
// the others, or by size while no play time is known.
TEST_F(BatchRunTest, SharesByPlayTime)
{
    struct Case {
        const char* name;
        std::vector<double> seconds;  // of a.flac, b.mkv, c.ogg; 0: the probe finds none
        int percent;
    } const cases[] = {
        {"equal play times give equal shares", {240, 240, 240}, 33},   // 240 of 720 s
        {"an unknown play time is estimated", {240, 0, 240}, 29},      // b: 5700 B at 480 s / 30900 B
        {"no play time known: sizes", {0, 0, 0}, 47},                  // 17150 of 36600 bytes
    };
    const QStringList names{"a.flac", "b.mkv", "c.ogg"};
    MakeFile("a.flac", 28600);
    MakeFile("b.mkv", 5700);
    MakeFile("c.ogg", 2300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStandInPlayTimes playTimes;
        for (int i = 0; i < names.size(); ++i)
            if (c.seconds[std::size_t(i)] > 0)
                playTimes.Set(names[i], c.seconds[std::size_t(i)]);
        TStandInConverter converter;
        for (const QString& name : names)
            converter.Plan(name, {TStandInConverter::ceSucceed,
                                  {TStandInConverter::Hold(), TStandInConverter::Report(1, 2), TStandInConverter::Hold()}});
        TTestBatchList list(InRoot(names));
        TRunLog log;
        const auto run = MakeRun(list, converter, log, 2, true, QString(), playTimes);
        Start(*run, log);
        ASSERT_TRUE(WaitUntil([&] { return converter.Held("a.flac") && converter.Held("b.mkv"); }));
        // The reports come once the play times are in.
        for (int number = 1; number <= 3; ++number) {
            const double seconds = c.seconds[std::size_t(number - 1)];
            if (seconds > 0) {
                ASSERT_TRUE(WaitUntil([&] { return run->Weight(number) == seconds; })) << number;
            }
        }
        converter.Release("a.flac");
        converter.Release("b.mkv");
        ASSERT_TRUE(WaitUntil([&] { return log.LastReports.size() == 2; }));
        ASSERT_TRUE(WaitUntil([&] { return run->OverallPercent() == c.percent; })) << run->OverallPercent();
        EXPECT_EQ(run->Weight(1) == run->Weight(3), c.seconds[0] == c.seconds[2] && c.seconds[0] > 0);

        ASSERT_TRUE(WaitUntil([&] {
            for (const QString& name : names)
                if (converter.Held(name))
                    converter.Release(name);
            return log.Ended;
        }));
        EXPECT_EQ(run->ConvertedCount(), 3);
    }
}

// Skipped sources: planned before the first conversion, told by FileSkipped
// after the list has let them go, never handed to the converter, counted
// apart; the others are numbered anew. With a pattern the tags come from
// the probe, on the run's own thread, before anything starts.
TEST_F(BatchRunTest, SkippedSourcesLeaveTheListBeforeAnyStarts)
{
    const struct {
        const char* name;
        QString pattern;
        QStringList existing;  // MP3 files in out/ before the batch
        QStringList skipped;   // sources skipped, in order
        QStringList calls;     // what the converter was asked
    } cases[] = {
        {"own names", QStringLiteral("{name}"), {"one.mp3", "three.mp3"}, {"one.wav", "three.wav"},
         {"two.wav -> %1out/two.mp3"}},
        {"names from tags", QStringLiteral("{artist}/{title}"), {"Band/Song one.mp3"}, {"one.wav"},
         {"two.wav -> %1out/Band/Song two.mp3", "three.wav -> %1out/Band/Song three.mp3"}},
        {"nothing left to convert", QStringLiteral("{name}"), {"one.mp3", "two.mp3", "three.mp3"},
         {"one.wav", "two.wav", "three.wav"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTestFolder folder;
        ASSERT_TRUE(QDir().mkpath(folder.Root() + "out/Band"));
        for (const QString& existing : c.existing) {
            QFile file(folder.Root() + "out/" + existing);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const QStringList files = folder.InRoot({"one.wav", "two.wav", "three.wav"});
        TTestBatchList list(files);
        TStandInConverter converter;
        TRunLog log;
        const auto run = MakeRun(list, converter, log, 2, false, folder.Root() + "out");
        TNamingRules rules;
        rules.Pattern = c.pattern;
        rules.Existing = emSkip;
        run->SetNamingRules(rules);
        run->SetNameFieldsProbe([](const QString& source) {
            TNameFields fields;
            fields.Tags.Artist = QStringLiteral("Band");
            fields.Tags.Title = QStringLiteral("Song ") + SourceBaseName(source);
            fields.Name = SourceBaseName(source);
            return fields;
        });
        QStringList skipped;
        QStringList startedBeforeSkip;
        QObject::connect(run.get(), &TBatchRun::FileSkipped, run.get(),
                         [&](const TWorkItem& item, const QString& existing) {
                             skipped += item.Caption;
                             EXPECT_TRUE(QFile::exists(existing)) << existing.toStdString();
                             EXPECT_FALSE(list.State().contains(item.Caption));  // gone from the list already
                             EXPECT_TRUE(log.Started.empty());
                         });
        Start(*run, log);
        ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));
        EXPECT_EQ(skipped, c.skipped);
        QStringList calls = converter.Calls();
        calls.sort();
        QStringList expected;
        for (const QString& call : c.calls)
            expected += call.arg(folder.Root());
        expected.sort();
        EXPECT_EQ(calls, expected);
        EXPECT_EQ(run->SkippedCount(), c.skipped.size());
        EXPECT_EQ(run->ConvertedCount(), c.calls.size());
        EXPECT_TRUE(run->FailedFiles().isEmpty());
        EXPECT_EQ(run->Total(), c.calls.size());
        EXPECT_EQ(list.State(), QString());
        for (std::size_t i = 0; i < log.Started.size(); ++i)
            EXPECT_GE(log.Started[i].Number, 1);
        EXPECT_TRUE(run->Done());
    }
}

// A cancel while the tags are read stops the reading: nothing is converted,
// nothing skipped, and the batch ends.
TEST_F(BatchRunTest, CancelWhileTheTagsAreRead)
{
    TTestBatchList list(InRoot({"one.wav", "two.wav", "three.wav"}));
    TStandInConverter converter;
    TRunLog log;
    const auto run = MakeRun(list, converter, log, 1, true);
    TNamingRules rules;
    rules.Pattern = QStringLiteral("{title}");
    run->SetNamingRules(rules);
    QSemaphore reading;
    QSemaphore go;
    run->SetNameFieldsProbe([&](const QString& source) {
        reading.release();
        go.tryAcquire(1, 30000);
        return TNameFields{TTags(), SourceBaseName(source)};
    });
    Start(*run, log);
    ASSERT_TRUE(reading.tryAcquire(1, 30000));
    EXPECT_FALSE(log.Ended);
    run->Cancel();
    go.release(3);
    ASSERT_TRUE(WaitUntil([&] { return log.Ended; }));
    EXPECT_TRUE(converter.Calls().isEmpty());
    EXPECT_EQ(run->SkippedCount(), 0);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_TRUE(run->Done());
}
