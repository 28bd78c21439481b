/*
 * Decodes an Ogg Vorbis stream through libvorbisfile, which does its reading and seeking through
 * callbacks on a window of the file. The opening function builds the reader, hands it to the
 * source and lets the source parse the headers; after that, each read pulls planar floats from the
 * decoder and interleaves them in wave order as floats or 16-bit samples. The reader and the
 * decoder share one read position, so a source serves one read at a time. The end of the stream is
 * sticky, and a fault is recorded together with the frame where decoding stopped.
 */
#include "audio/AudioLibVorbis.h"

#include "audio/AudioLibFile.h"
#include "audio/AudioLibStatedEnd.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace AudioLib {

namespace {

// Which Vorbis channel each channel of a wave file takes, for one to eight
// channels (Vorbis: L C R …; wave: L R C LFE …).
constexpr std::array<std::array<int, 8>, 8> KWaveOrder{{
    {0},
    {0, 1},
    {0, 2, 1},
    {0, 1, 2, 3},
    {0, 2, 1, 3, 4},
    {0, 2, 1, 5, 3, 4},
    {0, 2, 1, 6, 5, 3, 4},
    {0, 2, 1, 7, 5, 6, 3, 4},
}};

struct TVorbisFileDeleter {
    void operator()(OggVorbis_File* vorbis) const
    {
        // Frees only what the decoder holds inside the struct; the struct itself is deleted next.
        ov_clear(vorbis);
        std::default_delete<OggVorbis_File>()(vorbis);
    }
};
using TVorbisFilePtr = std::unique_ptr<OggVorbis_File, TVorbisFileDeleter>;

// libvorbisfile reads through the file window.
struct TReader {
    TReader(const QString& file, std::uint64_t offset, std::uint64_t length) : File(file, offset, length) {}
    TFileWindow File;
    std::int64_t Position = 0;
};

// Works like fread: the result counts items, not bytes. The end of the file and a failed read both
// give 0 here, so Read asks the window afterwards which of the two it was.
std::size_t ReadCallback(void* buffer, std::size_t size, std::size_t count, void* source)
{
    auto* reader = static_cast<TReader*>(source);
    const std::int64_t got = reader->File.ReadAt(reader->Position, buffer, static_cast<std::int64_t>(size * count));
    if (got <= 0)
        return 0;
    reader->Position += got;
    return static_cast<std::size_t>(got) / std::max<std::size_t>(size, 1);
}

// Positions count from the start of the window, not of the file. A target before the start is
// refused and leaves the position as it was.
int SeekCallback(void* source, ogg_int64_t offset, int whence)
{
    auto* reader = static_cast<TReader*>(source);
    const std::int64_t base = whence == SEEK_CUR ? reader->Position : whence == SEEK_END ? reader->File.Size() : 0;
    if (base + offset < 0)
        return -1;
    reader->Position = base + offset;
    return 0;
}

long TellCallback(void* source)
{
    return static_cast<long>(static_cast<TReader*>(source)->Position);
}

class TVorbisSource final : public TSource {
public:
    TVorbisSource(std::unique_ptr<TReader> reader, bool floatSamples) : FReader(std::move(reader))
    {
        FInfo.Float = floatSamples;
    }
    bool Open();
    const TSourceInfo& Info() const override { return FInfo; }
    TSourceFault Fault() const override { return FFault; }
    std::size_t Read(void* buffer, std::size_t bytes, bool& ended) override;

private:
    void Store(float** pcm, long frames, std::uint8_t* out) const;

    std::unique_ptr<TReader> FReader;  // declared first: it outlives the decoder that reads through it
    TVorbisFilePtr FVorbis;
    TSourceInfo FInfo;
    TSourceFault FFault;
    // Frames delivered so far, which is also where a fault is placed.
    std::uint64_t FFrames = 0;
    bool FEnded = false;
    bool FTornPage = false;  // the file stops inside an Ogg page: it is cut short
};

bool TVorbisSource::Open()
{
    // No close callback: the reader belongs to FReader, not to the decoder.
    const ov_callbacks callbacks{&ReadCallback, &SeekCallback, nullptr, &TellCallback};
    auto vorbis = std::make_unique<OggVorbis_File>();
    // On failure libvorbisfile has already cleared the struct, so it moves to the pointer that
    // calls ov_clear only after success.
    if (ov_open_callbacks(FReader.get(), vorbis.get(), nullptr, 0, callbacks) != 0)
        return false;
    FVorbis.reset(vorbis.release());
    const vorbis_info* info = ov_info(FVorbis.get(), -1);
    // KWaveOrder has rows for one to eight channels only, and Store indexes it unchecked.
    if (!info || info->channels < 1 || info->channels > 8 || info->rate <= 0)
        return false;
    FInfo.Rate = static_cast<std::uint32_t>(info->rate);
    FInfo.Channels = static_cast<std::uint32_t>(info->channels);
    FInfo.Kind = TSourceKind::Ogg;
    FInfo.TagList = TTagListKind::OggVorbis;
    const ogg_int64_t total = ov_pcm_total(FVorbis.get(), -1);
    // A negative total is an error code; it becomes 0 rather than a huge unsigned length.
    FInfo.LengthFrames = total > 0 ? static_cast<std::uint64_t>(total) : 0;
    FTornPage = EndsInsideOggPage(FReader->File);
    return true;
}

// Turns one array per channel into interleaved frames. With six channels, the fourth sample of a
// frame (LFE) comes from Vorbis channel 5.
void TVorbisSource::Store(float** pcm, long frames, std::uint8_t* out) const
{
    const auto& order = KWaveOrder[FInfo.Channels - 1];
    for (long frame = 0; frame < frames; ++frame) {
        for (std::uint32_t channel = 0; channel < FInfo.Channels; ++channel) {
            const float sample = pcm[order[channel]][frame];
            if (FInfo.Float) {
                std::memcpy(out, &sample, sizeof sample);
                out += sizeof sample;
            } else {
                // Decoded peaks can pass full scale, so clamping comes before the narrowing: 1.0
                // gives 32768 and is held at 32767, while -1.0 fits as -32768.
                const auto value = static_cast<std::int16_t>(std::lrint(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f)));
                std::memcpy(out, &value, sizeof value);
                out += sizeof value;
            }
        }
    }
}

// Fills the buffer with whole frames: 10 bytes of 16-bit stereo take two frames, 8 bytes. The
// decoder may hand over fewer frames than wanted, hence the loop.
std::size_t TVorbisSource::Read(void* buffer, std::size_t bytes, bool& ended)
{
    const std::size_t frameBytes = FInfo.Channels * (FInfo.Float ? sizeof(float) : sizeof(std::int16_t));
    auto* out = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (!FEnded && bytes - done >= frameBytes) {
        float** pcm = nullptr;
        int section = 0;
        const long wanted = static_cast<long>(std::min<std::size_t>((bytes - done) / frameBytes, 4096));
        const long frames = ov_read_float(FVorbis.get(), &pcm, static_cast<int>(wanted), &section);
        if (frames == OV_HOLE)
            continue;  // a gap in the data: decoding goes on after it
        // A torn last page counts only once decoding reaches its end, so the frames before it are
        // still delivered.
        if (frames < 0)
            FFault = {FReader->File.ReadFailed() ? TFaultKind::Read : TFaultKind::Damaged, FFrames,
                      FReader->File.ReadFailed() ? FReader->File.ErrorText() : QString()};
        else if (frames == 0 && FTornPage)
            FFault = {TFaultKind::CutShort, FFrames, QString(), 0};
        if (frames <= 0) {
            // Frames already stored in this call are still returned, along with the end mark.
            FEnded = true;
            break;
        }
        Store(pcm, frames, out + done);
        done += static_cast<std::size_t>(frames) * frameBytes;
        FFrames += static_cast<std::uint64_t>(frames);
    }
    ended = FEnded;
    return done;
}

}  // namespace

bool LooksLikeOggVorbis(const QString& file, std::uint64_t offset, std::uint64_t length)
{
    TFileWindow window(file, offset, length);
    const std::string start = window.ReadBytes(0, 64);
    // The first page's header takes 28 bytes with its single segment entry; the packet follows
    // with type byte 1 and "vorbis", so 35 bytes are needed.
    return start.size() >= 35 && start.compare(0, 4, "OggS") == 0 &&
           start.compare(28, 7, "\x01vorbis") == 0;
}

std::unique_ptr<TSource> OpenVorbisFile(const QString& file, std::uint64_t offset, std::uint64_t length, bool floatSamples,
                                        TOpenError& error)
{
    auto reader = std::make_unique<TReader>(file, offset, length);
    if (!reader->File.IsOpen()) {
        error = {TOpenFailure::Unreadable, reader->File.ErrorText()};
        return nullptr;
    }
    auto source = std::make_unique<TVorbisSource>(std::move(reader), floatSamples);
    // The window did open, so a failure here is put down to the content, not to file access.
    if (!source->Open()) {
        error = {TOpenFailure::NotAudio, QString()};
        return nullptr;
    }
    error = {};
    return source;
}

}  // namespace AudioLib
