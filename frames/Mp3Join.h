#pragma once
// Two pieces of one stream, encoded apart, joined frame-exactly: piece A
// runs past the cut, piece B starts some frames (its warm-up) before it.
// The join keeps A's frames before a join frame and B's from it on; which
// join frame is chosen here, from the cut frames alone.

#include "frames/Mp3MainData.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// Where the pieces meet. Frame `JoinAtA` of A is frame `JoinAtB` of B: A's
// frames before it are kept, B's from it on.
struct TMp3Join {
    std::size_t JoinAtA = 0;
    std::size_t JoinAtB = 0;
    bool Seamless = false;              // B's join frame is byte for byte A's: nothing is laid anew
    std::optional<int> RaisedBitrateIndex;  // A's last kept frame laid at this higher bitrate
};

// The frames of B after a join stop being laid differently from B's own
// layout within this many frames, or the join is not taken.
inline constexpr std::size_t KMp3CatchUpFrames = 4;

// Whether the window sequence stays legal across the join in every channel:
// the granule before it ends long exactly when the one after it starts long.
bool WindowsMeet(const TMp3CutFrame& lastOfA, const TMp3CutFrame& firstOfB);

// Whether B's frames from `first` on can be laid after a reservoir of
// `freeBytes`, catching up with B's own layout within KMp3CatchUpFrames.
bool MainDataFits(const std::vector<TMp3CutFrame>& b, std::size_t first, int freeBytes);

// The bytes A's frames before `joinAtA` leave free for the next frame, with
// the last of them at its header's bitrate (or `raised`).
std::optional<int> FreeBytesBefore(const std::vector<TMp3CutFrame>& a, std::size_t joinAtA,
                                   std::optional<int> raisedIndex = std::nullopt);

// A's frames from frame `First` on to its last, as the caller holds them,
// and the reservoir the frames laid before frame `First` left free: what a
// join is chosen on while the frames before were laid already.
struct TMp3JoinWindow {
    std::vector<const TMp3CutFrame*> Frames;
    std::size_t First = 0;
    int FreeBefore = 0;

    // A's frame `atA` (First <= atA < End()).
    const TMp3CutFrame& operator[](std::size_t atA) const { return *Frames[atA - First]; }
    std::size_t End() const { return First + Frames.size(); }
};

// All of A's frames, laid from the start of the stream.
TMp3JoinWindow WholeMp3JoinWindow(const std::vector<TMp3CutFrame>& a);

// The latest join frame inside B's warm-up (B's frame 0 is A's frame
// `bStartsAtA`, the cut is A's frame `cutAtA`) that keeps the windows legal
// and leaves B's main data room: a seamless one preferred; else the latest
// where B's frames fit as they are or, with `variableBitrate`, where raising
// A's last kept frame to the smallest bitrate that does it makes them fit. B's first two frames are never a join frame. Nothing when no
// frame passes: B must then start from further back.
std::optional<TMp3Join> ChooseMp3Join(const std::vector<TMp3CutFrame>& a, const std::vector<TMp3CutFrame>& b,
                                      std::size_t bStartsAtA, std::size_t cutAtA, bool variableBitrate);

// The same on a window of A: join frames before First + 1 are not looked
// at, and A's reservoir runs from the window's. B's frames need to be held
// only up to KMp3CatchUpFrames past the cut (or to B's end).
std::optional<TMp3Join> ChooseMp3Join(const TMp3JoinWindow& a, const std::vector<TMp3CutFrame>& b,
                                      std::size_t bStartsAtA, std::size_t cutAtA, bool variableBitrate);

// The joined audio frames: A's before the join, B's from it on, laid anew.
// Nothing when they cannot be laid.
std::optional<TMp3Bytes> JoinMp3Frames(const std::vector<TMp3CutFrame>& a, const std::vector<TMp3CutFrame>& b,
                                       const TMp3Join& join);

// A piece as lame wrote it to a file (without tags): its header frame, its
// audio frames cut, and the delay and padding its LAME extension gives.
struct TMp3Piece {
    std::string InfoFrame;
    std::vector<TMp3CutFrame> Frames;
    int EncoderDelay = 0;
    int EncoderPadding = 0;
};

// Nothing when the bytes are not a header frame with the LAME extension
// followed by whole layer III frames of one stream.
std::optional<TMp3Piece> ReadMp3Piece(const char* data, std::size_t size);

// The joined file: a header frame made again for the joined frames (A's
// delay, B's padding; see RebuildMp3InfoFrame), then the frames.
std::optional<TMp3Bytes> JoinMp3Pieces(const TMp3Piece& a, const TMp3Piece& b, const TMp3Join& join);
