/*
 * Measures loudness while samples stream past and turns the result into ReplayGain values and
 * their texts. TSpanMeter cuts its span out of the blocks it is fed and passes that part to a
 * TLoudnessMeter, which wraps one libebur128 state. TrackGain reads one meter, while AlbumGain
 * reads the states of several together, so these must still be alive then. A meter that could not
 * be set up ignores samples and yields no values.
 */
#include "engine/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>

namespace {

// ReplayGain 2.0's reference loudness.
constexpr double KReferenceLufs = -18.0;
// Both flags are needed: integrated loudness for the gain, sample peak for PeakOf.
constexpr int KMode = EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK;

double PeakOf(ebur128_state* state, int channels)
{
    double peak = 0;
    for (int channel = 0; channel < channels; ++channel) {
        double value = 0;
        if (ebur128_sample_peak(state, unsigned(channel), &value) == EBUR128_SUCCESS)
            peak = std::max(peak, value);
    }
    return peak;
}

// Silence measures as minus infinity, which has no usable gain. A loudness of -11.48 gives -18 +
// 11.48 = -6.52 dB.
std::optional<double> GainOf(double loudness)
{
    if (!std::isfinite(loudness))
        return std::nullopt;
    return KReferenceLufs - loudness;
}

}  // namespace

struct TLoudnessState {
    ebur128_state* Meter = nullptr;
    explicit TLoudnessState(ebur128_state* meter) : Meter(meter) {}
    // The state has one owner; a copy would destroy the same meter twice.
    TLoudnessState(const TLoudnessState&) = delete;
    TLoudnessState& operator=(const TLoudnessState&) = delete;
    ~TLoudnessState() { ebur128_destroy(&Meter); }
};

TLoudnessMeter::TLoudnessMeter(int channels, std::int64_t rate) : FChannels(channels)
{
    // Checked before the casts below, which would turn a negative number into a huge unsigned one.
    if (channels <= 0 || rate <= 0)
        return;
    if (ebur128_state* meter = ebur128_init(unsigned(channels), static_cast<unsigned long>(rate), KMode))
        FState = std::make_unique<TLoudnessState>(meter);
}

bool TLoudnessMeter::IsValid() const
{
    return FState != nullptr;
}

// Defaulted here, not in the header, because unique_ptr needs the complete TLoudnessState to
// delete it.
TLoudnessMeter::~TLoudnessMeter() = default;
TLoudnessMeter::TLoudnessMeter(TLoudnessMeter&&) noexcept = default;
TLoudnessMeter& TLoudnessMeter::operator=(TLoudnessMeter&&) noexcept = default;

void TLoudnessMeter::Add(const float* samples, std::size_t frames)
{
    if (FState && frames > 0)
        ebur128_add_frames_float(FState->Meter, samples, frames);
}

void TLoudnessMeter::Add(const std::int16_t* samples, std::size_t frames)
{
    if (FState && frames > 0)
        ebur128_add_frames_short(FState->Meter, samples, frames);
}

std::optional<TReplayGain> TLoudnessMeter::TrackGain() const
{
    double loudness = 0;
    if (!FState || ebur128_loudness_global(FState->Meter, &loudness) != EBUR128_SUCCESS)
        return std::nullopt;
    const std::optional<double> gain = GainOf(loudness);
    if (!gain)
        return std::nullopt;
    return TReplayGain{*gain, PeakOf(FState->Meter, FChannels)};
}

std::optional<TReplayGain> AlbumGain(const std::vector<const TLoudnessMeter*>& tracks)
{
    std::vector<ebur128_state*> states;
    double peak = 0;
    for (const TLoudnessMeter* track : tracks) {
        if (!track || !track->IsValid())
            continue;
        states.push_back(track->State()->Meter);
        // A track with no gain of its own adds no peak, though its state still joins the loudness.
        if (const std::optional<TReplayGain> own = track->TrackGain())
            peak = std::max(peak, own->Peak);
    }
    double loudness = 0;
    if (states.empty() || ebur128_loudness_global_multiple(states.data(), states.size(), &loudness) != EBUR128_SUCCESS)
        return std::nullopt;
    const std::optional<double> gain = GainOf(loudness);
    if (!gain)
        return std::nullopt;
    return TReplayGain{*gain, peak};
}

QString ReplayGainText(double gainDb)
{
    // Never "-0.00 dB".
    const double rounded = std::round(gainDb * 100) / 100;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2) + QStringLiteral(" dB");
}

QString ReplayPeakText(double peak)
{
    return QString::number(peak, 'f', 6);
}

std::int64_t PieceMeterStart(std::int64_t cut, std::int64_t first, std::int64_t rate)
{
    // libebur128's step: a gated block every (rate + 5) / 10 frames, 400 ms long.
    const std::int64_t step = std::max<std::int64_t>((rate + 5) / 10, 1);
    // At 44100 Hz the step is 4410. A cut at 100000 lies in step 22, so the start is 19 * 4410 =
    // 83790, and the first block ends four steps on, at 101430, the first step after the cut.
    const std::int64_t start = (cut / step - 3) * step;
    if (start >= first)
        return std::max<std::int64_t>(start, 0);
    // A warm-up shorter than a block: the next step on the grid.
    return (first + step - 1) / step * step;
}

TSpanMeter::TSpanMeter(int channels, std::int64_t rate, bool floats, TSpan span)
    : FMeter(channels, rate),
      FFrameBytes(std::size_t(std::max(channels, 0)) * (floats ? sizeof(float) : sizeof(std::int16_t))),
      FFloats(floats),
      FSpan(span),
      FAt(span.Start)
{
}

// Measures the overlap of this block and the span. With FAt 1000, 500 frames and a span of 1200 to
// 1400, it skips 200 frames and measures the next 200.
void TSpanMeter::Add(const void* samples, std::size_t frames)
{
    const std::int64_t begin = std::max(FAt, FSpan.From);
    const std::int64_t end = FSpan.To < 0 ? FAt + std::int64_t(frames) : std::min(FAt + std::int64_t(frames), FSpan.To);
    if (end > begin) {
        const char* first = static_cast<const char*>(samples) + std::size_t(begin - FAt) * FFrameBytes;
        if (FFloats)
            FMeter.Add(reinterpret_cast<const float*>(first), std::size_t(end - begin));
        else
            FMeter.Add(reinterpret_cast<const std::int16_t*>(first), std::size_t(end - begin));
    }
    // Moves on even when nothing was measured, so blocks must come in order and without gaps.
    FAt += std::int64_t(frames);
}
