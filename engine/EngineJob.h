#pragma once
// The engine's work on one source as a TConversionJob. A video goes whole
// to ffmpeg (one unit). Any other source is opened and described once, by
// the first unit that runs; with one unit it is encoded whole through lame;
// with more, a long source is cut into as many pieces as it is long enough
// for (the units beyond end at once), each unit encodes its piece into an
// unnamed file of its own, and the pieces are joined into the output file in
// their order as they end (frames/Mp3JoinStream), each piece's file dropped
// once joined. The unit that ends last completes the tag, checks the file
// and names it; when the pieces do not join, it encodes the source whole.
// A track of a CUE sheet is the range of its image that the sheet gives,
// cut the same way, tagged from the sheet.
// With ReplayGain measured, the samples that go to lame are measured on the
// way (each piece its own share), and the file gets its track's values; a
// file held for its album's waits unnamed for NameHeld.

#include "common/FileNames.h"
#include "engine/ConversionTypes.h"
#include "engine/ConversionJob.h"
#include "engine/EncodingSettings.h"

#include <QString>

#include <memory>

struct TEngineJobSettings {
    TEncodingSettings Encoding;  // as stored; checked before they reach the tools
    QString AppPath;             // searched first for lame and ffmpeg
    double MinPieceSeconds = 30;
};

class TEngineJob final : public TConversionJob {
public:
    // `units` below 1 counts as 1; a video always has one.
    TEngineJob(TEngineJobSettings settings, TConversionSource source, TOutputName destination, int units);
    ~TEngineJob() override;
    TEngineJob(const TEngineJob&) = delete;
    TEngineJob& operator=(const TEngineJob&) = delete;

    int Units() const override;
    void RunUnit(int unit, const TProgressProc& progress) override;
    bool Result(TConversionReport& report) const override;
    bool HoldUnnamed() override;
    std::vector<const TLoudnessMeter*> Loudness() const override;
    bool NameHeld(const std::optional<TReplayGain>& album, TConversionReport& report) override;

    // Stops every unit as a cancel through one of them does, from any thread.
    void Cancel();

private:
    struct TState;
    const std::unique_ptr<TState> F;
};
