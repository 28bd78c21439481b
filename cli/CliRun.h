#pragma once
// The batch of corvantis-cli: collects the sources, converts several at once
// and reports on a terminal or into a pipe.

#include "batch/SourceFiles.h"
#include "cli/CliOptions.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>

class TConversionEngine;

struct TCollectedSources {
    QStringList Files;       // absolute names, in order, each once
    QStringList SubFolders;  // for each file: its folder below the folder named ("" at the top)
    // For each file: the track of a CUE sheet it is (the file its image), or none.
    std::vector<std::optional<TSheetTrack>> Tracks;
    QStringList Warnings;    // what was passed over, and why (names shown terminal-safe)
    std::vector<TUnreadableFolder> Unreadable;  // folders that could not be read: they fail
    bool Stopped = false;    // `stop` ended the collecting
};

// The supported files named by `paths`: a file as it is, a folder as its own
// files, each once (names that differ only in letter case are two files
// where the file system tells them apart). Names are bytes: one that is not
// UTF-8 is taken (common/FileNameBytes.h).
// With `recursive` a folder stands for the supported files of its whole tree
// (hidden ones and links to folders passed over). Once `stop` is set nothing
// more is read. No folder gives what lies in `outputFolder` (-o; empty for
// none), so that a run never converts what this or an earlier run wrote;
// files named one by one are taken wherever they lie.
TCollectedSources CollectSourceFiles(const QStringList& paths, bool recursive = false,
                                     const std::atomic<bool>& stop = KNeverStop,
                                     const QString& outputFolder = QString());

enum TCliExitCode { cliAllConverted = 0, cliSomeFailed = 1, cliBadUsage = 2, cliCancelled = 130 };

struct TCliOutput {
    std::FILE* Out = stdout;
    std::FILE* Err = stderr;
    bool Terminal = false;   // redraw a block of progress lines instead of printing per file only
    int Width = 80;          // the terminal's width when WidthFd tells none
    int WidthFd = -1;        // a terminal whose width is read before each redraw; -1: Width holds
    bool Porcelain = false;  // for scripts: untranslated tab-separated lines, no summary
};

// Converts every collected source with `engine`, up to `jobs` at once;
// `interrupted` becomes true on Ctrl+C. With an output folder each file
// goes into its sub-folder below it. A folder that could not be read counts
// as a failed file. The MP3 files are named by `naming`; a source skipped
// because its MP3 file exists gets a line of its own and counts apart, as
// neither converted nor failed. Every name and reason is printed
// terminal-safe, so that a pipe gets one line per file. Returns the exit code.
int RunCliBatch(const TConversionEngine& engine, const TCliOptions& options, const TCollectedSources& sources,
                const std::atomic<bool>& interrupted, const TCliOutput& output, int jobs = 1,
                const TNamingRules& naming = {});
