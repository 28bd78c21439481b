#pragma once
// The fault a decoding stream ended on, and what it means for the user: one
// reading for the whole-file encoding and for the pieces of a split one.
// Within the engine only (it sees the audio library).

#include "audio/AudioLibrary.h"
#include "audio/AudioSource.h"
#include "engine/AudrelTypes.h"

#include <optional>

// The fault of the source behind a decoding stream; kind None when it has none.
TSourceFault SourceFault(HSTREAM source);

// Why a stream ended on its fault, with the place in the source's time
// (`rate` sample frames a second).
TFailure FaultReason(const TSourceFault& fault, double rate);

// Why what a decoding stream gave up to now makes no MP3 file: the reason
// of its fault, or, once it has ended without one sample, that it has no
// sound. Nothing while it goes on or after it ended well.
std::optional<TFailure> SourceEndProblem(HSTREAM source, double rate);
