/*
 * Starts the program at CORVANTIS_CLI_PATH with its standard input at end of file, waits up to two
 * minutes for it and returns its exit code and both output streams. One way goes through QProcess
 * and takes text arguments; the other spawns the program directly, so that argument bytes arrive
 * unconverted. The direct way collects output in two memory files, read once the child has ended.
 */
#include "support/CliProcess.h"

#include "common/ChildProcess.h"

#include <QProcess>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

CliRun RunCli(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CORVANTIS_CLI_PATH), arguments);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    CliRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

namespace {

// The child writes through a duplicate of this descriptor, and duplicates share one file offset.
// It stands at the end of the output by now, so reading has to start with a rewind.
QByteArray ReadAll(const UniqueFd& file)
{
    QByteArray bytes;
    ::lseek(file.Get(), 0, SEEK_SET);
    char buffer[65536];
    for (ssize_t got; (got = ::read(file.Get(), buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    return bytes;
}

// The pointers lead into the strings of `texts`, which must outlive them unchanged. The closing
// null marks the end of the list for posix_spawn.
std::vector<char*> Pointers(std::vector<QByteArray>& texts)
{
    std::vector<char*> pointers;
    for (QByteArray& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The exit status of the child, waited for at most two minutes (then it is killed).
int WaitForExit(pid_t pid)
{
    int status = 0;
    // WNOHANG makes waitpid return 0 while the child still runs, so this polls every 20 ms, about
    // 6000 times at most. A killed child did not exit by itself and gives -1.
    for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; waited += 20) {
        if (waited >= 120000) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            break;
        }
        QThread::msleep(20);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

CliRun RunCliBytes(const std::vector<QByteArray>& arguments, const QProcessEnvironment& environment)
{
    // A memory file needs no reader while the child runs; a full pipe would block the child while
    // the parent only waits.
    const UniqueFd out(::memfd_create("cli-out", MFD_CLOEXEC));
    const UniqueFd err(::memfd_create("cli-err", MFD_CLOEXEC));
    std::vector<QByteArray> argv{QByteArrayLiteral(CORVANTIS_CLI_PATH)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<QByteArray> envp;
    for (const QString& entry : environment.toStringList())
        envp.push_back(entry.toLocal8Bit());
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.Get(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.Get(), 2);
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argvPointers[0], &actions, nullptr, argvPointers.data(), envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    CliRun run;
    if (spawned != 0)
        return run;
    run.exitCode = WaitForExit(pid);
    run.rawOut = ReadAll(out);
    run.rawErr = ReadAll(err);
    run.out = QString::fromUtf8(run.rawOut);
    run.err = QString::fromUtf8(run.rawErr);
    return run;
}
