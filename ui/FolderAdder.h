#pragma once
// Folders added to the file list: each is read on a thread of the program's
// thread pool, and its supported files are handed over in short steps on the
// user-interface thread, so that the window stays responsive while a large
// tree is read and the list fills. Folders are read one after another, in
// the order asked.

#include "batch/SourceFiles.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

class QTimer;

class TFolderAdder : public QObject {
    Q_OBJECT

public:
    // Takes `count` files from `first` on, in list order.
    using TAddFiles = std::function<void(const TFolderFile* first, std::size_t count)>;

    explicit TFolderAdder(TAddFiles addFiles);
    // Waits for a folder that is being read.
    ~TFolderAdder() override;

    // Queues the supported files of the folder, and with includeSubFolders
    // those of its whole tree (hidden files and folders passed over, links
    // to folders not followed), each with its sub-folder; nothing from
    // outputFolder or below it (empty: nothing left out).
    void Add(const QString& folder, bool includeSubFolders, const QString& outputFolder = QString());

    // Queues files (full names, with their sub-folders) behind the folders
    // asked for before them, so that the list keeps the order they came in.
    // Unsupported ones are passed over.
    void AddFiles(std::vector<TFolderFile> files);

    // True from Add until the last file has been handed over.
    bool Busy() const;

signals:
    // Every folder asked for has been handed over.
    void Idle();

private:
    // A folder to read, or files given as they are.
    struct TRequest {
        QString Folder;
        bool IncludeSubFolders = false;
        QString OutputFolder;
        std::vector<TFolderFile> Files;
    };

    void ReadNextFolder();
    void FolderRead();
    void HandOverStep();

    const TAddFiles FAddFiles;
    std::deque<TRequest> FWaiting;
    QFutureWatcher<std::vector<TFolderFile>> FRead;  // follows the folder being read
    bool FReading = false;
    std::vector<TFolderFile> FFound;     // read, not yet all handed over
    std::size_t FHandedOver = 0;
    QTimer* const FStepTimer;
};
