#include "ui/TerminationSignals.h"

#include <QSocketNotifier>

#ifndef _WIN32

#include "common/ChildProcess.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};

// The end of the socket pair that the handler writes into; -1 while no object
// has the signals. A signal handler can reach nothing else, so this one
// descriptor lives at file scope.
std::atomic<int> gSignalWriteFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free atomics");

void OnTerminationSignal(int number)
{
    const int savedErrno = errno;
    const int fd = gSignalWriteFd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(number);
        // A full socket already holds a byte that will wake the window.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

struct TTerminationSignals::TSaved {
    UniqueFd Read;   // watched by the notifier
    UniqueFd Write;  // written by the handler
    std::array<struct sigaction, kSignals.size()> Former{};
};

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent), FSaved(std::make_unique<TSaved>())
{
    Install();
}

TTerminationSignals::~TTerminationSignals()
{
    Uninstall();
}

void TTerminationSignals::Install()
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    FSaved->Read = UniqueFd(ends[0]);
    FSaved->Write = UniqueFd(ends[1]);
    int none = -1;
    if (!gSignalWriteFd.compare_exchange_strong(none, FSaved->Write.Get()))
        return;  // another object has the signals

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &FSaved->Former[i]);

    FNotifier = new QSocketNotifier(FSaved->Read.Get(), QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TTerminationSignals::ReadSignals);
    FInstalled = true;
}

void TTerminationSignals::Uninstall()
{
    if (!FInstalled)
        return;
    for (std::size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &FSaved->Former[i], nullptr);
    gSignalWriteFd = -1;
    FNotifier->setEnabled(false);
    FInstalled = false;
}

void TTerminationSignals::ReadSignals()
{
    unsigned char bytes[64];
    int last = 0;
    ssize_t count = 0;
    while ((count = ::read(FSaved->Read.Get(), bytes, sizeof bytes)) > 0)
        last = bytes[count - 1];
    if (last != 0)
        emit Received(last);
}

#else  // _WIN32: the console's Ctrl+C does not reach a window program.

struct TTerminationSignals::TSaved {};

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent) {}

TTerminationSignals::~TTerminationSignals() = default;

void TTerminationSignals::Install() {}

void TTerminationSignals::Uninstall() {}

void TTerminationSignals::ReadSignals() {}

#endif
