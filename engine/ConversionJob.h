#pragma once
// How a batch sees a converter: what it can do, and the work one source
// becomes. A source is converted as one or more units of work: a whole file
// is one unit; a long source split into pieces is one unit a piece, and the
// units of one source may run at once on any threads, in any order, taken
// from the same queue as the units of other sources. The unit that ends
// last finishes the source (joins the pieces, completes the tag, checks and
// names the file) on its own thread, so that the caller only runs units.

#include "common/FileNames.h"
#include "engine/ConversionTypes.h"
#include "engine/Loudness.h"
#include "tags/CueSheet.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What a job converts: a whole file, or one track of a CUE sheet, the range
// of its image (File) from the track's start to the next track's, tagged
// from the sheet over the image's own tags.
struct TConversionSource {
    TConversionSource(QString file) : File(std::move(file)) {}  // a whole file, as it is named
    TConversionSource(QString file, std::optional<TSheetTrack> track) : File(std::move(file)), Track(std::move(track)) {}

    QString File;
    std::optional<TSheetTrack> Track;
};

// What a converter declares to the batch.
struct TConverterTraits {
    // Whether a long source may be given more than one unit.
    bool CanSplit = false;
    // The shortest piece worth a unit of its own, in seconds of play time.
    double ShortestPieceSeconds = 30;
};

// The work of one source. Made by TConverter::Prepare; lives until every
// unit has ended. Thread-safe: its units run at once on several threads.
class TConversionJob {
public:
    virtual ~TConversionJob() = default;

    // How many units the job has (at least 1), fixed when it is made.
    virtual int Units() const = 0;

    // Runs unit `unit` (0 to Units() - 1) on the calling thread. `progress`
    // is called as it goes with the unit's own share done and its size, in
    // milliseconds of play time where the converter knows them (Size 0: not
    // known yet), and its Cancel stops the unit (and so the job) at its next
    // report. A unit may find that it has nothing to do (a source shorter
    // than planned: fewer pieces) and end at once. The unit that ends last
    // finishes the job on its thread before it returns. Nothing escapes but
    // what the converter itself lets pass (as ConvertFile does).
    virtual void RunUnit(int unit, const TProgressProc& progress) = 0;

    // Once every unit has ended: true when the MP3 file was written, and in
    // `report` the file written or why it failed.
    virtual bool Result(TConversionReport& report) const = 0;

    // Album values. Asked before any unit runs: the file, once written
    // whole, is to wait without its name (WrittenFile empty) until NameHeld
    // gives it the album's values and its name, or the job goes, and the
    // file with it. False when the job measures nothing (and so names its
    // file itself as usual).
    virtual bool HoldUnnamed() { return false; }
    // Once every unit has ended, what was measured of a held file: one
    // meter, or one a piece; none for silence.
    virtual std::vector<const TLoudnessMeter*> Loudness() const { return {}; }
    // Writes the album values (none: the track's alone) into the held file,
    // checks it and names it; false, with the reason in `report`, when any of
    // it fails. Once, on any thread, after every unit has ended.
    virtual bool NameHeld(const std::optional<TReplayGain>& /*album*/, TConversionReport& report)
    {
        report = {};
        return false;
    }
};

// A converter: its traits, and the job a source becomes.
class TConverter {
public:
    virtual ~TConverter() = default;
    virtual TConverterTraits Traits() const = 0;
    // The job converting `source` into `destination` in `units` units
    // (1: whole; more only when Traits().CanSplit). Makes no file and opens
    // nothing yet: the units do that.
    virtual std::unique_ptr<TConversionJob> Prepare(const TConversionSource& source, const TOutputName& destination,
                                                    int units) const = 0;
};
