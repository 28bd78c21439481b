#pragma once
// A small tmpfs mounted on a folder of its own while the object lives: a
// read-only folder or a nearly full disk, which root (as the tests may run)
// cannot be kept out of by file modes alone.

#include <QString>
#include <QTemporaryDir>

class TScratchMount {
public:
    // `options`: tmpfs mount options, e.g. "ro" or "size=64k".
    explicit TScratchMount(const QString& options);
    ~TScratchMount();
    TScratchMount(const TScratchMount&) = delete;
    TScratchMount& operator=(const TScratchMount&) = delete;

    // False where mounting is not allowed (not root, no mount program).
    bool IsMounted() const { return FMounted; }
    QString Path() const { return FFolder.path(); }
    QString FilePath(const QString& name) const { return FFolder.filePath(name); }

private:
    QTemporaryDir FFolder;
    bool FMounted = false;
};

// A small FAT file system (an image of its own, mounted through FUSE while
// the object lives): no unnamed files, no links, no owners.
class TFatMount {
public:
    TFatMount();
    ~TFatMount();
    TFatMount(const TFatMount&) = delete;
    TFatMount& operator=(const TFatMount&) = delete;

    // False where it cannot be made (no mkfs.vfat, fusefat or /dev/fuse).
    bool IsMounted() const { return FMounted; }
    QString Path() const { return FFolder.filePath(QStringLiteral("fat")); }

private:
    QTemporaryDir FFolder;
    bool FMounted = false;
};
