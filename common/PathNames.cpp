/*
 * Splits names as plain text: FileNamePartStart finds the index after the last delimiter, and the
 * folder, name and extension functions cut there.
 */
#include "common/PathNames.h"

bool IsPathDelimiter(QChar c)
{
#ifdef _WIN32
    return c == u'\\' || c == u'/' || c == u':';
#else
    return c == u'/';
#endif
}

qsizetype FileNamePartStart(const QString& path)
{
    qsizetype i = path.size();
    while (i > 0 && !IsPathDelimiter(path[i - 1]))
        --i;
    return i;
}

QString ExtractFileName(const QString& path)
{
    return path.mid(FileNamePartStart(path));
}

QString ExtractFilePath(const QString& path)
{
    return path.left(FileNamePartStart(path));
}

QString ExtractFileExt(const QString& path)
{
    const qsizetype start = FileNamePartStart(path);
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot in a folder does not count: "/a.b/song" has start 5 and dot 2, so nothing is returned;
    // a missing dot gives -1, below any start.
    return dot >= start ? path.mid(dot) : QString();
}

QString IncludeTrailingPathDelimiter(const QString& folder)
{
    if (!folder.isEmpty() && IsPathDelimiter(folder.back()))
        return folder;
#ifdef _WIN32
    return folder + u'\\';
#else
    return folder + u'/';
#endif
}

QString FileNameKey(const QString& name)
{
    return FileNameCase() == Qt::CaseSensitive ? name : name.toLower();
}
