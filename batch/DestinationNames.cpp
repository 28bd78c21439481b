#include "batch/DestinationNames.h"

#include "common/FileSystem.h"
#include "common/PathNames.h"

QString ChangeFileExtToMp3(const QString& fileName)
{
    const QString ext = ExtractFileExt(fileName);
    return fileName.left(fileName.size() - ext.size()) + QStringLiteral(".mp3");
}

std::int64_t GetFileSizeByName(const QString& Path)
{
    struct stat status {};
    return StatName(Path, status) == 0 && S_ISREG(status.st_mode) ? std::int64_t(status.st_size) : 0;
}

QString DestinationFileName(const QString& source, bool sameFolder, const QString& outputFolder,
                            const QString& subFolder)
{
    if (sameFolder)
        return MakeUniqueFileName(ChangeFileExtToMp3(source));
    QString folder = IncludeTrailingPathDelimiter(outputFolder);
    if (!subFolder.isEmpty())
        folder += IncludeTrailingPathDelimiter(subFolder);
    return MakeUniqueFileName(folder + ChangeFileExtToMp3(ExtractFileName(source)));
}
