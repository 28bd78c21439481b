#include "batch/ParallelRun.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

void RunInParallel(int count, int jobs, const std::function<void(int index)>& work, const std::atomic<bool>& stop)
{
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr firstError;
    std::mutex errorLock;
    // What a thread throws ends the taking of items and passes on to the
    // caller once every thread has stopped.
    const auto worker = [&] {
        try {
            for (int index = next++; index < count && !stop && !failed; index = next++)
                work(index);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(errorLock);
            if (!firstError)
                firstError = std::current_exception();
            failed = true;
        }
    };
    const int threads = std::clamp(std::min(jobs, count), 1, KMaxJobs);
    std::vector<std::thread> others;
    others.reserve(static_cast<std::size_t>(threads - 1));
    for (int i = 1; i < threads; ++i)
        others.emplace_back(worker);
    worker();  // the calling thread is one of them
    for (std::thread& other : others)
        other.join();
    if (firstError)
        std::rethrow_exception(firstError);
}

int JobsFor(int stored)
{
    if (stored >= 1 && stored <= KMaxJobs)
        return stored;
    return std::clamp(QThread::idealThreadCount(), 1, KMaxJobs);
}
