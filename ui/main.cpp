// corvantis: the window for converting audio and video files into MP3 files.
// Every command-line argument names a file or a folder to list; --help and
// --version print and end. While a window runs, another start hands its
// files to it (OneWindow.h). SIGTERM, SIGINT and SIGHUP end the program as
// Cancel and closing the window would.

#include "ui/MainForm.h"
#include "ui/OneWindow.h"
#include "ui/Startup.h"
#include "ui/TerminationSignals.h"
#include "common/FileNameBytes.h"
#include "common/FileSystem.h"
#include "common/SettingsFile.h"
#include "engine/EncodingSettings.h"
#include "common/Translations.h"

#include <QApplication>

#include <cstdio>

#ifdef _WIN32
#include <windows.h>
#endif

int main(int argc, char* argv[])
{
#ifdef _WIN32
    // Lets installers see that the program runs. Never waited on; the handle
    // stays open until the process ends.
    CreateMutexW(nullptr, FALSE, L"CorvantisMutexName");
#endif
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments += FileNameFromBytes(argv[i]);
    if (const TStartRequest request = StartRequest(rawArguments); request != TStartRequest::Window) {
        // No display needed: the text goes to standard output.
        QCoreApplication app(argc, argv);
        InstallTranslations(app);
        const QString text = request == TStartRequest::Help ? HelpText() : VersionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (!DisplayAvailable(QProcessEnvironment::systemEnvironment(), rawArguments)) {
        // No window toolkit without a display; the message is translated all the same.
        QCoreApplication app(argc, argv);
        InstallTranslations(app);
        std::fprintf(stderr, "%s\n", NoDisplayMessage().toLocal8Bit().constData());
        return 1;
    }

    QApplication app(argc, argv);
    SetUpApplication();
    InstallTranslations(app);

    // From here on a signal that asks us to end waits for the event loop.
    const TTerminationSignals terminationSignals;
    // Qt has taken its own options (-platform, -style, ...) off argv. The
    // names are taken as the bytes they are: QCoreApplication::arguments()
    // would turn a name that is not UTF-8 into another.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += FileNameFromBytes(argv[i]);
    QStringList paths;
    for (const QString& path : FileArguments(arguments))
        paths += AbsoluteFileName(path);

    // One window for the user's settings: the window that runs takes the files.
    const QString socketName = OneWindowSocketName(UserSettingsFile(
        QString::fromLatin1(kSettingsOrganization), QString::fromLatin1(kSettingsApplication)));
    if (HandToRunningWindow(socketName, paths))
        return 0;
    TOneWindowServer oneWindow;
    oneWindow.Listen(socketName);

    TMainForm form(paths);
    QObject::connect(&oneWindow, &TOneWindowServer::PathsHandedOver, &form, &TMainForm::TakeHandedOverPaths);
    QObject::connect(&terminationSignals, &TTerminationSignals::Received, &form, &TMainForm::CloseForTermination);
    form.show();
    return app.exec();
}
