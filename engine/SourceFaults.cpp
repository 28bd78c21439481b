#include "engine/SourceFaults.h"

#include "engine/FailureReasons.h"

TFailure FaultReason(const TSourceFault& fault, double rate)
{
    const double seconds = rate > 0 ? double(fault.Frame) / rate : 0;
    if (fault.Kind == TFaultKind::Read)
        return FailureReason::SourceUnreadableAt(seconds, fault.Text);
    if (fault.Kind == TFaultKind::CutShort)
        return FailureReason::CutShort(seconds, rate > 0 ? double(fault.StatedFrames) / rate : 0);
    // Damage from the first second on: a file that only looks like its kind
    // in places (a program named .mp2 holds a few frame headers by chance).
    if (seconds < 1.0)
        return FailureReason::NotAudio();
    return FailureReason::Damaged(seconds);
}
