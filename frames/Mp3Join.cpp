/*
 * Picks the frame where one encoding of a stream hands over to another, and puts the frames of
 * both together. The choice simulates the bit reservoir: free bytes are carried from frame to
 * frame without writing anything. ChooseMp3Join combines this with the window check and returns
 * indices; JoinMp3Frames copies the frames on both sides and has their main data laid afresh.
 * JoinMp3Pieces builds the header frame last, since it is computed from the finished audio bytes.
 */
#include "frames/Mp3Join.h"

#include "frames/Mp3InfoFrame.h"
#include "frames/Mp3JoinStream.h"

#include <algorithm>
#include <array>

namespace {

// The side information as written, for comparing two frames.
std::vector<char> SideInfoBytes(const TMp3CutFrame& frame)
{
    // Zero-filled, so that bytes the writer leaves untouched compare equal.
    std::vector<char> bytes(static_cast<std::size_t>(MainDataOffset(frame.Header)), 0);
    WriteMp3SideInfo(frame.Header, frame.SideInfo, bytes.data());
    return bytes;
}

bool SameFrame(const TMp3CutFrame& x, const TMp3CutFrame& y)
{
    return EncodeMp3FrameHeader(x.Header) == EncodeMp3FrameHeader(y.Header) && x.MainData == y.MainData &&
           SideInfoBytes(x) == SideInfoBytes(y);
}

// The reservoir after laying `frame` with `header` after `freeBytes`.
std::optional<int> FreeBytesAfter(const TMp3CutFrame& frame, const TMp3FrameHeader& header, int freeBytes)
{
    const int room = MainDataRoom(header, freeBytes);
    if (frame.NeededBytes() > room)
        return std::nullopt;
    // Main data can be longer than the needed bytes, so the rest is kept from going negative: with
    // 700 bytes of room, 650 of data leave 50 free, and 720 of which 690 are needed leave none.
    return room - std::min(room, static_cast<int>(frame.MainData.size()));
}

// The reservoir before each frame of the window as the frames lay, from
// frame First on, as far as they lay.
std::vector<int> FreeBytesBeforeEach(const TMp3JoinWindow& a)
{
    // The result has one entry more than the frames that fit, and callers detect a misfit by its
    // length: if the second of three frames fails, two entries remain.
    std::vector<int> free{a.FreeBefore};
    for (const TMp3CutFrame* frame : a.Frames) {
        const std::optional<int> after = FreeBytesAfter(*frame, frame->Header, free.back());
        if (!after)
            break;
        free.push_back(*after);
    }
    return free;
}

// A's last kept frame at the smallest higher bitrate that makes B's frames
// fit, when one does; `freeBefore` is the reservoir before that frame.
std::optional<int> RaiseToFit(const TMp3CutFrame& lastOfA, int freeBefore, const std::vector<TMp3CutFrame>& b,
                              std::size_t joinAtB)
{
    // Index 15 is not a valid bitrate in an MP3 header. Going upward makes the first hit the
    // smallest.
    for (int index = lastOfA.Header.BitrateIndex + 1; index <= 14; ++index) {
        const std::optional<TMp3FrameHeader> raised = WithBitrate(lastOfA.Header, index, false);
        const std::optional<int> free = raised ? FreeBytesAfter(lastOfA, *raised, freeBefore) : std::nullopt;
        if (free && MainDataFits(b, joinAtB, *free))
            return index;
    }
    return std::nullopt;
}

}  // namespace

bool WindowsMeet(const TMp3CutFrame& lastOfA, const TMp3CutFrame& firstOfB)
{
    const TMp3SideInfo& before = lastOfA.SideInfo;
    const TMp3SideInfo& after = firstOfB.SideInfo;
    if (before.Channels != after.Channels || before.Granules < 1 || before.Granules > 2)
        return false;
    // The check above keeps this index at 0 or 1.
    const auto& lastGranule = before.Granule[static_cast<std::size_t>(before.Granules - 1)];
    for (std::size_t ch = 0; ch < static_cast<std::size_t>(before.Channels); ++ch)
        if (lastGranule[ch].EndsLong() != after.Granule[0][ch].StartsLong())
            return false;
    return true;
}

bool MainDataFits(const std::vector<TMp3CutFrame>& b, std::size_t first, int freeBytes)
{
    int free = freeBytes;
    for (std::size_t i = first; i < b.size() && i < first + KMp3CatchUpFrames; ++i) {
        const TMp3CutFrame& frame = b[i];
        const int room = MainDataRoom(frame.Header, free);
        // With enough free bytes for the frame's own back reference, B can lie from here on as it
        // was encoded, so later frames need no check.
        if (free >= frame.SideInfo.MainDataBegin)
            return true;
        if (frame.NeededBytes() > room)
            return false;
        free = room - std::min(room, static_cast<int>(frame.MainData.size()));
    }
    // No frame caught up. If B ran out before four frames, all of them fit: 10 frames with first 7
    // give 11 > 10. With first 6 the answer is no, since the vector may hold just the start of B.
    return first + KMp3CatchUpFrames > b.size();
}

TMp3JoinWindow WholeMp3JoinWindow(const std::vector<TMp3CutFrame>& a)
{
    // The window points into the caller's vector, which must outlive it and not reallocate.
    TMp3JoinWindow window;
    window.Frames.reserve(a.size());
    for (const TMp3CutFrame& frame : a)
        window.Frames.push_back(&frame);
    return window;
}

std::optional<int> FreeBytesBefore(const std::vector<TMp3CutFrame>& a, std::size_t joinAtA,
                                   std::optional<int> raisedIndex)
{
    if (joinAtA == 0 || joinAtA > a.size())
        return std::nullopt;
    TMp3JoinWindow before = WholeMp3JoinWindow(a);
    // The last kept frame is left out because it may be laid at a raised bitrate below.
    before.Frames.resize(joinAtA - 1);
    const std::vector<int> free = FreeBytesBeforeEach(before);
    if (free.size() < joinAtA)
        return std::nullopt;
    const TMp3CutFrame& last = a[joinAtA - 1];
    const std::optional<TMp3FrameHeader> header =
        raisedIndex ? WithBitrate(last.Header, *raisedIndex, false) : std::optional<TMp3FrameHeader>(last.Header);
    return header ? FreeBytesAfter(last, *header, free.back()) : std::nullopt;
}

std::optional<TMp3Join> ChooseMp3Join(const std::vector<TMp3CutFrame>& a, const std::vector<TMp3CutFrame>& b,
                                      std::size_t bStartsAtA, std::size_t cutAtA, bool variableBitrate)
{
    return ChooseMp3Join(WholeMp3JoinWindow(a), b, bStartsAtA, cutAtA, variableBitrate);
}

std::optional<TMp3Join> ChooseMp3Join(const TMp3JoinWindow& a, const std::vector<TMp3CutFrame>& b,
                                      std::size_t bStartsAtA, std::size_t cutAtA, bool variableBitrate)
{
    const std::size_t first = std::max(bStartsAtA + 2, a.First + 1);
    // The last term keeps the join inside B and does not wrap when B is empty. With bStartsAtA 10,
    // cutAtA 16, 20 frames of A held from 0 and 12 of B, the candidates run from 16 down to 12.
    const std::size_t last = std::min({cutAtA, a.End(), bStartsAtA + b.size() - std::min<std::size_t>(b.size(), 1)});
    if (a.Frames.empty() || b.empty() || last < first || !a[a.First].Header.SameStreamAs(b.front().Header))
        return std::nullopt;
    const auto candidate = [&](std::size_t atA) { return TMp3Join{atA, atA - bStartsAtA, false, std::nullopt}; };
    const auto windowsMeet = [&](std::size_t atA) { return WindowsMeet(a[atA - 1], b[atA - bStartsAtA]); };
    // freeBefore[i] is the reservoir before A's frame First + i.
    const std::vector<int> freeBefore = FreeBytesBeforeEach(a);
    // The first pass takes seamless joins only, the second any that fits,
    // raising A's last kept frame where that is allowed. Each walks back
    // from the cut.
    for (int pass = 0; pass < 2; ++pass) {
        // The lower bound is at least 2, so the unsigned counter cannot wrap and atA - 1 exists.
        for (std::size_t atA = last; atA >= first; --atA) {
            TMp3Join join = candidate(atA);
            if (!windowsMeet(atA))
                continue;
            if (pass == 0) {
                // A may end right at the join frame; there is then nothing to compare, and the
                // candidate is left to the second pass.
                join.Seamless = atA < a.End() && SameFrame(a[atA], b[join.JoinAtB]);
                if (join.Seamless)
                    return join;
                continue;
            }
            // A's frames lay up to the join (its reservoir before the last kept frame known).
            const std::size_t at = atA - a.First;
            // A frame of A before this join did not fit; an earlier candidate may still pass.
            if (freeBefore.size() <= at)
                continue;
            if (MainDataFits(b, join.JoinAtB, freeBefore[at]))
                return join;
            // Tried before stepping back, so a later join with a raised frame wins over an earlier
            // one without. An empty result leaves the condition false.
            if (variableBitrate &&
                (join.RaisedBitrateIndex = RaiseToFit(a[atA - 1], freeBefore[at - 1], b, join.JoinAtB)))
                return join;
        }
    }
    return std::nullopt;
}

std::optional<TMp3Bytes> JoinMp3Frames(const std::vector<TMp3CutFrame>& a, const std::vector<TMp3CutFrame>& b,
                                       const TMp3Join& join)
{
    if (join.JoinAtA == 0 || join.JoinAtA > a.size() || join.JoinAtB >= b.size())
        return std::nullopt;
    std::vector<TMp3CutFrame> frames(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(join.JoinAtA));
    if (join.RaisedBitrateIndex) {
        const std::optional<TMp3FrameHeader> raised = WithBitrate(frames.back().Header, *join.RaisedBitrateIndex, false);
        if (!raised)
            return std::nullopt;
        frames.back().Header = *raised;
    }
    frames.insert(frames.end(), b.begin() + static_cast<std::ptrdiff_t>(join.JoinAtB), b.end());
    return LayMp3MainData(frames);
}

std::optional<TMp3Piece> ReadMp3Piece(const char* data, std::size_t size)
{
    std::optional<TMp3PieceReader> reader = TMp3PieceReader::Open(MemoryMp3ReadAt(data, size));
    if (!reader)
        return std::nullopt;
    TMp3Piece piece{reader->InfoFrame(), {}, reader->EncoderDelay(), reader->EncoderPadding()};
    while (std::optional<TMp3CutFrame> frame = reader->Next())
        piece.Frames.push_back(std::move(*frame));
    // Next gives nothing both at the end and on failure; Failed tells them apart.
    if (reader->Failed() || piece.Frames.empty())
        return std::nullopt;
    return piece;
}

std::optional<TMp3Bytes> JoinMp3Pieces(const TMp3Piece& a, const TMp3Piece& b, const TMp3Join& join)
{
    std::optional<TMp3Bytes> frames = JoinMp3Frames(a.Frames, b.Frames, join);
    if (!frames)
        return std::nullopt;
    // Computed while the vector holds audio alone; inserting first would put the header frame's
    // own bytes into the counts and the music CRC.
    const std::optional<std::string> info = RebuildMp3InfoFrame(a.InfoFrame.data(), a.InfoFrame.size(), frames->data(),
                                                                frames->size(), a.EncoderDelay, b.EncoderPadding);
    if (!info)
        return std::nullopt;
    frames->insert(frames->begin(), info->begin(), info->end());
    return frames;
}
