#pragma once
// The command line of corvantis-cli.

#include "batch/DestinationNames.h"
#include "engine/EncodingSettings.h"

#include <QString>
#include <QStringList>

#include <optional>

struct TCliOptions {
    bool Help = false;
    bool Version = false;
    bool ShowTags = false;                 // --show-tags: print the tags instead of converting
    std::optional<TMP3EncodingMode> Mode;  // --auto, --cbr, --vbr
    std::int32_t Bitrate = 0;              // with --cbr
    std::int32_t Quality = 0;              // with --vbr
    bool Fast = false;                     // --fast
    QString OutputFolder;                  // -o DIR; empty: next to each source
    bool Recursive = false;                // -r: folders with their sub-folders
    int Jobs = 0;                          // -j N; 0: the saved setting
    std::optional<bool> Split;             // --split, --no-split; none: the saved setting
    std::optional<TExistingMp3> Existing;  // --existing number|skip; none: the saved setting
    std::optional<QString> NamePattern;    // --name PATTERN, valid; none: the saved setting
    std::optional<TReplayGainMode> ReplayGain;  // --replaygain measure|keep|none; none: the saved setting
    bool Porcelain = false;                // --porcelain: untranslated tab-separated lines for scripts
    QStringList Paths;                     // files and folders, in order
};

struct TCliParseResult {
    TCliOptions Options;
    QString Error;  // not empty: bad usage
};

// Parses the arguments that follow the program name as getopt_long parses
// them: options and operands in any order, "--" ends the options, a lone "-"
// is an operand; short options bundle ("-rj4", "-rj 4"), a long option may be
// shortened to any prefix that only it begins ("--jo 2") and takes its value
// as "--jobs=2" or "--jobs 2". The first problem ends the parsing.
TCliParseResult ParseCliArguments(const QStringList& arguments);

// The saved settings with this run's overrides applied.
TEncodingSettings ApplyCliOverrides(TEncodingSettings settings, const TCliOptions& options);

// The saved naming rules with this run's overrides applied.
TNamingRules ApplyCliNaming(TNamingRules saved, const TCliOptions& options);

// The text of --help.
QString CliHelpText();

// The line under a usage error that points to --help.
QString CliTryHelpText();

// Bitrates that an MP3 file can have at a constant rate, in kbit/s.
bool IsValidMp3Bitrate(std::int32_t kbps);

// Those bitrates as a list for people: "8, 16, 24, …, 320".
QString Mp3BitrateList();
