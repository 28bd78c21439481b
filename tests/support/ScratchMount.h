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

// A small file system in an image file of its own (64 MB, sparse), mounted
// through FUSE while the object lives.
class TImageMount {
public:
    TImageMount(const TImageMount&) = delete;
    TImageMount& operator=(const TImageMount&) = delete;
    ~TImageMount();

    // False where it cannot be made (no /dev/fuse, or a program is missing).
    bool IsMounted() const { return FMounted; }
    QString Path() const { return FFolder.filePath(QStringLiteral("disk")); }

protected:
    // Makes the image with `format` (the image's path appended to its
    // arguments) and mounts it with `mount` (image and folder appended).
    TImageMount(const QStringList& format, const QStringList& mount);

private:
    QTemporaryDir FFolder;
    bool FMounted = false;
};

// FAT through fusefat: no unnamed files, no no-replace renames, no links,
// no owners, and no ftruncate that grows a file.
class TFatMount : public TImageMount {
public:
    TFatMount();
};

// NTFS through ntfs-3g: no unnamed files and no no-replace renames, but links.
class TNtfsMount : public TImageMount {
public:
    TNtfsMount();
};
