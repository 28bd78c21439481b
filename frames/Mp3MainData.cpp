/*
 * Separates the main data of layer III frames from the frames that carry it, and packs it into
 * frames again. Cutting strings the main data areas together into one run of bytes, where each
 * main_data_begin becomes a plain distance back, and slices that run at the frames' starts. Laying
 * goes the other way: it writes each frame's header and side information, then fills the main data
 * into the free bytes of earlier frames and its own. The header helpers give the sizes that both
 * this and a simulation of the reservoir depend on.
 */
#include "frames/Mp3MainData.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace {

// The version's two header bits.
int VersionBits(TMpegVersion version)
{
    // MPEG-2.5 takes the 0; the pattern 1 is reserved in the header.
    return version == TMpegVersion::Mpeg1 ? 3 : version == TMpegVersion::Mpeg2 ? 2 : 0;
}

// The frame's main data area: where it starts in the frame, and its bytes.
struct TArea {
    std::size_t Start = 0;
    std::size_t Bytes = 0;
};

std::optional<TArea> AreaOf(const TMp3FrameHeader& header)
{
    const int offset = MainDataOffset(header);
    if (header.Layer != 3 || header.FrameBytes < offset)
        return std::nullopt;
    return TArea{static_cast<std::size_t>(offset), static_cast<std::size_t>(header.FrameBytes - offset)};
}

// The main data areas of all frames one after the other: the reservoir as a
// decoder sees it, with where each frame's area starts in it.
struct TReservoirBytes {
    TMp3Bytes Bytes;
    std::vector<std::size_t> AreaStart;
};

std::optional<TReservoirBytes> JoinAreas(const char* data, const std::vector<TMp3FrameSpan>& frames)
{
    TReservoirBytes all;
    for (const TMp3FrameSpan& span : frames) {
        const std::optional<TArea> area = AreaOf(span.Header);
        if (!area)
            return std::nullopt;
        // Headers and side information are left out of Bytes, so main_data_begin can be subtracted
        // directly. Areas of 381 and 382 bytes start at 0 and 381.
        all.AreaStart.push_back(all.Bytes.size());
        const char* from = data + span.Offset + area->Start;
        all.Bytes.insert(all.Bytes.end(), from, from + area->Bytes);
    }
    return all;
}

// Writes one frame: header, CRC when it has one, side info and main data area.
void WriteFrame(const TMp3CutFrame& frame, int mainDataBegin, TMp3Bytes& out)
{
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(frame.Header.FrameBytes), 0);
    char* const bytes = out.data() + at;
    const std::array<char, 4> header = EncodeMp3FrameHeader(frame.Header);
    std::memcpy(bytes, header.data(), header.size());
    TMp3SideInfo info = frame.SideInfo;
    info.MainDataBegin = mainDataBegin;
    WriteMp3SideInfo(frame.Header, info, bytes);
    // The CRC covers the side information, so it is computed after that is written. It does not
    // cover the main data, which LayMp3MainData copies in later.
    if (frame.Header.HasCrc) {
        const std::uint16_t crc = Mp3FrameCrc(frame.Header, bytes);
        bytes[4] = static_cast<char>(crc >> 8);
        bytes[5] = static_cast<char>(crc & 0xFF);
    }
}

}  // namespace

std::array<char, 4> EncodeMp3FrameHeader(const TMp3FrameHeader& h)
{
    // The layer is stored inverted and the last bit is set when there is no CRC: MPEG-1 layer III
    // without one gives 0xE0 | 0x18 | 2 | 1 = 0xFB.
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
    // Index 0 means free format and 15 is invalid, so neither gives a frame size.
    if (bitrateIndex < 1 || bitrateIndex > 14)
        return std::nullopt;
    // Parsing the encoded bytes again brings the bitrate and FrameBytes in line with the new
    // index; setting the fields alone would leave them stale.
    return ParseMp3FrameHeader(bytes.data(), bytes.size());
}

int MainDataRoom(const TMp3FrameHeader& header, int freeBytes)
{
    // Free bytes beyond main_data_begin's limit are lost to this frame. With a limit of 511 and an
    // own area of 381, 100 free bytes give 481, but 600 give only 892.
    return std::min(freeBytes, MaxMainDataBegin(header.Version)) + header.FrameBytes - MainDataOffset(header);
}

std::optional<std::vector<TMp3FrameSpan>> FindMp3Frames(const char* data, std::size_t size)
{
    std::vector<TMp3FrameSpan> frames;
    // Every frame takes at least KMinMp3FrameBytes: the loop ends.
    for (std::size_t at = 0; at < size;) {
        const std::optional<TMp3FrameHeader> header = ParseMp3FrameHeader(data + at, size - at);
        // Each frame is compared with the first, and a partial frame at the end fails the whole
        // run. Empty input gives an empty list.
        if (!header || header->Layer != 3 || static_cast<std::size_t>(header->FrameBytes) > size - at ||
            (!frames.empty() && !header->SameStreamAs(frames.front().Header)))
            return std::nullopt;
        frames.push_back({at, *header});
        at += static_cast<std::size_t>(header->FrameBytes);
    }
    return frames;
}

std::optional<std::vector<TMp3CutFrame>> CutMp3MainData(const char* data, std::size_t size,
                                                        const std::vector<TMp3FrameSpan>& frames)
{
    const std::optional<TReservoirBytes> all = JoinAreas(data, frames);
    if (!all)
        return std::nullopt;
    std::vector<TMp3CutFrame> cut;
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const TMp3FrameSpan& span = frames[i];
        if (span.Offset > size || static_cast<std::size_t>(span.Header.FrameBytes) > size - span.Offset)
            return std::nullopt;
        std::optional<TMp3SideInfo> info =
            ParseMp3SideInfo(span.Header, data + span.Offset, static_cast<std::size_t>(span.Header.FrameBytes));
        if (!info)
            return std::nullopt;
        const auto back = static_cast<std::size_t>(info->MainDataBegin);
        const std::size_t areaEnd =
            all->AreaStart[i] + static_cast<std::size_t>(span.Header.FrameBytes - MainDataOffset(span.Header));
        // The first comparison guards the unsigned subtraction in the second. Since the first area
        // starts at 0, it also forces the first frame's main_data_begin to be 0.
        if (back > all->AreaStart[i] || (!starts.empty() && all->AreaStart[i] - back < starts.back()))
            return std::nullopt;
        const std::size_t start = all->AreaStart[i] - back;
        // Main data must end within its own frame's area and may not overlap the previous frame's.
        // With areas of 381 bytes and a second frame reaching 100 back, its data starts at 281, so
        // the first may need at most 281 bytes.
        if (start + static_cast<std::size_t>(info->MainDataBytes()) > areaEnd ||
            (!cut.empty() && start < starts.back() + static_cast<std::size_t>(cut.back().NeededBytes())))
            return std::nullopt;
        starts.push_back(start);
        cut.push_back({span.Header, *info, {}});
    }
    // A slice ends where the next one starts, which is known only once all starts are. The slices
    // leave no gaps, so ancillary bytes stay with the frame before them.
    for (std::size_t i = 0; i < cut.size(); ++i) {
        const std::size_t end = i + 1 < cut.size() ? starts[i + 1] : all->Bytes.size();
        cut[i].MainData.assign(all->Bytes.begin() + static_cast<std::ptrdiff_t>(starts[i]),
                               all->Bytes.begin() + static_cast<std::ptrdiff_t>(end));
    }
    return cut;
}

std::optional<std::vector<TMp3CutFrame>> CutMp3MainData(const char* data, std::size_t size)
{
    const std::optional<std::vector<TMp3FrameSpan>> frames = FindMp3Frames(data, size);
    if (!frames)
        return std::nullopt;
    return CutMp3MainData(data, size, *frames);
}

std::optional<TMp3Bytes> LayMp3MainData(const std::vector<TMp3CutFrame>& frames)
{
    TMp3Bytes out;
    // Where in `out` the main data bytes still free start, and how many.
    std::deque<std::pair<std::size_t, std::size_t>> free;  // (offset, bytes) of areas with room left
    int freeBytes = 0;
    for (const TMp3CutFrame& frame : frames) {
        const std::optional<TArea> area = AreaOf(frame.Header);
        if (!area || frame.SideInfo.MainDataBytes() > static_cast<int>(frame.MainData.size()))
            return std::nullopt;
        const int back = std::min(freeBytes, MaxMainDataBegin(frame.Header.Version));
        const int room = back + static_cast<int>(area->Bytes);
        if (frame.NeededBytes() > room)
            return std::nullopt;
        // Free areas are kept as offsets, not pointers, because `out` may move in memory as it
        // grows.
        const std::size_t frameAt = out.size();
        WriteFrame(frame, back, out);
        // The free areas form the last `freeBytes` bytes of main data areas.
        while (!free.empty() && freeBytes - static_cast<int>(free.front().second) >= back) {
            freeBytes -= static_cast<int>(free.front().second);
            free.pop_front();
        }
        // Trims the oldest area so that the queue starts exactly `back` bytes before this frame's
        // area. Areas of 60, 40 and 500 with a limit of 511: the 60 is dropped, then 29 of the 40
        // are skipped, leaving 11 + 500. Skipped bytes stay zero from WriteFrame.
        if (!free.empty() && freeBytes > back) {
            const auto skip = static_cast<std::size_t>(freeBytes - back);
            free.front().first += skip;
            free.front().second -= skip;
        }
        free.emplace_back(frameAt + area->Start, area->Bytes);
        // The needed bytes were checked against both the room and MainData, so only ancillary
        // bytes can be cut off here.
        const auto used = std::min<std::size_t>(frame.MainData.size(), static_cast<std::size_t>(room));
        std::size_t written = 0;
        // The queue now holds exactly `room` bytes and `used` is no more than that, so it cannot
        // run empty while bytes remain to be copied.
        while (written < used) {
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

std::vector<bool> LameCbrPadding(const TMp3FrameHeader& header, std::size_t frames)
{
    const long rate = header.SampleRate;
    // The remainder is the part of a byte left over per frame, in units of 1/rate. At 128 kbit/s
    // and 44100 Hz, 18432000 % 44100 = 42300; at 48000 Hz it is 0 and no frame is padded.
    const long bytesTimesRate = header.SamplesPerFrame / 8 * header.Bitrate * 1000L;
    const long fraction = rate > 0 ? bytesTimesRate % rate : 0;
    std::vector<bool> padding;
    padding.reserve(frames);
    // lame's lag of slots behind the bitrate, starting one fraction ahead.
    long lag = fraction;
    for (std::size_t i = 0; i < frames; ++i) {
        // With fraction 42300 the lag goes to 0 for frame 0, which is not padded, then to -42300
        // for frame 1, which is padded and brings it back to 1800. It gains 1800 with each padded
        // frame until frame 25 goes without.
        lag -= fraction;
        padding.push_back(lag < 0);
        if (lag < 0)
            lag += rate;
    }
    return padding;
}
