#pragma once
// The fault a source ended on, and what it means for the user: one reading
// for the whole-file encoding and for the pieces of a split one.

#include "audio/AudioSource.h"
#include "engine/ConversionTypes.h"

// Why a source ended on its fault, with the place in the source's time
// (`rate` sample frames a second).
TFailure FaultReason(const TSourceFault& fault, double rate);
