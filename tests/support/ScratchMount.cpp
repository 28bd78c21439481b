/*
 * Puts throwaway file systems on temporary folders by running the system's mount programs, and
 * takes them off again in the destructors, whose bodies run before the folder member deletes
 * itself.
 */
#include "support/ScratchMount.h"

#include "support/TestMedia.h"

#include <QDir>
#include <QFileInfo>

TScratchMount::TScratchMount(const QString& options)
{
    FMounted = FFolder.isValid() &&
               RunProgram(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    options, QStringLiteral("tmpfs"), FFolder.path()});
}

TScratchMount::~TScratchMount()
{
    // Lazy (-l), so that a file still open in the mount does not make the unmount fail.
    if (FMounted)
        RunProgram(QStringLiteral("umount"), {QStringLiteral("-l"), FFolder.path()});
}

TImageMount::TImageMount(const QStringList& format, const QStringList& mount)
{
    const QString image = FFolder.filePath(QStringLiteral("disk.img"));
    // The order counts: mount point, sparse file, format, mount. The first step that fails ends
    // the chain and leaves FMounted false, so the destructor then unmounts nothing.
    FMounted = FFolder.isValid() && QFileInfo::exists(QStringLiteral("/dev/fuse")) &&
               QDir(FFolder.path()).mkdir(QStringLiteral("disk")) &&
               RunProgram(QStringLiteral("truncate"), {QStringLiteral("-s"), QStringLiteral("64M"), image}) &&
               RunProgram(format.front(), format.mid(1) + QStringList{image}) &&
               RunProgram(mount.front(), mount.mid(1) + QStringList{image, Path()});
}

TImageMount::~TImageMount()
{
    if (FMounted)
        RunProgram(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), Path()});
}

TFatMount::TFatMount()
    : TImageMount({QStringLiteral("mkfs.vfat")}, {QStringLiteral("fusefat"), QStringLiteral("-o"), QStringLiteral("rw+")})
{
}

TNtfsMount::TNtfsMount()
    : TImageMount({QStringLiteral("mkntfs"), QStringLiteral("-F"), QStringLiteral("-Q"), QStringLiteral("-q")},
                  {QStringLiteral("ntfs-3g")})
{
}
