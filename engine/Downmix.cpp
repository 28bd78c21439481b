/*
 * Turns interleaved frames of many channels into stereo by weighted sums, one set of weights per
 * output side. CreateDownmixStream prepares the caller's TDownmixInfo, weights and scratch buffer
 * first, and only then makes the stream, since DownmixStreamProc works from that record alone. On
 * each call the procedure fetches source frames into the scratch buffer and has MixFrames write
 * them to the output, piece by piece, until the request is met or the source runs short.
 */
#include "engine/Downmix.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// FillMixingFactors writes index 2 for every count it accepts, so a lower minimum would write past
// the end of the weight arrays.
constexpr DWORD MinDownmixChannels = 3;
constexpr DWORD MaxDownmixChannels = 8;
constexpr DWORD SampleBytes = sizeof(float);
constexpr DWORD StereoFrameBytes = 2 * SampleBytes;

}  // namespace

void MixFrames(const TDownmixInfo& Info, const float* Input, std::size_t Frames, void* Output)
{
    const std::size_t channels = Info.ChannelCount;
    const float* const leftFactors = Info.LeftChannelMixingFactors.data();
    const float* const rightFactors = Info.RightChannelMixingFactors.data();
    const float* frame = Input;
    for (std::size_t f = 0; f < Frames; ++f) {
        float left = 0.0f;
        float right = 0.0f;
        for (std::size_t i = 0; i < channels; ++i) {
            // Skipping a zero weight also keeps an infinity or NaN in that channel out of this
            // side, as 0 times either is NaN.
            if (leftFactors[i] != 0.0f)
                left = left + leftFactors[i] * frame[i];
            if (rightFactors[i] != 0.0f)
                right = right + rightFactors[i] * frame[i];
        }
        const float mixed[2] = {left, right};
        std::memcpy(static_cast<unsigned char*>(Output) + f * sizeof mixed, mixed, sizeof mixed);
        frame += channels;
    }
}

// With weights that are not negative and sum to 1, inputs within -1..1 mix to a result within that
// range, rounding aside.
void NormalizeMixingFactors(TMixingFactors& Factors)
{
    float sum = 0.0f;
    for (const float factor : Factors)
        sum = sum + factor;
    // Empty or all-zero weights stay as they are; dividing by 0 would turn zeros into NaN.
    if (sum == 0.0f)
        return;
    for (float& factor : Factors)
        factor = factor / sum;
}

bool FillMixingFactors(TDownmixInfo& Info)
{
    const DWORD channels = Info.ChannelCount;
    TMixingFactors& left = Info.LeftChannelMixingFactors;
    TMixingFactors& right = Info.RightChannelMixingFactors;
    left.assign(channels, 0.0f);
    right.assign(channels, 0.0f);
    if (channels < MinDownmixChannels || channels > MaxDownmixChannels) {
        left.clear();
        right.clear();
        return false;
    }

    // About 0.7071: a channel sent to both sides at this weight keeps its power, as the two
    // squares add up to 1.
    const float d = static_cast<float>(1.0L / std::sqrt(2.0L));
    left[0] = 1.0f;
    right[1] = 1.0f;
    if (channels == 4) {  // front and back pairs
        left[2] = 1.0f;
        right[3] = 1.0f;
    } else {  // the centre to both sides
        left[2] = d;
        right[2] = d;
        if (channels == 5) {
            left[3] = 1.0f;
            right[4] = 1.0f;
        }
        // With 6 channels the left weights 1, d, d, 1 sum to about 3.414, so they normalise to
        // about 0.293 and 0.207. With 8 the side pair below is added before the division.
        if (channels == 6 || channels == 8) {  // the low frequencies to both sides, then the back pair
            left[3] = d;
            right[3] = d;
            left[4] = 1.0f;
            right[5] = 1.0f;
        }
        if (channels == 7) {  // 6.1: the low frequencies and the back centre to both sides, then the side pair
            left[3] = d;
            right[3] = d;
            left[4] = d;
            right[4] = d;
            left[5] = 1.0f;
            right[6] = 1.0f;
        }
        if (channels == 8) {  // the side pair
            left[6] = 1.0f;
            right[7] = 1.0f;
        }
    }
    NormalizeMixingFactors(left);
    NormalizeMixingFactors(right);
    return true;
}

bool CreateDownmixStream(HSTREAM Source, HSTREAM& EncodingChannel, TDownmixInfo& Info)
{
    BASS_CHANNELINFO channelInfo;
    if (!BASS_ChannelGetInfo(Source, &channelInfo))
        return false;
    // Checked before Info is touched, so a refused source leaves the record unchanged, and
    // FillMixingFactors below cannot fail on the count.
    if (channelInfo.chans < MinDownmixChannels || channelInfo.chans > MaxDownmixChannels)
        return false;

    Info.OriginalChannelHandle = Source;
    Info.ChannelCount = channelInfo.chans;
    FillMixingFactors(Info);
    Info.Scratch.assign(DownmixScratchSamples, 0.0f);

    // The source's sample rate is kept; only the channel count changes. The stream gets the
    // address of Info, not a copy.
    const HSTREAM stream =
        BASS_StreamCreate(channelInfo.freq, 2, BASS_STREAM_DECODE | BASS_SAMPLE_FLOAT, DownmixStreamProc, &Info);
    if (stream == 0)
        return false;
    EncodingChannel = stream;
    return true;
}

DWORD DownmixStreamProc(HSTREAM /*Handle*/, void* Buffer, DWORD Length, void* User)
{
    TDownmixInfo& info = *static_cast<TDownmixInfo*>(User);
    const DWORD channels = info.ChannelCount;
    // Whole frames only: 25000 samples hold 4166 frames of 6 channels, with 4 samples unused. The
    // zero case avoids a division by zero.
    const DWORD framesPerPiece = channels == 0 ? 0 : static_cast<DWORD>(info.Scratch.size() / channels);
    if (framesPerPiece == 0 || info.LeftChannelMixingFactors.size() != channels ||
        info.RightChannelMixingFactors.size() != channels)
        return BASS_STREAMPROC_END;  // not made by CreateDownmixStream

    const DWORD sourceFrameBytes = channels * SampleBytes;
    const DWORD wanted = Length / StereoFrameBytes;
    unsigned char* const output = static_cast<unsigned char*>(Buffer);
    DWORD done = 0;
    while (done < wanted) {
        const DWORD frames = std::min(wanted - done, framesPerPiece);
        const DWORD bytes = BASS_ChannelGetData(info.OriginalChannelHandle, info.Scratch.data(),
                                                (frames * sourceFrameBytes) | BASS_DATA_FLOAT);
        // Frames already mixed are returned without the end mark; a later call that gets nothing
        // reports the end.
        if (bytes == BASS_DATA_END)
            return done == 0 ? BASS_STREAMPROC_END : done * StereoFrameBytes;
        const DWORD fetched = std::min(bytes / sourceFrameBytes, frames);  // a trailing part frame is dropped
        MixFrames(info, info.Scratch.data(), fetched,
                  output + std::size_t{done} * StereoFrameBytes);
        done += fetched;
        // A short fetch returns what there is, possibly 0 bytes, without ending the stream.
        if (fetched < frames)
            break;  // the source has no more for now
    }
    return done * StereoFrameBytes;
}
