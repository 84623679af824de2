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
        if (end > asked_)
            ask(end);
    }
    // A scan that reads nothing before byte `offset`: its pages are not
    // asked for (only while nothing has been asked for yet).
    void askFrom(size_t offset) const
    {
        if (asked_ == 0)
            asked_ = std::min(offset / 4096 * 4096, size_);
    }
    const char* data() const { return at_; }
    size_t size() const { return size_; }

private:
    void ask(size_t end) const
    {
#ifndef MADV_POPULATE_READ
        constexpr int MADV_POPULATE_READ = 22;
#endif
        constexpr size_t kBlock = size_t{16} << 20, kPage = 4096;
        const size_t want = std::max(asked_ + kBlock, end);
        const size_t to = std::min((want + kPage - 1) / kPage * kPage, size_);
        ::madvise(const_cast<char*>(at_) + asked_, to - asked_, MADV_POPULATE_READ);
        asked_ = std::max(asked_, to);
    }
    const char* at_ = nullptr;
    size_t size_ = 0;
    mutable size_t asked_ = 0;
};

} // namespace bench
