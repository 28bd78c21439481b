/*
 * Lets TagLib read and rewrite a file with pread and pwrite at explicit offsets, so the
 * descriptor's own offset plays no part and FPosition alone is the stream's position. Insertions
 * and removals first shift the rest of the file with MoveTail. The public writing methods return
 * nothing, so Error() has to be asked once the work is done.
 */
#include "engine/DescriptorStream.h"

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The piece in which the bytes behind an insertion or removal move.
constexpr std::int64_t KMovePiece = 1024 * 1024;

}  // namespace

TDescriptorStream::TDescriptorStream(int fd) : FFd(fd) {}

TagLib::FileName TDescriptorStream::name() const
{
    return "";
}

void TDescriptorStream::Fail(int error)
{
    // The first error stays, as later ones may only follow from it. 0 is stored as EIO because 0
    // in FError means success.
    if (FError == 0)
        FError = error != 0 ? error : EIO;
}

bool TDescriptorStream::ReadAt(std::int64_t offset, char* data, std::int64_t size)
{
    while (size > 0) {
        const ssize_t got = ::pread(FFd, data, static_cast<size_t>(size), offset);
        if (got < 0 && errno == EINTR)
            continue;
        // A count of 0 means the file ended inside the wanted range; errno is not set then, so EIO
        // is recorded.
        if (got <= 0) {
            Fail(got < 0 ? errno : EIO);
            return false;
        }
        data += got;
        offset += got;
        size -= got;
    }
    return true;
}

bool TDescriptorStream::WriteAt(std::int64_t offset, const char* data, std::int64_t size)
{
    while (size > 0) {
        const ssize_t written = ::pwrite(FFd, data, static_cast<size_t>(size), offset);
        if (written < 0 && errno == EINTR)
            continue;
        // Leaving on 0 as well keeps the loop from running forever when nothing more is taken.
        if (written <= 0) {
            Fail(written < 0 ? errno : ENOSPC);
            return false;
        }
        data += written;
        offset += written;
        size -= written;
    }
    return true;
}

TagLib::ByteVector TDescriptorStream::readBlock(unsigned long length)
{
    // Clipped to the file's end, so reading there is no error: at position 90 of 100 bytes, a
    // request for 50 gives 10.
    const std::int64_t available = std::max<std::int64_t>(0, this->length() - FPosition);
    const auto size = static_cast<unsigned int>(std::min<std::int64_t>(std::int64_t(length), available));
    TagLib::ByteVector data(size, 0);
    if (size == 0 || !ReadAt(FPosition, data.data(), size))
        return {};
    FPosition += size;
    return data;
}

void TDescriptorStream::writeBlock(const TagLib::ByteVector& data)
{
    // After a failed write the position stays where it was.
    if (WriteAt(FPosition, data.data(), data.size()))
        FPosition += data.size();
}

void TDescriptorStream::MoveTail(std::int64_t from, std::int64_t to)
{
    const std::int64_t end = length();
    if (from == to || from >= end)
        return;
    std::vector<char> piece(static_cast<std::size_t>(std::min(KMovePiece, end - from)));
    const auto move = [&](std::int64_t at, std::int64_t size) {
        return ReadAt(at, piece.data(), size) && WriteAt(at + (to - from), piece.data(), size);
    };
    if (to > from) {
        // Growing: from the back, so that nothing is overwritten before it moved.
        for (std::int64_t at = end; at > from;) {
            const std::int64_t size = std::min<std::int64_t>(KMovePiece, at - from);
            at -= size;
            if (!move(at, size))
                return;
        }
    } else {
        // Shrinking: from the front, as each piece lands on bytes that were already moved or are
        // being dropped.
        for (std::int64_t at = from; at < end;) {
            const std::int64_t size = std::min<std::int64_t>(KMovePiece, end - at);
            if (!move(at, size))
                return;
            at += size;
        }
        // Cuts off the leftover end: moving from 30 to 10 in a file of 100 bytes leaves 80. A
        // failed move returns earlier, with the length unchanged.
        truncate(static_cast<long>(end - (from - to)));
    }
}

void TDescriptorStream::insert(const TagLib::ByteVector& data, unsigned long start, unsigned long replace)
{
    const auto begin = std::int64_t(start);
    // The tail must move before the data is written over it: 10 bytes replacing 4 at offset 100
    // move it from 104 to 110.
    MoveTail(begin + std::int64_t(replace), begin + std::int64_t(data.size()));
    FPosition = begin;
    writeBlock(data);
}

void TDescriptorStream::removeBlock(unsigned long start, unsigned long length)
{
    MoveTail(std::int64_t(start) + std::int64_t(length), std::int64_t(start));
    FPosition = std::int64_t(start);
}

void TDescriptorStream::seek(long offset, Position p)
{
    switch (p) {
    case Beginning:
        FPosition = offset;
        break;
    case Current:
        FPosition += offset;
        break;
    case End:
        FPosition = length() + offset;
        break;
    }
    // A position before the start becomes 0. One past the end is kept, and readBlock gives nothing
    // there.
    FPosition = std::max<std::int64_t>(0, FPosition);
}

long TDescriptorStream::length()
{
    struct stat status {};
    if (::fstat(FFd, &status) != 0) {
        Fail(errno);
        return 0;
    }
    return static_cast<long>(status.st_size);
}

void TDescriptorStream::truncate(long length)
{
    while (::ftruncate(FFd, length) != 0) {
        if (errno != EINTR) {
            Fail(errno);
            return;
        }
    }
}
