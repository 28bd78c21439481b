// corvantis-cli: converts audio and video files into MP3 files from a terminal
// or a script, with the same engine and settings as the Corvantis window.

#include "cli/CliOptions.h"
#include "cli/CliRun.h"
#include "cli/CliTags.h"
#include "batch/ParallelRun.h"
#include "engine/ConversionEngine.h"
#include "audio/LibraryStartup.h"
#include "common/Translations.h"

#include <QCoreApplication>
#include <QSettings>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Set by Ctrl+C (SIGINT), SIGTERM or SIGHUP (the terminal went away); read by
// the progress callback. A signal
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

int TerminalWidth()
{
    winsize size{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 20)
        return size.ws_col;
    return 80;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("corvantis-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CORVANTIS_VERSION));
    InstallTranslations(app);

    const TCliParseResult parsed = ParseCliArguments(QCoreApplication::arguments().mid(1));
    if (!parsed.Error.isEmpty()) {
        std::fprintf(stderr, "corvantis-cli: %s\n%s\n", parsed.Error.toLocal8Bit().constData(),
                     CliTryHelpText().toLocal8Bit().constData());
        return cliBadUsage;
    }
    if (parsed.Options.Help) {
        std::fputs(CliHelpText().toLocal8Bit().constData(), stdout);
        return cliAllConverted;
    }
    if (parsed.Options.Version) {
        std::printf("corvantis-cli %s\n", CORVANTIS_VERSION);
        return cliAllConverted;
    }

    InstallInterruptHandlers();
    const TAudioLibrarySession audioLibrary(QCoreApplication::applicationDirPath());
    const TCollectedSources sources = CollectSourceFiles(parsed.Options.Paths, parsed.Options.Recursive);
    if (parsed.Options.ShowTags) {
        for (const QString& warning : sources.Warnings)
            std::fprintf(stderr, "corvantis-cli: %s\n", warning.toLocal8Bit().constData());
        return ShowTags(sources.Files, stdout, stderr);
    }

    const QSettings settings(QString::fromLatin1(kSettingsOrganization), QString::fromLatin1(kSettingsApplication));
    TConversionEngine engine(QCoreApplication::applicationDirPath());
    engine.SetEncodingSettings(ApplyCliOverrides(ReadEncodingSettings(settings), parsed.Options));

    TCliOutput output;
    output.Terminal = ::isatty(STDOUT_FILENO) != 0;
    output.Width = TerminalWidth();
    const int jobs = JobsFor(parsed.Options.Jobs != 0 ? parsed.Options.Jobs
                                                      : ReadSettingsInteger(settings, QStringLiteral("Jobs"), 0));
    return RunCliBatch(engine, parsed.Options, sources, gInterrupted, output, jobs);
}
