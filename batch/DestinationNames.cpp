/*
 * Builds the name of a source's MP3 file and moves it off names in use. A single source goes
 * through MakeUniqueFileName; a whole batch is checked against the names planned earlier in it
 * too, since those files need not exist yet.
 */
#include "batch/DestinationNames.h"

#include "common/FileSystem.h"
#include "common/PathNames.h"

#include <QSet>

QString ChangeFileExtToMp3(const QString& fileName)
{
    const QString ext = ExtractFileExt(fileName);
    return fileName.left(fileName.size() - ext.size()) + QStringLiteral(".mp3");
}

std::int64_t GetFileSizeByName(const QString& Path)
{
    struct stat status {};
    // A folder gives 0 as well, and so does an empty file, so 0 alone does not tell that nothing
    // is there.
    return StatName(Path, status) == 0 && S_ISREG(status.st_mode) ? std::int64_t(status.st_size) : 0;
}

namespace {

// The name a source's MP3 file has before any number is added.
QString PlainDestinationName(const QString& source, bool sameFolder, const QString& outputFolder,
                             const QString& subFolder)
{
    if (sameFolder)
        return ChangeFileExtToMp3(source);
    QString folder = IncludeTrailingPathDelimiter(outputFolder);
    if (!subFolder.isEmpty())
        folder += IncludeTrailingPathDelimiter(subFolder);
    return folder + ChangeFileExtToMp3(ExtractFileName(source));
}

}  // namespace

QString DestinationFileName(const QString& source, bool sameFolder, const QString& outputFolder,
                            const QString& subFolder)
{
    return MakeUniqueFileName(PlainDestinationName(source, sameFolder, outputFolder, subFolder));
}

std::vector<TOutputName> PlanDestinationNames(const std::vector<TNamedSource>& sources, bool sameFolder,
                                              const QString& outputFolder)
{
    std::vector<TOutputName> names;
    names.reserve(sources.size());
    QSet<QString> planned;
    for (const TNamedSource& source : sources) {
        TOutputName name(PlainDestinationName(source.Source, sameFolder, outputFolder, source.SubFolder));
        // Song.wav and Song.flac in one folder both want Song.mp3: the first gets it if it is
        // free, the second finds its key planned and counts up until a name is free in both
        // places.
        for (QString candidate = name.Name(); planned.contains(FileNameKey(candidate)) || IsNameTaken(candidate);
             candidate = name.Name())
            ++name.Number;
        planned.insert(FileNameKey(name.Name()));
        names.push_back(std::move(name));
    }
    return names;
}
