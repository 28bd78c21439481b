/*
 * Takes layer III frames apart and puts them together again around the bit reservoir.
 * TMp3MainDataCutter strings the frames' main data areas into one run of reservoir positions and
 * cuts it where the next frame's main data starts, so a frame comes out one call late and the last
 * one needs Finish(). TMp3FrameLayer goes the other way: Lay() appends a frame with an empty area,
 * pours main data into the oldest free bytes within reach, and flushes what is final. Once failed,
 * either one stays failed. The whole-stream functions are loops over these two.
 */
#include "frames/Mp3MainData.h"

#include <algorithm>
#include <cstring>

namespace {

// The version's two header bits.
int VersionBits(TMpegVersion version)
{
    return version == TMpegVersion::Mpeg1 ? 3 : version == TMpegVersion::Mpeg2 ? 2 : 0;
}

// The frame's main data area: where it starts in the frame, and its bytes.
struct TArea {
    std::size_t Start = 0;
    std::size_t Bytes = 0;
};

// Nothing for another layer or a frame too short for its own side information, so the subtraction
// below cannot go negative before its cast.
std::optional<TArea> AreaOf(const TMp3FrameHeader& header)
{
    const int offset = MainDataOffset(header);
    if (header.Layer != 3 || header.FrameBytes < offset)
        return std::nullopt;
    return TArea{static_cast<std::size_t>(offset), static_cast<std::size_t>(header.FrameBytes - offset)};
}

// Writes one frame: header, CRC when it has one, side info and main data area.
void WriteFrame(const TMp3CutFrame& frame, int mainDataBegin, TMp3Bytes& out)
{
    const std::size_t at = out.size();
    // Zero fill matters: area bytes that no main data reaches go to the sink as they are here.
    out.resize(at + static_cast<std::size_t>(frame.Header.FrameBytes), 0);
    char* const bytes = out.data() + at;
    const std::array<char, 4> header = EncodeMp3FrameHeader(frame.Header);
    std::memcpy(bytes, header.data(), header.size());
    TMp3SideInfo info = frame.SideInfo;
    info.MainDataBegin = mainDataBegin;
    WriteMp3SideInfo(frame.Header, info, bytes);
    if (frame.Header.HasCrc) {
        // The CRC covers the side information, so it is taken only after the new main_data_begin
        // is written.
        const std::uint16_t crc = Mp3FrameCrc(frame.Header, bytes);
        bytes[4] = static_cast<char>(crc >> 8);
        bytes[5] = static_cast<char>(crc & 0xFF);
    }
}

}  // namespace

std::array<char, 4> EncodeMp3FrameHeader(const TMp3FrameHeader& h)
{
    // Layer III is coded as 1 (4 - 3), and the protection bit is inverted: 0 means a CRC follows.
    const int b1 = 0xE0 | VersionBits(h.Version) << 3 | (4 - h.Layer) << 1 | (h.HasCrc ? 0 : 1);
    const int b2 = h.BitrateIndex << 4 | h.SampleRateIndex << 2 | (h.Padding ? 2 : 0) | (h.Private ? 1 : 0);
    const int b3 = static_cast<int>(h.ChannelMode) << 6 | h.ModeExtension << 4 | (h.Copyright ? 8 : 0) |
                   (h.Original ? 4 : 0) | h.Emphasis;
    return {static_cast<char>(0xFF), static_cast<char>(b1), static_cast<char>(b2), static_cast<char>(b3)};
}

std::optional<TMp3FrameHeader> WithBitrate(const TMp3FrameHeader& header, int bitrateIndex, bool padding)
{
    TMp3FrameHeader changed = header;
    changed.BitrateIndex = bitrateIndex;
    changed.Padding = padding;
    const std::array<char, 4> bytes = EncodeMp3FrameHeader(changed);
    // Index 0 (free format) and 15 (invalid) name no bitrate a frame size can be worked out from.
    if (bitrateIndex < 1 || bitrateIndex > 14)
        return std::nullopt;
    // Parsing the encoded bytes again brings the fields derived from bitrate and padding in line
    // with the new bits.
    return ParseMp3FrameHeader(bytes.data(), bytes.size());
}

int MainDataRoom(const TMp3FrameHeader& header, int freeBytes)
{
    // Example: an MPEG-1 stereo frame of 417 bytes without CRC has its area at 36; with 600 bytes
    // free, 511 are in reach, so the room is 511 + 417 - 36 = 892.
    return std::min(freeBytes, MaxMainDataBegin(header.Version)) + header.FrameBytes - MainDataOffset(header);
}

std::optional<std::vector<TMp3FrameSpan>> FindMp3Frames(const char* data, std::size_t size)
{
    std::vector<TMp3FrameSpan> frames;
    // Every frame takes at least KMinMp3FrameBytes: the loop ends.
    for (std::size_t at = 0; at < size;) {
        const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(data + at, size - at);
        // A frame cut short at the end fails the whole sequence, while empty input gives an empty
        // list.
        if (!header || header->Layer != 3 || static_cast<std::size_t>(header->FrameBytes) > size - at ||
            (!frames.empty() && !header->SameStreamAs(frames.front().Header)))
            return std::nullopt;
        frames.push_back({at, *header});
        at += static_cast<std::size_t>(header->FrameBytes);
    }
    return frames;
}

std::optional<TMp3CutFrame> TMp3MainDataCutter::Fail()
{
    FFailed = true;
    FWaiting.reset();
    FBytes = {};
    return std::nullopt;
}

std::optional<TMp3CutFrame> TMp3MainDataCutter::Push(const TMp3FrameHeader& header, const char* frame)
{
    if (FFailed)
        return std::nullopt;
    const std::optional<TArea> area = AreaOf(header);
    if (!area)
        return Fail();
    const std::optional<TMp3SideInfo> info =
        ParseMp3SideInfo(header, frame, static_cast<std::size_t>(header.FrameBytes));
    if (!info)
        return Fail();
    // The frame's main data starts main_data_begin bytes before its area, not
    // before the stream, and not before the waiting frame's main data ends;
    // it ends inside its own area.
    const std::uint64_t areaStart = FAreasEnd;
    const auto back = static_cast<std::uint64_t>(info->MainDataBegin);
    const std::uint64_t areaEnd = areaStart + area->Bytes;
    // Checked before the subtraction, which is unsigned and would wrap.
    if (back > areaStart)
        return Fail();
    const std::uint64_t start = areaStart - back;
    if (start + static_cast<std::uint64_t>(info->MainDataBytes()) > areaEnd ||
        (FWaiting && start < FWaitingStart + static_cast<std::uint64_t>(FWaiting->NeededBytes())))
        return Fail();

    FBytes.insert(FBytes.end(), frame + area->Start, frame + area->Start + area->Bytes);
    FAreasEnd = areaEnd;
    std::optional<TMp3CutFrame> whole;
    // Example with areas of 381 bytes: if the second frame reaches back 100, it starts at 381 -
    // 100 = 281, and the first frame gets positions 0 to 280, ancillary bytes included.
    if (FWaiting) {
        FWaiting->MainData.assign(FBytes.begin() + static_cast<std::ptrdiff_t>(FWaitingStart - FBase),
                                  FBytes.begin() + static_cast<std::ptrdiff_t>(start - FBase));
        whole = std::move(FWaiting);
    }
    FWaiting = TMp3CutFrame{header, *info, {}};
    FWaitingStart = start;
    // No later frame reaches back before the waiting frame's main data.
    FBytes.erase(FBytes.begin(), FBytes.begin() + static_cast<std::ptrdiff_t>(start - FBase));
    // Moved only after the erase, which still counts from the old base.
    FBase = start;
    return whole;
}

std::optional<TMp3CutFrame> TMp3MainDataCutter::Finish()
{
    if (FFailed || !FWaiting)
        return std::nullopt;
    std::optional<TMp3CutFrame> last = std::move(FWaiting);
    // Moving from an optional leaves it engaged, so it is emptied here; a second Finish() then
    // gives nothing.
    FWaiting.reset();
    last->MainData.assign(FBytes.begin() + static_cast<std::ptrdiff_t>(FWaitingStart - FBase), FBytes.end());
    FBytes = {};
    FBase = FAreasEnd;
    return last;
}

std::optional<std::vector<TMp3CutFrame>> CutMp3MainData(const char* data, std::size_t size,
                                                        const std::vector<TMp3FrameSpan>& frames)
{
    TMp3MainDataCutter cutter;
    std::vector<TMp3CutFrame> cut;
    for (const TMp3FrameSpan& span : frames) {
        if (span.Offset > size || span.Header.FrameBytes < 0 ||
            static_cast<std::size_t>(span.Header.FrameBytes) > size - span.Offset)
            return std::nullopt;
        if (std::optional<TMp3CutFrame> whole = cutter.Push(span.Header, data + span.Offset))
            cut.push_back(std::move(*whole));
        // Push gives nothing for the first frame too, so only Failed() tells an error apart.
        if (cutter.Failed())
            return std::nullopt;
    }
    if (std::optional<TMp3CutFrame> last = cutter.Finish())
        cut.push_back(std::move(*last));
    return cut;
}

std::optional<std::vector<TMp3CutFrame>> CutMp3MainData(const char* data, std::size_t size)
{
    const std::optional<std::vector<TMp3FrameSpan>> frames = FindMp3Frames(data, size);
    if (!frames)
        return std::nullopt;
    return CutMp3MainData(data, size, *frames);
}

bool TMp3FrameLayer::Lay(const TMp3CutFrame& frame)
{
    const std::optional<TArea> area = AreaOf(frame.Header);
    if (FFailed || !area || frame.SideInfo.MainDataBytes() > static_cast<int>(frame.MainData.size())) {
        FFailed = true;
        return false;
    }
    const int back = std::min(FFreeBytes, MaxMainDataBegin(frame.Header.Version));
    const int room = back + static_cast<int>(area->Bytes);
    if (frame.NeededBytes() > room) {
        FFailed = true;
        return false;
    }
    // Taken before WriteFrame lengthens FHeld: the stream offset where this frame begins.
    const std::uint64_t frameAt = FHeldAt + FHeld.size();
    WriteFrame(frame, back, FHeld);
    // The free parts are the last FFreeBytes bytes of the areas laid; the
    // frame reaches back into the last `back` of them.
    while (!FFree.empty() && FFreeBytes - static_cast<int>(FFree.front().second) >= back) {
        FFreeBytes -= static_cast<int>(FFree.front().second);
        FFree.pop_front();
    }
    // The oldest part left may be only partly in reach. Example: parts of 300 and 400 bytes with a
    // reach of 511: neither is dropped whole, 700 - 511 = 189 bytes are skipped, and 111 + 400
    // remain. FFreeBytes is set anew below.
    if (!FFree.empty() && FFreeBytes > back) {
        const auto skip = static_cast<std::size_t>(FFreeBytes - back);
        FFree.front().first += skip;
        FFree.front().second -= skip;
    }
    FFree.emplace_back(frameAt + area->Start, area->Bytes);
    // NeededBytes() fits in the room by now, so only ancillary bytes can be cut off.
    const auto used = std::min<std::size_t>(frame.MainData.size(), static_cast<std::size_t>(room));
    std::size_t written = 0;
    while (written < used) {
        // References into the deque: advancing them shrinks the free part itself. One frame's data
        // may run over several parts, jumping the headers and side information between them.
        auto& [at, bytes] = FFree.front();
        const std::size_t step = std::min(bytes, used - written);
        std::memcpy(FHeld.data() + (at - FHeldAt), frame.MainData.data() + written, step);
        written += step;
        at += step;
        bytes -= step;
        if (bytes == 0)
            FFree.pop_front();
    }
    FFreeBytes = room - static_cast<int>(used);
    // Bytes before the first free one are final.
    return Flush(FFree.empty() ? FHeldAt + FHeld.size() : FFree.front().first);
}

bool TMp3FrameLayer::Finish()
{
    return !FFailed && Flush(FHeldAt + FHeld.size());
}

bool TMp3FrameLayer::Flush(std::uint64_t upTo)
{
    // FFree holds stream offsets, not indexes into FHeld, so its entries stay valid when the front
    // of FHeld is erased.
    const auto count = static_cast<std::size_t>(upTo - FHeldAt);
    if (count == 0)
        return true;
    if (!FSink(FHeld.data(), count)) {
        FFailed = true;
        return false;
    }
    FHeld.erase(FHeld.begin(), FHeld.begin() + static_cast<std::ptrdiff_t>(count));
    FHeldAt = upTo;
    return true;
}

std::optional<TMp3Bytes> LayMp3MainData(const std::vector<TMp3CutFrame>& frames)
{
    TMp3Bytes out;
    TMp3FrameLayer layer([&out](const char* data, std::size_t size) {
        out.insert(out.end(), data, data + size);
        return true;
    });
    for (const TMp3CutFrame& frame : frames)
        if (!layer.Lay(frame))
            return std::nullopt;
    if (!layer.Finish())
        return std::nullopt;
    return out;
}

std::vector<bool> LameCbrPadding(const TMp3FrameHeader& header, std::size_t frames)
{
    const long rate = header.SampleRate;
    const long bytesTimesRate = header.SamplesPerFrame / 8 * header.Bitrate * 1000L;
    // Example: 128 kbit/s at 44100 Hz gives 144 * 128000 = 18432000, which leaves 42300 over 417
    // whole bytes. The lag goes 42300, 0 (no padding), then -42300 (padded, back up to 1800). At
    // 48000 Hz nothing is left over and no frame is padded.
    const long fraction = rate > 0 ? bytesTimesRate % rate : 0;
    std::vector<bool> padding;
    padding.reserve(frames);
    // lame's lag of slots behind the bitrate, starting one fraction ahead.
    long lag = fraction;
    for (std::size_t i = 0; i < frames; ++i) {
        lag -= fraction;
        padding.push_back(lag < 0);
        if (lag < 0)
            lag += rate;
    }
    return padding;
}
