#pragma once
// How many conversions a batch runs at once.

// The number of conversions at once for a stored "Jobs" value: 0 (or any
// value outside 1..32) means one per processor core.
int JobsFor(int stored);

inline constexpr int KMaxJobs = 32;
