// Hands arbitrary bytes to the decoder as a file and decodes a bounded part
// of it, as a conversion does: the damage accounting must neither crash nor
// place a fault outside what was decoded. The wave header reader that
// explains refused files gets the same bytes.

#include "audio/AudioSource.h"
#include "engine/WaveHeader.h"
#include "MemoryFile.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace {

// At most this much decoded sound per input: enough to pass several
// damage limits, little enough to keep the fuzzer fast.
constexpr std::uint64_t KMostBytes = 4 * 1024 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = (QuietAudioLibraries(), true);
    static_cast<void>(quiet);
    WaveSampleRate(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    TMemoryFile file;
    if (!file.Write(data, size))
        return 0;
    TSourceOpenError error;
    const std::unique_ptr<TAudioSource> source = TAudioSource::Open(file.Name(), {}, error);
    if (!source)
        return 0;
    const std::size_t frameBytes = source->Channels() * source->SampleBytes();
    if (frameBytes == 0)
        return 0;
    std::array<char, 20000> block;
    const std::size_t wholeFrames = block.size() - block.size() % frameBytes;
    std::uint64_t frames = 0;
    bool ended = false;
    while (!ended && frames * frameBytes < KMostBytes)
        frames += source->Read(block.data(), wholeFrames, ended) / frameBytes;
    const TSourceFault fault = source->Fault();
    if (fault.Kind != TFaultKind::None && fault.Frame > frames)
        std::abort();  // a fault after the place the source reached
    return 0;
}
