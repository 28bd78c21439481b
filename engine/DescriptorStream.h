#pragma once
// A TagLib stream over an open file descriptor: TagLib reads and rewrites a
// file that we hold, without opening anything by name, and every failed
// write is kept (TagLib's own file stream does not report them).

#include <tiostream.h>

#include <cstdint>

class TDescriptorStream : public TagLib::IOStream {
public:
    // `fd` stays ours; it must be open for reading and writing.
    explicit TDescriptorStream(int fd);

    TagLib::FileName name() const override;
    TagLib::ByteVector readBlock(unsigned long length) override;
    void writeBlock(const TagLib::ByteVector& data) override;
    void insert(const TagLib::ByteVector& data, unsigned long start = 0, unsigned long replace = 0) override;
    void removeBlock(unsigned long start = 0, unsigned long length = 0) override;
    bool readOnly() const override { return false; }
    bool isOpen() const override { return FFd >= 0; }
    void seek(long offset, Position p = Beginning) override;
    long tell() const override { return static_cast<long>(FPosition); }
    long length() override;
    void truncate(long length) override;

    // The errno of the first read or write that failed or fell short; 0
    // while every one succeeded.
    int Error() const { return FError; }

private:
    // Moves the bytes from `from` to the end of the file to `to`, in pieces,
    // the way that never overwrites bytes still to be moved.
    void MoveTail(std::int64_t from, std::int64_t to);
    bool ReadAt(std::int64_t offset, char* data, std::int64_t size);
    bool WriteAt(std::int64_t offset, const char* data, std::int64_t size);
    void Fail(int error);

    int FFd;
    std::int64_t FPosition = 0;
    int FError = 0;
};
