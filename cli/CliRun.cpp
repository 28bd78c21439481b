#include "cli/CliRun.h"

#include "batch/DestinationNames.h"
#include "batch/ProgressMath.h"
#include "batch/SourceFiles.h"
#include "common/PathNames.h"
#include "common/VeltraneCommon.h"
#include "engine/ConversionEngine.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

TCollectedSources CollectSourceFiles(const QStringList& paths)
{
    TCollectedSources result;
    QSet<QString> listed;
    const auto add = [&](const QString& file) {
        const QString key = FileNameKey(file);
        if (!listed.contains(key)) {
            listed.insert(key);
            result.Files += file;
        }
    };
    for (const QString& path : paths) {
        const QString absolute = QFileInfo(path).absoluteFilePath();
        if (QFileInfo(absolute).isDir()) {
            const qsizetype before = result.Files.size();
            for (const QString& file : ListFolderFiles(absolute))
                if (IsSupportedFile(file))
                    add(file);
            if (result.Files.size() == before)
                result.Warnings += QStringLiteral("%1: no supported files in this folder").arg(QDir::toNativeSeparators(path));
        } else if (IsSupportedFile(absolute)) {
            add(absolute);
        } else {
            result.Warnings += QStringLiteral("%1: passed over, not a supported file type").arg(QDir::toNativeSeparators(path));
        }
    }
    return result;
}

namespace {

QString FileCount(int count)
{
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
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

// The progress line of a terminal, redrawn only when what it shows changes.
class TProgressLine {
public:
    explicit TProgressLine(const TCliOutput& output) : FOutput(output) {}

    void Show(int number, int total, const QString& name, std::int32_t filePercent, bool fileKnown,
              std::int32_t overallPercent)
    {
        if (!FOutput.Terminal)
            return;
        const QString counter = QStringLiteral("[%1/%2] ").arg(number).arg(total);
        const QString figures = QStringLiteral("  %1  overall %2%")
                                    .arg(fileKnown ? QStringLiteral("%1%").arg(std::clamp(filePercent, 0, 100), 3)
                                                   : QStringLiteral("  …"))
                                    .arg(std::clamp(overallPercent, 0, 100), 3);
        const int room = FOutput.Width - 1 - int(counter.size() + figures.size());
        const QString line = counter + Elide(name, room) + figures;
        if (line == FShown)
            return;
        FShown = line;
        Print(FOutput.Out, QStringLiteral("\r\033[K") + line);
    }

    void Clear()
    {
        if (FOutput.Terminal && !FShown.isEmpty())
            Print(FOutput.Out, QStringLiteral("\r\033[K"));
        FShown.clear();
    }

private:
    const TCliOutput& FOutput;
    QString FShown;
};

}  // namespace

int RunCliBatch(const TConversionEngine& engine, const TCliOptions& options, const TCollectedSources& sources,
                const std::atomic<bool>& interrupted, const TCliOutput& output)
{
    for (const QString& warning : sources.Warnings)
        Print(output.Err, QStringLiteral("corvantis-cli: %1\n").arg(warning));
    if (sources.Files.isEmpty()) {
        Print(output.Err, QStringLiteral("corvantis-cli: nothing to convert\n"));
        return cliSomeFailed;
    }

    const bool sameFolder = options.OutputFolder.isEmpty();
    const QString outputFolder = sameFolder ? QString() : QDir(options.OutputFolder).absolutePath();
    if (!sameFolder && !QDir().mkpath(outputFolder)) {
        Print(output.Err, QStringLiteral("corvantis-cli: cannot create the output folder %1\n")
                              .arg(QDir::toNativeSeparators(outputFolder)));
        return cliSomeFailed;
    }

    std::int64_t totalSize = 0;
    for (const QString& file : sources.Files)
        totalSize += GetFileSizeByName(file);

    TProgressLine progress(output);
    std::int64_t processedSize = 0;
    int converted = 0;
    int failed = 0;
    const int total = int(sources.Files.size());
    for (int index = 0; index < total && !interrupted; ++index) {
        const QString& source = sources.Files[index];
        const QString destination = DestinationFileName(source, sameFolder, outputFolder);
        const QString name = ExtractFileName(source);
        const std::int64_t curSize = GetFileSizeByName(source);
        progress.Show(index + 1, total, name, 0, false, OverallPercent(processedSize, curSize, totalSize, 0, 0));
        const TProgressProc report = [&](std::int64_t position, std::int64_t size, bool& cancel) {
            progress.Show(index + 1, total, name, FilePercent(position, size), size != 0,
                          OverallPercent(processedSize, curSize, totalSize, position, size));
            cancel = interrupted;
        };
        TConversionReport outcome;
        const bool ok = engine.ConvertFile(source, destination, report, &outcome);
        progress.Clear();
        if (ok) {
            ++converted;
            Print(output.Out, QStringLiteral("converted: %1 -> %2\n")
                                  .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(outcome.WrittenFile)));
        } else if (!interrupted) {
            ++failed;
            Print(output.Out, QStringLiteral("failed: %1: %2\n")
                                  .arg(QDir::toNativeSeparators(source), outcome.FailureReason));
        }
        processedSize += curSize;
    }

    if (interrupted) {
        Print(output.Out, QStringLiteral("Cancelled: %1 of %2 converted.\n").arg(converted).arg(FileCount(total)));
        return cliCancelled;
    }
    if (failed == 0) {
        Print(output.Out, QStringLiteral("All %1 converted.\n").arg(FileCount(total)));
        return cliAllConverted;
    }
    Print(output.Out, QStringLiteral("%1 of %2 converted, %3 failed.\n").arg(converted).arg(FileCount(total)).arg(failed));
    return cliSomeFailed;
}
