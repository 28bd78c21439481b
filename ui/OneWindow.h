#pragma once
// One window per user and settings file: a second start of the program hands
// the files and folders it was given to the window that runs already, which
// lists them and comes to the front, and ends. The window listens on a local
// socket whose name is the user's own (in XDG_RUNTIME_DIR where there is one)
// and that of the settings file, so that a start with other settings (a test,
// another XDG_CONFIG_HOME) has a window of its own. The message is the list
// of absolute names; the window answers once it has taken them.

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

// The socket's name for `settingsFile` (the program's settings file):
// "$XDG_RUNTIME_DIR/corvantis-<hash>", or a name of the user's own in the
// system's folder for sockets when XDG_RUNTIME_DIR is not set.
QString OneWindowSocketName(const QString& settingsFile);

// Hands `paths` (absolute names) to the window listening on `socketName`.
// True once that window has taken them; false when none listens (or it does
// not answer within a few seconds).
bool HandToRunningWindow(const QString& socketName, const QStringList& paths);

// The window's side: listens on the name and tells each list of names it is
// handed.
class TOneWindowServer : public QObject {
    Q_OBJECT

public:
    explicit TOneWindowServer(QObject* parent = nullptr);

    // Starts to listen. A socket left by a program that died is removed
    // first; one whose window still runs is not taken. False when the name
    // could not be taken.
    bool Listen(const QString& socketName);

signals:
    void PathsHandedOver(const QStringList& paths);

private:
    void Connected();
    void Read(QLocalSocket* socket);

    QLocalServer* const FServer;
};
