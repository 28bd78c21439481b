#pragma once
// Inside the audio library layer: a read-only window on a file (from an
// offset, of a length), read with positioned reads. Used by the decoder's
// input and by the tag block readers.

#include <QFile>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace AudioLib {

class TFileWindow {
public:
    // `length` 0: up to the file's end. IsOpen() tells whether it worked.
    TFileWindow(const QString& file, std::uint64_t offset, std::uint64_t length);

    bool IsOpen() const { return FOpen; }
    std::int64_t Size() const { return FSize; }
    // The system's words for the last failure to open or read ("Permission denied").
    const QString& ErrorText() const { return FErrorText; }
    // True once a read has failed (not merely reached the end).
    bool ReadFailed() const { return FReadFailed; }

    // Reads up to `count` bytes at `position` (relative to the window);
    // returns the bytes read, 0 at the window's end, -1 on a read error.
    std::int64_t ReadAt(std::int64_t position, void* buffer, std::int64_t count);
    // Up to `count` bytes at `position`: fewer when the window ends first.
    std::string ReadBytes(std::int64_t position, std::int64_t count);

    // From now on reads show `bytes` at `position` (relative to the window)
    // in place of the file's own; the file itself is not changed.
    void Overlay(std::int64_t position, std::string bytes);

private:
    struct TOverlay {
        std::int64_t Position;
        std::string Bytes;
    };
    void ApplyOverlays(std::int64_t position, char* buffer, std::int64_t count) const;

    std::vector<TOverlay> FOverlays;
    QFile FFile;
    bool FOpen = false;
    std::int64_t FStart = 0;
    std::int64_t FSize = 0;
    QString FErrorText;
    bool FReadFailed = false;
};

}  // namespace AudioLib
