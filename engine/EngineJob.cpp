#include "engine/EngineJob.h"

#include "audio/AudioSource.h"
#include "common/ChildProcess.h"
#include "engine/LameCommandLine.h"
#include "engine/ConversionEngine.h"
#include "engine/ConversionSteps.h"
#include "engine/FailureReasons.h"
#include "engine/Loudness.h"
#include "engine/PartFile.h"
#include "engine/RangeEncode.h"
#include "engine/SourceDescription.h"
#include "engine/SourceFaults.h"
#include "engine/SplitEncode.h"
#include "engine/ToolLocator.h"
#include "frames/Mp3JoinStream.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// One piece of a split source: the sample frames it is encoded from and to,
// and its own share of them.
struct TPiece {
    std::int64_t First = 0;  // its warm-up on; moved further back for a second try
    std::int64_t End = -1;   // the frame after its last, a few frames past the next cut; -1: the source's end
    std::int64_t Cut = 0;    // the first frame of its own share
    std::int64_t Next = 0;   // the first frame of the next piece's share (the source's length for the last)
    std::optional<TPartFile> File;  // what lame wrote, until it is joined
    bool Encoded = false;    // under the job's lock
    std::optional<TLoudnessMeter> Meter;  // its share measured, once encoded
};

// Writes `size` bytes at `offset`: the errno of a write that failed or
// fell short, 0 when all went through.
int WriteAt(int fd, const char* data, std::size_t size, std::uint64_t offset)
{
    std::size_t written = 0;
    while (written < size) {
        const ssize_t done = ::pwrite(fd, data + written, size - written, off_t(offset + written));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno != 0 ? errno : EIO;
        if (done == 0)
            return ENOSPC;
        written += std::size_t(done);
    }
    return 0;
}

// Cuts the file to `size` bytes where it is longer. Only shrinking: FAT
// through fusefat refuses to grow a file by ftruncate (EPERM).
int CutTo(int fd, std::uint64_t size)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return errno;
    while (status.st_size > off_t(size) && ::ftruncate(fd, off_t(size)) != 0)
        if (errno != EINTR)
            return errno;
    return 0;
}

// A joined file starts with an ID3v2 tag of padding alone, as large as
// this: the tag that is completed afterwards (and its ReplayGain values)
// takes its place, rather than moving the whole file behind a tag that grows.
constexpr std::size_t KJoinTagRoom = 4096;

// The join's frames are written in pieces of about this size.
constexpr std::size_t KJoinWriteSize = 1024 * 1024;

// An ID3v2.3 tag of `size` bytes, all padding.
std::string EmptyId3v2Tag(std::size_t size)
{
    std::string tag(size, '\0');
    const std::size_t body = size - 10;
    tag.replace(0, 5, "ID3\x03\x00", 5);
    for (int i = 0; i < 4; ++i)
        tag[std::size_t(6 + i)] = char((body >> (7 * (3 - i))) & 0x7F);  // synchsafe
    return tag;
}

TMp3ReadAt ReadAtOf(int fd)
{
    return [fd](std::int64_t offset, char* data, std::int64_t size) -> std::int64_t {
        for (;;) {
            const ssize_t got = ::pread(fd, data, std::size_t(size), off_t(offset));
            if (got < 0 && errno == EINTR)
                continue;
            return got < 0 ? -1 : std::int64_t(got);
        }
    };
}

}  // namespace

struct TEngineJob::TState {
    TState(TEngineJobSettings settings, TConversionSource source, TOutputName destination, int units)
        : Settings(std::move(settings)),
          Source(std::move(source.File)),
          Track(std::move(source.Track)),
          Destination(std::move(destination)),
          Video(IsVideoFile(Source) && !Track),
          Units(Video ? 1 : std::max(units, 1)),
          Measure(!Video && Settings.Encoding.ReplayGain == rgMeasure)
    {
    }

    const TEngineJobSettings Settings;
    const QString Source;
    const std::optional<TSheetTrack> Track;  // a track of a sheet: the range of Source it gives
    const TOutputName Destination;
    const bool Video;
    const int Units;
    const bool Measure;  // ReplayGain measured on the samples that go to lame
    std::atomic<bool> Hold{false};  // the written file waits unnamed for NameHeld

    std::once_flag Opened;
    // Set by Open, read-only after it.
    QString Lame;
    TLameCommandLine Tagged;    // the whole file's
    TLameCommandLine Untagged;  // the pieces': the tag is completed once, after the join
    bool VariableBitrate = false;
    TSourceDescription Description;
    TSourceOptions SourceOptions;  // what every unit opens the source with
    std::uint32_t Rate = 0;
    // The range converted: from Offset on, Length sample frames (as the
    // source or the sheet states them), to the source's end with ToEnd. The
    // pieces count their frames from Offset.
    std::int64_t Offset = 0;
    std::int64_t Length = 0;
    bool ToEnd = true;
    std::optional<TPartFile> Output;
    std::vector<std::unique_ptr<TPiece>> Pieces;
    std::optional<TMp3JoinStream> Join;

    std::atomic<bool> Cancelled{false};
    std::atomic<bool> StopPieces{false};  // a failure, a cancel, or a join given up

    mutable std::mutex Lock;
    // Under Lock:
    std::unique_ptr<TAudioSource> FirstSource;  // opened by Open, taken by the unit that starts at frame 0
    std::optional<TFailure> Failure;            // the first
    bool NoJoin = false;
    std::size_t NextJoin = 0;
    bool Joining = false;  // a unit is joining; the others leave their pieces to it
    int Ended = 0;
    bool Written = false;
    TConversionReport Outcome;

    // The join's writes, by the unit joining: the joined stream's bytes so far
    // (written behind the tag's room, or gathered and not written yet).
    std::uint64_t JoinWritten = 0;
    std::string JoinGathered;
    int JoinError = 0;

    // Writes what the join gathered: false once a write failed.
    bool WriteGathered()
    {
        if (JoinError == 0 && !JoinGathered.empty())
            JoinError = WriteAt(Output->Fd(), JoinGathered.data(), JoinGathered.size(),
                                KJoinTagRoom + JoinWritten - JoinGathered.size());
        JoinGathered.clear();
        return JoinError == 0;
    }

    // What was measured of the file written: one meter, or one a piece, in
    // order; set by the unit that finishes.
    std::vector<TLoudnessMeter> Measured;
    std::optional<TReplayGain> TrackValues;

    std::int64_t Milliseconds(std::int64_t frames) const { return Rate > 0 ? frames * 1000 / Rate : 0; }

    void Fail(const TFailure& failure)
    {
        {
            const std::lock_guard<std::mutex> lock(Lock);
            if (!Failure)
                Failure = failure;
        }
        StopPieces = true;
    }

    bool Failed() const
    {
        const std::lock_guard<std::mutex> lock(Lock);
        return Failure.has_value();
    }

    // The pieces cannot be trusted to join: the siblings stop, the unit that
    // ends last encodes the source whole.
    void GiveUpJoin()
    {
        {
            const std::lock_guard<std::mutex> lock(Lock);
            NoJoin = true;
        }
        StopPieces = true;
    }

    // Reports a unit's share done; false once the job is cancelled.
    bool Tell(const TProgressProc& progress, std::int64_t done, std::int64_t size)
    {
        if (Cancelled)
            return false;
        if (progress) {
            bool cancel = false;
            progress(done, size, cancel);
            if (cancel) {
                Cancelled = true;
                StopPieces = true;
                return false;
            }
        }
        return true;
    }

    // The source with its next frame at `first` of the range: the one Open
    // placed at the range's start, else one opened and placed anew. Null
    // when it cannot be; why is recorded.
    std::unique_ptr<TAudioSource> OpenSource(std::int64_t first)
    {
        if (first == 0) {
            const std::lock_guard<std::mutex> lock(Lock);
            if (FirstSource)
                return std::move(FirstSource);
        }
        TSourceOpenError error;
        std::unique_ptr<TAudioSource> source = TAudioSource::Open(Source, SourceOptions, error);
        if (!source) {
            Fail(first == 0 ? OpenFailureReason(Source, error) : FailureReason::SourceUnreadable(error.Text));
            return nullptr;
        }
        return PlaceSource(*source, Offset + first) ? std::move(source) : nullptr;
    }

    // Places the source's next frame at `frame`, or else decodes up to it
    // from the start. A source that ends before it is shorter than it said:
    // split pieces give up their join, a range has no sound to encode.
    bool PlaceSource(TAudioSource& source, std::int64_t frame)
    {
        if (frame <= 0 || source.Seek(std::uint64_t(frame)) ||
            SkipFrames(source, frame, [this] { return !StopPieces; }) >= frame)
            return true;
        if (const TSourceFault fault = source.Fault(); fault.Kind != TFaultKind::None)
            Fail(FaultReason(fault, Rate));
        else if (Cancelled)
            Fail(FailureReason::Cancelled());
        else if (StopPieces)
            ;  // a sibling's failure or a join given up says it
        else if (Pieces.size() > 1)
            GiveUpJoin();
        else
            Fail(FailureReason::NoSound());
        return false;
    }

    void Open();
    bool PlaceTrack(TAudioSource& source);
    void RunVideo(const TProgressProc& progress);
    std::optional<TFailure> EncodeWhole(const TProgressProc& progress);
    void EncodePiece(std::size_t k, const TProgressProc& progress);
    bool EncodePieceFrom(TPiece& piece, const TRangeProgress& report);
    void JoinEncoded(std::size_t k, const std::function<bool()>& keepGoing);
    bool JoinPiece(std::size_t k, const std::function<bool()>& keepGoing);
    bool WriteJoinedHeader();
    std::optional<TSpanMeter> SpanMeter(TSpanMeter::TSpan span) const;
    void TakeMeasure(std::vector<TLoudnessMeter> meters);
    bool FinishOutput(const TTagExtras& extras, bool addId3v1, TConversionReport& report);
    void EndUnit(const TProgressProc& progress);
    void Finish(const TProgressProc& progress);
};

void TEngineJob::TState::Open()
{
    if (const auto problem = Track ? SourceProblem(Source) : SheetOrSourceProblem(Source))
        return Fail(*problem);
    Lame = FindTool(Settings.AppPath, QStringLiteral("lame"));
    if (Lame.isEmpty())
        return Fail(FailureReason::ToolMissing(QStringLiteral("lame")));
    TSourceOpenError error;
    std::unique_ptr<TAudioSource> source = TAudioSource::Open(Source, {}, error);
    if (!source)
        return Fail(OpenFailureReason(Source, error));
    if (const auto problem = FormatProblem(source->Rate(), source->Channels()))
        return Fail(*problem);
    // Mixed down from floats: opened once more to deliver them.
    SourceOptions.Format = SourceFormatFor(source->Channels());
    if (SourceOptions.Format != source->Format()) {
        source = TAudioSource::Open(Source, SourceOptions, error);
        if (!source)
            return Fail(OpenFailureReason(Source, error));
    }
    Description = DescribeSource(*source, Source);
    if (Track)
        DescribeAsTrack(Description, *Track);
    Output.emplace();
    if (const auto problem = Output->Create(Destination.Name()))
        return Fail(*problem);

    // Values edited by hand outside what lame takes fall back to the defaults.
    const TEncodingSettings forTools = SettingsForTools(Settings.Encoding);
    const auto [mode, value] = LameModeFor(forTools.Mode, forTools.Bitrate, forTools.Quality);
    VariableBitrate = mode == lbmVBR;
    Tagged = BuildLameCommandLine(ChildOutputPath(), mode, value, forTools.BestAlgorithms,
                                  Description.HasTags ? &Description.Tags : nullptr);
    Untagged = BuildLameCommandLine(ChildOutputPath(), mode, value, forTools.BestAlgorithms, nullptr);
    Rate = Description.Rate;
    Length = std::int64_t(Description.LengthFrames);
    if (Track && !PlaceTrack(*source))
        return;

    const int count = SplitPieceCount(Length, Rate, Units, Settings.MinPieceSeconds);
    const std::vector<std::int64_t> cuts = SplitCuts(Length, count);
    for (int k = 0; k < count; ++k) {
        auto piece = std::make_unique<TPiece>();
        piece->Cut = cuts[std::size_t(k)];
        piece->Next = k + 1 < count ? cuts[std::size_t(k + 1)] : Length;
        piece->First = k == 0 ? 0 : std::max<std::int64_t>(0, piece->Cut - KSplitWarmUpFrames * KSplitFrameSamples);
        piece->End = k + 1 < count ? piece->Next + KSplitTailFrames * KSplitFrameSamples : ToEnd ? -1 : Length;
        Pieces.push_back(std::move(piece));
    }
    if (count > 1) {
        const std::string room = EmptyId3v2Tag(KJoinTagRoom);
        JoinError = WriteAt(Output->Fd(), room.data(), room.size(), 0);
        Join.emplace(
            [this](const char* data, std::size_t size) {
                JoinGathered.append(data, size);
                JoinWritten += size;
                return JoinGathered.size() < KJoinWriteSize || WriteGathered();
            },
            TMp3JoinSettings{VariableBitrate, (KSplitRetryWarmUpFrames + KSplitTailFrames) * KSplitFrameSamples});
    }
    const std::lock_guard<std::mutex> lock(Lock);
    FirstSource = std::move(source);
}

// The track's range of the image, and the image placed at its start: false
// when it cannot be (why is recorded).
bool TEngineJob::TState::PlaceTrack(TAudioSource& source)
{
    const TCueTrack& track = Track->Track();
    Offset = CueFrameToSample(track.StartFrame, Rate);
    ToEnd = track.EndFrame < 0;
    // To the image's end: as long as the image says, less the start (unknown when it says nothing).
    const std::int64_t end = ToEnd ? Length : CueFrameToSample(track.EndFrame, Rate);
    Length = std::max<std::int64_t>(0, end - Offset);
    return PlaceSource(source, Offset);
}

void TEngineJob::TState::RunVideo(const TProgressProc& progress)
{
    TConversionReport report;
    const bool written = ConvertWithFFmpeg(Settings.Encoding, Settings.AppPath, Source, Destination, progress, report);
    const std::lock_guard<std::mutex> lock(Lock);
    Written = written;
    Outcome = std::move(report);
}

// Why the whole source did not reach the output file; nothing when it did.
std::optional<TFailure> TEngineJob::TState::EncodeWhole(const TProgressProc& progress)
{
    const std::unique_ptr<TAudioSource> source = OpenSource(0);
    if (!source) {
        const std::lock_guard<std::mutex> lock(Lock);
        return Failure;
    }
    const std::int64_t size = Milliseconds(Length);
    std::optional<TSpanMeter> meter = SpanMeter({0, 0, -1});
    const TRangeOutcome outcome = EncodeRange(
        *source, ToEnd ? -1 : Length, {EncoderArguments(Lame, Tagged), Tagged.Environment, Output->Fd()},
        [&](std::int64_t frames) { return Tell(progress, Milliseconds(frames), size); },
        meter ? TSampleObserver([&meter](const void* samples, std::size_t frames) { meter->Add(samples, frames); })
              : TSampleObserver());
    switch (outcome.End) {
    case TRangeEnd::Encoded:
        if (meter) {
            std::vector<TLoudnessMeter> whole;
            whole.push_back(meter->Take());
            TakeMeasure(std::move(whole));
        }
        return std::nullopt;
    case TRangeEnd::SourceFailed:
        return FaultReason(outcome.Fault, Rate);
    case TRangeEnd::SourceEnded:
        // A track that the image ends inside of: cut short where it ends.
        if (outcome.Frames > 0 && !ToEnd)
            return FailureReason::CutShort(double(Offset + outcome.Frames) / Rate, double(Offset + Length) / Rate);
        return FailureReason::NoSound();
    case TRangeEnd::Stopped:
        return FailureReason::Cancelled();
    case TRangeEnd::EncoderFailed:
        break;
    }
    return ToolFailureReason(QStringLiteral("lame"), outcome.ErrorLine, *Output);
}

// Encodes the piece from its first frame into a file of its own: true when
// it is there whole; else the failure is recorded, or the join given up.
bool TEngineJob::TState::EncodePieceFrom(TPiece& piece, const TRangeProgress& report)
{
    const std::unique_ptr<TAudioSource> source = OpenSource(piece.First);
    if (!source)
        return false;
    piece.File.emplace();
    if (const auto problem = piece.File->Create(Destination.Name())) {
        Fail(*problem);
        return false;
    }
    const std::int64_t frames = piece.End < 0 ? -1 : piece.End - piece.First;
    // Its own share, from where its gated blocks meet those of the piece before.
    std::optional<TSpanMeter> meter =
        SpanMeter({piece.First, PieceMeterStart(piece.Cut, piece.First, Rate), piece.End < 0 ? -1 : piece.Next});
    const TRangeOutcome outcome = EncodeRange(
        *source, frames, {EncoderArguments(Lame, Untagged), Untagged.Environment, piece.File->Fd()},
        [&](std::int64_t done) { return report(piece.First + done); },
        meter ? TSampleObserver([&meter](const void* samples, std::size_t frames) { meter->Add(samples, frames); })
              : TSampleObserver());
    switch (outcome.End) {
    case TRangeEnd::Encoded:
        if (meter)
            piece.Meter = meter->Take();
        return true;
    case TRangeEnd::SourceEnded:
        if (!StopPieces)
            GiveUpJoin();
        break;
    case TRangeEnd::SourceFailed:
        Fail(FaultReason(outcome.Fault, Rate));
        break;
    case TRangeEnd::EncoderFailed:
        // A lame given up because the pieces stop has no word of its own.
        if (!StopPieces)
            Fail(ToolFailureReason(QStringLiteral("lame"), outcome.ErrorLine, *piece.File));
        break;
    case TRangeEnd::Stopped:
        if (Cancelled)
            Fail(FailureReason::Cancelled());
        break;
    }
    piece.File.reset();
    return false;
}

void TEngineJob::TState::EncodePiece(std::size_t k, const TProgressProc& progress)
{
    TPiece& piece = *Pieces[k];
    const std::int64_t from = Milliseconds(piece.Cut);
    const std::int64_t size = Milliseconds(piece.Next) - from;
    const auto report = [&](std::int64_t at) {
        return Tell(progress, std::clamp<std::int64_t>(Milliseconds(at) - from, 0, size), size) && !StopPieces;
    };
    if (!EncodePieceFrom(piece, report))
        return;
    // Its share is done; while it joins pieces (and encodes one again) the
    // unit still hears a cancel.
    JoinEncoded(k, [&] { return Tell(progress, size, size) && !StopPieces; });
}

// Marks piece k encoded and joins, in their order, the pieces that are
// ready, unless another unit is at it (which then joins this one too).
void TEngineJob::TState::JoinEncoded(std::size_t k, const std::function<bool()>& keepGoing)
{
    {
        const std::lock_guard<std::mutex> lock(Lock);
        Pieces[k]->Encoded = true;
        if (Joining)
            return;
        Joining = true;
    }
    for (;;) {
        std::size_t next = 0;
        {
            const std::lock_guard<std::mutex> lock(Lock);
            next = NextJoin;
            if (next >= Pieces.size() || !Pieces[next]->Encoded || StopPieces) {
                Joining = false;
                return;
            }
        }
        const bool joined = JoinPiece(next, keepGoing);
        const std::lock_guard<std::mutex> lock(Lock);
        if (!joined) {
            NoJoin = true;
            StopPieces = true;
            Joining = false;
            return;
        }
        ++NextJoin;
    }
}

// Adds piece k to the join, once more from further back when no frame of
// its warm-up joins; its file goes once it is joined. False when the pieces
// do not join (or the piece failed on its second try).
bool TEngineJob::TState::JoinPiece(std::size_t k, const std::function<bool()>& keepGoing)
{
    TPiece& piece = *Pieces[k];
    const auto add = [&] {
        if (!piece.File || !piece.File->Reopen())
            return TMp3JoinStep::Failed;
        return Join->AddPiece(ReadAtOf(piece.File->Fd()), piece.First, piece.Cut);
    };
    TMp3JoinStep step = add();
    if (step == TMp3JoinStep::NeedsMoreWarmUp && k > 0) {
        piece.First = std::max(Pieces[k - 1]->First, piece.Cut - KSplitRetryWarmUpFrames * KSplitFrameSamples);
        piece.File.reset();
        if (!EncodePieceFrom(piece, [&](std::int64_t) { return keepGoing(); }))
            return false;
        step = add();
    }
    piece.File.reset();
    if (step != TMp3JoinStep::Joined)
        return false;
    if (k > 0)
        return true;
    // Pieces that lame resampled do not join: their frames do not start at
    // the source's samples the cuts count. MPEG-2 and 2.5 frames hold 576
    // samples: two of them to each 1152.
    const std::optional<TMp3FrameHeader>& header = Join->StreamHeader();
    return header && std::uint32_t(header->SampleRate) == Rate && header->SamplesPerFrame > 0 &&
           KSplitFrameSamples % header->SamplesPerFrame == 0;
}

// The header frame over the zeros before the audio frames: false when it
// cannot be made or written.
bool TEngineJob::TState::WriteJoinedHeader()
{
    const std::optional<std::string> header = Join->Finish();
    if (!header || !WriteGathered())
        return false;
    const int fd = Output->Fd();
    return WriteAt(fd, header->data(), header->size(), KJoinTagRoom) == 0 && CutTo(fd, KJoinTagRoom + JoinWritten) == 0;
}

void TEngineJob::TState::EndUnit(const TProgressProc& progress)
{
    {
        const std::lock_guard<std::mutex> lock(Lock);
        if (++Ended < Units)
            return;
    }
    Finish(progress);
}

void TEngineJob::TState::Finish(const TProgressProc& progress)
{
    std::optional<TFailure> failure;
    bool noJoin = false;
    {
        const std::lock_guard<std::mutex> lock(Lock);
        failure = Failure;
        noJoin = NoJoin;
        FirstSource.reset();
    }
    const bool split = Pieces.size() > 1;
    if (split && failure && failure->Kind != TFailureKind::Cancelled && Output)
        failure = Output->WriteProblem().value_or(*failure);
    bool joined = false;
    if (!failure && split && !noJoin)
        joined = NextJoin == Pieces.size() && WriteJoinedHeader();
    Join.reset();
    if (joined && Measure) {
        std::vector<TLoudnessMeter> meters;
        for (const std::unique_ptr<TPiece>& piece : Pieces)
            if (piece->Meter)
                meters.push_back(std::move(*piece->Meter));
        TakeMeasure(std::move(meters));
    }
    if (!failure && split && !joined) {
        // No join to trust: the source goes whole through one lame, which
        // writes the file from its start (and says in its own words why
        // writing fails, should it fail again).
        Pieces.clear();
        CutTo(Output->Fd(), 0);
        failure = EncodeWhole(progress);
    }
    TConversionReport report;
    bool written = false;
    if (failure) {
        SetFailure(report, *failure);
    } else if (joined) {
        const TTagExtras extras =
            WithEncoderFields(Description.Extras, Description.HasTags ? &Description.Tags : nullptr);
        written = FinishOutput(extras, true, report);
    } else {
        written = FinishOutput(Description.Extras, false, report);
    }
    if (!written || !Hold)
        Output.reset();
    Pieces.clear();
    const std::lock_guard<std::mutex> lock(Lock);
    Written = written;
    Outcome = std::move(report);
}

// A meter of the samples that go to lame, when they are measured.
std::optional<TSpanMeter> TEngineJob::TState::SpanMeter(TSpanMeter::TSpan span) const
{
    if (!Measure)
        return std::nullopt;
    const TEncoderFormat format = EncoderFormatOf(Rate, Description.Channels);
    return TSpanMeter(int(format.Channels), format.Rate, format.Float, span);
}

void TEngineJob::TState::TakeMeasure(std::vector<TLoudnessMeter> meters)
{
    Measured = std::move(meters);
    std::vector<const TLoudnessMeter*> parts;
    for (const TLoudnessMeter& meter : Measured)
        parts.push_back(&meter);
    TrackValues = AlbumGain(parts);  // the pieces of one track together
}

// The written file's tag completed with the track's ReplayGain values, the
// file checked and named; a held file only completed: it waits unnamed.
bool TEngineJob::TState::FinishOutput(const TTagExtras& extras, bool addId3v1, TConversionReport& report)
{
    if (Hold)
        return CompletePartFile(*Output, extras, addId3v1, report);
    const TReplayGainTags replayGain{Settings.Encoding.ReplayGain, TrackValues, std::nullopt};
    return FinishPartFile(*Output, Destination, extras, addId3v1, report, replayGain);
}

TEngineJob::TEngineJob(TEngineJobSettings settings, TConversionSource source, TOutputName destination, int units)
    : F(std::make_unique<TState>(std::move(settings), std::move(source), std::move(destination), units))
{
}

TEngineJob::~TEngineJob() = default;

int TEngineJob::Units() const
{
    return F->Units;
}

void TEngineJob::RunUnit(int unit, const TProgressProc& progress)
{
    if (F->Video) {
        F->RunVideo(progress);
        return;
    }
    try {
        std::call_once(F->Opened, [this] { F->Open(); });
        const std::size_t count = F->Pieces.size();
        if (F->Failed() || unit < 0 || std::size_t(unit) >= count) {
            // Nothing to do: the source failed, or it is shorter than planned.
        } else if (count == 1) {
            if (const auto failure = F->EncodeWhole(progress))
                F->Fail(*failure);
        } else {
            F->EncodePiece(std::size_t(unit), progress);
        }
    } catch (const std::exception& error) {
        F->Fail(FailureReason::ToolFailed(QStringLiteral("lame"), QString::fromLocal8Bit(error.what())));
        F->EndUnit({});
        throw;
    } catch (...) {
        F->Fail(FailureReason::ToolFailed(QStringLiteral("lame"), QString()));
        F->EndUnit({});
        throw;
    }
    F->EndUnit(progress);
}

bool TEngineJob::Result(TConversionReport& report) const
{
    const std::lock_guard<std::mutex> lock(F->Lock);
    report = F->Outcome;
    return F->Written;
}

void TEngineJob::Cancel()
{
    F->Cancelled = true;
    F->StopPieces = true;
}

bool TEngineJob::HoldUnnamed()
{
    if (!F->Measure)
        return false;
    F->Hold = true;
    return true;
}

std::vector<const TLoudnessMeter*> TEngineJob::Loudness() const
{
    const std::lock_guard<std::mutex> lock(F->Lock);
    std::vector<const TLoudnessMeter*> meters;
    for (const TLoudnessMeter& meter : F->Measured)
        meters.push_back(&meter);
    return meters;
}

bool TEngineJob::NameHeld(const std::optional<TReplayGain>& album, TConversionReport& report)
{
    report = {};
    {
        const std::lock_guard<std::mutex> lock(F->Lock);
        if (!F->Written || !F->Output) {
            report = F->Outcome;
            return false;
        }
    }
    const TReplayGainTags replayGain{rgMeasure, F->TrackValues, album};
    const bool named = CheckPartFile(*F->Output, replayGain, report) && NamePartFile(*F->Output, F->Destination, report);
    const std::lock_guard<std::mutex> lock(F->Lock);
    F->Output.reset();
    F->Written = named;
    F->Outcome = report;
    return named;
}
