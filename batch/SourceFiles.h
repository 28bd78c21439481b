#pragma once
// Which files can be converted, and the files of a folder.

#include <QString>
#include <QStringList>

#include <vector>

// Every extension that the converter takes, as ';'-separated masks.
inline const QString SupportedFileMasks = QStringLiteral(
    "*.wav;*.mp4;*.m4a;*.m4b;*.m4v;*.wma;*.wmv;*.asf;*.flac;*.mid;*.aiff;*.mp1;*.mp2;*.mp3;"
    "*.ogg;*.aac;*.opus;*.oga;*.aif;*.aifc;*.wv;*.ape;*.mka;*.ac3;*.eac3;*.dts;*.tta;*.caf;*.au;"
    "*.spx;*.amr;*.m4r;*.ts;*.m2ts;*.mts;*.vob;*.ogv;*.divx;*.f4v;"
    "*.avi;*.flv;*.mpg;*.mkv;*.rm;*.mov;*.3gp;*.webm");

// True when the whole name (folder included) matches SupportedFileMasks.
bool IsSupportedFile(const QString& fileName);

// The files that lie directly in the folder (links followed), without
// sub-folders and without hidden files, sorted by name. Each name is the
// folder with its delimiter followed by the file name. Empty when the folder
// cannot be read.
QStringList ListFolderFiles(const QString& folder);

// A file found in a folder tree, with the folder it lies in relative to the
// tree's top ("" for the top itself, "Artist/Album" further down).
struct TFolderFile {
    QString File;
    QString SubFolder;
};

// The files of the folder and of every folder beneath it: hidden files and
// folders are passed over, and links to folders are not followed (no loops);
// links to files are taken. Each folder's files come first, sorted by name,
// then its sub-folders in name order. Folders that cannot be read give nothing.
std::vector<TFolderFile> ListFolderTree(const QString& folder);
