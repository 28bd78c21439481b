#pragma once
// How far a batch has got and how long the rest will take, by play time.
//
// Each source weighs in with its play time: an hour of sound is an hour of
// work for the encoder, whether it comes as 600 MB of FLAC or 50 MB of Ogg.
// The play times come from a probe of each file's header (TBatchRun runs it
// on a thread of its own while the batch goes on) and are corrected by the
// converter's own measure once a conversion reports its length. A source not
// probed yet is estimated from its size at the seconds per byte seen so far
// for its kind of file (its extension), else for any kind. Only while no
// play time at all is known do the sizes themselves weigh.
//
// The share shown never goes back, and reaches 100 % only when every source
// has ended. The time left follows the pace of the conversions so far: a
// running source at its own pace of the last seconds (which changes as other
// conversions start and end beside it), a waiting one at the pace of the sources
// that go its route (a video's sound through ffmpeg goes faster than lame's
// thorough encoding), else of all; and it lays the rest of the work out over
// the conversions at once, so that a batch whose last file runs alone takes
// as long as that file.
//
// Times are seconds on any clock the caller chooses, passed in, so that the
// figures can be checked without waiting.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

class TBatchProgress {
public:
    struct TSource {
        std::int64_t Bytes = 0;  // size of the file; 0 when missing
        QString Kind;            // for estimates: files of one kind weigh alike per byte
        QString Route;           // for the time left: sources of one route go at one pace
    };

    // `jobs`: how many sources are converted at once (at least 1).
    TBatchProgress(std::vector<TSource> sources, int jobs);

    // The play time of a source, from a probe of its header: `unitsPerSecond`
    // of the converter's Position and Size make a second (0: not known).
    // Seconds of 0 or less tell nothing.
    void SetPlayTime(std::size_t source, double seconds, double unitsPerSecond);

    void Started(std::size_t source, double now);
    // The converter's report at `now`: Position of Size in its own measure
    // (Size 0: not known yet). A Size that converts into seconds corrects the
    // play time.
    void Reported(std::size_t source, std::int64_t Position, std::int64_t Size, double now);
    // Converted, failed or stopped: its whole weight counts as done.
    void Finished(std::size_t source, double now);

    // The part of the batch done, 0 to 1, as the weights stand now.
    double DoneShare() const;
    // The whole percentage to show: rounded (halves to even), never less
    // than the one shown before, and 100 only once every source has ended.
    int ShownPercent();
    // Seconds until the batch ends at the pace so far; negative while that
    // cannot be told (too little has been done, or too little time has passed).
    double SecondsLeft(double now) const;

    // The weight of a source as it stands: its play time, an estimate of it,
    // or its size (see above). For the bench and the tests.
    double Weight(std::size_t source) const;

private:
    enum class TState { Waiting, Running, Ended };
    struct TItem {
        std::int64_t Bytes = 0;
        int Kind = 0;                // index into FKinds
        int Route = 0;               // index of its route
        double Seconds = 0;          // known play time, 0 when not known
        double UnitsPerSecond = 0;
        TState State = TState::Waiting;
        double Fraction = 0;         // of its own work, 0 to 1
        double StartedAt = 0;
        double EndedAt = 0;
        // Its recent reports, (time, fraction), oldest first: its own pace.
        std::deque<std::pair<double, double>> Recent;
    };
    // Seconds and bytes of the sources of a kind whose play time is known.
    struct TKindRate {
        double Seconds = 0;
        double Bytes = 0;
    };
    // Weight done and the seconds it took, of the sources of a route or of all.
    struct TPace {
        double Done = 0;
        double Seconds = 0;
        double PerSecond() const { return Seconds > 0 ? Done / Seconds : 0; }
    };

    void KnowSeconds(TItem& item, double seconds);
    double DoneWeight() const;
    double TotalWeight() const;
    std::vector<TPace> Paces(double now, TPace& all) const;
    double SecondsOfRest(std::size_t source, double now, const std::vector<TPace>& paces, const TPace& all) const;
    double Makespan(double now) const;

    std::vector<TItem> FItems;
    std::vector<TKindRate> FKinds;
    std::size_t FRoutes = 0;
    TKindRate FAllKinds;
    const int FJobs;
    std::size_t FEnded = 0;
    double FFirstStart = -1;     // when the first source started
    int FShown = 0;
};
