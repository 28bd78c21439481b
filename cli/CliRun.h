#pragma once
// The batch of corvantis-cli: collects the sources, converts several at once
// and reports on a terminal or into a pipe.

#include "cli/CliOptions.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>

class TConversionEngine;

struct TCollectedSources {
    QStringList Files;       // absolute names, in order, each once
    QStringList SubFolders;  // for each file: its folder below the folder named ("" at the top)
    QStringList Warnings;    // what was passed over, and why
};

// The supported files named by `paths`: a file as it is, a folder as its own
// files, each once (names that differ only in letter case are two files
// where the file system tells them apart).
// With `recursive` a folder stands for the supported files of its whole tree
// (hidden ones and links to folders passed over).
TCollectedSources CollectSourceFiles(const QStringList& paths, bool recursive = false);

enum TCliExitCode { cliAllConverted = 0, cliSomeFailed = 1, cliBadUsage = 2, cliCancelled = 130 };

struct TCliOutput {
    std::FILE* Out = stdout;
    std::FILE* Err = stderr;
    bool Terminal = false;  // redraw one progress line instead of printing per file only
    int Width = 80;
};

// Converts every collected source with `engine`, up to `jobs` at once;
// `interrupted` becomes true on Ctrl+C. With an output folder each file
// goes into its sub-folder below it. Returns the exit code.
int RunCliBatch(const TConversionEngine& engine, const TCliOptions& options, const TCollectedSources& sources,
                const std::atomic<bool>& interrupted, const TCliOutput& output, int jobs = 1);
