// corvantis-bench-progress: runs one batch with the real engine, as
// corvantis-cli does, and measures how honest its figures were: the largest
// gap between the percentage shown and the true share of play time done
// (with what the sizes of the files would have shown beside it), and the
// error of the time left at 10 %, 50 % and 90 % of the batch. Prints
// figures, never pass/fail.
//
//   corvantis-bench-progress [--jobs N] [--fast] [--samples] OUT_FOLDER FILE=SECONDS...
//
// SECONDS is the file's true play time, as the bench made it. --samples
// prints every figure the batch told, with the truth beside it.

#include "engine/EngineSession.h"
#include "batch/BatchRun.h"
#include "batch/DestinationNames.h"
#include "common/PathNames.h"
#include "engine/ConversionEngine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

struct TSource {
    QString File;
    double Seconds = 0;  // true play time
    double Bytes = 0;
};

// One look at the batch, as it told its figures.
struct TSample {
    double Time = 0;      // seconds since the start
    int Shown = 0;        // the percentage shown
    double Left = -1;     // the seconds left it told
    double True = 0;      // the true share of play time done, 0 to 100
    double BySize = 0;    // the share that the sizes would give, 0 to 100
};

class TSourceList final : public TBatchList {
public:
    explicit TSourceList(QStringList files) : FFiles(std::move(files)) {}
    int Count() const override { return int(FFiles.size()); }
    QString FileName(int index) const override { return FFiles.at(index); }
    QString Caption(int index) const override { return ExtractFileName(FFiles.at(index)); }
    void Remove(int index) override { FFiles.removeAt(index); }
    void MarkFailed(int, const QString&) override {}

private:
    QStringList FFiles;
};

// What each source has done, 0 to 1, by its number.
class TDone {
public:
    explicit TDone(const std::vector<TSource>& sources) : FSources(sources), FFraction(sources.size(), 0.0) {}

    void Report(int number, qint64 position, qint64 size)
    {
        if (size > 0)
            FFraction[std::size_t(number - 1)] = std::clamp(double(position) / double(size), 0.0, 1.0);
    }
    void Finish(int number) { FFraction[std::size_t(number - 1)] = 1; }

    double Share(bool bySize) const
    {
        double done = 0, total = 0;
        for (std::size_t i = 0; i < FSources.size(); ++i) {
            const double weight = bySize ? FSources[i].Bytes : FSources[i].Seconds;
            done += weight * FFraction[i];
            total += weight;
        }
        return total > 0 ? 100 * done / total : 0;
    }

private:
    const std::vector<TSource>& FSources;
    std::vector<double> FFraction;
};

void PrintGap(const std::vector<TSample>& samples, bool bySize)
{
    double gap = 0;
    const TSample* at = nullptr;
    for (const TSample& sample : samples) {
        const double shown = bySize ? sample.BySize : sample.Shown;
        if (std::abs(shown - sample.True) >= gap) {
            gap = std::abs(shown - sample.True);
            at = &sample;
        }
    }
    if (!at)
        return;
    std::printf("  largest gap %-28s %5.1f points (%s %5.1f %% while %5.1f %% was done, at %.1f s)\n",
                bySize ? "if the sizes weighed:" : "of the percentage shown:", gap, bySize ? "sizes gave" : "showed",
                bySize ? at->BySize : double(at->Shown), at->True, at->Time);
}

void PrintTimeLeft(const std::vector<TSample>& samples, double end)
{
    for (const double share : {10.0, 50.0, 90.0}) {
        const auto sample = std::find_if(samples.begin(), samples.end(),
                                         [share](const TSample& s) { return s.True >= share; });
        if (sample == samples.end())
            continue;
        const double actual = end - sample->Time;
        if (sample->Left < 0) {
            std::printf("  time left at %2.0f %% (%.1f s): not told yet; %.1f s were left\n", share, sample->Time,
                        actual);
            continue;
        }
        std::printf("  time left at %2.0f %% (%.1f s): told %6.1f s, %6.1f s were left: error %+5.1f %%\n", share,
                    sample->Time, sample->Left, actual, actual > 0 ? 100 * (sample->Left - actual) / actual : 0.0);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int jobs = 2;
    bool fast = false;
    bool printSamples = false;
    while (!arguments.isEmpty() && arguments.first().startsWith(QStringLiteral("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QStringLiteral("--jobs") && !arguments.isEmpty())
            jobs = arguments.takeFirst().toInt();
        else if (option == QStringLiteral("--fast"))
            fast = true;
        else if (option == QStringLiteral("--samples"))
            printSamples = true;
    }
    if (arguments.size() < 2) {
        std::fprintf(stderr,
                     "usage: corvantis-bench-progress [--jobs N] [--fast] [--samples] OUT_FOLDER FILE=SECONDS...\n");
        return 2;
    }
    const QString out = arguments.takeFirst();
    std::vector<TSource> sources;
    QStringList files;
    for (const QString& argument : arguments) {
        const QString file = argument.section(u'=', 0, -2);
        sources.push_back({file, argument.section(u'=', -1).toDouble(), double(GetFileSizeByName(file))});
        files += file;
    }

    const TEngineSession library(QCoreApplication::applicationDirPath());
    TConversionEngine engine(QCoreApplication::applicationDirPath());
    engine.SetEncodingSettings({memAuto, 320, 0, !fast});
    TSourceList list(files);
    TBatchRun run(list, EngineConverter(engine), false, out, jobs);

    QElapsedTimer clock;
    TDone done(sources);
    std::map<int, int> lanes;  // the number in each lane
    std::vector<TSample> samples;
    double end = 0;
    QObject::connect(&run, &TBatchRun::FileStarted, &run,
                     [&](int lane, const TWorkItem& item) { lanes[lane] = item.Number; });
    QObject::connect(&run, &TBatchRun::FileProgress, &run,
                     [&](int lane, qint64 position, qint64 size) { done.Report(lanes[lane], position, size); });
    QObject::connect(&run, &TBatchRun::FileFinished, &run,
                     [&](int, const TWorkItem& item, bool, const TConversionReport&) { done.Finish(item.Number); });
    QObject::connect(&run, &TBatchRun::OverallProgress, &run, [&](int percent, double left) {
        samples.push_back({clock.elapsed() / 1000.0, percent, left, done.Share(false), done.Share(true)});
    });
    QEventLoop loop;
    QObject::connect(&run, &TBatchRun::Finished, &loop, [&] {
        end = clock.elapsed() / 1000.0;
        loop.quit();
    });
    clock.start();
    run.Start();
    loop.exec();

    std::printf("  %d files, %d at once, %.1f s; %d converted\n", int(sources.size()), jobs, end,
                run.ConvertedCount());
    for (std::size_t i = 0; i < sources.size(); ++i)
        std::printf("    %-12s %9.0f bytes  %6.1f s of play time, weighed as %6.1f s\n",
                    qPrintable(ExtractFileName(sources[i].File)), sources[i].Bytes, sources[i].Seconds,
                    run.Weight(int(i) + 1));
    if (printSamples)
        for (const TSample& sample : samples)
            std::printf("    %6.1f s  shown %3d %%  true %5.1f %%  by size %5.1f %%  left %6.1f s (really %6.1f s)\n",
                        sample.Time, sample.Shown, sample.True, sample.BySize, sample.Left, end - sample.Time);
    PrintGap(samples, false);
    PrintGap(samples, true);
    PrintTimeLeft(samples, end);
    return run.ConvertedCount() == int(sources.size()) ? 0 : 1;
}
