#pragma once
// A file mapped for reading for the whole life of the object, as the
// program's record files are: the floors of the scans read it in place.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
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
    const char* data() const { return at_; }
    size_t size() const { return size_; }

private:
    const char* at_ = nullptr;
    size_t size_ = 0;
};

} // namespace bench
