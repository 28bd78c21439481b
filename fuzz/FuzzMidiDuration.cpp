// Feeds arbitrary bytes to the MIDI reader that times a Standard MIDI File
// before it is played, and checks the promises its caller relies on.

#include "audio/AudioLibMidi.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // No copy: a read past the input's end lands outside its buffer.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    double seconds = -1;
    const bool accepted = AudioLib::MidiFileDuration(bytes, seconds);
    if (!std::isfinite(seconds) || seconds < 0)
        std::abort();
    if (!accepted && seconds != 0)
        std::abort();
    return 0;
}
