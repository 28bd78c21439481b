#pragma once
// The last look at an MP3 file before it takes its name: on the disk, and
// whole.

#include "engine/ConversionTypes.h"

#include <QString>

#include <optional>

// Flushes the file `mp3` (a descriptor) to the disk and checks that it holds
// whole frames from its tag to its end, as many as its Info frame counts.
// It is read through a descriptor of its own, opened anew. The reason when
// it does not.
std::optional<TFailure> CheckWrittenMp3(int mp3);
