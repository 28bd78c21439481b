#include "engine/RangeEncode.h"

#include "common/EncoderProcess.h"
#include "engine/Downmix.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Bytes of lame's input a block: one read of the source, one write to lame
// (gathered by the encoder child into larger writes), one report.
constexpr std::size_t KBlockBytes = 20000;

// The buffers of one range, sized once for its format: nothing is allocated
// per block. Sources of more than two channels are mixed from their floats
// (from 16-bit integers only where a source delivers those).
class TBlockMixer {
public:
    TBlockMixer(std::uint32_t channels, TSampleFormat input, const TEncoderFormat& format)
        : FChannels(channels),
          FFloatInput(input == TSampleFormat::Float32),
          FOutFrameBytes(std::size_t(format.Channels) * (format.Float ? sizeof(float) : sizeof(std::int16_t))),
          FBlockFrames(KBlockBytes / FOutFrameBytes)
    {
        if (FFloatInput)
            FFloats.resize(FBlockFrames * channels);
        else
            FIntegers.resize(FBlockFrames * channels);
        if (format.Float) {
            FDownmix.ChannelCount = channels;
            FillMixingFactors(FDownmix);
            if (!FFloatInput)
                FFloats.resize(FBlockFrames * channels);
            FOutput.resize(FBlockFrames * FOutFrameBytes);
        }
    }

    std::size_t BlockFrames() const { return FBlockFrames; }
    std::size_t OutputFrameBytes() const { return FOutFrameBytes; }
    void* Input() { return FFloatInput ? static_cast<void*>(FFloats.data()) : static_cast<void*>(FIntegers.data()); }
    std::size_t InputFrameBytes() const
    {
        return std::size_t(FChannels) * (FFloatInput ? sizeof(float) : sizeof(std::int16_t));
    }

    // The block's `frames` frames as lame takes them.
    const void* Mix(std::size_t frames)
    {
        if (FOutput.empty())
            return Input();
        if (!FFloatInput) {
            const std::size_t samples = frames * FChannels;
            for (std::size_t i = 0; i < samples; ++i)
                FFloats[i] = static_cast<float>(FIntegers[i]) * (1.0f / 32768.0f);
        }
        MixFrames(FDownmix, FFloats.data(), frames, FOutput.data());
        return FOutput.data();
    }

private:
    std::uint32_t FChannels;
    bool FFloatInput;
    std::size_t FOutFrameBytes;
    std::size_t FBlockFrames;
    std::vector<std::int16_t> FIntegers;
    std::vector<float> FFloats;
    TDownmixInfo FDownmix;
    std::vector<unsigned char> FOutput;
};

}  // namespace

TEncoderFormat EncoderFormatOf(std::uint32_t rate, std::uint32_t sourceChannels)
{
    if (sourceChannels > 2)
        return {rate, 2, true};
    return {rate, sourceChannels, false};
}

TSampleFormat SourceFormatFor(std::uint32_t sourceChannels)
{
    return EncoderFormatOf(0, sourceChannels).Float ? TSampleFormat::Float32 : TSampleFormat::Int16;
}

TRangeOutcome EncodeRange(TAudioSource& source, std::int64_t frames, const TEncoderTarget& target,
                          const TRangeProgress& progress, const TSampleObserver& observer)
{
    TRangeOutcome outcome;
    const TEncoderFormat format = EncoderFormatOf(source.Rate(), source.Channels());
    // lame takes the 16-bit samples of one or two channels as they are.
    if ((!format.Float && source.Format() != TSampleFormat::Int16) || format.Channels == 0)
        return outcome;
    TBlockMixer mixer(source.Channels(), source.Format(), format);
    std::int64_t done = 0;
    bool stopped = false;
    // The encoder goes before what its wait procedure looks at.
    const std::unique_ptr<TEncoderProcess> encoder = TEncoderProcess::Start(
        target.Encoder, MakeWaveHeader(format.Rate, format.Channels, format.Float), target.Environment,
        target.OutputFd);
    if (!encoder)
        return outcome;
    // An encoder that takes no input, or does not end, for a while still
    // lets the caller stop the range.
    if (progress)
        encoder->SetWaitProc([&] {
            if (stopped)
                return true;
            stopped = !progress(done);
            return !stopped;
        });

    bool ended = false;       // the source has no more
    bool reachedEnd = false;  // the range's last frame went to lame
    bool encoderStopped = false;
    while (!reachedEnd && !ended) {
        const std::int64_t left = frames < 0 ? std::int64_t(mixer.BlockFrames()) : frames - done;
        const std::size_t want = std::size_t(std::min<std::int64_t>(left, std::int64_t(mixer.BlockFrames())));
        const std::size_t got = source.Read(mixer.Input(), want * mixer.InputFrameBytes(), ended) /
                                mixer.InputFrameBytes();
        if (got > 0) {
            const void* samples = mixer.Mix(got);
            if (observer)
                observer(samples, got);
            encoder->Feed(samples, got * mixer.OutputFrameBytes());
        }
        done += std::int64_t(got);
        reachedEnd = frames >= 0 && done >= frames;
        if (stopped)
            break;  // asked while the encoder kept us waiting
        if (!encoder->IsActive()) {
            encoderStopped = true;
            break;
        }
        if (progress && !progress(done)) {
            stopped = true;
            break;
        }
    }
    outcome.Frames = done;
    const bool ranOut = reachedEnd || ended;
    outcome.Fault = source.Fault();
    if (outcome.Fault.Kind != TFaultKind::None) {
        outcome.End = TRangeEnd::SourceFailed;
    } else if (stopped && !ranOut) {
        outcome.End = TRangeEnd::Stopped;
    } else if (!encoderStopped && ended && !reachedEnd && (frames >= 0 || done == 0)) {
        outcome.End = TRangeEnd::SourceEnded;
    } else {
        // The file is only whole once lame has written its last frames and ended well.
        const bool finished = encoder->Finish();
        encoder->SetWaitProc({});
        outcome.ErrorLine = encoder->ErrorLine();
        if (stopped && !finished)
            outcome.End = TRangeEnd::Stopped;
        else
            outcome.End = finished && !encoderStopped ? TRangeEnd::Encoded : TRangeEnd::EncoderFailed;
        return outcome;
    }
    // The file will not be kept: lame need not finish it.
    encoder->SetWaitProc({});
    encoder->Stop();
    return outcome;
}

std::int64_t SkipFrames(TAudioSource& source, std::int64_t frames, const std::function<bool()>& keepGoing)
{
    const std::size_t frameBytes = std::size_t(source.Channels()) * source.SampleBytes();
    if (frameBytes == 0)
        return 0;
    std::vector<char> block(std::max<std::size_t>(1 << 16, frameBytes) / frameBytes * frameBytes);
    std::int64_t skipped = 0;
    bool ended = false;
    while (skipped < frames && !ended && (!keepGoing || keepGoing())) {
        const std::size_t want =
            std::size_t(std::min<std::int64_t>(std::int64_t(block.size() / frameBytes), frames - skipped));
        skipped += std::int64_t(source.Read(block.data(), want * frameBytes, ended) / frameBytes);
    }
    return skipped;
}
