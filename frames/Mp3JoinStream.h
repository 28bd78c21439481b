#pragma once
// Pieces of one stream, encoded apart, joined into one stream while they
// come, in memory that does not grow with the stream's length: each piece is
// read from its file frame by frame (TMp3PieceReader), the frames are laid
// (TMp3FrameLayer) and handed on as soon as they are final, and the header
// frame for the whole is made as they go by (TMp3InfoFrameBuilder). What is
// held is the end of the piece before (the frames a next piece may join at),
// the warm-up of the piece being joined, and the reservoir.
//
// The engine's use, for pieces handed in in order as they finish:
//
//     TMp3JoinStream join(sink, {variableBitrate, heldSamples});
//     for each piece k:
//         switch (join.AddPiece(readAt, firstSample, cutSample)) {
//         case TMp3JoinStep::Joined: next piece
//         case TMp3JoinStep::NeedsMoreWarmUp: encode piece k again from further
//             back and add it again (once more at most, or give up)
//         case TMp3JoinStep::Failed: give up: the pieces do not join
//         }
//     std::optional<std::string> header = join.Finish();   // then write it at offset 0
//
// The sink takes the file's bytes in order from offset 0: first as many zero
// bytes as the header frame takes (the first piece's header frame), then the
// audio frames. Finish() gives the header frame to write over those zeros.

#include "frames/Mp3Check.h"
#include "frames/Mp3InfoFrame.h"
#include "frames/Mp3Join.h"
#include "frames/Mp3MainData.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Reads `readAt`'s bytes as `data` holds them: for bytes in memory, which
// must outlive the reader.
TMp3ReadAt MemoryMp3ReadAt(const char* data, std::size_t size);

// The layer III frames of one stream read from a file from `offset` on,
// back to back to its end, and cut one by one as CutMp3MainData cuts them
// (the first frame's main data starts in its own bytes). A small part of the
// file is read at a time; the frames' reservoir and one frame ahead are held.
class TMp3FrameReader {
public:
    TMp3FrameReader(TMp3ReadAt readAt, std::uint64_t offset);

    // The next frame; nothing at the end of the file, or when the bytes are
    // not such frames or cannot be read (Failed() then).
    std::optional<TMp3CutFrame> Next();
    bool Failed() const { return FFailed; }
    // The header of the stream's first frame, once read.
    const std::optional<TMp3FrameHeader>& FirstHeader() const { return FFirst; }
    std::size_t HeldBytes() const { return FBuffer.size() + FCutter.HeldBytes(); }

private:
    std::optional<TMp3CutFrame> Fail();
    // At least `count` bytes from FOffset on in the buffer: false at the end
    // of the file (or when reading failed: FFailed).
    bool Fill(std::size_t count);

    TMp3ReadAt FReadAt;
    std::uint64_t FOffset;          // of the next frame in the file
    std::vector<char> FBuffer;      // the file's bytes from FBufferAt on
    std::uint64_t FBufferAt;
    bool FEnd = false;              // FBuffer reaches the end of the file
    TMp3MainDataCutter FCutter;
    std::optional<TMp3FrameHeader> FFirst;
    bool FDone = false;
    bool FFailed = false;
};

// A piece as lame writes it to a file (without tags): a header frame with
// the LAME extension, then layer III frames of one stream.
class TMp3PieceReader {
public:
    // Reads the header frame; nothing when it is not one with the LAME
    // extension.
    static std::optional<TMp3PieceReader> Open(TMp3ReadAt readAt);

    const std::string& InfoFrame() const { return FInfoFrame; }
    int EncoderDelay() const { return FDelay; }
    int EncoderPadding() const { return FPadding; }

    // The audio frames, as TMp3FrameReader gives them.
    std::optional<TMp3CutFrame> Next() { return FFrames.Next(); }
    bool Failed() const { return FFrames.Failed(); }
    std::size_t HeldBytes() const { return FInfoFrame.size() + FFrames.HeldBytes(); }

private:
    TMp3PieceReader(TMp3ReadAt readAt, std::string infoFrame, int delay, int padding);

    std::string FInfoFrame;
    int FDelay = 0;
    int FPadding = 0;
    TMp3FrameReader FFrames;
};

enum class TMp3JoinStep : std::uint8_t {
    Joined,           // the piece is in the stream: its frames laid, its end held for the next piece
    NeedsMoreWarmUp,  // no frame of the piece's warm-up joins: encode the piece from further back, add it again
    Failed,           // the pieces do not join (see AddPiece); the stream is spent
};

struct TMp3JoinSettings {
    // Whether the pieces are of a variable bitrate: a join may then raise
    // the bitrate of the frame before it (see ChooseMp3Join).
    bool VariableBitrate = false;
    // The samples (per channel) at the end of each piece held back for the
    // next piece's join: from the earliest first sample the next piece may
    // have, on a second try too, to this piece's end. The encoder's delay
    // and padding are held on top.
    std::int64_t HeldSamples = 0;
};

// The pieces joined one after the other into one stream. A piece's frame i
// holds the samples from firstSample + i * samples per frame on (less the
// encoder's delay, the same in every piece); a piece after the first joins
// the one before inside its warm-up, from its first sample up to its cut,
// by the rules of ChooseMp3Join applied to the frames held and the
// reservoir already laid. A join must also keep three frames of the piece
// before since its own join.
class TMp3JoinStream {
public:
    TMp3JoinStream(TMp3Sink sink, TMp3JoinSettings settings);
    // The layer's sink points into the stream: it stays where it is made.
    TMp3JoinStream(const TMp3JoinStream&) = delete;
    TMp3JoinStream& operator=(const TMp3JoinStream&) = delete;

    // Adds the next piece, read through `readAt`: its first sample, and its
    // cut (the first sample of its own share; the first piece's are 0 and 0),
    // both multiples of the stream's samples per frame. Failed when the piece
    // is not a header frame with the LAME extension and layer III frames of
    // the first piece's stream, a place is not on a frame or not inside the
    // piece before's frames held, its frames do not lay, or the sink refused
    // bytes. On NeedsMoreWarmUp nothing of the piece was taken and the piece
    // before is still held whole.
    TMp3JoinStep AddPiece(const TMp3ReadAt& readAt, std::int64_t firstSample, std::int64_t cutSample);

    // Lays what is held and gives the header frame for the whole stream:
    // the first piece's header frame made again with the counts, table of
    // contents and CRCs of the joined frames, the first piece's delay and the
    // last's padding (as RebuildMp3InfoFrame makes it). Nothing when the
    // stream failed or no piece was added.
    std::optional<std::string> Finish();

    // The first piece's first audio frame header (its stream's rate and
    // channels), once read.
    const std::optional<TMp3FrameHeader>& StreamHeader() const { return FStreamHeader; }
    // The joins taken, the first between pieces 0 and 1.
    const std::vector<TMp3Join>& Joins() const { return FJoins; }

    // Frames held (the piece before's end, and the warm-up of a piece being
    // joined), and the bytes held for them, the reservoir and reading: the
    // largest number seen so far of each. The header frame's table of
    // contents needs 2 bytes a frame of the whole stream beside (see
    // TMp3InfoFrameBuilder::HeldBytes).
    std::size_t PeakHeldFrames() const { return FPeakFrames; }
    std::size_t PeakHeldBytes() const { return FPeakBytes; }
    std::size_t HeldFrames() const { return FHeld.size() + FWarmUpFrames; }

private:
    TMp3JoinStep AddFirstPiece(TMp3PieceReader& piece, std::int64_t firstSample, std::int64_t cutSample);
    TMp3JoinStep AddNextPiece(TMp3PieceReader& piece, std::int64_t firstSample, std::int64_t cutSample);
    // Holds the piece's frames as it reads them, laying what falls out of the window.
    TMp3JoinStep ReadOn(TMp3PieceReader& piece);
    bool Hold(TMp3CutFrame frame);
    bool LayFrame(const TMp3CutFrame& frame);
    TMp3JoinStep Fail();
    void NotePeak(std::size_t readerBytes, std::size_t warmUpBytes);
    std::size_t HeldFramesOf(const TMp3PieceReader& piece, int samplesPerFrame) const;

    TMp3Sink FSink;
    TMp3JoinSettings FSettings;
    TMp3FrameLayer FLayer;
    std::optional<TMp3InfoFrameBuilder> FBuilder;
    std::optional<TMp3FrameHeader> FStreamHeader;
    int FDelay = 0;
    int FPadding = 0;

    // The piece before: its first sample, the first of its frames kept (its
    // own join's frame in it), and its frames from FHeldFirst on, at most
    // FHoldFrames of them.
    std::int64_t FFirstSample = 0;
    std::size_t FKeptFrom = 0;
    std::deque<TMp3CutFrame> FHeld;
    std::size_t FHeldFirst = 0;
    std::size_t FHeldBytes = 0;
    std::size_t FHoldFrames = 0;
    std::vector<TMp3Join> FJoins;

    std::size_t FWarmUpFrames = 0;
    std::size_t FPeakFrames = 0;
    std::size_t FPeakBytes = 0;
    bool FSpent = false;                // failed, or finished
    bool FStarted = false;
};
