#include "engine/SplitEncode.h"

#include "audio/AudioLibEncoder.h"
#include "audio/AudioLibrary.h"
#include "audio/AudioSource.h"
#include "engine/AudrelDownmix.h"
#include "engine/FailureReasons.h"
#include "engine/PartFile.h"
#include "engine/SourceFaults.h"
#include "frames/Mp3InfoFrame.h"
#include "frames/Mp3Join.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

int SplitPieceCount(std::int64_t samples, std::int64_t rate, int maxPieces, double minPieceSeconds)
{
    if (samples <= 0 || rate <= 0 || maxPieces <= 1)
        return 1;
    const double seconds = double(samples) / double(rate);
    const double byLength = minPieceSeconds > 0 ? std::floor(seconds / minPieceSeconds) : double(maxPieces);
    // Each piece needs frames enough for its warm-up and the join's search.
    const double byFrames = std::floor(double(samples / KSplitFrameSamples) / double(KSplitRetryWarmUpFrames + KSplitWarmUpFrames));
    return int(std::clamp(std::min(byLength, byFrames), 1.0, double(maxPieces)));
}

std::vector<std::int64_t> SplitCuts(std::int64_t samples, int pieces)
{
    const std::int64_t frames = samples / KSplitFrameSamples;
    std::vector<std::int64_t> cuts;
    for (int k = 0; k < pieces; ++k)
        cuts.push_back(std::llround(double(k) * double(frames) / pieces) * KSplitFrameSamples);
    return cuts;
}

namespace {

// One piece: its samples [FirstSample, EndSample) (EndSample -1: to the end
// of the source) and its share of the progress, in source bytes.
struct TPiece {
    std::int64_t FirstSample = 0;
    std::int64_t EndSample = -1;
    std::int64_t ShareFrom = 0;
    std::int64_t ShareTo = 0;

    std::optional<TPartFile> File;  // made anew for each try
    std::atomic<std::int64_t> Done{0};
    bool Encoded = false;
    bool Stopped = false;    // stopped by a cancel or a sibling's failure
    bool ShortSource = false; // the source ended before the piece did
    std::optional<TFailure> Reason;
};

// What the pieces running at once share.
struct TPieceControl {
    std::atomic<bool> Stop{false};
    std::mutex Lock;
    std::condition_variable Ended;
    int Running = 0;
};

constexpr std::size_t KBlockBytes = 20000;

// Decodes and drops the source's first `bytes` bytes: the decoder gives the
// same samples from there as it gives a whole-file encoding.
bool SkipSource(HSTREAM source, std::int64_t bytes, const std::atomic<bool>& stop)
{
    std::vector<char> block(1 << 16);
    std::int64_t skipped = 0;
    while (skipped < bytes && !stop) {
        const auto want = DWORD(std::min<std::int64_t>(std::int64_t(block.size()), bytes - skipped));
        const DWORD got = BASS_ChannelGetData(source, block.data(), want);
        if (got == BASS_DATA_END || got == 0)
            return false;
        skipped += got;
    }
    return skipped == bytes;
}

void EncodePiece(const TSplitJob& job, TPiece& piece, TPieceControl& control)
{
    piece.File.emplace();
    if (const auto problem = piece.File->Create(job.Destination)) {
        piece.Reason = *problem;
        return;
    }
    TPipelineStreams streams;
    streams.Source = BASS_StreamCreateFile(false, job.Source, 0, 0, BASS_STREAM_DECODE | BASS_UNICODE);
    if (!streams.Source) {
        piece.Reason = FailureReason::SourceUnreadable(LastOpenError().Text);
        return;
    }
    streams.EncodingChannel = streams.Source;
    if (!SkipSource(streams.Source, piece.FirstSample * job.BytesPerSample, control.Stop)) {
        if (const TSourceFault fault = SourceFault(streams.Source); fault.Kind != TFaultKind::None)
            piece.Reason = FaultReason(fault, job.Rate);
        else if (control.Stop)
            piece.Stopped = true;
        else
            piece.ShortSource = true;
        return;
    }
    CreateDownmixStream(streams.Source, streams.EncodingChannel, streams.Downmix);
    BASS_CHANNELINFO info;
    BASS_ChannelGetInfo(streams.EncodingChannel, &info);
    const std::int64_t frameBytes = std::int64_t(info.chans) * ((info.flags & BASS_SAMPLE_FLOAT) ? 4 : 2);
    const HENCODE encoder =
        BASS_Encode_Start(streams.EncodingChannel, job.Encoder,
                          BASS_ENCODE_RF64 | BASS_ENCODE_WFEXT | BASS_ENCODE_AUTOFREE | BASS_UNICODE, nullptr,
                          nullptr, job.Environment, piece.File->Fd());
    const std::shared_ptr<AudioLib::TEncoder> feed = EncoderOf(encoder);
    if (!feed || frameBytes <= 0) {
        piece.Reason = FailureReason::ToolFailed(QStringLiteral("lame"), QString());
        return;
    }
    // A lame that keeps us waiting is given up once the pieces stop.
    feed->SetWaitProc([&control] { return !control.Stop; });

    std::int64_t left = piece.EndSample < 0 ? INT64_MAX : (piece.EndSample - piece.FirstSample) * frameBytes;
    const std::int64_t blockBytes = std::int64_t(KBlockBytes) - std::int64_t(KBlockBytes) % frameBytes;
    std::vector<char> block(KBlockBytes);
    bool encoderStopped = false;
    while (left > 0 && !control.Stop && BASS_ChannelIsActive(streams.EncodingChannel) != BASS_ACTIVE_STOPPED) {
        const DWORD got = BASS_ChannelGetData(streams.EncodingChannel, block.data(), DWORD(std::min(blockBytes, left)));
        if (got == BASS_DATA_END)
            break;
        left -= got;
        if (BASS_Encode_IsActive(encoder) == BASS_ACTIVE_STOPPED) {
            encoderStopped = true;
            break;
        }
        const auto position = std::int64_t(BASS_ChannelGetPosition(streams.Source, BASS_POS_BYTE));
        piece.Done = std::clamp<std::int64_t>(position - piece.ShareFrom, 0, piece.ShareTo - piece.ShareFrom);
    }
    const TSourceFault fault = SourceFault(streams.Source);
    const bool faulty = fault.Kind != TFaultKind::None;
    if (faulty || control.Stop) {
        feed->Stop();
        feed->SetWaitProc({});
        if (faulty)
            piece.Reason = FaultReason(fault, job.Rate);
        else
            piece.Stopped = true;
        return;
    }
    const bool finished = feed->Finish();
    feed->SetWaitProc({});
    if (!finished || encoderStopped) {
        if (control.Stop)
            piece.Stopped = true;
        else if (const auto problem = piece.File->WriteProblem())
            piece.Reason = *problem;
        else
            piece.Reason = FailureReason::ToolFailed(QStringLiteral("lame"), feed->ErrorLine());
        return;
    }
    if (piece.EndSample >= 0 && left > 0) {
        piece.ShortSource = true;
        return;
    }
    piece.Done = piece.ShareTo - piece.ShareFrom;
    piece.Encoded = true;
}

// Runs EncodePiece and tells the others when it failed.
void RunPiece(const TSplitJob& job, TPiece& piece, TPieceControl& control)
{
    try {
        EncodePiece(job, piece, control);
    } catch (const std::exception& error) {
        piece.Reason = FailureReason::ToolFailed(QStringLiteral("lame"), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        piece.Reason = FailureReason::ToolFailed(QStringLiteral("lame"), QString());
    }
    if (!piece.Encoded)
        control.Stop = true;
    const std::lock_guard<std::mutex> lock(control.Lock);
    --control.Running;
    control.Ended.notify_all();
}

// Stops the pieces and waits for their threads, whatever way the caller leaves.
struct TPieceThreads {
    TPieceControl& Control;
    std::vector<std::thread> Threads;

    explicit TPieceThreads(TPieceControl& control) : Control(control) {}
    TPieceThreads(const TPieceThreads&) = delete;
    TPieceThreads& operator=(const TPieceThreads&) = delete;
    ~TPieceThreads()
    {
        if (std::any_of(Threads.begin(), Threads.end(), [](const std::thread& thread) { return thread.joinable(); }))
            Control.Stop = true;
        JoinAll();
    }
    void JoinAll()
    {
        for (std::thread& thread : Threads)
            if (thread.joinable())
                thread.join();
    }
};

// Encodes `pieces` at once, each on a thread of its own, and reports their
// shares summed (plus `doneBefore`) every 50 ms. True when every piece was
// encoded.
bool RunPieces(const TSplitJob& job, const std::vector<TPiece*>& pieces, const TProgressProc& progress,
               std::int64_t doneBefore, bool& cancelled)
{
    TPieceControl control;
    control.Running = int(pieces.size());
    TPieceThreads threads(control);
    for (TPiece* piece : pieces)
        threads.Threads.emplace_back([&job, piece, &control] { RunPiece(job, *piece, control); });
    const std::int64_t total = job.Samples * job.BytesPerSample;
    for (;;) {
        bool ended = false;
        {
            std::unique_lock<std::mutex> lock(control.Lock);
            ended = control.Ended.wait_for(lock, std::chrono::milliseconds(50), [&] { return control.Running == 0; });
        }
        if (progress && !cancelled) {
            std::int64_t done = doneBefore;
            for (const TPiece* piece : pieces)
                done += piece->Done;
            bool cancel = false;
            progress(std::min(done, total), total, cancel);
            if (cancel) {
                cancelled = true;
                control.Stop = true;
            }
        }
        if (ended)
            break;
    }
    threads.JoinAll();
    return std::all_of(pieces.begin(), pieces.end(), [](const TPiece* piece) { return piece->Encoded; });
}

// The first failure's own reason: a piece stopped because a sibling failed
// has none.
TSplitOutcome FailureOf(const std::vector<TPiece*>& pieces, bool cancelled)
{
    for (const TPiece* piece : pieces)
        if (piece->Reason)
            return {TSplitResult::Failed, *piece->Reason};
    if (cancelled)
        return {TSplitResult::Cancelled, FailureReason::Cancelled()};
    if (std::any_of(pieces.begin(), pieces.end(), [](const TPiece* piece) { return piece->ShortSource; }))
        return {TSplitResult::NoJoin, {}};
    return {TSplitResult::Failed, FailureReason::ToolFailed(QStringLiteral("lame"), QString())};
}

// The piece file lame wrote, cut into frames.
std::optional<TMp3Piece> ReadPiece(TPiece& piece)
{
    if (!piece.File || !piece.File->Reopen())
        return std::nullopt;
    const int fd = piece.File->Fd();
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size <= 0)
        return std::nullopt;
    std::vector<char> bytes(std::size_t(status.st_size));
    std::size_t read = 0;
    while (read < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + read, bytes.size() - read, off_t(read));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        read += std::size_t(got);
    }
    return ReadMp3Piece(bytes.data(), bytes.size());
}

// Writes `size` bytes at `offset`: the errno of a write that failed or
// fell short, 0 when all went through.
int WriteAt(int fd, const char* data, std::size_t size, std::size_t offset)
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
int CutTo(int fd, std::size_t size)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return errno;
    while (status.st_size > off_t(size) && ::ftruncate(fd, off_t(size)) != 0)
        if (errno != EINTR)
            return errno;
    return 0;
}

// The header frame, then the audio frames, written in their order: the file
// holds nothing else. The errno of what failed, 0 when all was written.
int WriteJoined(int fd, const std::string& info, const TMp3Bytes& audio)
{
    if (const int error = WriteAt(fd, info.data(), info.size(), 0))
        return error;
    if (const int error = WriteAt(fd, audio.data(), audio.size(), info.size()))
        return error;
    return CutTo(fd, info.size() + audio.size());
}

// The frames of the joined stream: each piece's from its join on, up to the
// next piece's join, the last kept frame of a piece raised where the join
// asks for it.
// The pieces' frames are moved out: the joined stream is held once.
std::vector<TMp3CutFrame> JoinedFrames(std::vector<TMp3Piece>& pieces, const std::vector<TMp3Join>& joins)
{
    std::vector<TMp3CutFrame> frames;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::size_t from = k == 0 ? 0 : joins[k - 1].JoinAtB;
        const std::size_t to = k + 1 < pieces.size() ? joins[k].JoinAtA : pieces[k].Frames.size();
        frames.insert(frames.end(), std::make_move_iterator(pieces[k].Frames.begin() + std::ptrdiff_t(from)),
                      std::make_move_iterator(pieces[k].Frames.begin() + std::ptrdiff_t(to)));
        pieces[k].Frames = {};
        if (k + 1 < pieces.size() && joins[k].RaisedBitrateIndex) {
            const auto raised = WithBitrate(frames.back().Header, *joins[k].RaisedBitrateIndex, false);
            if (!raised)
                return {};
            frames.back().Header = *raised;
        }
    }
    return frames;
}

}  // namespace

TSplitOutcome EncodeInPieces(const TSplitJob& job, int output, const TProgressProc& progress)
{
    const int count = job.Pieces;
    const std::vector<std::int64_t> cuts = SplitCuts(job.Samples, count);
    std::vector<std::unique_ptr<TPiece>> pieces;
    for (int k = 0; k < count; ++k) {
        auto piece = std::make_unique<TPiece>();
        const std::int64_t cut = cuts[std::size_t(k)];
        const std::int64_t next = k + 1 < count ? cuts[std::size_t(k + 1)] : job.Samples;
        piece->FirstSample = k == 0 ? 0 : std::max<std::int64_t>(0, cut - KSplitWarmUpFrames * KSplitFrameSamples);
        piece->EndSample = k + 1 < count ? next + KSplitTailFrames * KSplitFrameSamples : -1;
        piece->ShareFrom = cut * job.BytesPerSample;
        piece->ShareTo = next * job.BytesPerSample;
        pieces.push_back(std::move(piece));
    }
    std::vector<TPiece*> all;
    for (const auto& piece : pieces)
        all.push_back(piece.get());
    bool cancelled = false;
    if (!RunPieces(job, all, progress, 0, cancelled))
        return FailureOf(all, cancelled);

    std::vector<TMp3Piece> read;
    for (const auto& piece : pieces) {
        std::optional<TMp3Piece> frames = ReadPiece(*piece);
        // Pieces of another stream (rate, channels) than the first never
        // join, nor do pieces lame resampled: their frames do not start at
        // the source's samples the cuts count.
        if (!frames || double(frames->Frames.front().Header.SampleRate) != job.Rate ||
            (!read.empty() && !frames->Frames.front().Header.SameStreamAs(read.front().Frames.front().Header)))
            return {TSplitResult::NoJoin, {}};
        read.push_back(std::move(*frames));
        piece->File.reset();
    }
    std::vector<TMp3Join> joins;
    for (int k = 1; k < count; ++k) {
        // MPEG-2 and 2.5 frames hold 576 samples: two of them to each 1152.
        const std::int64_t frameSamples = read.front().Frames.front().Header.SamplesPerFrame;
        if (frameSamples <= 0 || KSplitFrameSamples % frameSamples != 0)
            return {TSplitResult::NoJoin, {}};
        const auto choose = [&] {
            const std::int64_t aStart = pieces[std::size_t(k - 1)]->FirstSample / frameSamples;
            const std::int64_t bStart = pieces[std::size_t(k)]->FirstSample / frameSamples;
            const std::int64_t cut = cuts[std::size_t(k)] / frameSamples;
            const TMp3Piece& a = read[std::size_t(k - 1)];
            const std::size_t from = joins.empty() ? 0 : joins.back().JoinAtB;
            std::optional<TMp3Join> join = ChooseMp3Join(a.Frames, read[std::size_t(k)].Frames,
                                                         std::size_t(bStart - aStart), std::size_t(cut - aStart),
                                                         job.VariableBitrate);
            // The join must leave A frames of its own after its own join.
            return join && join->JoinAtA > from + 2 ? join : std::nullopt;
        };
        std::optional<TMp3Join> join = choose();
        if (!join) {
            // Once more, B from further back.
            TPiece& b = *pieces[std::size_t(k)];
            b.FirstSample = std::max(pieces[std::size_t(k - 1)]->FirstSample,
                                     cuts[std::size_t(k)] - KSplitRetryWarmUpFrames * KSplitFrameSamples);
            b.Done = 0;
            b.Encoded = false;
            const std::int64_t doneBefore = job.Samples * job.BytesPerSample - (b.ShareTo - b.ShareFrom);
            if (!RunPieces(job, {&b}, progress, doneBefore, cancelled))
                return FailureOf({&b}, cancelled);
            std::optional<TMp3Piece> again = ReadPiece(b);
            b.File.reset();
            if (!again || !again->Frames.front().Header.SameStreamAs(read.front().Frames.front().Header))
                return {TSplitResult::NoJoin, {}};
            read[std::size_t(k)] = std::move(*again);
            join = choose();
            if (!join)
                return {TSplitResult::NoJoin, {}};
        }
        joins.push_back(*join);
    }
    std::vector<TMp3CutFrame> frames = JoinedFrames(read, joins);
    std::optional<TMp3Bytes> audio = frames.empty() ? std::nullopt : LayMp3MainData(frames);
    frames = {};
    if (!audio)
        return {TSplitResult::NoJoin, {}};
    const std::optional<std::string> info =
        RebuildMp3InfoFrame(read.front().InfoFrame.data(), read.front().InfoFrame.size(), audio->data(), audio->size(),
                            read.front().EncoderDelay, read.back().EncoderPadding);
    if (!info)
        return {TSplitResult::NoJoin, {}};
    if (const int error = WriteJoined(output, *info, *audio)) {
        // The whole-file encoding writes the same file from its start, and
        // says in its own words why writing fails, should it fail again.
        CutTo(output, 0);
        return {TSplitResult::NoJoin, FailureReason::OutputFolderNotWritable(error)};
    }
    return {TSplitResult::Joined, {}};
}
