#include "cli/CliRun.h"

#include "batch/BatchRun.h"
#include "batch/CueSources.h"
#include "batch/ProgressMath.h"
#include "batch/SourceFiles.h"
#include "batch/TimeLeft.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "common/TerminalText.h"
#include "common/FileMasks.h"
#include "engine/ConversionEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <map>

namespace {

// The texts of the command-line batch, translated under one context.
struct TCliRunTexts {
    Q_DECLARE_TR_FUNCTIONS(CliRun)
};

}  // namespace

namespace {

// The name as the lines of the batch show it.
QString Shown(const QString& name)
{
    return TerminalSafeText(QDir::toNativeSeparators(name));
}

}  // namespace

TCollectedSources CollectSourceFiles(const QStringList& paths, bool recursive, const std::atomic<bool>& stop,
                                     const QString& outputFolder)
{
    const QString output = outputFolder.isEmpty() ? QString() : AbsoluteFileName(outputFolder);
    TCollectedSources result;
    std::vector<TFolderFile> collected;
    const auto add = [&](const QString& file, const QString& subFolder) { collected.push_back({file, subFolder, {}}); };
    for (const QString& path : paths) {
        if (stop) {
            result.Stopped = true;
            break;
        }
        const QString absolute = AbsoluteFileName(path);
        if (IsExistingFolder(absolute)) {
            const std::size_t before = collected.size();
            const TFolderListing listing =
                recursive ? ListFolderTree(absolute, stop, output) : ListFolderFiles(absolute, stop, output);
            for (const TFolderFile& found : listing.Files)
                if (IsSupportedFile(found.File))
                    add(found.File, found.SubFolder);
            result.Unreadable.insert(result.Unreadable.end(), listing.Unreadable.begin(), listing.Unreadable.end());
            result.Stopped = listing.Stopped;
            for (const QString& leftOut : listing.LeftOut)
                result.Warnings += TCliRunTexts::tr("%1: passed over, it is the output folder or lies in it")
                                       .arg(Shown(leftOut));
            if (collected.size() == before && listing.Unreadable.empty() && listing.LeftOut.empty() &&
                !listing.Stopped)
                result.Warnings += TCliRunTexts::tr("%1: no supported files in this folder").arg(Shown(path));
        } else if (IsSupportedFile(absolute)) {
            add(absolute, QString());
        } else {
            result.Warnings += TCliRunTexts::tr("%1: passed over, not a supported file type").arg(Shown(path));
        }
    }
    // Each CUE sheet stands for its tracks; each source is listed once.
    QSet<QString> listed;
    for (TFolderFile& file : ExpandCueSheets(std::move(collected))) {
        const QString key = ListKey(file);
        if (listed.contains(key))
            continue;
        listed.insert(key);
        result.Files += file.File;
        result.SubFolders += file.SubFolder;
        result.Tracks.push_back(std::move(file.Track));
    }
    return result;
}

namespace {

QString FileCount(int count)
{
    // The singular has its own text because "%n files" without a loaded translation would come out
    // as "1 files".
    return count == 1 ? TCliRunTexts::tr("1 file") : TCliRunTexts::tr("%n files", nullptr, count);
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    // The block ends without a line break, so a line-buffered stream would hold it back; flushing
    // also lets the reader of a pipe see each line at once.
    std::fflush(stream);
}

// What a batch shows, as a view of its run: on a terminal a block of lines,
// one per running file and one for the whole batch, redrawn in place; in a
// pipe only the line of each finished file.
class TBatchDisplay {
public:
    explicit TBatchDisplay(const TCliOutput& output) : FOutput(output) {}

    // `total`: the files the batch converts, the skipped ones left out.
    void Started(int lane, const TWorkItem& item, int total)
    {
        FTotal = total;
        // A file whose lane goes on to the next one waits for its album's
        // values: its line is printed once it has them.
        if (const auto before = FLanes.find(lane); before != FLanes.end())
            FRunning.erase(before->second);
        FLanes[lane] = item.Number;
        FRunning[item.Number] = {Shown(item.Caption), 0, 0};
        Redraw(true);
    }

    // Shown with the whole batch's figure, which the run tells after each report.
    void Progress(int lane, std::int64_t position, std::int64_t size)
    {
        // operator[] would create entries for a lane that is not known, so a lane's progress has
        // to come between its Started and its Finished.
        TRunning& running = FRunning[FLanes[lane]];
        running.Position = position;
        running.Size = size;
    }

    void Overall(int percent, double secondsLeft)
    {
        FPercent = percent;
        FSecondsLeft = secondsLeft;
        Redraw(false);
    }

    // Prints the finished file's line above the block.
    void Finished(int lane, int number, const QString& line)
    {
        FRunning.erase(number);
        if (const auto shown = FLanes.find(lane); shown != FLanes.end() && shown->second == number)
            FLanes.erase(shown);
        Clear();
        if (!line.isEmpty())
            Print(FOutput.Out, line);
        Redraw(true);
    }

    // Prints a line above the block.
    void Line(const QString& line)
    {
        Clear();
        Print(FOutput.Out, line);
        Redraw(true);
    }

    void Close() { Clear(); }

private:
    struct TRunning {
        QString Name;
        std::int64_t Position = 0;
        std::int64_t Size = 0;
    };

    // The terminal's width now: a window resized meanwhile is followed.
    int Columns() const
    {
        return FOutput.WidthFd >= 0 ? TerminalColumns(FOutput.WidthFd, FOutput.Width) : FOutput.Width;
    }

    // Redraws at most every 50 ms unless `now`. Every line stays shorter
    // than the terminal is wide, so that none wraps and the block can be
    // taken off again by moving up its own number of lines.
    void Redraw(bool now)
    {
        if (!FOutput.Terminal || (!now && FLastDraw.isValid() && FLastDraw.elapsed() < 50))
            return;
        FLastDraw.start();
        const int columns = Columns();
        const int room = std::max(columns - 1, 1);
        QStringList lines;
        for (const auto& [number, running] : FRunning) {
            const QString counter = QStringLiteral("[%1/%2] ").arg(number).arg(FTotal);
            const QString figure = running.Size != 0
                                       ? QStringLiteral("  %1%").arg(std::clamp(FilePercent(running.Position, running.Size), 0, 100), 3)
                                       : QStringLiteral("     …");
            const int nameRoom = room - int(counter.size() + figure.size());
            lines += (counter + ElideStart(running.Name, std::max(nameRoom, 4)) + figure).left(room);
        }
        const QString left = TimeLeftText(FSecondsLeft);
        QString overall = TCliRunTexts::tr("overall %1%").arg(FPercent, 3);
        if (!left.isEmpty())
            overall += QStringLiteral("  ") + left;
        lines += overall.left(room);
        if (lines == FShown && columns == FShownColumns)
            return;
        Clear();
        Print(FOutput.Out, lines.join(u'\n'));
        FShown = lines;
        FShownColumns = columns;
    }

    // The rows that the block takes now. A terminal narrowed since it was
    // drawn (tmux, VTE and most others) wraps its longer lines anew.
    int ShownRows() const
    {
        const int columns = Columns();
        int rows = 0;
        for (const QString& line : FShown)
            rows += columns < FShownColumns && line.size() > columns ? int((line.size() + columns - 1) / columns) : 1;
        return rows;
    }

    // Takes the block off the terminal; the cursor ends where it began.
    void Clear()
    {
        if (!FOutput.Terminal || FShown.isEmpty())
            return;
        QString erase = QStringLiteral("\r");
        if (const int up = ShownRows() - 1; up > 0)
            erase += QStringLiteral("\033[%1A").arg(up);
        Print(FOutput.Out, erase + QStringLiteral("\033[J"));
        FShown.clear();
    }

    const TCliOutput& FOutput;
    int FTotal = 0;
    std::map<int, int> FLanes;         // the number of the file in each lane
    std::map<int, TRunning> FRunning;  // by number, so that they show in list order
    int FPercent = 0;
    double FSecondsLeft = -1;
    QElapsedTimer FLastDraw;
    QStringList FShown;     // the block's lines on the terminal
    int FShownColumns = 0;  // the width they were drawn for
};

// The word of --porcelain for a kind of failure: its name in lower case.
QString FailureKindWord(TFailureKind kind)
{
    switch (kind) {
    case TFailureKind::None: return QStringLiteral("none");
    case TFailureKind::SourceMissing: return QStringLiteral("sourcemissing");
    case TFailureKind::SourceUnreadable: return QStringLiteral("sourceunreadable");
    case TFailureKind::NotAFile: return QStringLiteral("notafile");
    case TFailureKind::NotAudio: return QStringLiteral("notaudio");
    case TFailureKind::CannotDecode: return QStringLiteral("cannotdecode");
    case TFailureKind::Damaged: return QStringLiteral("damaged");
    case TFailureKind::CutShort: return QStringLiteral("cutshort");
    case TFailureKind::ReadError: return QStringLiteral("readerror");
    case TFailureKind::NoSound: return QStringLiteral("nosound");
    case TFailureKind::NotAudibleRate: return QStringLiteral("notaudiblerate");
    case TFailureKind::TooManyChannels: return QStringLiteral("toomanychannels");
    case TFailureKind::ToolMissing: return QStringLiteral("toolmissing");
    case TFailureKind::ToolStopped: return QStringLiteral("toolstopped");
    case TFailureKind::OutputNotWritable: return QStringLiteral("outputnotwritable");
    case TFailureKind::DiskFull: return QStringLiteral("diskfull");
    case TFailureKind::OutputFolderGone: return QStringLiteral("outputfoldergone");
    case TFailureKind::OutputIncomplete: return QStringLiteral("outputincomplete");
    case TFailureKind::Tags: return QStringLiteral("tags");
    case TFailureKind::Cancelled: return QStringLiteral("cancelled");
    }
    return QStringLiteral("unknown");
}

// A line of --porcelain: its fields, each terminal-safe (so without a tab or
// a line break), joined by tabs.
QString PorcelainLine(const QStringList& fields)
{
    return fields.join(u'\t') + u'\n';
}

// The line of a file that failed, or of a folder that could not be read.
QString FailedLine(const TCliOutput& output, const QString& name, TFailureKind kind, const QString& reason)
{
    if (output.Porcelain)
        return PorcelainLine({QStringLiteral("failed"), Shown(name), FailureKindWord(kind), TerminalSafeText(reason)});
    return TCliRunTexts::tr("failed: %1: %2").arg(Shown(name), TerminalSafeText(reason)) + u'\n';
}

// The collected sources as the list of a batch: converted files leave it.
class TCliBatchList final : public TBatchList {
public:
    explicit TCliBatchList(const TCollectedSources& sources)
        : FFiles(sources.Files), FSubFolders(sources.SubFolders), FTracks(sources.Tracks)
    {
        FTracks.resize(std::size_t(FFiles.size()));
    }

    int Count() const override { return int(FFiles.size()); }
    QString FileName(int index) const override { return FFiles.at(index); }
    QString Caption(int index) const override
    {
        const std::optional<TSheetTrack>& track = FTracks.at(std::size_t(index));
        return track ? TrackCaption(*track) : ExtractFileName(FFiles.at(index));
    }
    QString SubFolder(int index) const override { return FSubFolders.value(index); }
    std::optional<TSheetTrack> Track(int index) const override { return FTracks.at(std::size_t(index)); }
    void Remove(int index) override
    {
        FFiles.removeAt(index);
        if (index < FSubFolders.size())
            FSubFolders.removeAt(index);
        FTracks.erase(FTracks.begin() + index);
    }
    void MarkFailed(int, const QString&) override {}

private:
    QStringList FFiles;
    QStringList FSubFolders;
    std::vector<std::optional<TSheetTrack>> FTracks;
};

// How often a Ctrl+C is looked for while the batch runs.
constexpr int KInterruptLookMilliseconds = 50;

// The line that a finished conversion prints (none after a cancel).
QString FinishedLine(const TCliOutput& output, const QString& source, bool converted, const TConversionReport& outcome)
{
    if (converted && output.Porcelain)
        return PorcelainLine({QStringLiteral("converted"), Shown(source), Shown(outcome.WrittenFile)});
    if (converted)
        return TCliRunTexts::tr("converted: %1 -> %2").arg(Shown(source), Shown(outcome.WrittenFile)) + u'\n';
    if (outcome.Cancelled)
        return {};
    return FailedLine(output, source, outcome.FailureKind, outcome.FailureReason);
}

// The line of a source skipped because its MP3 file exists.
QString SkippedLine(const TCliOutput& output, const QString& source, const QString& existing)
{
    if (output.Porcelain)
        return PorcelainLine({QStringLiteral("skipped"), Shown(source), Shown(existing)});
    return TCliRunTexts::tr("skipped: %1: %2 exists").arg(Shown(source), Shown(existing)) + u'\n';
}

// The summary of a batch that skipped sources: the counts alone.
int SummarizeWithSkipped(const TCliOutput& output, int converted, int skipped, int failed, bool interrupted)
{
    if (interrupted) {
        Print(output.Out, TCliRunTexts::tr("Cancelled: %L1 converted, %L2 skipped.").arg(converted).arg(skipped) + u'\n');
        return cliCancelled;
    }
    if (failed == 0) {
        Print(output.Out, TCliRunTexts::tr("%L1 converted, %L2 skipped.").arg(converted).arg(skipped) + u'\n');
        return cliAllConverted;
    }
    Print(output.Out,
          TCliRunTexts::tr("%L1 converted, %L2 skipped, %L3 failed.").arg(converted).arg(skipped).arg(failed) + u'\n');
    return cliSomeFailed;
}

// An interrupt outweighs the counts: the exit code is cliCancelled even if files had failed before
// it.
int Summarize(const TCliOutput& output, int total, int converted, int failed, bool interrupted)
{
    if (interrupted) {
        Print(output.Out,
              TCliRunTexts::tr("Cancelled: %1 of %2 converted.").arg(converted).arg(FileCount(total)) + u'\n');
        return cliCancelled;
    }
    if (failed == 0) {
        Print(output.Out, TCliRunTexts::tr("All %1 converted.").arg(FileCount(total)) + u'\n');
        return cliAllConverted;
    }
    Print(output.Out,
          TCliRunTexts::tr("%1 of %2 converted, %3 failed.").arg(converted).arg(FileCount(total)).arg(failed) + u'\n');
    return cliSomeFailed;
}

}  // namespace

int RunCliBatch(const TConversionEngine& engine, const TCliOptions& options, const TCollectedSources& sources,
                const std::atomic<bool>& interrupted, const TCliOutput& output, int jobs,
                const TNamingRules& naming)
{
    for (const QString& warning : sources.Warnings)
        Print(output.Err, QStringLiteral("corvantis-cli: %1\n").arg(warning));
    if (sources.Files.isEmpty() && sources.Unreadable.empty()) {
        Print(output.Err, QStringLiteral("corvantis-cli: ") + TCliRunTexts::tr("nothing to convert") + u'\n');
        return cliSomeFailed;
    }

    const bool sameFolder = options.OutputFolder.isEmpty();
    const QString outputFolder = sameFolder ? QString() : AbsoluteFileName(options.OutputFolder);
    int folderError = 0;
    if (!sameFolder && !MakeFolderPath(outputFolder, &folderError)) {
        Print(output.Err, QStringLiteral("corvantis-cli: ") +
                              TCliRunTexts::tr("cannot create the output folder %1: %2")
                                  .arg(Shown(outputFolder), qt_error_string(folderError)) +
                              u'\n');
        return cliSomeFailed;
    }

    // What could not be read fails before anything is converted.
    for (const TUnreadableFolder& folder : sources.Unreadable)
        Print(output.Out, FailedLine(output, folder.Folder, TFailureKind::SourceUnreadable, folder.Reason));

    const int total = int(sources.Files.size());
    TCliBatchList list(sources);
    TBatchRun run(list, EngineConverter(engine), sameFolder, outputFolder, jobs);
    run.SetNamingRules(naming);
    run.SetNameFieldsProbe(&InspectNameFields);
    TBatchDisplay display(output);
    QObject::connect(&run, &TBatchRun::FileSkipped, &run, [&](const TWorkItem& item, const QString& existing) {
        display.Line(SkippedLine(output, item.SourceName(), existing));
    });
    QObject::connect(&run, &TBatchRun::FileStarted, &run,
                     [&](int lane, const TWorkItem& item) { display.Started(lane, item, run.Total()); });
    QObject::connect(&run, &TBatchRun::FileProgress, &run,
                     [&](int lane, qint64 position, qint64 size) { display.Progress(lane, position, size); });
    QObject::connect(&run, &TBatchRun::OverallProgress, &run,
                     [&](int percent, double secondsLeft) { display.Overall(percent, secondsLeft); });
    QObject::connect(&run, &TBatchRun::FileFinished, &run,
                     [&](int lane, const TWorkItem& item, bool converted, const TConversionReport& report) {
                         display.Finished(lane, item.Number, FinishedLine(output, item.SourceName(), converted, report));
                     });
    QEventLoop loop;
    QObject::connect(&run, &TBatchRun::Finished, &loop, &QEventLoop::quit);
    QTimer interruptLook;
    QObject::connect(&interruptLook, &QTimer::timeout, &run, [&] {
        if (interrupted)
            run.Cancel();
    });
    interruptLook.start(KInterruptLookMilliseconds);
    if (interrupted)
        run.Cancel();
    run.Start();
    loop.exec();
    display.Close();
    if (run.Failed())
        Print(output.Err, QStringLiteral("corvantis-cli: %1\n").arg(TerminalSafeText(run.ErrorMessage())));
    const int unreadable = int(sources.Unreadable.size());
    if (output.Porcelain)  // the exit status stands for the summary
        return interrupted ? cliCancelled
               : run.FailedFiles().empty() && unreadable == 0 ? cliAllConverted
                                                               : cliSomeFailed;
    if (run.SkippedCount() > 0)
        return SummarizeWithSkipped(output, run.ConvertedCount(), run.SkippedCount(),
                                    int(run.FailedFiles().size()) + unreadable, interrupted);
    return Summarize(output, total + unreadable, run.ConvertedCount(), int(run.FailedFiles().size()) + unreadable,
                     interrupted);
}
