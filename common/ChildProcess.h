#pragma once
// A child process started from an argument list (never through a shell), with
// each of its standard streams on the null device, on a pipe to us, or (for
// its output) kept in an anonymous file that we read once it has ended.
// The owner ends and reaps the child when it goes: no process outlives it.

#include "common/UniqueFd.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

// Capture: the child writes into an anonymous file of ours (it never blocks
// on it); CapturedText() reads its end.
enum class TStdio { Null, Pipe, Capture };

struct TChildStdio {
    TStdio In = TStdio::Null;
    TStdio Out = TStdio::Null;
    TStdio Err = TStdio::Null;
    // A descriptor of ours that the child gets as its descriptor
    // KChildOutputFd, to write a file that has no name of its own yet (it
    // opens it as ChildOutputPath()). -1: none.
    int Output = -1;
};

// The number of the descriptor that TChildStdio::Output becomes in the child,
// and the name under which the child opens it.
inline constexpr int KChildOutputFd = 3;
QString ChildOutputPath();

class TChildProcess {
public:
    // Starts `program` (a full path) with `arguments` (without the program
    // itself). The child runs in a process group of its own, so that a Ctrl+C
    // at the terminal reaches only us and we decide what happens to it, and
    // it is killed when the thread that started it ends, or the program dies
    // (the parent-death signal): no child outlives us, even after a SIGKILL.
    // `environment` holds "NAME=value" entries that are set for the child on
    // top of our own environment. Returns null when the program cannot be started.
    static std::unique_ptr<TChildProcess> Start(const QString& program, const QStringList& arguments,
                                                const TChildStdio& stdio, const QStringList& environment = {});

    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;
    ~TChildProcess();

    // Our ends of the pipes, -1 for streams on the null device. The end we
    // write the child's input to does not block: when the pipe is full,
    // WaitUntilWritable tells whether the child is still there to empty it.
    int StdinFd() const { return FIn.Get(); }
    int StdoutFd() const { return FOut.Get(); }
    int StderrFd() const { return FErr.Get(); }
    void CloseStdin() { FIn.Reset(); }

    // Waits until the child's input pipe has room again (true) or the child
    // has ended (false). While it waits, `keepWaiting` (if given) is asked
    // every `slice`; when it says no, the wait ends with false.
    bool WaitUntilWritable(const std::function<bool()>& keepWaiting = {},
                           std::chrono::milliseconds slice = std::chrono::milliseconds(250));

    // Bytes written to the child's input that it has not read. We keep a
    // reading end of that pipe for this: after the child has ended, what it
    // left unread is still there to be counted.
    qint64 UnreadInput() const;

    // The last `maxBytes` bytes that the child wrote to a captured stream
    // (standard error, else standard output), as far as it has written them.
    QByteArray CapturedText(int maxBytes = 4096) const;

    // Ends the child at once (it gets no chance to clean up).
    void Kill();

    // Waits for the child's end and returns its exit status, or -1 when a
    // signal ended it. Later calls return the same value.
    int Wait();

    // True once the child has ended (reaps it without blocking).
    bool HasEnded();

    // Waits up to `timeout` for the child's end without polling; true when
    // it ended (it is then reaped).
    bool WaitFor(std::chrono::milliseconds timeout);

    long Pid() const { return FPid; }

private:
    struct TKey {
        explicit TKey() = default;  // only Start makes one
    };

public:
    explicit TChildProcess(TKey) {}

private:

    long FPid = -1;
    bool FReaped = false;
    int FExitStatus = -1;
    UniqueFd FIn;
    UniqueFd FInKept;    // our copy of the child's reading end of its input
    UniqueFd FPidFd;     // readable once the child has ended; -1 where unsupported
    UniqueFd FOut;
    UniqueFd FErr;
    UniqueFd FCaptured;  // the anonymous file of a captured stream
};

// The last line of the text that is not blank, without its line end.
QString LastLine(const QByteArray& text);

// Makes writes to a pipe whose reader has gone fail with EPIPE, and writes
// beyond the file-size limit fail with EFBIG, instead of ending our process.
// Called before any child is started and before output is written; idempotent.
void IgnoreWriteSignals();
