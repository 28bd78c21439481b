// Hands arbitrary bytes to the decoder as a file and decodes a bounded part
// of it, as a conversion does: the damage accounting must neither crash nor
// place a fault outside what was decoded. The wave header reader that
// explains refused files gets the same bytes.

#include "audio/AudioLibrary.h"
#include "engine/WaveHeader.h"
#include "MemoryFile.h"

#include <array>
#include <cstdlib>

namespace {

// At most this much decoded sound per input: enough to pass several
// damage limits, little enough to keep the fuzzer fast.
constexpr QWORD KMostBytes = 4 * 1024 * 1024;

struct TLibrary {
    TLibrary() { BASS_Init(0, 44100, 0, nullptr, nullptr); }
    ~TLibrary() { BASS_Free(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TLibrary library;
    WaveSampleRate(QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    TMemoryFile file;
    if (!file.Write(data, size))
        return 0;
    const HSTREAM stream = BASS_StreamCreateFile(false, file.Name(), 0, 0, BASS_STREAM_DECODE);
    if (!stream)
        return 0;
    std::array<char, 20000> block;
    QWORD decoded = 0;
    while (decoded < KMostBytes && BASS_ChannelIsActive(stream) != BASS_ACTIVE_STOPPED) {
        const DWORD got = BASS_ChannelGetData(stream, block.data(), DWORD(block.size()));
        if (got == BASS_DATA_END)
            break;
        decoded += got;
    }
    TStreamFault fault;
    if (BASS_ChannelGetFault(stream, &fault) && fault.Position > BASS_ChannelGetPosition(stream, BASS_POS_BYTE))
        std::abort();  // a fault after the place the stream reached
    BASS_StreamFree(stream);
    return 0;
}
