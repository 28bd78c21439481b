#include "ui/AboutBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

QString AboutMessageText(const QString& caption, const QString& version, const QString& copyright)
{
    QString text = caption;
    if (!version.isEmpty())
        text += u' ' + version;
    if (!copyright.isEmpty())
        text += u'\n' + copyright;
    return text;
}

QString ProgramTitle()
{
    return QStringLiteral("Corvantis");
}

QString ProgramVersion()
{
#ifdef CORVANTIS_VERSION
    return QStringLiteral(CORVANTIS_VERSION);
#else
    return QString();
#endif
}

QString ProgramCopyright()
{
#ifdef CORVANTIS_COPYRIGHT
    // Read as UTF-8, so the line may contain characters such as ©.
    return QString::fromUtf8(CORVANTIS_COPYRIGHT);
#else
    return QString();
#endif
}

void ShowAboutBox(QWidget& window)
{
    const QString text = AboutMessageText(window.windowTitle(), ProgramVersion(), ProgramCopyright());
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("AboutBox", "Information"), text,
                    QMessageBox::Ok, &window);
    // Blocks in a nested event loop, so `box` can live on the stack.
    box.exec();
}
