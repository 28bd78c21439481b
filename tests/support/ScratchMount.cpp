#include "support/ScratchMount.h"

#include "support/TestMedia.h"

TScratchMount::TScratchMount(const QString& options)
{
    FMounted = FFolder.isValid() &&
               RunProgram(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                                    options, QStringLiteral("tmpfs"), FFolder.path()});
}

TScratchMount::~TScratchMount()
{
    if (FMounted)
        RunProgram(QStringLiteral("umount"), {QStringLiteral("-l"), FFolder.path()});
}
