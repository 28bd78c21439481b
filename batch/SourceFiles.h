#pragma once
// Which files can be converted, and the files of a folder.

#include "tags/CueSheet.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <vector>

// Every extension that the converter takes, as ';'-separated masks.
inline const QString SupportedFileMasks = QStringLiteral(
    "*.wav;*.mp4;*.m4a;*.m4b;*.m4v;*.wma;*.wmv;*.asf;*.flac;*.mid;*.aiff;*.mp1;*.mp2;*.mp3;"
    "*.ogg;*.aac;*.opus;*.oga;*.aif;*.aifc;*.wv;*.ape;*.mka;*.ac3;*.eac3;*.dts;*.tta;*.caf;*.au;"
    "*.spx;*.amr;*.m4r;*.ts;*.m2ts;*.mts;*.vob;*.ogv;*.divx;*.f4v;"
    "*.voc;*.ra;*.mod;*.xm;*.it;*.s3m;*.mpeg;*.rmvb;"
    "*.avi;*.flv;*.mpg;*.mkv;*.rm;*.mov;*.3gp;*.webm;*.cue");

// True when the whole name (folder included) matches SupportedFileMasks.
bool IsSupportedFile(const QString& fileName);

// A file found in a folder tree, with the folder it lies in relative to the
// tree's top ("" for the top itself, "Artist/Album" further down).
// With a Track, the source is that track of a CUE sheet and File is its
// image (see batch/CueSources.h).
struct TFolderFile {
    QString File;
    QString SubFolder;
    std::optional<TSheetTrack> Track;
};

// A folder that could not be read, and why ("The folder cannot be read:
// Permission denied.").
struct TUnreadableFolder {
    QString Folder;
    QString Reason;
};

// What a folder gave. Names are read as bytes (common/FileNameBytes.h): a
// name that is not UTF-8 is listed all the same. A file whose full name is
// longer than a path may be is listed too; reading it then says why not.
struct TFolderListing {
    std::vector<TFolderFile> Files;
    std::vector<TUnreadableFolder> Unreadable;
    std::vector<QString> LeftOut;  // folders passed over as the output folder or inside it
    bool Stopped = false;  // `stop` ended the reading: what was found so far
};

// The order of names in a folder listing, as file managers sort them: runs
// of digits by their value ("f2" before "f10"), letters with their case
// folded ("b" before "C"). Names equal by that rule ("a1" and "a01", "a" and
// "A") keep a fixed order by their characters, so that the order is total.
bool IsNaturallyBefore(const QString& a, const QString& b);

// Never set: for callers that do not stop a listing.
inline const std::atomic<bool> KNeverStop{false};

// The folder as the file system resolves it: absolute, cleaned, with every
// link resolved and no trailing delimiter ("/" stays "/"). Of a folder that
// does not exist yet, the part that exists is resolved and the rest appended
// as written: the name the folder will have once it is made. Empty for an
// empty name.
QString CanonicalFolderName(const QString& folder);

// True when the canonical name `name` is the canonical folder `folder` or
// lies below it, letter case compared as FileNameKey does.
bool IsSameOrBelowFolder(const QString& name, const QString& folder);

// Both listings leave out `outputFolder`, the folder a batch writes into, and
// everything below it, compared by CanonicalFolderName: what a batch wrote is
// never read back as a source. A folder left out is named in LeftOut (the
// folder listed when it lies in the output folder itself). An empty
// `outputFolder` leaves nothing out.

// The files that lie directly in the folder (links followed), without
// sub-folders and without hidden files, in natural order (IsNaturallyBefore).
// Each name is the folder with its delimiter followed by the file name. A
// folder that cannot be read is named in Unreadable.
TFolderListing ListFolderFiles(const QString& folder, const std::atomic<bool>& stop = KNeverStop,
                               const QString& outputFolder = QString());

// The files of the folder and of every folder beneath it: hidden files and
// folders are passed over, and links to folders are not followed (no loops);
// links to files are taken. Each folder's files come first, in natural
// order, then its sub-folders in natural order. Folders that cannot be read
// are named in Unreadable. Once `stop` is set no further folder is read.
TFolderListing ListFolderTree(const QString& folder, const std::atomic<bool>& stop = KNeverStop,
                              const QString& outputFolder = QString());
