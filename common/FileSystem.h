#pragma once
// The file system's calls on names, with each name passed as its own bytes
// (FileNameBytes), so that a name that is not UTF-8 reaches the file it
// names. Qt's QFile, QDir and QFileInfo would pass another name instead.

#include <QFile>
#include <QString>

#include <sys/stat.h>

#include <vector>

// stat() of the name, links followed: 0, or the errno of the failure.
int StatName(const QString& name, struct stat& status);

// True when the name leads (through links) to anything.
bool NameExists(const QString& name);

// True when the name leads (through links) to a folder, or to a regular file.
bool IsExistingFolder(const QString& name);
bool IsExistingRegularFile(const QString& name);

// Opens the file (`file` has no name and is not open) for reading, without
// waiting on a pipe or a device that has no writer: true, or false with the
// system's words for the failure in `errorText`.
bool OpenForReading(QFile& file, const QString& name, QString* errorText = nullptr,
                    QIODevice::OpenMode extraMode = {});

// Makes the folder and the folders above it that are missing; true when it
// is there (it may have been there already). Else `error` (if given) gets
// the errno of what stood in the way (ENOTDIR for a file of that name).
bool MakeFolderPath(const QString& folder, int* error = nullptr);

// The folder the program works in; empty when it cannot be told.
QString CurrentFolder();

// The name made absolute against the current folder and cleaned ("a/../b"
// is "b"), without looking at the file system beyond the current folder.
QString AbsoluteFileName(const QString& name);

// What an entry of a folder is: a regular file (a link to one included), a
// folder (not a link), or anything else (a link to a folder, a dangling
// link, a pipe, a device, a socket).
enum class TEntryKind { File, Folder, Other };

struct TFolderEntry {
    QString Name;  // the entry's own name, without its folder
    TEntryKind Kind;
};

// The entries of a folder but "." and "..", in the order the file system
// gives them; their kinds are told relative to the open folder, so a name
// too long for a path of its own is still told. 0, or the errno that
// stopped the reading (what was read before stays in `entries`).
int ReadFolder(const QString& folder, std::vector<TFolderEntry>& entries);

// The entries of `folder` whose names are one of `names` (ASCII, letter case
// ignored), in the folder's order, each with its name as it stands there. A
// quick look for a few names in a folder of thousands: names are compared as
// the bytes they are, and only those that match are made texts.
std::vector<TFolderEntry> FindFolderEntries(const QString& folder, const std::vector<const char*>& names);
