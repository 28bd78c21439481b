#include "batch/SourceFiles.h"

#include "common/PathNames.h"
#include "common/VeltraneCommon.h"

#include <QDir>

bool IsSupportedFile(const QString& fileName)
{
    return MatchesMaskList(fileName, SupportedFileMasks);
}

QStringList ListFolderFiles(const QString& folder)
{
    const QString prefix = IncludeTrailingPathDelimiter(folder);
    QStringList files;
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    files.reserve(names.size());
    for (const QString& name : names)
        files += prefix + name;
    return files;
}
