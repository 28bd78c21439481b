/*
 * Joins encoded pieces of one stream while reading them, keeping a limited tail of frames in
 * memory. A frame reader turns file bytes into cut frames, which queue in FHeld until they are too
 * old for a later join, then pass through FLayer to the sink, while FBuilder gathers what the
 * header frame needs. Pieces are added in stream order and Finish comes last; its result belongs
 * over the placeholder written at the start. A failure ends the stream for good, but
 * NeedsMoreWarmUp leaves its frames untouched, so a piece can be offered again from an earlier
 * start.
 */
#include "frames/Mp3JoinStream.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

// Bytes asked of the file at a time.
constexpr std::size_t KReadBytes = 16 * 1024;

// Reads `size` bytes at `offset`, as many as the file holds: the bytes read,
// or -1 when reading failed.
std::int64_t ReadUpTo(const TMp3ReadAt& readAt, std::uint64_t offset, char* data, std::size_t size)
{
    std::size_t done = 0;
    // A read may return fewer bytes than asked, so it is repeated until the request is met or a
    // read gives 0, the end of the file.
    while (done < size) {
        const std::int64_t got = readAt(static_cast<std::int64_t>(offset + done), data + done,
                                        static_cast<std::int64_t>(size - done));
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(done);
}

}  // namespace

TMp3ReadAt MemoryMp3ReadAt(const char* data, std::size_t size)
{
    // The function keeps the pointer and not the bytes, so they must outlive it. Reads are cut at
    // the end: of 100 bytes, 20 asked at offset 90 give 10, and an offset of 100 gives 0.
    return [data, size](std::int64_t offset, char* out, std::int64_t count) -> std::int64_t {
        if (offset < 0 || count < 0)
            return -1;
        if (static_cast<std::uint64_t>(offset) >= size)
            return 0;
        const std::size_t bytes = std::min(size - static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
        std::memcpy(out, data + offset, bytes);
        return static_cast<std::int64_t>(bytes);
    };
}

// ---------------------------------------------------------------------------

TMp3FrameReader::TMp3FrameReader(TMp3ReadAt readAt, std::uint64_t offset)
    : FReadAt(std::move(readAt)), FOffset(offset), FBufferAt(offset)
{
}

std::optional<TMp3CutFrame> TMp3FrameReader::Fail()
{
    FFailed = true;
    FBuffer = {};
    return std::nullopt;
}

bool TMp3FrameReader::Fill(std::size_t count)
{
    // Makes `count` bytes from FOffset on available in the buffer.
    if (FOffset + count <= FBufferAt + FBuffer.size())
        return true;
    // Consumed bytes are dropped and the rest slides to the front, so pointers into the buffer do
    // not survive this call. With 16384 bytes buffered from 0, FOffset 16302 and 417 wanted, 82
    // bytes stay and 16384 more are asked for.
    FBuffer.erase(FBuffer.begin(), FBuffer.begin() + static_cast<std::ptrdiff_t>(FOffset - FBufferAt));
    FBufferAt = FOffset;
    while (FBuffer.size() < count && !FEnd) {
        const std::size_t at = FBuffer.size();
        const std::size_t chunk = std::max(count - at, KReadBytes);
        FBuffer.resize(at + chunk);
        const std::int64_t got = ReadUpTo(FReadAt, FBufferAt + at, FBuffer.data() + at, chunk);
        if (got < 0) {
            FFailed = true;
            return false;
        }
        FBuffer.resize(at + static_cast<std::size_t>(got));
        // ReadUpTo comes back short only at the end of the file, so no further read is tried.
        FEnd = static_cast<std::size_t>(got) < chunk;
    }
    // On a short file the leftover bytes stay in the buffer, where Next uses them to tell a clean
    // end from a truncated one.
    return FBuffer.size() >= count;
}

std::optional<TMp3CutFrame> TMp3FrameReader::Next()
{
    if (FDone || FFailed)
        return std::nullopt;
    // The cutter may take a frame without giving one back yet, so frames are pushed until one
    // comes out.
    for (;;) {
        if (!Fill(KMp3HeaderBytes)) {
            // The end of the file: after a whole frame, not inside one.
            if (FFailed || FBufferAt + FBuffer.size() > FOffset)
                return Fail();
            // Set before the cutter is finished, so that later calls return nothing instead of
            // finishing it again.
            FDone = true;
            FBuffer = {};
            return FCutter.Finish();
        }
        // The header is parsed into a value of its own because the Fill for the whole frame may
        // move the buffer; the address is worked out again for Push.
        const std::optional<TMp3FrameHeader> header =
            ParseMp3FrameHeader(FBuffer.data() + (FOffset - FBufferAt), KMp3HeaderBytes);
        if (!header || header->Layer != 3 || (FFirst && !header->SameStreamAs(*FFirst)) ||
            !Fill(static_cast<std::size_t>(header->FrameBytes)))
            return Fail();
        if (!FFirst)
            FFirst = header;
        std::optional<TMp3CutFrame> whole = FCutter.Push(*header, FBuffer.data() + (FOffset - FBufferAt));
        FOffset += static_cast<std::uint64_t>(header->FrameBytes);
        if (FCutter.Failed())
            return Fail();
        if (whole)
            return whole;
    }
}

// ---------------------------------------------------------------------------

TMp3PieceReader::TMp3PieceReader(TMp3ReadAt readAt, std::string infoFrame, int delay, int padding)
    : FInfoFrame(std::move(infoFrame)), FDelay(delay), FPadding(padding),
      FFrames(std::move(readAt), FInfoFrame.size())
{
}

std::optional<TMp3PieceReader> TMp3PieceReader::Open(TMp3ReadAt readAt)
{
    std::array<char, KMp3HeaderBytes> first{};
    // The header is read first because it gives the length of the frame to read next.
    if (ReadUpTo(readAt, 0, first.data(), first.size()) != static_cast<std::int64_t>(first.size()))
        return std::nullopt;
    const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(first.data(), first.size());
    if (!header)
        return std::nullopt;
    std::string frame(static_cast<std::size_t>(header->FrameBytes), '\0');
    if (ReadUpTo(readAt, 0, frame.data(), frame.size()) != static_cast<std::int64_t>(frame.size()))
        return std::nullopt;
    const std::optional<TMp3InfoFrame> info = ParseMp3InfoFrame(frame.data(), frame.size());
    // Without the LAME extension there is no delay or padding to report, so the piece is refused.
    if (!info || !info->Lame)
        return std::nullopt;
    const int delay = info->Lame->EncoderDelay;
    const int padding = info->Lame->EncoderPadding;
    // Audio frames are read from the offset right behind the header frame, which is that frame's
    // length.
    return TMp3PieceReader(std::move(readAt), std::move(frame), delay, padding);
}

// ---------------------------------------------------------------------------

TMp3JoinStream::TMp3JoinStream(TMp3Sink sink, TMp3JoinSettings settings)
    : FSink(std::move(sink)), FSettings(settings), FLayer([this](const char* data, std::size_t size) {
          // Laid bytes enter the byte count and music CRC on their way to the sink. The callback
          // needs FBuilder to be set before anything is laid, and it holds this object's address,
          // so the object must stay where it is.
          FBuilder->AddAudio(data, size);
          return FSink(data, size);
      })
{
}

TMp3JoinStep TMp3JoinStream::Fail()
{
    // From here on AddPiece reports failure and Finish returns nothing.
    FSpent = true;
    FWarmUpFrames = 0;
    return TMp3JoinStep::Failed;
}

TMp3JoinStep TMp3JoinStream::AddPiece(const TMp3ReadAt& readAt, std::int64_t firstSample, std::int64_t cutSample)
{
    if (FSpent)
        return TMp3JoinStep::Failed;
    std::optional<TMp3PieceReader> piece = TMp3PieceReader::Open(readAt);
    if (!piece)
        return Fail();
    return FStarted ? AddNextPiece(*piece, firstSample, cutSample) : AddFirstPiece(*piece, firstSample, cutSample);
}

TMp3JoinStep TMp3JoinStream::AddFirstPiece(TMp3PieceReader& piece, std::int64_t firstSample, std::int64_t cutSample)
{
    // The first piece's header frame is the model for the whole joined stream.
    FBuilder = TMp3InfoFrameBuilder::FromModel(piece.InfoFrame().data(), piece.InfoFrame().size());
    std::optional<TMp3CutFrame> first = piece.Next();
    if (!FBuilder || !first || firstSample < 0 || cutSample < firstSample ||
        firstSample % first->Header.SamplesPerFrame != 0)
        return Fail();
    // The header frame's place, written over when the stream is whole.
    const std::string placeholder(FBuilder->FrameBytes(), '\0');
    // Goes straight to the sink and not through FLayer, so these zeros enter neither the audio
    // byte count nor the CRC.
    if (!FSink(placeholder.data(), placeholder.size()))
        return Fail();
    FStarted = true;
    FStreamHeader = first->Header;
    FDelay = piece.EncoderDelay();
    FPadding = piece.EncoderPadding();
    // Frame numbers count from the start of the latest piece: this is the sample of its frame 0,
    // FKeptFrom its first frame in the output, and FHeldFirst the number of the frame at the front
    // of FHeld.
    FFirstSample = firstSample;
    FKeptFrom = 0;
    FHeldFirst = 0;
    // Must be set before the first Hold, which lays whatever exceeds it.
    FHoldFrames = HeldFramesOf(piece, first->Header.SamplesPerFrame);
    if (!Hold(std::move(*first)))
        return Fail();
    return ReadOn(piece);
}

TMp3JoinStep TMp3JoinStream::AddNextPiece(TMp3PieceReader& piece, std::int64_t firstSample, std::int64_t cutSample)
{
    const std::int64_t frameSamples = FStreamHeader->SamplesPerFrame;
    if (firstSample < FFirstSample || cutSample < firstSample || (firstSample - FFirstSample) % frameSamples != 0 ||
        (cutSample - firstSample) % frameSamples != 0)
        return Fail();
    // Both positions become frame numbers of the piece before. With 1152 samples a frame and that
    // piece starting at 0, samples 11520 and 18432 give frames 10 and 16, and up to 6 + 4 frames
    // of B are read.
    const auto bStartsAtA = static_cast<std::size_t>((firstSample - FFirstSample) / frameSamples);
    const auto cutAtA = static_cast<std::size_t>((cutSample - FFirstSample) / frameSamples);
    // B's frames up to the cut, and those the reservoir rule looks at past it.
    std::vector<TMp3CutFrame> warmUp;
    std::size_t warmUpBytes = 0;
    while (warmUp.size() < cutAtA - bStartsAtA + KMp3CatchUpFrames) {
        std::optional<TMp3CutFrame> frame = piece.Next();
        if (!frame)
            break;
        warmUpBytes += frame->MainData.size();
        warmUp.push_back(std::move(*frame));
        FWarmUpFrames = warmUp.size();
        NotePeak(piece.HeldBytes(), warmUpBytes);
    }
    // The frames a join may take in A must still be held.
    if (piece.Failed() || warmUp.empty() || !warmUp.front().Header.SameStreamAs(*FStreamHeader) || FHeld.empty() ||
        FHeldFirst > bStartsAtA + 1)
        return Fail();
    // The window points at the frames in FHeld and must not be used once they are popped. Its
    // reservoir is what the frames laid so far left free.
    TMp3JoinWindow window;
    window.First = FHeldFirst;
    window.FreeBefore = FLayer.FreeBytes();
    for (const TMp3CutFrame& frame : FHeld)
        window.Frames.push_back(&frame);
    const std::optional<TMp3Join> join =
        ChooseMp3Join(window, warmUp, bStartsAtA, cutAtA, FSettings.VariableBitrate);
    FWarmUpFrames = 0;
    // At least three frames of the piece before must stay between two joins: with FKeptFrom 6, the
    // earliest join is at 9. Nothing has been laid yet, so returning here costs no output.
    if (!join || join->JoinAtA <= FKeptFrom + 2)
        return TMp3JoinStep::NeedsMoreWarmUp;

    // A's frames before the join, the last of them raised where the join says.
    for (; FHeldFirst < join->JoinAtA; ++FHeldFirst) {
        TMp3CutFrame& frame = FHeld.front();
        // The header is raised before LayFrame, so that the builder and the layer both work from
        // the new one.
        if (FHeldFirst + 1 == join->JoinAtA && join->RaisedBitrateIndex) {
            const std::optional<TMp3FrameHeader> raised = WithBitrate(frame.Header, *join->RaisedBitrateIndex, false);
            if (!raised)
                return Fail();
            frame.Header = *raised;
        }
        if (!LayFrame(frame))
            return Fail();
        FHeld.pop_front();
    }
    // What is left are A's frames from the join on, which B's frames replace.
    FHeld.clear();
    FHeldBytes = 0;
    FJoins.push_back(*join);
    // B is the piece before from here on.
    FFirstSample = firstSample;
    FKeptFrom = join->JoinAtB;
    FHeldFirst = join->JoinAtB;
    FHoldFrames = HeldFramesOf(piece, static_cast<int>(frameSamples));
    // The padding follows the latest piece, while FDelay stays that of the first, because the
    // joined sound starts with one and ends with the other.
    FPadding = piece.EncoderPadding();
    // B's warm-up before the join is discarded; the frames from the join on are held for the next
    // one.
    for (std::size_t i = join->JoinAtB; i < warmUp.size(); ++i) {
        if (!Hold(std::move(warmUp[i])))
            return Fail();
        NotePeak(piece.HeldBytes(), 0);
    }
    return ReadOn(piece);
}

TMp3JoinStep TMp3JoinStream::ReadOn(TMp3PieceReader& piece)
{
    while (std::optional<TMp3CutFrame> frame = piece.Next()) {
        if (!Hold(std::move(*frame)))
            return Fail();
        NotePeak(piece.HeldBytes(), 0);
    }
    NotePeak(piece.HeldBytes(), 0);
    return piece.Failed() ? Fail() : TMp3JoinStep::Joined;
}

bool TMp3JoinStream::Hold(TMp3CutFrame frame)
{
    // The size is taken before the frame is moved away.
    FHeldBytes += frame.MainData.size();
    FHeld.push_back(std::move(frame));
    // FHeldFirst advances with each pop, so it keeps naming the front frame. With FHoldFrames 5,
    // the sixth frame causes frame 0 to be laid and FHeldFirst to become 1.
    while (FHeld.size() > FHoldFrames) {
        if (!LayFrame(FHeld.front()))
            return false;
        FHeldBytes -= FHeld.front().MainData.size();
        FHeld.pop_front();
        ++FHeldFirst;
    }
    return true;
}

bool TMp3JoinStream::LayFrame(const TMp3CutFrame& frame)
{
    FBuilder->AddFrame(frame.Header.Bitrate);
    return FLayer.Lay(frame);
}

void TMp3JoinStream::NotePeak(std::size_t readerBytes, std::size_t warmUpBytes)
{
    // Frames of a warm-up being read count too, as they are in memory beside the held ones.
    const std::size_t frames = FHeld.size() + FWarmUpFrames;
    const std::size_t bytes =
        FHeldBytes + warmUpBytes + frames * sizeof(TMp3CutFrame) + FLayer.HeldBytes() + readerBytes;
    FPeakFrames = std::max(FPeakFrames, frames);
    FPeakBytes = std::max(FPeakBytes, bytes);
}

std::size_t TMp3JoinStream::HeldFramesOf(const TMp3PieceReader& piece, int samplesPerFrame) const
{
    // Delay and padding take up frames beside the sound, so they are added to the samples to hold.
    // A setting of 10000 with 576 and 1000 gives 11576 samples, which is 11 frames of 1152 rounded
    // up, and 12 with the extra one.
    const std::int64_t samples =
        std::max<std::int64_t>(0, FSettings.HeldSamples) + piece.EncoderDelay() + piece.EncoderPadding();
    // One more: the frame before the first a join may be made at.
    return static_cast<std::size_t>((samples + samplesPerFrame - 1) / samplesPerFrame) + 1;
}

std::optional<std::string> TMp3JoinStream::Finish()
{
    if (FSpent || !FStarted)
        return std::nullopt;
    // Set before the work, so Finish can be called once, whether or not it succeeds.
    FSpent = true;
    for (; !FHeld.empty(); FHeld.pop_front())
        if (!LayFrame(FHeld.front()))
            return std::nullopt;
    FHeldBytes = 0;
    // The layer is finished before the builder, so that the byte count and CRC cover the last
    // bytes it hands out.
    if (!FLayer.Finish())
        return std::nullopt;
    return FBuilder->Finish(FDelay, FPadding);
}
