#include "engine/PartFile.h"

#include "common/FileNameBytes.h"
#include "common/FileNames.h"
#include "common/PathNames.h"
#include "engine/FailureReasons.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Numbers tried before giving up on a folder that keeps filling up.
constexpr std::int32_t KMaxTries = 10000;

QByteArray Encoded(const QString& name)
{
    return FileNameBytes(name);
}

// The hidden name for try `number`: ".song.mp3.part", ".song.mp3 (2).part"…
// It begins with a dot, so no numbered destination name can be one.
QString HiddenName(const QString& destination, std::int32_t number)
{
    return NumberedFileName(ExtractFilePath(destination) + u'.' + ExtractFileName(destination) + QStringLiteral(".part"),
                            number);
}

enum class TMove { Done, Taken, Failed };

// Moves `from` to `to` unless something stands at `to`. File systems that
// cannot rename without replacing get a hard link instead, and those without
// links a name claimed first with an exclusive create.
TMove MoveWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return TMove::Done;
    if (errno == EEXIST)
        return TMove::Taken;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return TMove::Failed;
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return TMove::Done;
    }
    if (errno == EEXIST)
        return TMove::Taken;
    if (errno != EPERM && errno != EOPNOTSUPP)
        return TMove::Failed;
    const int claim = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claim < 0)
        return errno == EEXIST ? TMove::Taken : TMove::Failed;
    ::close(claim);
    // Replaces only the empty file claimed just now.
    if (::rename(from.constData(), to.constData()) == 0)
        return TMove::Done;
    const int error = errno;
    ::unlink(to.constData());
    errno = error;
    return TMove::Failed;
}

}  // namespace

TPartFile::~TPartFile()
{
    if (!FPath.isEmpty())
        ::unlink(Encoded(FPath).constData());
}

std::optional<QString> TPartFile::Create(const QString& destination)
{
    for (std::int32_t number = 1; number <= KMaxTries; ++number) {
        const QString candidate = HiddenName(destination, number);
        const int fd = ::open(Encoded(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::close(fd);
            FPath = candidate;
            return std::nullopt;
        }
        if (errno != EEXIST)
            return FailureReason::OutputFolderNotWritable(qt_error_string(errno));
    }
    return FailureReason::OutputFolderNotWritable(qt_error_string(EEXIST));
}

std::optional<QString> TPartFile::Commit(const QString& destination, QString& reason)
{
    const QByteArray from = Encoded(FPath);
    for (std::int32_t number = 1; number <= KMaxTries; ++number) {
        const QString candidate = NumberedFileName(destination, number);
        switch (MoveWithoutReplacing(from, Encoded(candidate))) {
        case TMove::Done:
            FPath.clear();
            return candidate;
        case TMove::Taken:
            continue;
        case TMove::Failed:
            reason = FailureReason::OutputFolderNotWritable(qt_error_string(errno));
            return std::nullopt;
        }
    }
    reason = FailureReason::OutputFolderNotWritable(qt_error_string(EEXIST));
    return std::nullopt;
}
