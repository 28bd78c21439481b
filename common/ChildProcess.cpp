#include "common/ChildProcess.h"

#include "common/FileNameBytes.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

void IgnoreWriteSignals()
{
    static std::once_flag once;
    std::call_once(once, [] {
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
    });
}

QString ChildOutputPath()
{
    return QStringLiteral("/dev/fd/%1").arg(KChildOutputFd);
}

namespace {

struct Pipe {
    UniqueFd read;
    UniqueFd write;
};

bool MakePipe(Pipe& pipe)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    pipe.read = UniqueFd(fds[0]);
    pipe.write = UniqueFd(fds[1]);
    return true;
}

// What the child gets as one of its standard streams: the null device, its
// end of a new pipe (`pipe` receives both ends), or a new anonymous file (in
// `pipe.read`). -1 when it cannot be made.
int ChildEndOf(TStdio kind, bool childReads, Pipe& pipe)
{
    switch (kind) {
    case TStdio::Null:
        pipe.read = UniqueFd(::open("/dev/null", (childReads ? O_RDONLY : O_WRONLY) | O_CLOEXEC));
        return pipe.read.Get();
    case TStdio::Capture:
        if (childReads)
            return -1;
        pipe.read = UniqueFd(::memfd_create("corvantis-child-output", MFD_CLOEXEC));
        return pipe.read.Get();
    case TStdio::Pipe:
        if (!MakePipe(pipe))
            return -1;
        return childReads ? pipe.read.Get() : pipe.write.Get();
    }
    return -1;
}

// What the child is made with, all of it made before it starts: it shares
// our memory until its exec, and may not allocate.
struct TChildStart {
    const int* Streams;  // 0 to 3
    pid_t Parent;
    int Status;
    const char* Path;
    char* const* Argv;
    char* const* Envp;
};

// In the child, between its start and exec: only system calls. The child
// gets its streams, a process group of its own (so that a Ctrl+C at the
// terminal reaches only us and we decide what happens to it), default signal
// handling, and SIGKILL when we die, however we die. An exec that fails
// writes its errno to `status`. It runs in our memory (see StartChild), so
// every signal handler of ours is undone before signals may come again.
// The sanitizers' checks would run on the child's own small stack: none there.
#define CORVANTIS_NO_SANITIZE __attribute__((no_sanitize("address", "undefined")))

CORVANTIS_NO_SANITIZE [[noreturn]] void BecomeChild(const int* streams, pid_t parent, int status, const char* path,
                                                    char* const* argv, char* const* envp)
{
    // Out of the way of 0 to 3 first: one of them may be free in our
    // process and hold a stream meant for another.
    const int count = streams[KChildOutputFd] >= 0 ? 4 : 3;
    int moved[4];
    for (int target = 0; target < count; ++target)
        if ((moved[target] = ::fcntl(streams[target], F_DUPFD_CLOEXEC, 4)) < 0)
            ::_exit(127);
    for (int target = 0; target < count; ++target)
        if (::dup2(moved[target], target) < 0)
            ::_exit(127);
    ::setpgid(0, 0);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(127);  // we died before the signal was asked for
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_DFL &&
            current.sa_handler != SIG_IGN)
            ::sigaction(signal, &standard, nullptr);
    }
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGXFSZ})
        ::sigaction(signal, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::execve(path, argv, envp);
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(status, &error, sizeof error);
    ::_exit(127);
}

CORVANTIS_NO_SANITIZE int RunChild(void* start)
{
    const auto& child = *static_cast<const TChildStart*>(start);
    BecomeChild(child.Streams, child.Parent, child.Status, child.Path, child.Argv, child.Envp);
}

// Starts the child as posix_spawn does: in our memory, with us waiting until
// its exec (clone with CLONE_VM and CLONE_VFORK), so that nothing of a large
// program with many threads is copied for a child that at once becomes
// another program (a fork copies the page tables of every mapping, and its
// copy-on-write faults stall the other threads). Every signal stays blocked
// until the child has undone our handlers. The child's process id, or -1.
pid_t StartChild(const TChildStart& start)
{
    constexpr std::size_t KStackBytes = 64 * 1024;
    void* const stack = ::mmap(nullptr, KStackBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK,
                               -1, 0);
    if (stack == MAP_FAILED)
        return -1;
    sigset_t all, before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t pid = ::clone(&RunChild, static_cast<char*>(stack) + KStackBytes, CLONE_VM | CLONE_VFORK | SIGCHLD,
                              const_cast<TChildStart*>(&start));
    const int error = errno;
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::munmap(stack, KStackBytes);
    errno = error;
    return pid;
}

// Waits for the child's exec: true when it happened (the status pipe closed
// without a word), false when it failed.
bool ExecSucceeded(UniqueFd& status)
{
    int error = 0;
    ssize_t got;
    do {
        got = ::read(status.Get(), &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == 0;
}

// Our environment with the entries of `overrides` set on top of it.
std::vector<QByteArray> ChildEnvironment(const QStringList& overrides)
{
    std::vector<QByteArray> entries;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    for (const QString& override : overrides) {
        const QByteArray encoded = override.toLocal8Bit();
        const qsizetype equals = encoded.indexOf('=');
        if (equals <= 0)
            continue;  // not "NAME=value": it names nothing to set
        const QByteArray name = encoded.left(equals + 1);
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const QByteArray& e) { return e.startsWith(name); }),
                      entries.end());
        entries.push_back(encoded);
    }
    return entries;
}

std::vector<char*> PointersTo(std::vector<QByteArray>& texts)
{
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (QByteArray& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

std::unique_ptr<TChildProcess> TChildProcess::Start(const QString& program, const QStringList& arguments,
                                                     const TChildStdio& stdio, const QStringList& environment)
{
    IgnoreWriteSignals();

    const QByteArray path = FileNameBytes(program);
    std::vector<QByteArray> encoded;
    encoded.reserve(arguments.size() + 1);
    encoded.push_back(path);
    for (const QString& argument : arguments)
        encoded.push_back(FileNameBytes(argument));
    const std::vector<char*> argv = PointersTo(encoded);
    std::vector<QByteArray> environmentEntries = ChildEnvironment(environment);
    const std::vector<char*> envp = PointersTo(environmentEntries);
    // Everything the child needs is made before it starts: it may not allocate.

    Pipe in, out, err;
    const int streams[4] = {ChildEndOf(stdio.In, true, in), ChildEndOf(stdio.Out, false, out),
                            ChildEndOf(stdio.Err, false, err), stdio.Output};
    if (streams[0] < 0 || streams[1] < 0 || streams[2] < 0)
        return nullptr;
    Pipe status;
    if (!MakePipe(status))
        return nullptr;

    const TChildStart start{streams, ::getpid(), status.write.Get(), path.constData(), argv.data(), envp.data()};
    const pid_t pid = StartChild(start);
    if (pid < 0)
        return nullptr;
    ::setpgid(pid, pid);  // as the child does, so that Kill reaches its group at once
    status.write.Reset();
    if (!ExecSucceeded(status.read)) {
        int ignored = 0;
        while (::waitpid(pid, &ignored, 0) < 0 && errno == EINTR) {
        }
        return nullptr;
    }

    auto child = std::make_unique<TChildProcess>(TKey{});
    child->FPid = pid;
    child->FIn = std::move(in.write);
    if (child->FIn.IsValid()) {
        ::fcntl(child->FIn.Get(), F_SETFL, ::fcntl(child->FIn.Get(), F_GETFL) | O_NONBLOCK);
        child->FInKept = std::move(in.read);
    }
    child->FPidFd = UniqueFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    if (stdio.Err == TStdio::Capture)
        child->FCaptured = std::move(err.read);
    else if (stdio.Out == TStdio::Capture)
        child->FCaptured = std::move(out.read);
    if (stdio.Out == TStdio::Pipe)
        child->FOut = std::move(out.read);
    if (stdio.Err == TStdio::Pipe)
        child->FErr = std::move(err.read);
    return child;  // the child's ends of the pipes close here, in `in`, `out` and `err`
}

TChildProcess::~TChildProcess()
{
    FIn.Reset();
    FInKept.Reset();
    FOut.Reset();
    FErr.Reset();
    if (!FReaped) {
        Kill();
        Wait();
    }
}

QByteArray TChildProcess::CapturedText(int maxBytes) const
{
    struct stat status {};
    if (!FCaptured.IsValid() || ::fstat(FCaptured.Get(), &status) != 0 || maxBytes <= 0)
        return {};
    const off_t start = std::max<off_t>(0, status.st_size - maxBytes);
    QByteArray text(static_cast<qsizetype>(status.st_size - start), '\0');
    const ssize_t got = ::pread(FCaptured.Get(), text.data(), static_cast<std::size_t>(text.size()), start);
    text.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    return text;
}

QString LastLine(const QByteArray& text)
{
    const QList<QByteArray> lines = text.split('\n');
    for (auto line = lines.crbegin(); line != lines.crend(); ++line) {
        // A line redrawn with carriage returns shows its last version.
        const QByteArray shown = line->mid(line->lastIndexOf('\r', line->size() - 2) + 1).trimmed();
        if (!shown.isEmpty())
            return QString::fromLocal8Bit(shown);
    }
    return {};
}

void TChildProcess::Kill()
{
    if (!FReaped && FPid > 0)
        ::kill(-static_cast<pid_t>(FPid), SIGKILL);  // the whole group: its own children too
}

namespace {

int ExitStatusOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int TChildProcess::Wait()
{
    if (FReaped)
        return FExitStatus;
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(static_cast<pid_t>(FPid), &status, 0);
    } while (result < 0 && errno == EINTR);
    FReaped = true;
    FExitStatus = result == FPid ? ExitStatusOf(status) : -1;
    return FExitStatus;
}

bool TChildProcess::HasEnded()
{
    if (FReaped)
        return true;
    int status = 0;
    const pid_t result = ::waitpid(static_cast<pid_t>(FPid), &status, WNOHANG);
    if (result == 0)
        return false;
    FReaped = true;
    FExitStatus = result == FPid ? ExitStatusOf(status) : -1;
    return true;
}

bool TChildProcess::WaitFor(std::chrono::milliseconds timeout)
{
    if (HasEnded())
        return true;
    if (!FPidFd.IsValid()) {
        Wait();  // no pidfd on this system: wait without a limit
        return true;
    }
    pollfd entry{FPidFd.Get(), POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, static_cast<int>(timeout.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && HasEnded();
}

bool TChildProcess::WaitUntilWritable(const std::function<bool()>& keepWaiting, std::chrono::milliseconds slice)
{
    for (;;) {
        pollfd entries[2] = {{FIn.Get(), POLLOUT, 0}, {FPidFd.Get(), POLLIN, 0}};
        const int ready = ::poll(entries, FPidFd.IsValid() ? 2 : 1, static_cast<int>(slice.count()));
        if (ready < 0 && errno != EINTR)
            return false;
        if (entries[0].revents & (POLLERR | POLLHUP))
            return false;
        if (entries[1].revents & POLLIN)
            return false;
        if (entries[0].revents & POLLOUT)
            return true;
        // Without a pidfd the child's end is looked at between the slices.
        if (ready == 0 && ((!FPidFd.IsValid() && HasEnded()) || (keepWaiting && !keepWaiting())))
            return false;
    }
}

qint64 TChildProcess::UnreadInput() const
{
    int unread = 0;
    if (!FInKept.IsValid() || ::ioctl(FInKept.Get(), FIONREAD, &unread) != 0)
        return 0;
    return unread;
}
