// corvantis-cli: converts audio and video files into MP3 files from a terminal
// or a script, with the same engine and settings as the Corvantis window.

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/CliTags.h"
#include "batch/ParallelRun.h"
#include "engine/ConversionEngine.h"
#include "engine/EngineSession.h"
#include "common/FileNameBytes.h"
#include "common/SettingsFile.h"
#include "common/TerminalText.h"
#include "common/Translations.h"

#include <QCoreApplication>
#include <QSettings>

#include <memory>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Set by Ctrl+C (SIGINT), SIGTERM or SIGHUP (the terminal went away); read by
// the reading of folders, --show-tags and the progress callback. A signal
// handler can reach nothing else, so this one flag lives at file scope.
std::atomic<bool> gInterrupted{false};

void OnInterrupt(int)
{
    gInterrupted = true;
}

void InstallInterruptHandlers()
{
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

// Redrawing progress in place needs a terminal that moves its cursor; a
// dumb one (Emacs's shell, TERM unset under some service managers) gets the
// lines of finished files as a pipe does.
bool RedrawsProgress()
{
    return ::isatty(STDOUT_FILENO) != 0 && TerminalMovesCursor(QString::fromLocal8Bit(qgetenv("TERM")));
}

// The arguments parsed, their texts in the user's language; with --porcelain
// nothing is translated, so that a script reads the same words and reasons
// in every locale.
TCliParseResult ParseInUsersLanguage(QCoreApplication& app, const QStringList& arguments)
{
    const TCliParseResult untranslated = ParseCliArguments(arguments);
    if (untranslated.Error.isEmpty() && untranslated.Options.Porcelain)
        return untranslated;
    InstallTranslations(app);
    return ParseCliArguments(arguments);
}

// The arguments after the program's name as the bytes they are: a file name
// that is not UTF-8 stays the name of its file (QCoreApplication::arguments
// would turn its bytes into U+FFFD).
QStringList RawArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments += FileNameFromBytes(argv[i]);
    return arguments;
}

void PrintError(const QString& text)
{
    std::fprintf(stderr, "corvantis-cli: %s\n", text.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char* argv[])
{
    // Ctrl+C, SIGTERM and SIGHUP are heard from the first instruction on;
    // every stage that may take long looks at the flag.
    InstallInterruptHandlers();
    const QStringList arguments = RawArguments(argc, argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvantis-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANTIS_VERSION));
    const TCliParseResult parsed = ParseInUsersLanguage(app, arguments);
    if (!parsed.Error.isEmpty()) {
        PrintError(TerminalSafeText(parsed.Error));
        std::fprintf(stderr, "%s\n", CliTryHelpText().toLocal8Bit().constData());
        return cliBadUsage;
    }
    if (parsed.Options.Help) {
        std::fputs(CliHelpText().toLocal8Bit().constData(), stdout);
        return cliAllConverted;
    }
    if (parsed.Options.Version) {
        std::printf("corvantis-cli %s\n"
                    "Copyright (C) 2026-2027 Veltrane\n"
                    "License GPLv2+: GNU GPL version 2 or later <https://www.gnu.org/licenses/>.\n"
                    "This is free software: you are free to change and redistribute it.\n"
                    "There is NO WARRANTY, to the extent permitted by law.\n",
                    CORVANTIS_VERSION);
        return cliAllConverted;
    }

    const TEngineSession engineSession(QCoreApplication::applicationDirPath());
    const TCollectedSources sources =
        CollectSourceFiles(parsed.Options.Paths, parsed.Options.Recursive, gInterrupted, parsed.Options.OutputFolder);
    if (sources.Stopped || gInterrupted)
        return cliCancelled;
    if (parsed.Options.ShowTags) {
        for (const QString& warning : sources.Warnings)
            PrintError(warning);
        for (const TUnreadableFolder& folder : sources.Unreadable)
            PrintError(TerminalSafeText(folder.Folder + QStringLiteral(": ") + folder.Reason));
        const int status = ShowTags(sources.Files, sources.Tracks, stdout, stderr, gInterrupted);
        return status == cliAllConverted && !sources.Unreadable.empty() ? cliSomeFailed : status;
    }

    QString settingsProblem;
    const std::unique_ptr<const QSettings> settings = OpenUserSettings(
        QString::fromLatin1(kSettingsOrganization), QString::fromLatin1(kSettingsApplication), settingsProblem);
    if (!settingsProblem.isEmpty())
        PrintError(settingsProblem);
    TConversionEngine engine(QCoreApplication::applicationDirPath());
    const TEncodingSettings saved = settings ? ReadEncodingSettings(*settings) : TEncodingSettings();
    engine.SetEncodingSettings(ApplyCliOverrides(saved, parsed.Options));
    const bool savedSplit = settings ? ReadSettingsBoolean(*settings, QStringLiteral("SplitLongFiles"), true) : true;
    engine.SetSplitLongFiles(parsed.Options.Split.value_or(savedSplit));

    TCliOutput output;
    output.Porcelain = parsed.Options.Porcelain;
    output.Terminal = !output.Porcelain && RedrawsProgress();
    output.WidthFd = STDOUT_FILENO;
    const int savedJobs = settings ? ReadSettingsInteger(*settings, QStringLiteral("Jobs"), 0) : 0;
    const int jobs = JobsFor(parsed.Options.Jobs != 0 ? parsed.Options.Jobs : savedJobs);
    bool patternRefused = false;
    const TNamingRules savedNaming = settings ? ReadNamingRules(*settings, &patternRefused) : TNamingRules();
    if (patternRefused && !parsed.Options.NamePattern)
        PrintError(QCoreApplication::translate("CliOptions",
                                               "the saved file-name pattern is not valid; the files keep their names"));
    return RunCliBatch(engine, parsed.Options, sources, gInterrupted, output, jobs,
                       ApplyCliNaming(savedNaming, parsed.Options));
}
