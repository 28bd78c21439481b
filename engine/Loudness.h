#pragma once
// Loudness of the samples that go to the encoder, measured as they go (EBU
// R128 through libebur128), and the ReplayGain values made from it: gain to
// ReplayGain 2.0's reference of -18 LUFS, and the sample peak.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// libebur128's meter, owned by TLoudnessMeter.
struct TLoudnessState;

struct TReplayGain {
    double GainDb = 0;  // to bring the audio to -18 LUFS
    double Peak = 0;    // the largest sample, 1.0 at full scale
};

// The meter of one track. Not copied; moved, it keeps its measure.
class TLoudnessMeter {
public:
    TLoudnessMeter(int channels, std::int64_t rate);
    ~TLoudnessMeter();
    TLoudnessMeter(TLoudnessMeter&&) noexcept;
    TLoudnessMeter& operator=(TLoudnessMeter&&) noexcept;

    // False when libebur128 does not take the channel count or rate.
    bool IsValid() const;

    // `frames` sample frames of interleaved samples, as the encoder gets them.
    void Add(const float* samples, std::size_t frames);
    void Add(const std::int16_t* samples, std::size_t frames);

    // The meter's track values; nothing before any gated block was measured
    // (less than 0.4 s, or silence all through).
    std::optional<TReplayGain> TrackGain() const;

    TLoudnessState* State() const { return FState.get(); }

private:
    std::unique_ptr<TLoudnessState> FState;
    int FChannels = 0;
};

// The album values of `tracks` together: the loudness of all their blocks as
// one, and the largest of their peaks. Nothing when no track has a measure.
// The meters of the pieces of one split track give that track's values so.
std::optional<TReplayGain> AlbumGain(const std::vector<const TLoudnessMeter*>& tracks);

// Where the meter of a piece that is measured from `cut` on starts, in a
// stream whose frames it has from `first` on: on the whole track's grid of
// 100 ms steps, one block (four steps) before the first step after `cut`.
// Its first gated block (400 ms) then ends at that step, just after the last block of
// the piece before (which ends at `cut` or before), so that the pieces'
// blocks together are the whole track's, each once. Never before `first`.
std::int64_t PieceMeterStart(std::int64_t cut, std::int64_t first, std::int64_t rate);

// A meter of the frames [From, To) of a stream of interleaved frames (16-bit
// integers or 32-bit floats) that begins at frame Start; To below 0: to its
// end. Fed with every block of the stream as it goes.
class TSpanMeter {
public:
    struct TSpan {
        std::int64_t Start = 0;
        std::int64_t From = 0;
        std::int64_t To = -1;
    };
    TSpanMeter(int channels, std::int64_t rate, bool floats, TSpan span);

    void Add(const void* samples, std::size_t frames);

    // What it measured, taken out once the stream has ended.
    TLoudnessMeter Take() { return std::move(FMeter); }

private:
    TLoudnessMeter FMeter;
    std::size_t FFrameBytes;
    bool FFloats;
    TSpan FSpan;
    std::int64_t FAt;  // the frame the next block begins with
};

// The texts players read in TXXX:REPLAYGAIN_* frames: "-6.52 dB", "0.988553".
QString ReplayGainText(double gainDb);
QString ReplayPeakText(double peak);
