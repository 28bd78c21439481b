/*
 * Builds output names that fit a byte limit and looks for one that is free. NumberedFileName makes
 * each candidate and MakeUniqueFileName counts up until IsNameTaken says no. Nothing is created
 * here, so the answer describes only the moment of the test.
 */
#include "common/FileNames.h"

#include "common/FileNameBytes.h"
#include "common/PathNames.h"
#include "common/Utf8Text.h"

#include <sys/stat.h>

QString InsertFileNumber(const QString& FileName, std::int32_t Number)
{
    const QString ext = ExtractFileExt(FileName);
    return FileName.left(FileName.size() - ext.size()) + QStringLiteral(" (%1)").arg(Number) + ext;
}

bool IsNameTaken(const QString& fileName)
{
    struct stat status {};
    return ::lstat(FileNameBytes(fileName).constData(), &status) == 0;
}

namespace {

// Fits the file-name part of `folder + base + tail` by shortening `base`.
QString FitWithTail(const QString& folder, const QString& base, const QString& tail, qsizetype maxBytes)
{
    // Only the base gives way: with a limit of 255 and the tail " (2).mp3" of 8 bytes, it gets
    // 247. The folder does not count.
    return folder + CutToUtf8Size(base, maxBytes - Utf8Size(tail)) + tail;
}

}  // namespace

QString FitFileName(const QString& fileName, qsizetype maxBytes)
{
    const QString folder = ExtractFilePath(fileName);
    const QString name = ExtractFileName(fileName);
    if (Utf8Size(name) <= maxBytes)
        return fileName;
    const QString ext = ExtractFileExt(name);
    return FitWithTail(folder, name.left(name.size() - ext.size()), ext, maxBytes);
}

QString NumberedFileName(const QString& FileName, std::int32_t number)
{
    if (number <= 1)
        return FitFileName(FileName);
    const QString folder = ExtractFilePath(FileName);
    const QString name = ExtractFileName(FileName);
    const QString ext = ExtractFileExt(name);
    const QString tail = QStringLiteral(" (%1)").arg(number) + ext;
    return FitWithTail(folder, name.left(name.size() - ext.size()), tail, KMaxFileNameBytes);
}

QString MakeUniqueFileName(const QString& FileName)
{
    std::int32_t number = 1;
    QString result = NumberedFileName(FileName, number);
    // Each try starts again from the plain name, so numbers do not pile up and the base is
    // refitted when the number gains a digit.
    while (IsNameTaken(result))
        result = NumberedFileName(FileName, ++number);
    return result;
}
