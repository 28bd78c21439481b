#pragma once
// Which files of a batch make an album: the files of one source folder,
// when the batch converts every source that folder holds. Their MP3 files
// then get album values (ReplayGain) measured over all of them.

#include <QString>
#include <QStringList>

// The key of the folder a source lies in: sources of one folder share it
// (names compared as FileNameKey does).
QString SourceFolderKey(const QString& source);

// True when every supported source in `folder` (ListFolderFiles: hidden
// files and sub-folders left out, and `outputFolder` when it lies there) is
// among `names`, the bare names of the batch's sources in that folder. A
// file of the same name as one of them but for its extension and a
// " (2)"-like number ("01.mp3" beside "01.flac") is that track in another
// form, the MP3 file of an earlier run say, and does not count. False for
// a folder that cannot be read.
bool IsWholeFolderInBatch(const QString& folder, const QStringList& names, const QString& outputFolder = QString());
