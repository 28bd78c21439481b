#pragma once
// Helpers of the window tests: settings kept away from the user's own, and
// dialogs that close themselves as soon as they are shown.

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// Points the user's settings (QSettings) at a folder of its own for the life
// of the test program. Make one before the first QSettings.
class TIsolatedSettings {
public:
    TIsolatedSettings() { UseFolder(FFolder.path()); }
    QString Path() const { return FFolder.path(); }
    // Settings made from now on live in another folder (the program finds
    // its file through XDG_CONFIG_HOME).
    static void UseFolder(const QString& folder)
    {
        qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }
    // The settings file of the program, and a clean start without it.
    QString SettingsFile() const { return FFolder.path() + QStringLiteral("/Veltrane/Corvantis.conf"); }
    void Clear() const { QDir(FFolder.path() + QStringLiteral("/Veltrane")).removeRecursively(); }

private:
    QTemporaryDir FFolder;
};

// While one lives, every dialog that is shown is recorded, handed to
// `Inspect` and then closed as if cancelled (unless `Inspect` closes it
// itself), so that modal dialogs opened by the code under test return at once.
class TDialogWatcher : public QObject {
public:
    explicit TDialogWatcher(std::function<void(QDialog&)> inspect = {})
        : FInspect(std::move(inspect))
    {
        qApp->installEventFilter(this);
    }
    ~TDialogWatcher() override { qApp->removeEventFilter(this); }

    QStringList Titles;  // window titles of the dialogs shown, in order

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* const dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog && dialog->isWindow()) {
            Titles += dialog->windowTitle();
            if (FInspect)
                FInspect(*dialog);
            // Unless the inspection closed it already.
            QMetaObject::invokeMethod(
                dialog,
                [dialog] {
                    if (dialog->isVisible())
                        dialog->done(QDialog::Rejected);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void(QDialog&)> FInspect;
};

// Finds a control of the window by its name; fails the test when it is missing.
template <typename T>
T* Control(const QObject& window, const char* name)
{
    T* const control = window.findChild<T*>(QLatin1String(name));
    if (!control)
        qFatal("control %s is missing", name);
    return control;
}
