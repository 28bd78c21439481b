/*
 * Joins MP3 pieces held whole in memory into one file. Each piece is split into its header frame
 * and its audio frames, the audio frames are cut so that each owns its main data, a join is chosen
 * for each neighbouring pair, and the kept frames are laid again with fresh main_data_begin
 * values. The header frame is made last, because its counts, seek table and checksums are taken
 * from the laid bytes. Joins have to be chosen in order: each depends on where the one before it
 * entered its piece and, for a laid reservoir, on what the frames up to there leave free.
 */
#include "Mp3JoinReference.h"

#include "frames/Mp3InfoFrame.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <iterator>

namespace Mp3JoinReference {
namespace {

// Where a frame's main data area lies, counted from the frame's own first byte and running to the
// frame's end.
struct TArea {
    std::size_t Start = 0;
    std::size_t Bytes = 0;
};

std::optional<TArea> AreaOf(const TMp3FrameHeader& header)
{
    const int offset = MainDataOffset(header);
    // An offset past the frame's end would make the size below negative and wrap to a huge value
    // in the cast. An area of 0 bytes is accepted.
    if (header.Layer != 3 || header.FrameBytes < offset)
        return std::nullopt;
    return TArea{static_cast<std::size_t>(offset), static_cast<std::size_t>(header.FrameBytes - offset)};
}

// The main data areas of all frames one after the other.
struct TReservoirBytes {
    TMp3Bytes Bytes;
    // Entry i is the index in Bytes at which frame i's area begins.
    std::vector<std::size_t> AreaStart;
};

std::optional<TReservoirBytes> JoinAreas(const char* data, const std::vector<TMp3FrameSpan>& frames)
{
    TReservoirBytes all;
    for (const TMp3FrameSpan& span : frames) {
        const std::optional<TArea> area = AreaOf(span.Header);
        if (!area)
            return std::nullopt;
        // Taken before the append, so it counts the areas of the earlier frames: two areas of 381
        // bytes start at 0 and 381.
        all.AreaStart.push_back(all.Bytes.size());
        const char* from = data + span.Offset + area->Start;
        all.Bytes.insert(all.Bytes.end(), from, from + area->Bytes);
    }
    return all;
}

// Appends a frame with its main data area still empty. Lay fills that area afterwards, partly with
// the data of later frames that reach back into it.
void WriteFrame(const TMp3CutFrame& frame, int mainDataBegin, TMp3Bytes& out)
{
    const std::size_t at = out.size();
    // Zeros stay in area bytes that no main data reaches. The resize may move the buffer, so the
    // pointer is taken after it.
    out.resize(at + static_cast<std::size_t>(frame.Header.FrameBytes), 0);
    char* const bytes = out.data() + at;
    const std::array<char, 4> header = EncodeMp3FrameHeader(frame.Header);
    std::memcpy(bytes, header.data(), header.size());
    TMp3SideInfo info = frame.SideInfo;
    info.MainDataBegin = mainDataBegin;
    WriteMp3SideInfo(frame.Header, info, bytes);
    // The CRC is computed from the bytes in `out`, so header and side info must be written first.
    // It goes high byte first right after the 4 header bytes.
    if (frame.Header.HasCrc) {
        const std::uint16_t crc = Mp3FrameCrc(frame.Header, bytes);
        bytes[4] = static_cast<char>(crc >> 8);
        bytes[5] = static_cast<char>(crc & 0xFF);
    }
}

std::vector<char> SideInfoBytes(const TMp3CutFrame& frame)
{
    std::vector<char> bytes(static_cast<std::size_t>(MainDataOffset(frame.Header)), 0);
    WriteMp3SideInfo(frame.Header, frame.SideInfo, bytes.data());
    return bytes;
}

bool SameFrame(const TMp3CutFrame& x, const TMp3CutFrame& y)
{
    // Unequal headers or main data end the comparison early, so the side info is written out just
    // for frames that agree in both.
    return EncodeMp3FrameHeader(x.Header) == EncodeMp3FrameHeader(y.Header) && x.MainData == y.MainData &&
           SideInfoBytes(x) == SideInfoBytes(y);
}

// The reservoir left after `frame` if it were laid with `header`, which may carry another bitrate
// than its own. The needed bytes must fit; data beyond them may be cut off. With a room of 500,
// main data of 381 leaves 119, and main data of 600 with 450 needed leaves 0.
std::optional<int> FreeBytesAfter(const TMp3CutFrame& frame, const TMp3FrameHeader& header, int freeBytes)
{
    const int room = MainDataRoom(header, freeBytes);
    if (frame.NeededBytes() > room)
        return std::nullopt;
    return room - std::min(room, static_cast<int>(frame.MainData.size()));
}

// The reservoir before each of `frames` from `from` on, after `start`; -1
// before `from`.
std::vector<int> FreeBytesBeforeEach(const std::vector<TMp3CutFrame>& frames, std::size_t from = 0, int start = 0)
{
    // Keeps the indices those of `frames`: with `from` 2 and `start` 100 the list begins -1, -1,
    // 100.
    std::vector<int> free(from, -1);
    free.push_back(start);
    for (std::size_t i = from; i < frames.size(); ++i) {
        const TMp3CutFrame& frame = frames[i];
        const std::optional<int> after = FreeBytesAfter(frame, frame.Header, free.back());
        // The list ends early at a frame that does not fit. A full list has one entry more than
        // `frames`, the reservoir after the last, so callers can tell by the length.
        if (!after)
            break;
        free.push_back(*after);
    }
    return free;
}

// Enlarges A's last kept frame so that it leaves more free bytes for B's first frames to reach
// back into. Bitrates are tried upwards, so the smallest raise that is enough wins.
std::optional<int> RaiseToFit(const TMp3CutFrame& lastOfA, int freeBefore, const std::vector<TMp3CutFrame>& b,
                              std::size_t joinAtB)
{
    // 14 is the highest bitrate index an MPEG audio header may carry, 15 being forbidden. A frame
    // already at 14 has nothing left to try.
    for (int index = lastOfA.Header.BitrateIndex + 1; index <= 14; ++index) {
        const std::optional<TMp3FrameHeader> raised = WithBitrate(lastOfA.Header, index, false);
        const std::optional<int> free = raised ? FreeBytesAfter(lastOfA, *raised, freeBefore) : std::nullopt;
        if (free && MainDataFits(b, joinAtB, *free))
            return index;
    }
    return std::nullopt;
}

// A piece once read. In the joined file the first piece gives header frame and encoder delay, the
// last one the padding.
struct TPiece {
    std::string InfoFrame;
    std::vector<TMp3CutFrame> Frames;
    int EncoderDelay = 0;
    int EncoderPadding = 0;
};

std::optional<TPiece> ReadPiece(const std::string& bytes)
{
    // The header frame must begin at byte 0 and lie whole within the piece.
    const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(bytes.data(), bytes.size());
    if (!header || static_cast<std::size_t>(header->FrameBytes) > bytes.size())
        return std::nullopt;
    const auto infoBytes = static_cast<std::size_t>(header->FrameBytes);
    const std::optional<TMp3InfoFrame> info = ParseMp3InfoFrame(bytes.data(), infoBytes);
    if (!info || !info->Lame)
        return std::nullopt;
    std::optional<std::vector<TMp3CutFrame>> frames = Cut(bytes.data() + infoBytes, bytes.size() - infoBytes);
    // JoinPieces takes the first frame of a piece without asking, which relies on this refusal of
    // a piece with no audio frames.
    if (!frames || frames->empty())
        return std::nullopt;
    return TPiece{bytes.substr(0, infoBytes), std::move(*frames), info->Lame->EncoderDelay,
                  info->Lame->EncoderPadding};
}

// The engine's JoinedFrames.
std::vector<TMp3CutFrame> JoinedFrames(std::vector<TPiece>& pieces, const std::vector<TMp3Join>& joins)
{
    std::vector<TMp3CutFrame> frames;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::size_t from = k == 0 ? 0 : joins[k - 1].JoinAtB;
        const std::size_t to = k + 1 < pieces.size() ? joins[k].JoinAtA : pieces[k].Frames.size();
        frames.insert(frames.end(), std::make_move_iterator(pieces[k].Frames.begin() + std::ptrdiff_t(from)),
                      std::make_move_iterator(pieces[k].Frames.begin() + std::ptrdiff_t(to)));
        pieces[k].Frames = {};
        // The raise belongs to A's last kept frame, which is at the back of the list until the
        // next round appends B's frames.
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

// A frame owns the bytes from where its main_data_begin points to where the next frame's points.
// Since the end comes from the following frame, the starts are gathered in a first pass and the
// bytes handed out in a second.
std::optional<std::vector<TMp3CutFrame>> Cut(const char* data, std::size_t size)
{
    const std::optional<std::vector<TMp3FrameSpan>> frames = FindMp3Frames(data, size);
    if (!frames)
        return std::nullopt;
    const std::optional<TReservoirBytes> all = JoinAreas(data, *frames);
    if (!all)
        return std::nullopt;
    std::vector<TMp3CutFrame> cut;
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < frames->size(); ++i) {
        const TMp3FrameSpan& span = (*frames)[i];
        std::optional<TMp3SideInfo> info =
            ParseMp3SideInfo(span.Header, data + span.Offset, static_cast<std::size_t>(span.Header.FrameBytes));
        if (!info)
            return std::nullopt;
        const auto back = static_cast<std::size_t>(info->MainDataBegin);
        const std::size_t areaEnd =
            all->AreaStart[i] + static_cast<std::size_t>(span.Header.FrameBytes - MainDataOffset(span.Header));
        // Reaching back beyond the first area would wrap the unsigned subtraction. A start before
        // the previous one would give the earlier frame a range that ends before it begins.
        if (back > all->AreaStart[i] || (!starts.empty() && all->AreaStart[i] - back < starts.back()))
            return std::nullopt;
        // With areas of 381 bytes, a second frame whose main_data_begin is 100 starts at 381 - 100
        // = 281, so the first frame owns bytes 0 to 280.
        const std::size_t start = all->AreaStart[i] - back;
        // The data has to end within the frame's own area and may not begin inside the bytes the
        // previous frame needs.
        if (start + static_cast<std::size_t>(info->MainDataBytes()) > areaEnd ||
            (!cut.empty() && start < starts.back() + static_cast<std::size_t>(cut.back().NeededBytes())))
            return std::nullopt;
        starts.push_back(start);
        cut.push_back({span.Header, *info, {}});
    }
    for (std::size_t i = 0; i < cut.size(); ++i) {
        // Spare bytes between two frames' data stay with the earlier one. The first start is 0, as
        // nothing lies before the first area, so the ranges cover all bytes once.
        const std::size_t end = i + 1 < cut.size() ? starts[i + 1] : all->Bytes.size();
        cut[i].MainData.assign(all->Bytes.begin() + static_cast<std::ptrdiff_t>(starts[i]),
                               all->Bytes.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return cut;
}

// Writes the frames end to end and pours their main data into the free bytes in stream order, each
// frame reaching back as far as the format and the reservoir allow.
std::optional<TMp3Bytes> Lay(const std::vector<TMp3CutFrame>& frames)
{
    TMp3Bytes out;
    // Unwritten stretches of `out`, oldest first, as position and length. Between frames their
    // lengths add up to freeBytes.
    std::deque<std::pair<std::size_t, std::size_t>> free;
    int freeBytes = 0;
    for (const TMp3CutFrame& frame : frames) {
        const std::optional<TArea> area = AreaOf(frame.Header);
        if (!area || frame.SideInfo.MainDataBytes() > static_cast<int>(frame.MainData.size()))
            return std::nullopt;
        // main_data_begin is a field of 9 bits in MPEG-1 and 8 bits in MPEG-2, so older free bytes
        // may be out of reach. With 600 free in MPEG-1 the reach is 511, and an area of 381 gives
        // a room of 892.
        const int back = std::min(freeBytes, MaxMainDataBegin(frame.Header.Version));
        const int room = back + static_cast<int>(area->Bytes);
        if (frame.NeededBytes() > room)
            return std::nullopt;
        const std::size_t frameAt = out.size();
        // The frame is appended before any main data is copied, because part of that data lands in
        // its own area.
        WriteFrame(frame, back, out);
        // Drops the oldest stretches that lie wholly out of reach, then shortens the one that lies
        // partly so; the dropped bytes stay zero. With stretches of 200 and 400 and a reach of
        // 511, none is dropped, and the first loses 89 bytes to leave 111 + 400.
        while (!free.empty() && freeBytes - static_cast<int>(free.front().second) >= back) {
            freeBytes -= static_cast<int>(free.front().second);
            free.pop_front();
        }
        if (!free.empty() && freeBytes > back) {
            const auto skip = static_cast<std::size_t>(freeBytes - back);
            free.front().first += skip;
            free.front().second -= skip;
        }
        free.emplace_back(frameAt + area->Start, area->Bytes);
        // Main data beyond the room is left out. The check of NeededBytes above means that this
        // cuts spare bytes at most.
        const auto used = std::min<std::size_t>(frame.MainData.size(), static_cast<std::size_t>(room));
        std::size_t written = 0;
        while (written < used) {
            // References into the queue's front, so the stretch itself shrinks as it is filled.
            // They are dead once it is popped.
            auto& [at, bytes] = free.front();
            const std::size_t step = std::min(bytes, used - written);
            std::memcpy(out.data() + at, frame.MainData.data() + written, step);
            written += step;
            at += step;
            bytes -= step;
            if (bytes == 0)
                free.pop_front();
        }
        freeBytes = room - static_cast<int>(used);
    }
    return out;
}

// Starts from a copy of the model's header frame and overwrites the fields that depend on the
// audio, leaving the others as they were. `audio` must be frames end to end with nothing between
// or after them.
std::optional<std::string> RebuildInfoFrame(const char* model, std::size_t modelSize, const char* audio,
                                            std::size_t audioSize, int encoderDelay, int encoderPadding)
{
    // Writes `count` bytes, high byte first: 0x1234 in 2 bytes becomes 12 34.
    const auto put = [](std::string& frame, std::size_t at, std::uint32_t value, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            frame[at + i] = static_cast<char>(value >> (8 * (count - 1 - i)) & 0xFF);
    };
    const std::optional<TMp3InfoFrame> info = ParseMp3InfoFrame(model, modelSize);
    std::vector<std::uint32_t> bitrates;
    for (std::size_t at = 0; at < audioSize;) {
        const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(audio + at, audioSize - at);
        if (!header || static_cast<std::size_t>(header->FrameBytes) > audioSize - at)
            return std::nullopt;
        bitrates.push_back(static_cast<std::uint32_t>(header->Bitrate));
        at += static_cast<std::size_t>(header->FrameBytes);
    }
    // The Xing fields are optional and follow one another, so the fixed offsets used below hold
    // just when all of them are present.
    const std::uint32_t fields = KXingFrames | KXingBytes | KXingToc | KXingQuality;
    if (!info || !info->Lame || info->Kind == TMp3InfoKind::Vbri || (info->Flags & fields) != fields ||
        bitrates.empty() || encoderDelay < 0 || encoderDelay > 0xFFF || encoderPadding < 0 || encoderPadding > 0xFFF)
        return std::nullopt;
    const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(model, modelSize);
    std::string frame(model, static_cast<std::size_t>(header->FrameBytes));
    // The header frame counts itself in the total, which must fit a field of 4 bytes.
    const std::uint64_t total = frame.size() + audioSize;
    if (total > 0xFFFFFFFFU)
        return std::nullopt;
    const std::size_t at = info->Offset;
    put(frame, at + 8, static_cast<std::uint32_t>(bitrates.size()), 4);
    put(frame, at + 12, static_cast<std::uint32_t>(total), 4);
    std::vector<std::uint64_t> sums;
    std::uint64_t sum = 0;
    for (const std::uint32_t bitrate : bitrates)
        sums.push_back(sum += bitrate);
    // Entry i is the share of the stream, in 256ths, that is reached at i percent of the frames,
    // weighted by bitrate. With 200 equal frames, entry 50 reads sums[100], which is 101 frames,
    // and gives 256 * 101 / 200 = 129. The cap is needed where the index hits the last frame, as
    // 256 does not fit a byte.
    for (std::size_t i = 1; i < 100; ++i)
        frame[at + 16 + i] = static_cast<char>(std::min<std::uint64_t>(255, 256 * sums[i * sums.size() / 100] / sum));
    frame[at + 16] = 0;
    const std::size_t lame = info->Lame->Offset;
    std::fill(frame.begin() + static_cast<std::ptrdiff_t>(lame + 11), frame.begin() + static_cast<std::ptrdiff_t>(lame + 19), 0);
    // Delay and padding share 3 bytes of 12 bits each, hence the limit of 0xFFF above: 1105 and
    // 777 are 0x451 and 0x309 and give 45 13 09.
    put(frame, lame + 21, static_cast<std::uint32_t>(encoderDelay) << 12 | static_cast<std::uint32_t>(encoderPadding), 3);
    put(frame, lame + 28, static_cast<std::uint32_t>(total), 4);
    put(frame, lame + 32, LameCrc16(audio, audioSize), 2);
    // Must come last, since this checksum covers the frame from its first byte up to the checksum
    // itself, with all the fields written above.
    put(frame, lame + 34, LameCrc16(frame.data(), lame + 34), 2);
    return frame;
}

// Looks for the frame at which B takes over from A, from the latest allowed back to the earliest.
// A first pass accepts just a seamless join, so an early seamless one beats a later plain one; the
// second pass asks whether B's data fits the reservoir A leaves.
std::optional<TMp3Join> Choose(const std::vector<TMp3CutFrame>& a, const std::vector<TMp3CutFrame>& b,
                               std::size_t bStartsAtA, std::size_t cutAtA, bool variableBitrate,
                               const std::vector<int>& freeBefore)
{
    // B's first two frames are never joined at. A lower bound of 2 also keeps `atA - 1` valid and
    // the unsigned countdown from wrapping.
    const std::size_t first = bStartsAtA + 2;
    // A may be used to its end, but B must still have a frame at the join. With B of 28 frames
    // starting at 28, A of 40 and the cut at 36, the range is 30 to 36. The inner min keeps an
    // empty B from wrapping.
    const std::size_t last = std::min({cutAtA, a.size(), bStartsAtA + b.size() - std::min<std::size_t>(b.size(), 1)});
    if (a.empty() || b.empty() || last < first || !a.front().Header.SameStreamAs(b.front().Header))
        return std::nullopt;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t atA = last; atA >= first; --atA) {
            TMp3Join join{atA, atA - bStartsAtA, false, std::nullopt};
            // These two frames become neighbours, so their block windows have to match in either
            // pass.
            if (!WindowsMeet(a[atA - 1], b[join.JoinAtB]))
                continue;
            if (pass == 0) {
                // A's own next frame equals the one B brings. When A is used up there is no such
                // frame to compare.
                join.Seamless = atA < a.size() && SameFrame(a[atA], b[join.JoinAtB]);
                if (join.Seamless)
                    return join;
                continue;
            }
            // The list may stop short where a frame did not fit, and holds -1 where the reservoir
            // is unknown.
            if (freeBefore.size() <= atA || freeBefore[atA - 1] < 0)
                continue;
            if (MainDataFits(b, join.JoinAtB, freeBefore[atA]))
                return join;
            // The assignment is meant: it records the raised index in the join. The raise starts
            // from the reservoir before A's last kept frame, since that frame's own size changes.
            if (variableBitrate &&
                (join.RaisedBitrateIndex = RaiseToFit(a[atA - 1], freeBefore[atA - 1], b, join.JoinAtB)))
                return join;
        }
    }
    return std::nullopt;
}

std::optional<TJoined> JoinPieces(const std::vector<TPlacedPiece>& placed, bool variableBitrate,
                                  TReservoir reservoir)
{
    std::vector<TPiece> pieces;
    for (const TPlacedPiece& piece : placed) {
        std::optional<TPiece> read = ReadPiece(piece.Bytes);
        if (!read)
            return std::nullopt;
        pieces.push_back(std::move(*read));
    }
    if (pieces.empty())
        return std::nullopt;
    const std::int64_t frameSamples = pieces.front().Frames.front().Header.SamplesPerFrame;
    std::vector<TMp3Join> joins;
    // Each round joins piece k to piece k - 1, with `from` the first frame of A that the joined
    // stream keeps.
    for (std::size_t k = 1; k < pieces.size(); ++k) {
        // Sample positions become frame numbers by whole division, using the first piece's frame
        // length for all pieces.
        const std::int64_t aStart = placed[k - 1].FirstSample / frameSamples;
        const std::int64_t bStart = placed[k].FirstSample / frameSamples;
        const std::int64_t cut = placed[k].CutSample / frameSamples;
        const std::size_t from = joins.empty() ? 0 : joins.back().JoinAtB;
        const std::vector<TMp3CutFrame>& a = pieces[k - 1].Frames;
        std::vector<int> freeBefore = FreeBytesBeforeEach(a);
        if (reservoir == TReservoir::Laid) {
            // The joined frames before A's first kept frame, as far as they are known.
            std::vector<TPiece> upToA(pieces.begin(), pieces.begin() + std::ptrdiff_t(k));
            std::vector<TMp3CutFrame> laid = JoinedFrames(upToA, joins);
            // JoinedFrames ran A to its end. Taking off A's frames from `from` on leaves just
            // those laid before it; for the first join that is none, and the reservoir starts at
            // 0.
            laid.resize(laid.size() - (a.size() - from));
            const std::vector<int> freeOfLaid = FreeBytesBeforeEach(laid);
            if (freeOfLaid.size() <= laid.size())
                return std::nullopt;
            freeBefore = FreeBytesBeforeEach(a, from, freeOfLaid.back());
        }
        const std::optional<TMp3Join> join = Choose(a, pieces[k].Frames, std::size_t(bStart - aStart),
                                                    std::size_t(cut - aStart), variableBitrate, freeBefore);
        // At least three frames of A must remain between the join before and this one.
        if (!join || join->JoinAtA <= from + 2)
            return std::nullopt;
        joins.push_back(*join);
    }
    const std::string model = pieces.front().InfoFrame;
    const int delay = pieces.front().EncoderDelay;
    const int padding = pieces.back().EncoderPadding;
    const std::vector<TMp3CutFrame> frames = JoinedFrames(pieces, joins);
    // JoinedFrames gives an empty list when a raise cannot be made, which counts as a failure
    // here.
    const std::optional<TMp3Bytes> audio = frames.empty() ? std::nullopt : Lay(frames);
    if (!audio)
        return std::nullopt;
    const std::optional<std::string> info =
        RebuildInfoFrame(model.data(), model.size(), audio->data(), audio->size(), delay, padding);
    if (!info)
        return std::nullopt;
    return TJoined{*info + std::string(audio->data(), audio->size()), joins};
}

}  // namespace Mp3JoinReference
