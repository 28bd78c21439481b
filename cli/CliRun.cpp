#include "cli/CliRun.h"

#include "batch/DestinationNames.h"
#include "batch/ParallelRun.h"
#include "batch/ProgressMath.h"
#include "batch/SourceFiles.h"
#include "batch/TimeLeft.h"
#include "common/FileSystem.h"
#include "common/PathNames.h"
#include "common/TerminalText.h"
#include "common/VeltraneCommon.h"
#include "engine/ConversionEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>

#include <algorithm>
#include <map>
#include <mutex>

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

TCollectedSources CollectSourceFiles(const QStringList& paths, bool recursive, const std::atomic<bool>& stop)
{
    TCollectedSources result;
    QSet<QString> listed;
    const auto add = [&](const QString& file, const QString& subFolder) {
        const QString key = FileNameKey(file);
        if (!listed.contains(key)) {
            listed.insert(key);
            result.Files += file;
            result.SubFolders += subFolder;
        }
    };
    for (const QString& path : paths) {
        if (stop) {
            result.Stopped = true;
            break;
        }
        const QString absolute = AbsoluteFileName(path);
        if (IsExistingFolder(absolute)) {
            const qsizetype before = result.Files.size();
            const TFolderListing listing = recursive ? ListFolderTree(absolute, stop) : ListFolderFiles(absolute, stop);
            for (const TFolderFile& found : listing.Files)
                if (IsSupportedFile(found.File))
                    add(found.File, found.SubFolder);
            result.Unreadable.insert(result.Unreadable.end(), listing.Unreadable.begin(), listing.Unreadable.end());
            result.Stopped = listing.Stopped;
            if (result.Files.size() == before && listing.Unreadable.empty() && !listing.Stopped)
                result.Warnings += TCliRunTexts::tr("%1: no supported files in this folder").arg(Shown(path));
        } else if (IsSupportedFile(absolute)) {
            add(absolute, QString());
        } else {
            result.Warnings += TCliRunTexts::tr("%1: passed over, not a supported file type").arg(Shown(path));
        }
    }
    return result;
}

namespace {

QString FileCount(int count)
{
    return count == 1 ? TCliRunTexts::tr("1 file") : TCliRunTexts::tr("%n files", nullptr, count);
}

QString Elide(const QString& text, int width)
{
    if (width <= 3 || text.size() <= width)
        return text;
    return QStringLiteral("...") + text.right(width - 3);
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// What a batch of several conversions at once shows: on a terminal a block
// of lines, one per running file and one for the whole batch, redrawn in
// place; in a pipe only the line of each finished file. Called from the
// conversions' threads: every call takes the lock.
class TBatchDisplay {
public:
    TBatchDisplay(const TCliOutput& output, int total, std::int64_t totalBytes)
        : FOutput(output), FTotal(total), FTotalBytes(totalBytes)
    {
        FClock.start();
    }

    void Started(int index, const QString& name, std::int64_t size)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FRunning[index] = {name, size, 0, 0};
        Redraw(true);
    }

    void Progress(int index, std::int64_t position, std::int64_t size)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        TRunning& running = FRunning[index];
        running.Position = position;
        running.Size = size;
        Redraw(false);
    }

    // Prints the finished file's line above the block.
    void Finished(int index, const QString& line)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FDoneBytes += FRunning[index].FileSize;
        FRunning.erase(index);
        Clear();
        if (!line.isEmpty())
            Print(FOutput.Out, line);
        Redraw(true);
    }

    void Close()
    {
        const std::lock_guard<std::mutex> lock(FLock);
        Clear();
    }

private:
    struct TRunning {
        QString Name;
        std::int64_t FileSize = 0;
        std::int64_t Position = 0;
        std::int64_t Size = 0;
    };

    // Called under the lock. Redraws at most every 50 ms unless `now`.
    void Redraw(bool now)
    {
        if (!FOutput.Terminal || (!now && FLastDraw.isValid() && FLastDraw.elapsed() < 50))
            return;
        FLastDraw.start();
        std::int64_t done = FDoneBytes;
        QStringList lines;
        for (const auto& [index, running] : FRunning) {
            done += DoneShare(running.FileSize, running.Position, running.Size);
            const QString counter = QStringLiteral("[%1/%2] ").arg(index + 1).arg(FTotal);
            const QString figure = running.Size != 0
                                       ? QStringLiteral("  %1%").arg(std::clamp(FilePercent(running.Position, running.Size), 0, 100), 3)
                                       : QStringLiteral("     …");
            const int room = FOutput.Width - 1 - int(counter.size() + figure.size());
            lines += counter + Elide(running.Name, room) + figure;
        }
        const QString left = TimeLeftText(SecondsLeft(done, FTotalBytes, FClock.elapsed() / 1000.0));
        QString overall = TCliRunTexts::tr("overall %1%").arg(std::clamp(BatchPercent(done, FTotalBytes), 0, 100), 3);
        if (!left.isEmpty())
            overall += QStringLiteral("  ") + left;
        lines += overall;
        const QString text = lines.join(u'\n');
        if (text == FShown)
            return;
        Clear();
        Print(FOutput.Out, text);
        FShown = text;
        FShownLines = int(lines.size());
    }

    // Takes the block off the terminal; the cursor ends where it began.
    void Clear()
    {
        if (!FOutput.Terminal || FShownLines == 0)
            return;
        QString erase = QStringLiteral("\r");
        if (FShownLines > 1)
            erase += QStringLiteral("\033[%1A").arg(FShownLines - 1);
        Print(FOutput.Out, erase + QStringLiteral("\033[J"));
        FShown.clear();
        FShownLines = 0;
    }

    const TCliOutput& FOutput;
    const int FTotal;
    const std::int64_t FTotalBytes;
    std::mutex FLock;
    std::map<int, TRunning> FRunning;  // by index, so that they show in list order
    std::int64_t FDoneBytes = 0;
    QElapsedTimer FClock;
    QElapsedTimer FLastDraw;
    QString FShown;
    int FShownLines = 0;
};

// The line of a file that failed, or of a folder that could not be read.
QString FailedLine(const QString& name, const QString& reason)
{
    return TCliRunTexts::tr("failed: %1: %2").arg(Shown(name), TerminalSafeText(reason)) + u'\n';
}

// The line that a finished conversion prints (none after a cancel).
QString FinishedLine(const QString& source, bool converted, const TConversionReport& outcome)
{
    if (converted)
        return TCliRunTexts::tr("converted: %1 -> %2").arg(Shown(source), Shown(outcome.WrittenFile)) + u'\n';
    if (outcome.Cancelled)
        return {};
    return FailedLine(source, outcome.FailureReason);
}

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
                const std::atomic<bool>& interrupted, const TCliOutput& output, int jobs)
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
        Print(output.Out, FailedLine(folder.Folder, folder.Reason));

    std::int64_t totalSize = 0;
    for (const QString& file : sources.Files)
        totalSize += GetFileSizeByName(file);

    const int files = int(sources.Files.size());
    TBatchDisplay display(output, files, totalSize);
    std::atomic<int> converted{0};
    std::atomic<int> failed{int(sources.Unreadable.size())};
    const auto convertOne = [&](int index) {
        const QString& source = sources.Files[index];
        const QString subFolder = sources.SubFolders.value(index);
        if (!subFolder.isEmpty())
            MakeFolderPath(IncludeTrailingPathDelimiter(outputFolder) + subFolder);  // or the engine says why not
        const QString destination = DestinationFileName(source, sameFolder, outputFolder, subFolder);
        display.Started(index, Shown(ExtractFileName(source)), GetFileSizeByName(source));
        const TProgressProc report = [&](std::int64_t position, std::int64_t size, bool& cancel) {
            display.Progress(index, position, size);
            cancel = interrupted;
        };
        TConversionReport outcome;
        const bool ok = engine.ConvertFile(source, destination, report, &outcome);
        if (ok)
            ++converted;
        else if (!outcome.Cancelled)
            ++failed;
        display.Finished(index, FinishedLine(source, ok, outcome));
    };
    RunInParallel(files, jobs, convertOne, interrupted);
    display.Close();
    return Summarize(output, files + int(sources.Unreadable.size()), converted, failed, interrupted);
}
