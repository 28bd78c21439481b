/*
 * Settles how many conversions run at once, from 1 to KMaxJobs.
 */
#include "batch/ParallelRun.h"

#include <QThread>

#include <algorithm>

int JobsFor(int stored)
{
    if (stored >= 1 && stored <= KMaxJobs)
        return stored;
    return std::clamp(QThread::idealThreadCount(), 1, KMaxJobs);
}
