#include "frames/Mp3Check.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t KWindowBytes = 64 * 1024;

// Tags that may stand one before the other at the end: an APEv2 tag and an
// ID3v2 tag with a footer, in either order, before the ID3v1 tag.
constexpr int KMaxTrailingTags = 4;

// Frames in a row that make bytes after junk count as frames again.
constexpr int KFramesInRun = 3;

// The file seen through a window of 64 KiB that moves forward as it is read.
class TByteWindow {
public:
    TByteWindow(std::int64_t fileSize, const TMp3ReadAt& readAt) : FFileSize(fileSize), FReadAt(readAt) {}

    // The `count` bytes at `offset`: nullptr when they are not all inside the
    // file, `count` exceeds the window, or reading failed.
    const char* Bytes(std::int64_t offset, std::size_t count)
    {
        const auto wanted = static_cast<std::int64_t>(count);
        if (FFailed || offset < 0 || count > KWindowBytes || offset > FFileSize - wanted)
            return nullptr;
        if ((offset < FStart || offset + wanted > FStart + FHeld) && !Fill(offset))
            return nullptr;
        return FBuffer.data() + (offset - FStart);
    }

    bool Failed() const { return FFailed; }

private:
    // Reads the window anew from `offset`, as far as the file goes.
    bool Fill(std::int64_t offset)
    {
        const std::int64_t wanted = std::min<std::int64_t>(KWindowBytes, FFileSize - offset);
        FBuffer.resize(KWindowBytes);
        FHeld = 0;
        for (std::int64_t held = 0; held < wanted;) {
            const std::int64_t got = FReadAt(offset + held, FBuffer.data() + held, wanted - held);
            if (got <= 0 || got > wanted - held) {
                FFailed = true;
                return false;
            }
            held += got;
        }
        FStart = offset;
        FHeld = wanted;
        return true;
    }

    const std::int64_t FFileSize;
    const TMp3ReadAt& FReadAt;
    std::vector<char> FBuffer;
    std::int64_t FStart = 0;
    std::int64_t FHeld = 0;
    bool FFailed = false;
};

bool StartsWith(const char* data, std::size_t size, const char* text)
{
    const std::size_t length = std::strlen(text);
    return size >= length && std::memcmp(data, text, length) == 0;
}

// One check of one file: each step reads on from where the last stopped and
// returns false once it has set a flaw.
class TLayoutCheck {
public:
    TLayoutCheck(std::int64_t fileSize, const TMp3ReadAt& readAt) : FWindow(fileSize, readAt)
    {
        FResult.FileSize = fileSize;
    }

    TMp3Check Run()
    {
        if (FResult.FileSize < 0)
            SetFlaw(TMp3Flaw::Unreadable, 0);
        else if (SkipLeadingTags() && FindTrailingTags() && WalkFrames())
            CompareWithHeaderFrame();
        return FResult;
    }

private:
    bool SetFlaw(TMp3Flaw flaw, std::int64_t offset)
    {
        FResult.Flaw = flaw;
        FResult.FlawOffset = offset;
        return false;
    }

    // ID3v2 tags, one after the other, from the start of the file.
    bool SkipLeadingTags()
    {
        std::int64_t at = 0;
        while (FResult.FileSize - at >= static_cast<std::int64_t>(KID3v2HeaderBytes)) {
            const char* const header = FWindow.Bytes(at, KID3v2HeaderBytes);
            if (!header)
                return SetFlaw(TMp3Flaw::Unreadable, at);
            const std::optional<std::uint64_t> bytes = ID3v2TagBytes(header, KID3v2HeaderBytes);
            if (!bytes)
                break;
            if (*bytes > static_cast<std::uint64_t>(FResult.FileSize - at))
                return SetFlaw(TMp3Flaw::TruncatedTag, at);
            at += static_cast<std::int64_t>(*bytes);
        }
        FResult.AudioStart = at;
        return true;
    }

    // The ID3v1 tag at the very end, and the APEv2 or appended ID3v2 tags
    // before it.
    bool FindTrailingTags()
    {
        FResult.AudioEnd = FResult.FileSize;
        if (Room() >= static_cast<std::int64_t>(KID3v1Bytes)) {
            const std::int64_t at = FResult.AudioEnd - static_cast<std::int64_t>(KID3v1Bytes);
            const char* const tag = FWindow.Bytes(at, KID3v1Bytes);
            if (!tag)
                return SetFlaw(TMp3Flaw::Unreadable, at);
            if (IsID3v1Tag(tag, KID3v1Bytes))
                FResult.AudioEnd = at;
        }
        for (int i = 0; i < KMaxTrailingTags; ++i) {
            const TTrailingTag tag = TrailingTagBefore(FResult.AudioEnd);
            if (tag.ReadFailed)
                return SetFlaw(TMp3Flaw::Unreadable, FResult.AudioEnd);
            if (!tag.Bytes)
                break;
            if (*tag.Bytes > static_cast<std::uint64_t>(Room()))
                return SetFlaw(TMp3Flaw::TruncatedTag, FResult.AudioEnd);
            FResult.AudioEnd -= static_cast<std::int64_t>(*tag.Bytes);
        }
        return true;
    }

    // The bytes between the leading and the trailing tags found so far.
    std::int64_t Room() const { return FResult.AudioEnd - FResult.AudioStart; }

    struct TTrailingTag {
        bool ReadFailed = false;
        std::optional<std::uint64_t> Bytes;
    };

    // An APEv2 or appended ID3v2 tag that ends at `end`: its size.
    TTrailingTag TrailingTagBefore(std::int64_t end)
    {
        const std::int64_t room = end - FResult.AudioStart;
        if (room >= static_cast<std::int64_t>(KApeFooterBytes)) {
            const char* const footer = FWindow.Bytes(end - static_cast<std::int64_t>(KApeFooterBytes), KApeFooterBytes);
            if (!footer)
                return {true, std::nullopt};
            if (const std::optional<std::uint64_t> bytes = ApeTagBytes(footer, KApeFooterBytes))
                return {false, bytes};
        }
        if (room >= static_cast<std::int64_t>(KID3v2HeaderBytes)) {
            const char* const footer = FWindow.Bytes(end - static_cast<std::int64_t>(KID3v2HeaderBytes), KID3v2HeaderBytes);
            if (!footer)
                return {true, std::nullopt};
            return {false, ID3v2FooterTagBytes(footer, KID3v2HeaderBytes)};
        }
        return {};
    }

    // Frame after frame from the end of the leading tags to the start of the
    // trailing ones.
    bool WalkFrames()
    {
        std::int64_t at = FResult.AudioStart;
        if (at == FResult.AudioEnd)
            return SetFlaw(TMp3Flaw::NoFrames, at);
        while (at < FResult.AudioEnd) {
            const std::int64_t left = FResult.AudioEnd - at;
            const char* const bytes = FWindow.Bytes(at, static_cast<std::size_t>(std::min<std::int64_t>(left, 4)));
            if (!bytes)
                return SetFlaw(TMp3Flaw::Unreadable, at);
            const std::optional<TMp3FrameHeader> header =
                ParseMp3FrameHeader(bytes, static_cast<std::size_t>(std::min<std::int64_t>(left, 4)));
            if (!header || (FResult.FirstHeader && !Continues(*header)))
                return SetFlaw(WhatIsAt(at), at);
            if (header->FrameBytes > left)
                return SetFlaw(TMp3Flaw::TruncatedFrame, at);
            if (!TakeFrame(at, *header))
                return SetFlaw(TMp3Flaw::Unreadable, at);
            at += header->FrameBytes;
            FResult.FramesEnd = at;
        }
        return true;
    }

    // Counts the frame at `at` (or takes it as the header frame when it is
    // the first and holds one) and adds its bytes to the music CRC.
    bool TakeFrame(std::int64_t at, const TMp3FrameHeader& header)
    {
        const auto size = static_cast<std::size_t>(header.FrameBytes);
        const char* const frame = FWindow.Bytes(at, size);
        if (!frame)
            return false;
        if (!FResult.FirstHeader) {
            FResult.FirstHeader = header;
            FResult.Info = ParseMp3InfoFrame(frame, size);
            if (FResult.Info) {
                FHeaderFrameAt = at;
                FHeaderFrameBytes = header.FrameBytes;
                return true;
            }
        }
        if (!FStream)
            FStream = header;
        FMusicCrc = LameCrc16(frame, size, FMusicCrc);
        ++FResult.AudioFrames;
        return true;
    }

    // True when a frame with this header may follow the frames found: one of
    // the stream of the first audio frame. A header frame may differ from the
    // audio in its channels (VBRI's is stereo whatever the audio is).
    bool Continues(const TMp3FrameHeader& header) const
    {
        if (FStream)
            return header.SameStreamAs(*FStream);
        const TMp3FrameHeader& first = *FResult.FirstHeader;
        return header.Version == first.Version && header.Layer == first.Layer && header.SampleRate == first.SampleRate;
    }

    // Why the bytes at `at`, where a frame should start, are not one.
    TMp3Flaw WhatIsAt(std::int64_t at)
    {
        const std::int64_t left = FResult.AudioEnd - at;
        const auto size = static_cast<std::size_t>(std::min<std::int64_t>(left, 8));
        const char* const bytes = FWindow.Bytes(at, size);
        if (!bytes)
            return TMp3Flaw::Unreadable;
        if (size < KMp3HeaderBytes && IsHeaderStart(bytes, size))
            return TMp3Flaw::TruncatedFrame;
        if (StartsWith(bytes, size, "ID3") || StartsWith(bytes, size, "TAG") || StartsWith(bytes, size, "APETAGEX"))
            return TMp3Flaw::TruncatedTag;
        if (!FResult.FirstHeader)
            return TMp3Flaw::NoFrames;
        const bool framesFollow = HasFrameRunAfter(at + 1);
        if (FWindow.Failed())
            return TMp3Flaw::Unreadable;
        return framesFollow ? TMp3Flaw::JunkBetweenFrames : TMp3Flaw::JunkAfterFrames;
    }

    // The first bytes of a frame header (its sync bits) in fewer than 4 bytes.
    static bool IsHeaderStart(const char* bytes, std::size_t size)
    {
        const auto byte = [bytes](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
        return size >= 1 && byte(0) == 0xFF && (size < 2 || (byte(1) & 0xE0) == 0xE0);
    }

    // True when, somewhere from `from` on, frames of the stream follow each
    // other: KFramesInRun of them, or fewer that end where the audio ends.
    bool HasFrameRunAfter(std::int64_t from)
    {
        for (std::int64_t at = from; FResult.AudioEnd - at >= static_cast<std::int64_t>(KMp3HeaderBytes); ++at) {
            const char* const byte = FWindow.Bytes(at, 1);
            if (!byte)
                return false;
            if (static_cast<std::uint8_t>(*byte) == 0xFF && IsFrameRunAt(at))
                return true;
        }
        return false;
    }

    bool IsFrameRunAt(std::int64_t at)
    {
        for (int frames = 0; frames < KFramesInRun; ++frames) {
            const std::int64_t left = FResult.AudioEnd - at;
            const char* const bytes =
                left >= static_cast<std::int64_t>(KMp3HeaderBytes) ? FWindow.Bytes(at, KMp3HeaderBytes) : nullptr;
            const std::optional<TMp3FrameHeader> header =
                bytes ? ParseMp3FrameHeader(bytes, KMp3HeaderBytes) : std::nullopt;
            if (!header || !Continues(*header) || header->FrameBytes > left)
                return false;
            at += header->FrameBytes;
            if (at == FResult.AudioEnd)
                return true;
        }
        return true;
    }

    // The header frame's counts and CRCs against the frames found.
    bool CompareWithHeaderFrame()
    {
        if (!FResult.Info)
            return true;
        const TMp3InfoFrame& info = *FResult.Info;
        const std::int64_t frames = FResult.AudioFrames;
        const std::int64_t bytes = FResult.FramesEnd - FHeaderFrameAt;
        // What a VBRI header counts was not measured: with or without itself.
        const bool vbri = info.Kind == TMp3InfoKind::Vbri;
        if (info.FrameCount && !(*info.FrameCount == frames || (vbri && *info.FrameCount == frames + 1)))
            return SetFlaw(TMp3Flaw::FrameCountMismatch, FHeaderFrameAt);
        if (info.ByteCount && !(*info.ByteCount == bytes || (vbri && *info.ByteCount == bytes - FHeaderFrameBytes)))
            return SetFlaw(TMp3Flaw::ByteCountMismatch, FHeaderFrameAt);
        if (!info.Lame)
            return true;
        if (!info.Lame->TagCrcValid)
            return SetFlaw(TMp3Flaw::TagCrcMismatch, FHeaderFrameAt);
        if (info.Lame->MusicLength != bytes)
            return SetFlaw(TMp3Flaw::ByteCountMismatch, FHeaderFrameAt);
        if (info.Lame->MusicCrc != FMusicCrc)
            return SetFlaw(TMp3Flaw::MusicCrcMismatch, FHeaderFrameAt);
        return true;
    }

    TByteWindow FWindow;
    TMp3Check FResult;
    std::optional<TMp3FrameHeader> FStream;
    std::int64_t FHeaderFrameAt = 0;
    std::int64_t FHeaderFrameBytes = 0;
    std::uint16_t FMusicCrc = 0;
};

}  // namespace

TMp3Check CheckMp3Layout(std::int64_t fileSize, const TMp3ReadAt& readAt)
{
    return TLayoutCheck(fileSize, readAt).Run();
}

TMp3Check CheckMp3Layout(const char* data, std::size_t size)
{
    const TMp3ReadAt readAt = [data, size](std::int64_t offset, char* out, std::int64_t count) -> std::int64_t {
        if (offset < 0 || count < 0 || static_cast<std::uint64_t>(offset) > size)
            return -1;
        const std::int64_t copied = std::min<std::int64_t>(count, static_cast<std::int64_t>(size) - offset);
        if (copied > 0)
            std::memcpy(out, data + offset, static_cast<std::size_t>(copied));
        return copied;
    };
    return CheckMp3Layout(static_cast<std::int64_t>(size), readAt);
}

const char* Mp3FlawName(TMp3Flaw flaw)
{
    switch (flaw) {
    case TMp3Flaw::None: return "None";
    case TMp3Flaw::Unreadable: return "Unreadable";
    case TMp3Flaw::TruncatedTag: return "TruncatedTag";
    case TMp3Flaw::NoFrames: return "NoFrames";
    case TMp3Flaw::JunkBetweenFrames: return "JunkBetweenFrames";
    case TMp3Flaw::TruncatedFrame: return "TruncatedFrame";
    case TMp3Flaw::JunkAfterFrames: return "JunkAfterFrames";
    case TMp3Flaw::FrameCountMismatch: return "FrameCountMismatch";
    case TMp3Flaw::ByteCountMismatch: return "ByteCountMismatch";
    case TMp3Flaw::TagCrcMismatch: return "TagCrcMismatch";
    case TMp3Flaw::MusicCrcMismatch: return "MusicCrcMismatch";
    }
    return "?";
}
