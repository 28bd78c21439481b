/*
 * Maps positions in a window onto a file by adding the window's start, and lays replacement bytes
 * over what was read. The constructor fixes start and size once; until it succeeds, reads return
 * -1 or an empty string. ReadBytes goes through ReadAt, so both show the overlays. Reads move the
 * shared file position and may set the error state.
 */
#include "audio/AudioLibFile.h"

#include "common/FileSystem.h"

#include <algorithm>

namespace AudioLib {

TFileWindow::TFileWindow(const QString& file, std::uint64_t offset, std::uint64_t length)
{
    if (!OpenForReading(FFile, file, &FErrorText, QIODevice::Unbuffered))
        return;
    const std::int64_t fileSize = FFile.size();
    // An offset equal to the file size passes and gives an open, empty window.
    if (fileSize < 0 || offset > static_cast<std::uint64_t>(fileSize))
        return;
    FStart = static_cast<std::int64_t>(offset);
    const std::int64_t rest = fileSize - FStart;
    // Clamped to the file: offset 900 and length 500 in a 1000-byte file give a size of 100.
    FSize = length == 0 ? rest : static_cast<std::int64_t>(std::min<std::uint64_t>(length, rest));
    FOpen = true;
}

std::int64_t TFileWindow::ReadAt(std::int64_t position, void* buffer, std::int64_t count)
{
    if (!FOpen || position < 0)
        return -1;
    if (position >= FSize || count <= 0)
        return 0;
    count = std::min(count, FSize - position);
    if (FFile.pos() != FStart + position && !FFile.seek(FStart + position)) {
        FReadFailed = true;
        FErrorText = FFile.errorString();
        return -1;
    }
    std::int64_t done = 0;
    while (done < count) {
        const qint64 got = FFile.read(static_cast<char*>(buffer) + done, count - done);
        if (got < 0) {
            FReadFailed = true;
            FErrorText = FFile.errorString();
            // Bytes read before the error are still delivered, so they need their overlays too;
            // ReadFailed() tells this from a plain short read.
            ApplyOverlays(position, static_cast<char*>(buffer), done);
            return done > 0 ? done : -1;
        }
        if (got == 0)
            break;  // the file became shorter since it was opened
        done += got;
    }
    ApplyOverlays(position, static_cast<char*>(buffer), done);
    return done;
}

void TFileWindow::Overlay(std::int64_t position, std::string bytes)
{
    FOverlays.push_back({position, std::move(bytes)});
}

void TFileWindow::ApplyOverlays(std::int64_t position, char* buffer, std::int64_t count) const
{
    // Applied in the order added, so where overlays overlap the later one wins.
    for (const TOverlay& overlay : FOverlays) {
        const std::int64_t size = static_cast<std::int64_t>(overlay.Bytes.size());
        const std::int64_t from = std::max(position, overlay.Position);
        const std::int64_t to = std::min(position + count, overlay.Position + size);
        // Only the overlap is copied: a read of 50 at 100 with 20 bytes overlaid at 140 changes
        // buffer[40] to buffer[49]. Without overlap `from` is not below `to`, and nothing runs.
        for (std::int64_t at = from; at < to; ++at)
            buffer[at - position] = overlay.Bytes[static_cast<std::size_t>(at - overlay.Position)];
    }
}

std::string TFileWindow::ReadBytes(std::int64_t position, std::int64_t count)
{
    std::string bytes;
    if (!FOpen || position < 0 || position >= FSize || count <= 0)
        return bytes;
    bytes.resize(static_cast<std::size_t>(std::min(count, FSize - position)));
    const std::int64_t got = ReadAt(position, bytes.data(), static_cast<std::int64_t>(bytes.size()));
    // Cuts off the unread part, which resize had filled with zeros.
    bytes.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    return bytes;
}

}  // namespace AudioLib
