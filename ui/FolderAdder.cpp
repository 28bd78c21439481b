#include "ui/FolderAdder.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// How long one step may keep the user-interface thread, and how many files
// are handed over between looks at the clock.
constexpr qint64 kStepMilliseconds = 20;
constexpr std::size_t kFilesBetweenLooks = 256;

}  // namespace

// Reads one folder (or tree) and keeps its supported files.
class TFolderRead : public QThread {
public:
    TFolderRead(QString folder, bool includeSubFolders)
        : FFolder(std::move(folder)), FIncludeSubFolders(includeSubFolders)
    {
    }

    // Valid once the thread has finished.
    std::vector<TFolderFile>& Files() { return FFiles; }

protected:
    void run() override
    {
        FFiles = (FIncludeSubFolders ? ListFolderTree(FFolder) : ListFolderFiles(FFolder)).Files;
        FFiles.erase(std::remove_if(FFiles.begin(), FFiles.end(),
                                    [](const TFolderFile& found) { return !IsSupportedFile(found.File); }),
                     FFiles.end());
    }

private:
    const QString FFolder;
    const bool FIncludeSubFolders;
    std::vector<TFolderFile> FFiles;
};

TFolderAdder::TFolderAdder(TAddFiles addFiles)
    : FAddFiles(std::move(addFiles)), FStepTimer(new QTimer(this))
{
    FStepTimer->setSingleShot(true);
    FStepTimer->setInterval(0);
    connect(FStepTimer, &QTimer::timeout, this, &TFolderAdder::HandOverStep);
}

TFolderAdder::~TFolderAdder()
{
    if (FRead)
        FRead->wait();
}

void TFolderAdder::Add(const QString& folder, bool includeSubFolders)
{
    FWaiting.push_back({folder, includeSubFolders});
    if (!FRead && FFound.empty())
        ReadNextFolder();
}

bool TFolderAdder::Busy() const
{
    return FRead || !FFound.empty() || !FWaiting.empty();
}

void TFolderAdder::ReadNextFolder()
{
    if (FWaiting.empty()) {
        emit Idle();
        return;
    }
    const TRequest request = FWaiting.front();
    FWaiting.pop_front();
    FRead = std::make_unique<TFolderRead>(request.Folder, request.IncludeSubFolders);
    connect(FRead.get(), &QThread::finished, this, &TFolderAdder::FolderRead, Qt::QueuedConnection);
    FRead->start();
}

void TFolderAdder::FolderRead()
{
    if (!FRead)
        return;
    FRead->wait();
    FFound = std::move(FRead->Files());
    FRead.reset();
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
