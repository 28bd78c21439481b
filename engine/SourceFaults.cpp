#include "engine/SourceFaults.h"

#include "engine/FailureReasons.h"

TSourceFault SourceFault(HSTREAM source)
{
    TSourceFault fault;
    WithStreamSource(source, [&fault](TAudioSource& opened) { fault = opened.Fault(); });
    return fault;
}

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

std::optional<TFailure> SourceEndProblem(HSTREAM source, double rate)
{
    const TSourceFault fault = SourceFault(source);
    if (fault.Kind != TFaultKind::None)
        return FaultReason(fault, rate);
    if (BASS_ChannelIsActive(source) == BASS_ACTIVE_STOPPED && BASS_ChannelGetPosition(source, BASS_POS_BYTE) == 0)
        return FailureReason::NoSound();
    return std::nullopt;
}
