#pragma once
// A file that lives in memory only, for the targets that hand the decoder or
// the tag readers a file by its name.

#include <QString>

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

// A file that lives in memory only, gone when closed.
class TMemoryFile {
public:
    TMemoryFile() : FFd(memfd_create("corvantis-fuzz", MFD_CLOEXEC)) {}
    ~TMemoryFile()
    {
        if (FFd >= 0)
            close(FFd);
    }
    TMemoryFile(const TMemoryFile&) = delete;
    TMemoryFile& operator=(const TMemoryFile&) = delete;

    bool Write(const std::uint8_t* data, std::size_t size)
    {
        std::size_t done = 0;
        while (FFd >= 0 && done < size) {
            const ssize_t count = pwrite(FFd, data + done, size - done, static_cast<off_t>(done));
            if (count <= 0)
                return false;
            done += static_cast<std::size_t>(count);
        }
        return FFd >= 0;
    }
    // A name that opens this file.
    QString Name() const { return QStringLiteral("/proc/self/fd/%1").arg(FFd); }

private:
    int FFd;
};

