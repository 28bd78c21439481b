#pragma once
// Names of the MP3 files that a batch writes: next to the source or in another
// folder, numbered " (2)", " (3)"… so that no existing file is ever taken.

#include "common/FileNames.h"

#include <QString>

#include <cstdint>
#include <vector>

// The name with the extension of its file-name part replaced by ".mp3" (or
// ".mp3" appended when the file name has no '.'). Dots in folders do not count.
QString ChangeFileExtToMp3(const QString& fileName);

// InsertFileNumber, IsNameTaken and MakeUniqueFileName: see common/FileNames.h.

// Size in bytes from the directory entry, without opening the file; 0 when
// there is no such file.
std::int64_t GetFileSizeByName(const QString& Path);

// The destination of a source: beside it (sameFolder) or in outputFolder
// (with or without a trailing delimiter), with ".mp3", made unique. With a
// subFolder ("Artist/Album") the file goes that far below outputFolder.
QString DestinationFileName(const QString& source, bool sameFolder, const QString& outputFolder,
                            const QString& subFolder = QString());

// One source of a batch: its full name and the folder below the folder it was
// added with ("Artist/Album"; empty for none).
struct TNamedSource {
    QString Source;
    QString SubFolder;
};

// The names of a batch's MP3 files, planned in list order before any is
// written, so that the names do not depend on which conversion ends first:
// each source gets the first number of its plain name that is neither taken
// on the disk nor planned for an earlier source (names compared as the file
// system does, FileNameCase()). The same sources beside the same files give
// the same names in every run, with one job or many.
std::vector<TOutputName> PlanDestinationNames(const std::vector<TNamedSource>& sources, bool sameFolder,
                                              const QString& outputFolder);
