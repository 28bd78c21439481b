#pragma once
// Work on the items of a list by several threads at once: each thread takes
// the next item not yet taken, until all are taken or the run is stopped.

#include <atomic>
#include <functional>

// Runs work(index) for index 0 .. count - 1 on up to `jobs` threads at once
// (1: one after another on the calling thread) and returns when every item
// taken has been worked on. Once `stop` is set no further item is taken.
// What `work` throws stops the taking too, and is thrown again here.
void RunInParallel(int count, int jobs, const std::function<void(int index)>& work, const std::atomic<bool>& stop);

// The number of conversions at once for a stored "Jobs" value: 0 (or any
// value outside 1..32) means one per processor core.
int JobsFor(int stored);

inline constexpr int KMaxJobs = 32;
