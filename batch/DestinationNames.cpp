#include "batch/DestinationNames.h"

#include "common/PathNames.h"

#include <QFileInfo>

QString ChangeFileExtToMp3(const QString& fileName)
{
    const QString ext = ExtractFileExt(fileName);
    return fileName.left(fileName.size() - ext.size()) + QStringLiteral(".mp3");
}

QString InsertFileNumber(const QString& FileName, std::int32_t Number)
{
    const QString ext = ExtractFileExt(FileName);
    return FileName.left(FileName.size() - ext.size()) + QStringLiteral(" (%1)").arg(Number) + ext;
}

bool IsNameTaken(const QString& fileName)
{
    const QFileInfo info(fileName);
    if (info.isSymLink())
        return !info.isDir();  // a dangling link counts too: writing there would create its target
    return info.isFile();
}

QString MakeUniqueFileName(const QString& FileName)
{
    QString result = FileName;
    for (std::int32_t counter = 2; IsNameTaken(result); ++counter)
        result = InsertFileNumber(FileName, counter);
    return result;
}

std::int64_t GetFileSizeByName(const QString& Path)
{
    const QFileInfo info(Path);
    return info.isFile() ? info.size() : 0;
}

QString DestinationFileName(const QString& source, bool sameFolder, const QString& outputFolder)
{
    const QString name = sameFolder
        ? ChangeFileExtToMp3(source)
        : IncludeTrailingPathDelimiter(outputFolder) + ChangeFileExtToMp3(ExtractFileName(source));
    return MakeUniqueFileName(name);
}
