/*
 * Runs a program as a child process in a process group of its own, with each standard stream tied
 * to the null device, a pipe or an in-memory file. Start prepares descriptors, arguments and
 * environment before spawning, then keeps only the parent's ends. Wait and HasEnded both collect
 * the exit status and record it in FReaped and FExitStatus; Kill checks FReaped so that it never
 * signals a process id already given back to the system. Destroying the object kills a child not
 * yet collected, so callers that want it to finish must call Wait first.
 */
#include "audio/ChildProcess.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept
{
    // Without this check, self-assignment would close the descriptor and keep -1.
    if (this != &other) {
        Reset();
        FFd = other.Release();
    }
    return *this;
}

// Hands ownership to the caller, who must now close the descriptor; this object forgets it.
int UniqueFd::Release()
{
    const int fd = FFd;
    FFd = -1;
    return fd;
}

void UniqueFd::Reset()
{
    // 0 is a valid descriptor, so only negative values mean none. FFd becomes -1 afterwards so
    // that a second Reset cannot close a number the system has since reused.
    if (FFd >= 0)
        ::close(FFd);
    FFd = -1;
}

// Writing to a pipe whose reader has gone then fails with EPIPE instead of ending this process.
// The setting is process-wide, hence done once.
void IgnoreBrokenPipeSignal()
{
    static std::once_flag once;
    std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
}

namespace {

// Pairs init with destroy on every return path of Start. Not copyable, since two copies would
// destroy the same actions.
struct SpawnFileActions {
    posix_spawn_file_actions_t actions;
    SpawnFileActions() { posix_spawn_file_actions_init(&actions); }
    ~SpawnFileActions() { posix_spawn_file_actions_destroy(&actions); }
    SpawnFileActions(const SpawnFileActions&) = delete;
    SpawnFileActions& operator=(const SpawnFileActions&) = delete;
};

struct SpawnAttributes {
    posix_spawnattr_t attributes;
    SpawnAttributes() { posix_spawnattr_init(&attributes); }
    ~SpawnAttributes() { posix_spawnattr_destroy(&attributes); }
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;
};

struct Pipe {
    UniqueFd read;
    UniqueFd write;
};

bool MakePipe(Pipe& pipe)
{
    int fds[2];
    // Close-on-exec keeps these ends out of other children; a stray copy of a write end would keep
    // the reader from ever seeing end of file.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    pipe.read = UniqueFd(fds[0]);
    pipe.write = UniqueFd(fds[1]);
    return true;
}

// Connects the child's descriptor `target` to the null device, to its end
// of a new pipe (`pipe` receives both ends), or to a new anonymous file (in
// `pipe.read`).
bool PrepareStream(SpawnFileActions& fa, TStdio kind, int target, bool childReads, Pipe& pipe)
{
    if (kind == TStdio::Null)
        return posix_spawn_file_actions_addopen(&fa.actions, target, "/dev/null",
                                                childReads ? O_RDONLY : O_WRONLY, 0) == 0;
    if (kind == TStdio::Capture) {
        if (childReads)
            return false;
        // A file, unlike a pipe, never fills up and blocks the child when nobody reads while it
        // runs.
        pipe.read = UniqueFd(::memfd_create("corvantis-child-output", MFD_CLOEXEC));
        return pipe.read.IsValid() && posix_spawn_file_actions_adddup2(&fa.actions, pipe.read.Get(), target) == 0;
    }
    if (!MakePipe(pipe))
        return false;
    // The copy that dup2 makes at `target` lacks the close-on-exec flag, so it alone survives into
    // the new program.
    const int childEnd = childReads ? pipe.read.Get() : pipe.write.Get();
    return posix_spawn_file_actions_adddup2(&fa.actions, childEnd, target) == 0;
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
        // The name keeps its "=", so "PATH=" does not also match "PATH_INFO=x". The old entries go
        // first to avoid duplicates; for a name given twice in `overrides`, the last one wins.
        const QByteArray name = encoded.left(equals + 1);
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const QByteArray& e) { return e.startsWith(name); }),
                      entries.end());
        entries.push_back(encoded);
    }
    return entries;
}

// The pointers lead into `texts`, which must outlive them unchanged. The closing null marks the
// end, as argv and envp require.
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
    IgnoreBrokenPipeSignal();

    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> encoded;
    encoded.reserve(arguments.size() + 1);
    // By convention the first argument is the program itself.
    encoded.push_back(path);
    for (const QString& argument : arguments)
        encoded.push_back(QFile::encodeName(argument));
    const std::vector<char*> argv = PointersTo(encoded);
    std::vector<QByteArray> environmentEntries = ChildEnvironment(environment);
    const std::vector<char*> envp = PointersTo(environmentEntries);

    SpawnFileActions fa;
    Pipe in, out, err;
    if (!PrepareStream(fa, stdio.In, STDIN_FILENO, true, in) ||
        !PrepareStream(fa, stdio.Out, STDOUT_FILENO, false, out) ||
        !PrepareStream(fa, stdio.Err, STDERR_FILENO, false, err))
        return nullptr;

    SpawnAttributes sa;
    // Ignored signals stay ignored across exec, so without this the child would inherit our
    // ignored SIGPIPE.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    // An empty mask, or the child would start with the signals blocked in the calling thread.
    sigset_t noMask;
    sigemptyset(&noMask);
    posix_spawnattr_setsigdefault(&sa.attributes, &defaults);
    posix_spawnattr_setsigmask(&sa.attributes, &noMask);
    // 0 makes the child the leader of a new group whose id equals its pid; Kill relies on that.
    posix_spawnattr_setpgroup(&sa.attributes, 0);
    // The values set above take effect only with their flags.
    posix_spawnattr_setflags(&sa.attributes,
                             POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

    pid_t pid = -1;
    // posix_spawn does not search PATH, so `program` must be a path. On failure the descriptors
    // close with their owners.
    if (posix_spawn(&pid, path.constData(), &fa.actions, &sa.attributes, argv.data(), envp.data()) != 0)
        return nullptr;

    auto child = std::make_unique<TChildProcess>(TKey{});
    child->FPid = pid;
    child->FIn = std::move(in.write);
    // One captured text is kept: with both streams captured, it is the error output.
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
    FOut.Reset();
    FErr.Reset();
    // Kill comes before Wait, which would otherwise block for as long as the child runs. Waiting
    // leaves no zombie behind.
    if (!FReaped) {
        Kill();
        Wait();
    }
}

// Returns the last `maxBytes` bytes: of 5000 captured with a limit of 2000, those from offset 3000
// on. Empty when nothing was captured or reading fails.
QByteArray TChildProcess::CapturedText(int maxBytes) const
{
    struct stat status {};
    if (!FCaptured.IsValid() || ::fstat(FCaptured.Get(), &status) != 0 || maxBytes <= 0)
        return {};
    const off_t start = std::max<off_t>(0, status.st_size - maxBytes);
    QByteArray text(static_cast<qsizetype>(status.st_size - start), '\0');
    // pread leaves the file offset alone; the child shares it, and moving it would misplace its
    // next output.
    const ssize_t got = ::pread(FCaptured.Get(), text.data(), static_cast<std::size_t>(text.size()), start);
    text.resize(got > 0 ? static_cast<qsizetype>(got) : 0);
    return text;
}

// Finds the last line that is not blank. In "10%\r50%\r\n", the search for a carriage return
// starts before the final one, finds the one after "10%" and yields "50%".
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
    // After reaping, the id may belong to another process; a pid of 0 would address our own group.
    // Kill does not collect the child, so Wait or HasEnded must follow.
    if (!FReaped && FPid > 0)
        ::kill(-static_cast<pid_t>(FPid), SIGKILL);  // the whole group: its own children too
}

namespace {

// The program's own exit code, or -1 when a signal ended it.
int ExitStatusOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// Blocks until the child ends, retrying when a signal interrupts; later calls return the stored
// status.
int TChildProcess::Wait()
{
    if (FReaped)
        return FExitStatus;
    int status = 0;
    pid_t result;
    do {
        result = ::waitpid(static_cast<pid_t>(FPid), &status, 0);
    } while (result < 0 && errno == EINTR);
    // Set even if waitpid failed, so no later call waits again; the status is then -1.
    FReaped = true;
    FExitStatus = result == FPid ? ExitStatusOf(status) : -1;
    return FExitStatus;
}

// Polls without blocking. When the child has ended this also collects it, so a later Wait returns
// the stored status at once.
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
