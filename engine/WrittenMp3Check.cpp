#include "engine/WrittenMp3Check.h"

#include "common/UniqueFd.h"
#include "engine/FailureReasons.h"
#include "frames/Mp3Check.h"

#include <QByteArray>

#include <cerrno>
#include <fcntl.h>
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

// The file `mp3` opened once more, for reading only: a descriptor through
// which nothing was written. fusefat keeps a position of its own for each
// open file and reads a request that falls into the cluster where the
// previous request of that file ended from that old position, not from the
// offset asked for: read back through the descriptor that wrote it, a
// partly written last page (which the kernel asks fusefat for) came back
// with the wrong bytes while the disk held the right ones. A new open also
// drops what the kernel cached of the file, so that the check reads what
// the file system holds. An invalid descriptor where the file cannot be
// opened again (no /proc): then `mp3` itself is read.
UniqueFd OpenForChecking(int mp3)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(mp3);
    return UniqueFd(::open(self.constData(), O_RDONLY | O_CLOEXEC));
}

}  // namespace

std::optional<TFailure> CheckWrittenMp3(int mp3)
{
    if (const int error = Flush(mp3))
        return FailureReason::OutputFolderNotWritable(error);
    const UniqueFd own = OpenForChecking(mp3);
    const int file = own.IsValid() ? own.Get() : mp3;
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return FailureReason::OutputFolderNotWritable(errno);
    const TMp3Check check = CheckMp3Layout(status.st_size, [file](std::int64_t offset, char* data, std::int64_t size) {
        return ReadAt(file, offset, data, size);
    });
    if (!check.Whole())
        return FailureReason::OutputIncomplete();
    return std::nullopt;
}
