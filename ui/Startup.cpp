/*
 * Decides from the environment and arguments alone whether a window can be shown, so the answer is
 * there before any application object exists. The translated message and the application setup
 * come after one has been created.
 */
#include "ui/Startup.h"

#include "ui/AboutBox.h"
#include "ui/ArtWork.h"

#include <QApplication>
#include <QCoreApplication>

bool DisplayAvailable(const QProcessEnvironment& environment, const QStringList& arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    // A variable that is set but empty counts as not set.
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
    // The program's name stays outside the translated text, so it is the same in every language.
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
