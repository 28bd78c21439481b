#include "engine/WrittenMp3Check.h"

#include "engine/FailureReasons.h"
#include "frames/Mp3Check.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Flushes the file; the errno of a write that did not reach the disk, else 0.
int Flush(int mp3)
{
    while (::fsync(mp3) != 0) {
        // Only a write that did not reach the disk counts: file systems that
        // cannot flush say so in many ways (EINVAL, ENOSYS, EPERM…).
        if (errno == EIO || errno == ENOSPC || errno == EDQUOT || errno == EFBIG)
            return errno;
        if (errno != EINTR)
            break;
    }
    return 0;
}

std::int64_t ReadAt(int fd, std::int64_t offset, char* data, std::int64_t size)
{
    for (;;) {
        const ssize_t got = ::pread(fd, data, static_cast<std::size_t>(size), offset);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

}  // namespace

std::optional<TFailure> CheckWrittenMp3(int mp3)
{
    if (const int error = Flush(mp3))
        return FailureReason::OutputFolderNotWritable(error);
    struct stat status {};
    if (::fstat(mp3, &status) != 0)
        return FailureReason::OutputFolderNotWritable(errno);
    const TMp3Check check = CheckMp3Layout(status.st_size, [mp3](std::int64_t offset, char* data, std::int64_t size) {
        return ReadAt(mp3, offset, data, size);
    });
    if (!check.Whole())
        return FailureReason::OutputIncomplete();
    return std::nullopt;
}
