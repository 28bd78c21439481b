#include "ui/FolderAdder.h"

#include "batch/CueSources.h"
#include "batch/PoolTask.h"

#include <QElapsedTimer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

// How long one step may keep the user-interface thread, and how many files
// are handed over between looks at the clock.
constexpr qint64 kStepMilliseconds = 20;
constexpr std::size_t kFilesBetweenLooks = 256;

// The supported files of one folder (or tree), without those of the output
// folder, CUE sheets standing for their tracks.
std::vector<TFolderFile> ReadFolder(const QString& folder, bool includeSubFolders, const QString& outputFolder)
{
    std::vector<TFolderFile> files = (includeSubFolders ? ListFolderTree(folder, KNeverStop, outputFolder)
                                                        : ListFolderFiles(folder, KNeverStop, outputFolder))
                                         .Files;
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const TFolderFile& found) { return !IsSupportedFile(found.File); }),
                files.end());
    return ExpandCueSheets(std::move(files));
}


}  // namespace

TFolderAdder::TFolderAdder(TAddFiles addFiles)
    : FAddFiles(std::move(addFiles)), FStepTimer(new QTimer(this))
{
    FStepTimer->setSingleShot(true);
    FStepTimer->setInterval(0);
    connect(FStepTimer, &QTimer::timeout, this, &TFolderAdder::HandOverStep);
    connect(&FRead, &QFutureWatcherBase::finished, this, &TFolderAdder::FolderRead);
}

TFolderAdder::~TFolderAdder()
{
    if (FReading)
        FRead.waitForFinished();
}

void TFolderAdder::Add(const QString& folder, bool includeSubFolders, const QString& outputFolder)
{
    FWaiting.push_back({folder, includeSubFolders, outputFolder, {}});
    if (!FReading && FFound.empty())
        ReadNextFolder();
}

void TFolderAdder::AddFiles(std::vector<TFolderFile> files)
{
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const TFolderFile& given) { return !IsSupportedFile(given.File); }),
                files.end());
    if (files.empty())
        return;
    FWaiting.push_back({QString(), false, QString(), std::move(files)});
    if (!FReading && FFound.empty())
        ReadNextFolder();
}

bool TFolderAdder::Busy() const
{
    return FReading || !FFound.empty() || !FWaiting.empty();
}

void TFolderAdder::ReadNextFolder()
{
    if (FWaiting.empty()) {
        emit Idle();
        return;
    }
    TRequest request = std::move(FWaiting.front());
    FWaiting.pop_front();
    const bool given = request.Folder.isEmpty();
    if (given && std::none_of(request.Files.begin(), request.Files.end(),
                              [](const TFolderFile& file) { return MayHoldCueTracks(file.File); })) {
        // Files given as they are: nothing to read.
        FFound = std::move(request.Files);
        FHandedOver = 0;
        HandOverStep();
        return;
    }
    FReading = true;
    FRead.setFuture(RunOnPool(*QThreadPool::globalInstance(), [request = std::move(request), given]() mutable {
        if (given)
            return ExpandCueSheets(std::move(request.Files));
        return ReadFolder(request.Folder, request.IncludeSubFolders, request.OutputFolder);
    }));
}

void TFolderAdder::FolderRead()
{
    if (!FReading)
        return;
    FReading = false;
    FFound = FRead.future().takeResult();
    FHandedOver = 0;
    HandOverStep();
}

// Hands files over until the step's time is up; the rest follow once the
// events that came meanwhile have been seen to.
void TFolderAdder::HandOverStep()
{
    QElapsedTimer clock;
    clock.start();
    while (FHandedOver < FFound.size() && clock.elapsed() < kStepMilliseconds) {
        const std::size_t count = std::min(kFilesBetweenLooks, FFound.size() - FHandedOver);
        FAddFiles(FFound.data() + FHandedOver, count);
        FHandedOver += count;
    }
    if (FHandedOver < FFound.size()) {
        FStepTimer->start();
        return;
    }
    std::vector<TFolderFile>().swap(FFound);  // the memory goes back at once
    ReadNextFolder();
}
