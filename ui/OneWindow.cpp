/*
 * Lets a second start pass its paths to the window already running, over a local socket. Both
 * sides derive the socket's name with OneWindowSocketName; the sender then calls
 * HandToRunningWindow, while the window calls Listen and gets the paths through PathsHandedOver. A
 * message is the mark followed by the list, and the sender counts it as delivered only after
 * reading the answer.
 */
#include "ui/OneWindow.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcessEnvironment>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// The first word of a message, and the answer of the window.
constexpr quint32 KMessageMark = 0x436f7631;  // "Cov1"
const QByteArray KTakenAnswer = QByteArrayLiteral("taken\n");
// Limits each single wait, not the whole exchange, so a hand-over can take longer in total.
constexpr int KWaitMilliseconds = 5000;

QString UserPart()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

}  // namespace

QString OneWindowSocketName(const QString& settingsFile)
{
    // Cleaning the path first gives "/a/./b" and "/a/b" the same hash. Sixteen hex digits keep the
    // name short, as Unix socket paths have a small length limit.
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(settingsFile).toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString name = QStringLiteral("corvantis-") + QString::fromLatin1(hash);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(name);
    // QLocalServer puts a plain name into the system's folder for sockets.
    return name + u'-' + UserPart();
}

bool HandToRunningWindow(const QString& socketName, const QStringList& paths)
{
    QLocalSocket socket;
    socket.connectToServer(socketName);
    if (!socket.waitForConnected(KWaitMilliseconds))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    // Must equal the version set in Read, or the two sides may encode the list differently.
    out.setVersion(QDataStream::Qt_6_0);
    out << KMessageMark << paths;
    socket.write(message);
    if (!socket.waitForBytesWritten(KWaitMilliseconds))
        return false;
    QByteArray answer;
    while (answer.size() < KTakenAnswer.size()) {
        if (!socket.waitForReadyRead(KWaitMilliseconds))
            return false;
        answer += socket.readAll();
    }
    return answer.startsWith(KTakenAnswer);
}

TOneWindowServer::TOneWindowServer(QObject* parent) : QObject(parent), FServer(new QLocalServer(this))
{
    // Takes effect only when set before listen().
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, &TOneWindowServer::Connected);
}

bool TOneWindowServer::Listen(const QString& socketName)
{
    if (FServer->listen(socketName))
        return true;
    if (FServer->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    // A window that still answers keeps its name.
    QLocalSocket probe;
    probe.connectToServer(socketName);
    if (probe.waitForConnected(KWaitMilliseconds))
        return false;
    // Reached only when nobody answered the probe; removing the socket of a live window would cut
    // it off from later starts.
    QLocalServer::removeServer(socketName);
    return FServer->listen(socketName);
}

void TOneWindowServer::Connected()
{
    while (QLocalSocket* const socket = FServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
        // Data may have arrived before readyRead was connected, and no further signal would
        // announce it.
        Read(socket);
    }
}

// A message may come in pieces: it is read once it is whole.
void TOneWindowServer::Read(QLocalSocket* socket)
{
    QDataStream in(socket);
    in.setVersion(QDataStream::Qt_6_0);
    in.startTransaction();
    quint32 mark = 0;
    QStringList paths;
    in >> mark >> paths;
    // An incomplete message is rolled back: if only the mark's four bytes are there, they stay in
    // the socket and the next call starts from the mark again.
    if (!in.commitTransaction())
        return;
    if (mark != KMessageMark) {
        socket->abort();
        return;
    }
    // Emitted before the answer is written, so directly connected slots have run by the time the
    // sender reads it.
    emit PathsHandedOver(paths);
    socket->write(KTakenAnswer);
    socket->flush();
    socket->disconnectFromServer();
}
