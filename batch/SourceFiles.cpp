#include "batch/SourceFiles.h"

#include "common/PathNames.h"
#include "common/VeltraneCommon.h"

#include <QDir>
#include <QFileInfo>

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

namespace {

void ListFolderTreeInto(const QString& folder, const QString& subFolder, std::vector<TFolderFile>& files)
{
    const QString prefix = IncludeTrailingPathDelimiter(folder);
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        files.push_back({prefix + name, subFolder});
    for (const QFileInfo& child : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (child.isSymLink())
            continue;  // a link may lead back up the tree
        const QString childSub = subFolder.isEmpty() ? child.fileName() : subFolder + u'/' + child.fileName();
        ListFolderTreeInto(prefix + child.fileName(), childSub, files);
    }
}

}  // namespace

std::vector<TFolderFile> ListFolderTree(const QString& folder)
{
    std::vector<TFolderFile> files;
    ListFolderTreeInto(folder, QString(), files);
    return files;
}
