#include "engine/PartFile.h"

#include "common/ChildProcess.h"
#include "common/FileNameBytes.h"
#include "common/FileNames.h"
#include "common/PathNames.h"
#include "engine/FailureReasons.h"

#include <QRandomGenerator>

#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// Numbers tried before giving up on a folder that keeps filling up.
constexpr std::int32_t KMaxTries = 10000;
// The private folders: ".corvantis-<pid>-<six letters or digits>".
constexpr char KPrivatePrefix[] = ".corvantis-";
// In a private folder, beside the MP3 file, the record of the final name
// that an exclusive create has claimed (or is about to) for that file. An
// MP3 file's name ends in ".mp3", so it never takes this one.
constexpr char KClaimRecord[] = "claim";

QByteArray Encoded(const QString& name)
{
    return FileNameBytes(name);
}

// True when `error` of an O_TMPFILE open means that the file system has no
// unnamed files (older kernels say EISDIR).
bool NoUnnamedFiles(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL || error == ENOSYS;
}

QByteArray PrivateFolderName()
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = KPrivatePrefix + QByteArray::number(::getpid()) + '-';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return name;
}

bool FolderRemoved(int folder)
{
    struct stat status {};
    return ::fstat(folder, &status) == 0 && status.st_nlink == 0;
}

enum class TMove { Done, Taken, Failed };

TMove MoveResult(bool done)
{
    if (done)
        return TMove::Done;
    return errno == EEXIST ? TMove::Taken : TMove::Failed;
}

// Links the unnamed file `file` into `folder` as `name`; a link never
// replaces what stands there.
TMove LinkUnnamed(int file, int folder, const QByteArray& name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file);
    if (::linkat(AT_FDCWD, self.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return TMove::Done;
    if (errno == EEXIST)
        return TMove::Taken;
    const int error = errno;
    if (FolderRemoved(folder)) {
        errno = error;
        return TMove::Failed;
    }
    // Without /proc: the same by the descriptor itself.
    return MoveResult(::linkat(file, "", folder, name.constData(), AT_EMPTY_PATH) == 0);
}

// Writes all of `data` to `fd`; false when a write failed.
bool WriteAll(int fd, const QByteArray& data)
{
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t written = ::write(fd, data.constData() + done, std::size_t(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Records in the private folder `folder` that `name` is claimed: a file
// holding the name and a NUL, made anew, so that a record cut short by a
// kill (no NUL) names nothing.
bool RecordClaim(int folder, const QByteArray& name)
{
    ::unlinkat(folder, KClaimRecord, 0);
    const UniqueFd record(::openat(folder, KClaimRecord, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    return record.IsValid() && WriteAll(record.Get(), name + '\0');
}

void DropClaimRecord(int folder)
{
    ::unlinkat(folder, KClaimRecord, 0);
}

// The name that the private folder `folder` records as claimed; empty when
// it records none (or a record cut short).
QByteArray RecordedClaim(int folder)
{
    const UniqueFd record(::openat(folder, KClaimRecord, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!record.IsValid())
        return {};
    std::array<char, NAME_MAX + 2> text{};
    std::size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = ::read(record.Get(), text.data() + size, text.size() - size);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        size += std::size_t(got);
    }
    const QByteArray bytes(text.data(), qsizetype(size));
    if (size < 2 || bytes.indexOf('\0') != bytes.size() - 1)
        return {};
    const QByteArray claimed = bytes.chopped(1);
    return claimed.contains('/') || claimed == "." || claimed == ".." ? QByteArray() : claimed;
}

// Removes `name` in `folder` if it is an empty file, as our claim of a name
// is: a file with bytes in it is never ours to remove.
void RemoveIfEmpty(int folder, const QByteArray& name)
{
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
        status.st_size == 0)
        ::unlinkat(folder, name.constData(), 0);
}

// Moves `from` in the private folder `source` to `to` in `target` where
// neither a no-replace rename nor a link exists: `to` is claimed by an
// exclusive create, and the rename replaces that claim. The claim is
// recorded in `source` before it is made and the record dropped once the
// file has the name, so that whatever moment a kill comes at, the next
// clean-up knows an empty file under `to` as ours (RemoveStalePartFolders).
TMove MoveByClaim(int source, const QByteArray& from, int target, const QByteArray& to)
{
    struct stat status {};
    if (::fstatat(target, to.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0)
        return TMove::Taken;
    if (errno != ENOENT || !RecordClaim(source, to))
        return TMove::Failed;
    UniqueFd claim(::openat(target, to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!claim.IsValid()) {
        const int error = errno;
        DropClaimRecord(source);
        errno = error;
        return MoveResult(false);
    }
    // Closed before it is replaced: FUSE keeps an open file that loses its
    // name as a hidden ".fuse_hidden…" one.
    claim.Reset();
    if (::renameat(source, from.constData(), target, to.constData()) == 0) {
        DropClaimRecord(source);
        return TMove::Done;
    }
    const int error = errno;
    RemoveIfEmpty(target, to);
    DropClaimRecord(source);
    errno = error;
    return TMove::Failed;
}

// Moves `from` in folder `source` to `to` in `target` unless something stands
// there. File systems that cannot rename without replacing get a hard link
// instead, and those without links a name claimed first (MoveByClaim).
TMove MoveWithoutReplacing(int source, const QByteArray& from, int target, const QByteArray& to)
{
    if (::renameat2(source, from.constData(), target, to.constData(), RENAME_NOREPLACE) == 0)
        return TMove::Done;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return MoveResult(false);
    if (::linkat(source, from.constData(), target, to.constData(), 0) == 0) {
        ::unlinkat(source, from.constData(), 0);
        return TMove::Done;
    }
    if (errno != EPERM && errno != EOPNOTSUPP)
        return MoveResult(false);
    return MoveByClaim(source, from, target, to);
}

using TDirectory = std::unique_ptr<DIR, int (*)(DIR*)>;

// The entries of the folder `folder` (a descriptor of ours, which stays ours).
TDirectory OpenEntries(int folder)
{
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* entries = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (fd >= 0 && !entries)
        ::close(fd);
    return TDirectory(entries, &::closedir);
}

// The process id in a private folder's name; 0 when it is not one.
pid_t OwnerOf(const char* name)
{
    const QByteArray text(name);
    if (!text.startsWith(KPrivatePrefix))
        return 0;
    const QByteArray rest = text.mid(int(sizeof KPrivatePrefix - 1));
    bool ok = false;
    const long pid = rest.left(rest.indexOf('-')).toLong(&ok);
    return ok && pid > 0 && rest.indexOf('-') > 0 ? pid_t(pid) : 0;
}

bool ProcessExists(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// True when a private folder in `parent` of a program that still runs
// records `name` as its claim.
bool ClaimedByLivingRun(int parent, const QByteArray& name)
{
    const TDirectory entries = OpenEntries(parent);
    if (!entries)
        return false;
    while (const dirent* entry = ::readdir(entries.get())) {
        const pid_t owner = OwnerOf(entry->d_name);
        if (owner == 0 || !ProcessExists(owner))
            continue;
        const UniqueFd other(::openat(parent, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (other.IsValid() && RecordedClaim(other.Get()) == name)
            return true;
    }
    return false;
}

// The MP3 file in a private folder: its one file beside the claim record.
QByteArray FileIn(int folder)
{
    if (const TDirectory entries = OpenEntries(folder)) {
        while (const dirent* entry = ::readdir(entries.get())) {
            struct stat status {};
            if (std::strcmp(entry->d_name, KClaimRecord) != 0 &&
                ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
                return entry->d_name;
        }
    }
    return {};
}

// Ends what a program that died was doing if it died while its file took
// the name that its private folder `stale` records as claimed; that file
// was checked whole before the name was claimed. An empty file under the
// name is the claim and goes (unless a program that still runs claims the
// name now); the file then takes the name if it is free, else it goes with
// its folder.
void FinishStaleClaim(int parent, int stale)
{
    const QByteArray claimed = RecordedClaim(stale);
    if (claimed.isEmpty())
        return;
    if (!ClaimedByLivingRun(parent, claimed))
        RemoveIfEmpty(parent, claimed);
    if (const QByteArray file = FileIn(stale); !file.isEmpty())
        MoveByClaim(stale, file, parent, claimed);
}

// Removes the files in `folder` and then the folder `name` itself, once it
// is closed (some file systems keep a folder that is open).
void RemoveFolder(int parent, const char* name, UniqueFd folder)
{
    if (const TDirectory entries = OpenEntries(folder.Get())) {
        while (const dirent* entry = ::readdir(entries.get()))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                ::unlinkat(folder.Get(), entry->d_name, 0);
    }
    folder.Reset();
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

// Where the file planned as `planned` is, in the folder `folder` that was
// opened for it: `planned` while its folder part still names that folder,
// else the path the folder has now (it was renamed meanwhile); `planned`
// when none can be told.
QString CurrentPath(int folder, const QString& planned)
{
    const QString plannedFolder = ExtractFilePath(planned);
    struct stat atPlanned {}, now {};
    if (::fstat(folder, &now) != 0 ||
        (::stat(plannedFolder.isEmpty() ? "." : Encoded(plannedFolder).constData(), &atPlanned) == 0 &&
         atPlanned.st_dev == now.st_dev && atPlanned.st_ino == now.st_ino))
        return planned;
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(folder);
    std::array<char, PATH_MAX> path{};
    const ssize_t size = ::readlink(self.constData(), path.data(), path.size());
    if (size <= 0 || std::size_t(size) == path.size())
        return planned;
    const QByteArray current(path.data(), qsizetype(size));
    if (!current.startsWith('/') || current.endsWith(" (deleted)"))
        return planned;
    return IncludeTrailingPathDelimiter(FileNameFromBytes(current)) + ExtractFileName(planned);
}

}  // namespace

void RemoveStalePartFolders(int folder)
{
    const TDirectory entries = OpenEntries(folder);
    if (!entries)
        return;
    while (const dirent* entry = ::readdir(entries.get())) {
        const pid_t owner = OwnerOf(entry->d_name);
        struct stat status {};
        if (owner == 0 || ::fstatat(folder, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        UniqueFd stale(::openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // Its owner holds the lock while it works; a lock we get is kept
        // while the folder empties, so that two cleaners never meet.
        if (!stale.IsValid() || ::flock(stale.Get(), LOCK_EX | LOCK_NB) != 0 || ProcessExists(owner))
            continue;
        FinishStaleClaim(folder, stale.Get());
        RemoveFolder(folder, entry->d_name, std::move(stale));
    }
}

TPartFile::~TPartFile()
{
    Drop();
}

void TPartFile::Drop()
{
    // Closed first: some file systems keep an open file that loses its name
    // as a hidden one, and an open folder.
    FFile.Reset();
    if (FPrivate.IsValid()) {
        if (!FCommitted)
            ::unlinkat(FPrivate.Get(), FName.constData(), 0);
        DropClaimRecord(FPrivate.Get());
        FPrivate.Reset();
        ::unlinkat(FFolder.Get(), FPrivateName.constData(), AT_REMOVEDIR);
    }
}

std::optional<TFailure> TPartFile::Create(const QString& destination)
{
    IgnoreWriteSignals();  // a file that may not grow fails its write, it does not end us
    const QString folder = ExtractFilePath(destination);
    FFolder = UniqueFd(::open(folder.isEmpty() ? "." : Encoded(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!FFolder.IsValid())
        return errno == ENOENT ? FailureReason::OutputFolderGone()
                               : FailureReason::OutputFolderNotWritable(errno);
    FFile = UniqueFd(::openat(FFolder.Get(), ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (FFile.IsValid())
        return std::nullopt;
    if (!NoUnnamedFiles(errno))
        return FailureReason::OutputFolderNotWritable(errno);
    FName = Encoded(ExtractFileName(destination));
    return CreateInPrivateFolder();
}

std::optional<TFailure> TPartFile::CreateInPrivateFolder()
{
    RemoveStalePartFolders(FFolder.Get());
    for (std::int32_t tries = 0; FPrivateName.isEmpty(); ++tries) {
        const QByteArray name = PrivateFolderName();
        if (::mkdirat(FFolder.Get(), name.constData(), 0700) == 0)
            FPrivateName = name;
        else if (errno != EEXIST || tries == KMaxTries)
            return FailureReason::OutputFolderNotWritable(errno);
    }
    FPrivate = UniqueFd(::openat(FFolder.Get(), FPrivateName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (FPrivate.IsValid() && ::flock(FPrivate.Get(), LOCK_EX) == 0)
        FFile = UniqueFd(::openat(FPrivate.Get(), FName.constData(),
                                  O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (FFile.IsValid())
        return std::nullopt;
    const int error = errno;
    if (!FPrivate.IsValid())
        ::unlinkat(FFolder.Get(), FPrivateName.constData(), AT_REMOVEDIR);
    Drop();
    return FailureReason::OutputFolderNotWritable(error);
}

bool TPartFile::Reopen()
{
    if (!FPrivate.IsValid())
        return FFile.IsValid();
    UniqueFd again(::openat(FPrivate.Get(), FName.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    if (!again.IsValid())
        return false;
    FFile = std::move(again);
    return true;
}

std::optional<QString> TPartFile::Commit(const TOutputName& destination, TFailure& reason)
{
    const std::int32_t first = std::max<std::int32_t>(destination.Number, 1);
    for (std::int32_t number = first; number < first + KMaxTries; ++number) {
        const QString candidate = NumberedFileName(destination.Plain, number);
        const QByteArray name = Encoded(ExtractFileName(candidate));
        const TMove move = FPrivate.IsValid() ? MoveWithoutReplacing(FPrivate.Get(), FName, FFolder.Get(), name)
                                              : LinkUnnamed(FFile.Get(), FFolder.Get(), name);
        switch (move) {
        case TMove::Done:
            FCommitted = true;
            Drop();
            return CurrentPath(FFolder.Get(), candidate);
        case TMove::Taken:
            continue;
        case TMove::Failed:
            reason = FolderRemoved(FFolder.Get()) ? FailureReason::OutputFolderGone()
                                                  : FailureReason::OutputFolderNotWritable(errno);
            return std::nullopt;
        }
    }
    reason = FailureReason::OutputFolderNotWritable(EEXIST);
    return std::nullopt;
}

namespace {

// Writes zeros behind the end of the file, where a tool that failed would
// have gone on, and takes them off again: the errno of the write, 0 when
// it went through.
int ProbeWrite(int file)
{
    struct stat status {};
    if (::fstat(file, &status) != 0)
        return errno;
    static const std::array<char, 64 * 1024> zeros{};
    int error = 0;
    for (std::size_t done = 0; done < zeros.size() && error == 0;) {
        const ssize_t written = ::pwrite(file, zeros.data() + done, zeros.size() - done, status.st_size + off_t(done));
        if (written > 0)
            done += std::size_t(written);
        else if (written == 0)
            error = ENOSPC;
        else if (errno != EINTR)
            error = errno;
    }
    while (::ftruncate(file, status.st_size) != 0 && errno == EINTR) {
    }
    return error;
}

}  // namespace

std::optional<TFailure> TPartFile::WriteProblem() const
{
    if (!FFolder.IsValid() || FolderRemoved(FFolder.Get()))
        return FailureReason::OutputFolderGone();
    struct statvfs fileSystem {};
    if (::fstatvfs(FFile.Get(), &fileSystem) == 0 && (fileSystem.f_flag & ST_RDONLY))
        return FailureReason::OutputFolderNotWritable(EROFS);
    if (const int error = ProbeWrite(FFile.Get()))
        return FailureReason::OutputFolderNotWritable(error);
    return std::nullopt;
}
