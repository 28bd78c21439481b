/*
 * Mounts scratch file systems by running the system's mount tools, and takes them down in the
 * destructors. Each step runs only if the one before it succeeded, and FMounted keeps the outcome,
 * so that only what was mounted is unmounted.
 */
#include "support/ScratchMount.h"

#include "support/TestMedia.h"

#include <QDir>

TScratchMount::TScratchMount(const QString& options)
{
    FMounted = FFolder.isValid() &&
               RunProgram(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    options, QStringLiteral("tmpfs"), FFolder.path()});
}

TScratchMount::~TScratchMount()
{
    // Runs before the member FFolder is destroyed, so the folder is detached before its removal;
    // -l detaches it even while files in it are open.
    if (FMounted)
        RunProgram(QStringLiteral("umount"), {QStringLiteral("-l"), FFolder.path()});
}

TFatMount::TFatMount()
{
    const QString image = FFolder.filePath(QStringLiteral("fat.img"));
    FMounted = FFolder.isValid() && QDir(FFolder.path()).mkdir(QStringLiteral("fat")) &&
               RunProgram(QStringLiteral("truncate"), {QStringLiteral("-s"), QStringLiteral("64M"), image}) &&
               RunProgram(QStringLiteral("mkfs.vfat"), {image}) &&
               RunProgram(QStringLiteral("fusefat"), {QStringLiteral("-o"), QStringLiteral("rw+"), image, Path()});
}

TFatMount::~TFatMount()
{
    if (FMounted)
        RunProgram(QStringLiteral("fusermount"), {QStringLiteral("-u"), QStringLiteral("-z"), Path()});
}
