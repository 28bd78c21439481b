/*
 * Wraps POSIX calls on files and folders so that names go in and come out as raw bytes. The three
 * yes-or-no checks share one stat call, and a failure of any sort counts as no. The two folder
 * scans hold the open folder in an owner that closes it on each way out, and tell an entry's kind
 * through its descriptor.
 */
#include "common/FileSystem.h"

#include "common/FileNameBytes.h"

#include <QDir>

#include <cerrno>
#include <dirent.h>
#include <strings.h>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

int StatName(const QString& name, struct stat& status)
{
    // The temporary bytes live until the whole expression ends, so the pointer stays valid during
    // the call and errno is read before they are freed.
    return ::stat(FileNameBytes(name).constData(), &status) == 0 ? 0 : errno;
}

bool NameExists(const QString& name)
{
    struct stat status {};
    return StatName(name, status) == 0;
}

bool IsExistingFolder(const QString& name)
{
    struct stat status {};
    return StatName(name, status) == 0 && S_ISDIR(status.st_mode);
}

bool IsExistingRegularFile(const QString& name)
{
    struct stat status {};
    return StatName(name, status) == 0 && S_ISREG(status.st_mode);
}

bool OpenForReading(QFile& file, const QString& name, QString* errorText, QIODevice::OpenMode extraMode)
{
    // O_CLOEXEC keeps the descriptor out of programs started later; O_NONBLOCK lets the open of a
    // pipe return at once.
    const int fd = ::open(FileNameBytes(name).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errorText)
            *errorText = qt_error_string(errno);
        return false;
    }
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close, once the error text is taken.
    if (!file.open(fd, QIODevice::ReadOnly | extraMode, QFileDevice::AutoCloseHandle)) {
        if (errorText)
            *errorText = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool MakeFolderPath(const QString& folder, int* error)
{
    const auto failed = [error](int code) {
        if (error)
            *error = code;
        return false;
    };
    const QByteArray path = FileNameBytes(folder);
    if (path.isEmpty())
        return failed(ENOENT);
    // Each folder from the top down; one that is there already is fine.
    for (qsizetype end = path.indexOf('/', 1); ; end = path.indexOf('/', end + 1)) {
        // The search starts at index 1, so a leading '/' makes no part of its own: "/a/b" gives
        // "/a", then "/a/b".
        const QByteArray part = end < 0 ? path : path.left(end);
        if (::mkdir(part.constData(), 0777) != 0 && errno != EEXIST)
            return failed(errno);
        if (end < 0)
            break;
    }
    // mkdir gives EEXIST for a file of that name too, so the whole path is checked once more; a
    // link to a folder passes.
    struct stat status {};
    if (::stat(path.constData(), &status) != 0)
        return failed(errno);
    return S_ISDIR(status.st_mode) || failed(ENOTDIR);
}

QString CurrentFolder()
{
    QByteArray buffer(4096, '\0');
    while (!::getcwd(buffer.data(), static_cast<size_t>(buffer.size()))) {
        if (errno != ERANGE)
            return QString();
        buffer.resize(buffer.size() * 2);
    }
    // Passed as a pointer, the text ends at its first NUL; the whole buffer would bring its zero
    // padding into the name.
    return FileNameFromBytes(buffer.constData());
}

QString AbsoluteFileName(const QString& name)
{
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    // cleanPath works on the text alone: "../c.mp3" in "/a/b" gives "/a/c.mp3".
    return QDir::cleanPath(CurrentFolder() + u'/' + name);
}

namespace {

// unique_ptr calls this only for a non-null pointer, so a failed opendir closes nothing.
struct TFolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

// The kind of the entry `name` of the open folder `folderFd`; the type that
// readdir gave spares a look at the entry where it is known.
TEntryKind KindOf(int folderFd, const dirent& entry)
{
    if (entry.d_type == DT_REG)
        return TEntryKind::File;
    if (entry.d_type == DT_DIR)
        return TEntryKind::Folder;
    struct stat status {};
    // Some file systems give no type. The entry itself is looked at first, so that a link to a
    // folder is not taken for a folder.
    if (entry.d_type == DT_UNKNOWN) {
        if (::fstatat(folderFd, entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0)
            return TEntryKind::Other;
        if (S_ISREG(status.st_mode))
            return TEntryKind::File;
        if (S_ISDIR(status.st_mode))
            return TEntryKind::Folder;
        if (!S_ISLNK(status.st_mode))
            return TEntryKind::Other;
    } else if (entry.d_type != DT_LNK) {
        return TEntryKind::Other;
    }
    // A link: a file when it leads to a regular file.
    return ::fstatat(folderFd, entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode) ? TEntryKind::File
                                                                                         : TEntryKind::Other;
}

bool IsDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

}  // namespace

std::vector<TFolderEntry> FindFolderEntries(const QString& folder, const std::vector<const char*>& names)
{
    std::vector<TFolderEntry> found;
    const std::unique_ptr<DIR, TFolderCloser> open(::opendir(FileNameBytes(folder).constData()));
    if (!open)
        return found;
    const int fd = ::dirfd(open.get());
    while (const dirent* const entry = ::readdir(open.get()))
        for (const char* name : names)
            if (::strcasecmp(entry->d_name, name) == 0) {
                found.push_back({FileNameFromBytes(entry->d_name), KindOf(fd, *entry)});
                // An entry is added once even when `names` holds its name twice.
                break;
            }
    return found;
}

int ReadFolder(const QString& folder, std::vector<TFolderEntry>& entries)
{
    const std::unique_ptr<DIR, TFolderCloser> open(::opendir(FileNameBytes(folder).constData()));
    if (!open)
        return errno;
    const int fd = ::dirfd(open.get());
    for (;;) {
        // readdir returns null both at the end and on failure, and only errno tells them apart. It
        // is cleared in each round because KindOf may have left a value there, such as ENOENT from
        // a dangling link.
        errno = 0;
        const dirent* const entry = ::readdir(open.get());
        if (!entry)
            return errno;
        if (!IsDotOrDotDot(entry->d_name))
            entries.push_back({FileNameFromBytes(entry->d_name), KindOf(fd, *entry)});
    }
}
