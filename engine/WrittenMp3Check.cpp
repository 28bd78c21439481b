#include "engine/WrittenMp3Check.h"

#include "engine/FailureReasons.h"

#include <cerrno>
#include <unistd.h>

std::optional<QString> CheckWrittenMp3(int mp3)
{
    while (::fsync(mp3) != 0) {
        // Only a write that did not reach the disk counts: file systems that
        // cannot flush say so in many ways (EINVAL, ENOSYS, EPERM…).
        if (errno == EIO || errno == ENOSPC || errno == EDQUOT || errno == EFBIG)
            return FailureReason::OutputFolderNotWritable(qt_error_string(errno));
        if (errno != EINTR)
            break;
    }
    return std::nullopt;
}
