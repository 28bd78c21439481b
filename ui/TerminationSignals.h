#pragma once
// SIGTERM, SIGINT and SIGHUP as a Qt signal on the user-interface thread.
//
// A signal handler may do almost nothing: ours writes one byte (the signal's
// number) into a socket pair, whose other end a QSocketNotifier watches; the
// notifier's slot then emits Received() where widgets may be touched. The
// handlers are installed with SA_RESTART, so that the system calls of the
// worker thread and of the encoder's pipes go on undisturbed.
//
// One object at a time: while it lives, the three signals are ours; when it
// goes, the handlers that were there before come back. On Windows it does
// nothing.

#include <QObject>

#include <memory>

class QSocketNotifier;

class TTerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TTerminationSignals(QObject* parent = nullptr);
    ~TTerminationSignals() override;

    // False when the handlers could not be installed (another object has
    // them, or the socket pair could not be made).
    bool Installed() const { return FInstalled; }

signals:
    // One of the signals arrived (several at once come as one).
    void Received(int signalNumber);

private:
    void Install();
    void Uninstall();
    void ReadSignals();

    struct TSaved;
    std::unique_ptr<TSaved> FSaved;  // the former handlers and our socket pair
    QSocketNotifier* FNotifier = nullptr;
    bool FInstalled = false;
};
