#pragma once
// The MP3 file in the making. Where the file system allows it, the file has
// no name at all until it is whole (an O_TMPFILE file in the destination
// folder): a killed program leaves nothing, and there is no name that another
// user could swap for a link. The tools write it through a descriptor they
// inherit, and it takes its final name with a link that never replaces
// anything. Where the file system has no unnamed files (vfat, exfat, some
// network file systems) the file is made inside a private folder of ours in
// the destination folder (".corvantis-<pid>-XXXXXX", mode 0700, locked while
// it is used), and takes its name by a rename that never replaces, else a
// link, else a rename over an empty file that claimed the name by an
// exclusive create. The claim is recorded in the private folder before it
// is made: the next conversion into that folder finds the private folders
// that a program which died left, gives a whole file of theirs that was
// taking its name that name (an empty file under it was their claim), and
// removes the rest.

#include "common/FileNames.h"
#include "common/UniqueFd.h"
#include "engine/ConversionTypes.h"

#include <QByteArray>
#include <QString>

#include <optional>

class TPartFile {
public:
    TPartFile() = default;
    TPartFile(const TPartFile&) = delete;
    TPartFile& operator=(const TPartFile&) = delete;
    // Drops the file unless it has taken its final name.
    ~TPartFile();

    // Makes the file for `destination` in its folder. The reason when the
    // folder cannot be written.
    std::optional<TFailure> Create(const QString& destination);

    // The file, open for reading and writing; hand it to the tool that writes it.
    int Fd() const { return FFile.Get(); }

    // Takes the file up again after a tool wrote it through a descriptor of
    // its own: some file systems without unnamed files (FUSE ones) do not
    // keep two descriptors of one file in step. False when it cannot.
    bool Reopen();

    // Gives the file the name `destination`, or when that is taken by now
    // the next free number of its plain name ("song (2).mp3"), never
    // replacing anything. Where it is now (in the folder's new place when
    // the folder was renamed meanwhile), or the reason it could not.
    std::optional<QString> Commit(const TOutputName& destination, TFailure& reason);

    // Why writing the file went wrong, in the file system's words, as far as
    // the file and its folder tell: the folder is gone, the file system is
    // read-only or full, or the file may not grow. None when writing works.
    std::optional<TFailure> WriteProblem() const;

private:
    std::optional<TFailure> CreateInPrivateFolder();
    void Drop();

    UniqueFd FFolder;        // the destination folder
    UniqueFd FFile;          // the file in the making
    UniqueFd FPrivate;       // our locked private folder, where there are no unnamed files
    QByteArray FPrivateName; // its name in the destination folder
    QByteArray FName;        // the file's name in the private folder
    bool FCommitted = false;
};

// Removes the private folders that programs which no longer run left in
// `folder` (owned by us, unlocked, of a process that no longer exists),
// after giving the whole file of one that was taking its name that name.
void RemoveStalePartFolders(int folder);
