#pragma once
// Mixes 3 to 8 channels down to stereo: each source channel weighed into the
// left and the right output channel. MixFrames does it for a block of
// frames (the encoding pipeline's use); the downmix stream is the same mix
// as a user stream of 32-bit floats that pulls floats from a decoding stream.

#include "audio/AudioLibrary.h"

#include <cstddef>
#include <vector>

// One weight per source channel, in the source's channel order.
using TMixingFactors = std::vector<float>;

// Room for 25000 samples (100000 bytes) of the source per fetch.
inline constexpr std::size_t DownmixScratchSamples = 25000;

// The state of one downmix stream. The stream holds the record's address, so
// the record stays in place (it can be neither copied nor moved) and alive
// until the downmix stream has been freed.
struct TDownmixInfo {
    HSTREAM OriginalChannelHandle = 0;
    DWORD ChannelCount = 0;
    TMixingFactors LeftChannelMixingFactors;
    TMixingFactors RightChannelMixingFactors;
    // Receives the source's samples; sized once, before the stream exists,
    // so that nothing is allocated while it plays.
    std::vector<float> Scratch;

    TDownmixInfo() = default;
    TDownmixInfo(const TDownmixInfo&) = delete;
    TDownmixInfo& operator=(const TDownmixInfo&) = delete;
};

// For a source of 3 to 8 channels: makes the stereo float stream that draws
// from it, stores its handle in EncodingChannel and returns true. Otherwise
// (other channel counts, the source cannot be described, the stream cannot be
// made) EncodingChannel is left as it is and the result is false.
bool CreateDownmixStream(HSTREAM Source, HSTREAM& EncodingChannel, TDownmixInfo& Info);

// Mixes `Frames` interleaved frames of Info.ChannelCount floats at `Input`
// into `Frames` stereo frames of floats at `Output` (left, then right; any
// alignment) with
// the weights of `Info` (FillMixingFactors). Channels weighted 0 are not
// read for that side. Allocates nothing.
void MixFrames(const TDownmixInfo& Info, const float* Input, std::size_t Frames, void* Output);

// The stream procedure of a downmix stream; User is its TDownmixInfo. Fills
// Buffer with up to Length / 8 stereo frames mixed from the source, in pieces
// that fit the scratch buffer. Returns the bytes written, or
// BASS_STREAMPROC_END once the source has ended or fails.
DWORD DownmixStreamProc(HSTREAM Handle, void* Buffer, DWORD Length, void* User);

// Sizes both weight arrays to Info.ChannelCount and sets the normalised
// weights for that channel layout. False (and both arrays empty) unless the
// count is 3 to 8.
bool FillMixingFactors(TDownmixInfo& Info);

// Divides every weight by the sum of all of them (summed in 32-bit floats).
void NormalizeMixingFactors(TMixingFactors& Factors);
