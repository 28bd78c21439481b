/*
 * Works out from the environment and the argument list whether a window can be shown, what kind of
 * start was asked for and which files were named, and supplies the texts for starts without a
 * window. StartRequest() and FileArguments() both take the full list, program name first, and must
 * agree on what "--" means. No state is kept here; SetUpApplication() alone changes anything,
 * through Qt's application-wide settings.
 */
#include "ui/Startup.h"

#include "ui/AboutBox.h"
#include "ui/ArtWork.h"

#include <QApplication>
#include <QCoreApplication>

bool DisplayAvailable(const QProcessEnvironment& environment, const QStringList& arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    // value() gives an empty string for a missing variable, so one that is set but empty counts as
    // not set.
    const auto named = [&](const char* name) { return !environment.value(QString::fromLatin1(name)).isEmpty(); };
    return named("DISPLAY") || named("WAYLAND_DISPLAY") || named("QT_QPA_PLATFORM")
        || arguments.contains(QStringLiteral("-platform"));
#else
    Q_UNUSED(environment);
    Q_UNUSED(arguments);
    return true;
#endif
}

QString NoDisplayMessage()
{
    return QStringLiteral("corvantis: ") +
           QCoreApplication::translate("Startup",
                                       "no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY "
                                       "is set); use corvantis-cli to convert files from a terminal");
}

void SetUpApplication()
{
    QGuiApplication::setDesktopFileName(QStringLiteral("corvantis"));
    QCoreApplication::setApplicationVersion(ProgramVersion());
    QApplication::setWindowIcon(ApplicationIcon());
}

TStartRequest StartRequest(const QStringList& arguments)
{
    // Starts at 1 to pass over the program's name. The first match decides: "--version --help"
    // gives Version, while "-- --help" gives Window.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QStringLiteral("--"))
            break;
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h"))
            return TStartRequest::Help;
        if (argument == QStringLiteral("--version"))
            return TStartRequest::Version;
    }
    return TStartRequest::Window;
}

QStringList FileArguments(const QStringList& arguments)
{
    QStringList files = arguments.mid(1);
    // Only the first "--" goes: "corvantis -- -a.wav --" leaves "-a.wav" and "--".
    const qsizetype end = files.indexOf(QStringLiteral("--"));
    if (end >= 0)
        files.removeAt(end);
    return files;
}

QString HelpText()
{
    //: The text of "corvantis --help". The option names stay as they are.
    return QCoreApplication::translate(
        "Startup",
        "Usage: corvantis [FILE|FOLDER]...\n"
        "Converts audio and video files into MP3 files, in a window.\n"
        "\n"
        "Each FILE is added to the list of files to convert, and the supported files\n"
        "of each FOLDER. While the window is open, another start hands its files to\n"
        "it: they join its list, and the window comes to the front.\n"
        "\n"
        "  -h, --help     show this help and end\n"
        "      --version  show the version and end\n"
        "      --         what follows are names, also when they begin with '-'\n"
        "\n"
        "To convert from a terminal, without a window, use corvantis-cli.\n");
}

QString VersionText()
{
    // One arg() call fills in both values in a single pass, so a "%2" inside the first would stay
    // as it is.
    return QStringLiteral("corvantis %1\n%2\n").arg(ProgramVersion(), ProgramCopyright());
}
