#pragma once
// A file mapped for reading for the whole life of the object, as the
// program's record files are: the floors of the scans read it in place, and
// ask for its pages ahead as the program's scans do (ready()).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace bench {

class MappedFile {
public:
    explicit MappedFile(const std::string& path)
    {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > 0) {
            void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
            if (at != MAP_FAILED) {
                at_ = static_cast<const char*>(at);
                size_ = static_cast<size_t>(st.st_size);
            }
        }
        if (fd >= 0)
            ::close(fd);
    }
    // The file open as `fd` (left open: its owner keeps it, as the program
    // keeps its record files open for the session), `size` bytes of it.
    MappedFile(int fd, size_t size)
    {
        void* at = size > 0 ? ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
        if (at != MAP_FAILED) {
            at_ = static_cast<const char*>(at);
            size_ = size;
        }
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile()
    {
        if (at_)
            ::munmap(const_cast<char*>(at_), size_);
    }
    // The pages up to byte `end` present: asked for a block of 16 MiB at a
    // time from where the last request ended (MADV_POPULATE_READ), as the
    // program's scans ask for the player databases' pages; a system that
    // cannot be asked lets them come as they are read.
    void ready(size_t end) const
    {
        if (end > to_)
            ask(end);
    }
    // The pages of bytes `begin` to `end` present, those of them not asked
    // for before asked for at once: for a scan that knows the bytes it reads,
    // and asks for no page before or after them.
    void askRange(size_t begin, size_t end) const
    {
        begin = begin / kPage * kPage;
        end = std::min((end + kPage - 1) / kPage * kPage, size_);
        if (begin >= end)
            return;
        if (from_ == to_ || end < from_ || begin > to_) {
            populate(begin, end);
            from_ = begin;
            to_ = end;
            return;
        }
        if (begin < from_) {
            populate(begin, from_);
            from_ = begin;
        }
        if (end > to_) {
            populate(to_, end);
            to_ = end;
        }
    }
    const char* data() const { return at_; }
    size_t size() const { return size_; }

private:
    static constexpr size_t kPage = 4096;
    void populate(size_t from, size_t to) const
    {
#ifndef MADV_POPULATE_READ
        constexpr int MADV_POPULATE_READ = 22;
#endif
        ::madvise(const_cast<char*>(at_) + from, to - from, MADV_POPULATE_READ);
    }
    void ask(size_t end) const
    {
        constexpr size_t kBlock = size_t{16} << 20;
        const size_t want = std::max(to_ + kBlock, end);
        const size_t to = std::min((want + kPage - 1) / kPage * kPage, size_);
        populate(to_, to);
        to_ = std::max(to_, to);
    }
    const char* at_ = nullptr;
    size_t size_ = 0;
    mutable size_t from_ = 0, to_ = 0; // the bytes whose pages were asked for (none while equal)
};

} // namespace bench
