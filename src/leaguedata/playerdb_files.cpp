#include "leaguedata/playerdb_files.h"

#include <cerrno>
#include <fcntl.h>
#include <cstring>
#include <mutex>
#include <sys/mman.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "frame/globals.h"
#include "platform/paths.h"
#include "platform/runtime_error.h"

RecordFile gDb1File;
RecordFile gDb2File;
RecordFile gDb3File;
RecordFile gSim1File;
RecordFile gSim2File;
RecordFile gSim3File;

int fileErrorNumber(int err)
{
    switch (err) {
    case ENOENT:
        return kErrFileNotFound;
    case ENOTDIR:
        return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EWOULDBLOCK:
    case EROFS:
        return kErrPermissionDenied;
    case EBADF:
        return kErrBadFileNumber;
    case ENOSPC:
        return kErrDiskFull;
    case EIO:
        return kErrDeviceIo;
    default:
        return kErrPathFileAccess;
    }
}

RecordFile::~RecordFile()
{
    close();
}

int RecordFile::open(const std::string& nativePath, Access access, bool exclusive)
{
    std::unique_lock guard(lock_);
    unmap();
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    path_ = nativePath;
    int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC;
    int fd = ::open(nativePath.c_str(), flags);
    if (fd < 0)
        return fileErrorNumber(errno);
    if (exclusive && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        return fileErrorNumber(err);
    }
    fd_ = fd;
    struct stat st {};
    if (access == Access::Read && ::fstat(fd, &st) == 0 && st.st_size > 0) {
        void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_SHARED, fd, 0);
        if (at != MAP_FAILED) {
            map_ = static_cast<const char*>(at);
            mapLength_ = static_cast<size_t>(st.st_size);
        }
    }
    return 0;
}

void RecordFile::unmap()
{
    if (map_)
        ::munmap(const_cast<char*>(map_), mapLength_);
    map_ = nullptr;
    mapLength_ = 0;
}

void RecordFile::close()
{
    std::unique_lock guard(lock_);
    unmap();
    if (fd_ >= 0)
        ::close(fd_); // releases the lock of an exclusive open with it
    fd_ = -1;
}

bool RecordFile::isOpen() const
{
    std::shared_lock guard(lock_);
    return fd_ >= 0;
}

int RecordFile::readAt(int64_t offset, void* out, size_t len) const
{
    std::shared_lock guard(lock_);
    if (fd_ < 0)
        return kErrBadFileNumber;
    if (offset < 0)
        return kErrInputPastEnd;
    if (map_ && static_cast<uint64_t>(offset) <= mapLength_ && len <= mapLength_ - static_cast<size_t>(offset)) {
        std::memcpy(out, map_ + offset, len);
        return 0;
    }
    auto* p = static_cast<char*>(out);
    size_t done = 0;
    while (done < len) {
        ssize_t n = ::pread(fd_, p + done, len - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fileErrorNumber(errno);
        }
        if (n == 0)
            return kErrInputPastEnd;
        done += static_cast<size_t>(n);
    }
    return 0;
}

int RecordFile::readRecord(int64_t rec, int recLen, void* out) const
{
    if (rec < 1)
        return kErrInputPastEnd; // a record before the first lies outside the file
    return readAt((rec - 1) * recLen, out, static_cast<size_t>(recLen));
}

int RecordFile::readRecordPart(int64_t rec, int recLen, int at, int len, void* out) const
{
    if (rec < 1)
        return kErrInputPastEnd;
    if (at < 0 || len < 0 || at > recLen - len)
        return kErrPathFileAccess; // a part outside the record is a caller's fault
    const int64_t offset = (rec - 1) * recLen;
    {
        std::shared_lock guard(lock_);
        if (fd_ < 0)
            return kErrBadFileNumber;
        if (map_ && static_cast<uint64_t>(offset) <= mapLength_ &&
            static_cast<size_t>(recLen) <= mapLength_ - static_cast<size_t>(offset)) {
            std::memcpy(out, map_ + offset + at, static_cast<size_t>(len));
            // a scan reads the same part of record after record: ask for the
            // part some 16 KiB on now, so that it is in the cache when asked
            const uint64_t ahead = static_cast<uint64_t>(offset + at) + (16384 / recLen + 1) * static_cast<uint64_t>(recLen);
            if (ahead < mapLength_)
                __builtin_prefetch(map_ + ahead);
            return 0;
        }
    }
    // beyond the mapping: the whole record from the file
    std::vector<char> whole(static_cast<size_t>(recLen));
    int err = readAt(offset, whole.data(), whole.size());
    if (err == 0)
        std::memcpy(out, whole.data() + at, static_cast<size_t>(len));
    return err;
}

int RecordFile::writeAt(int64_t offset, const void* in, size_t len)
{
    std::shared_lock guard(lock_);
    if (fd_ < 0)
        return kErrBadFileNumber;
    if (offset < 0)
        return kErrPathFileAccess;
    auto* p = static_cast<const char*>(in);
    size_t done = 0;
    while (done < len) {
        ssize_t n = ::pwrite(fd_, p + done, len - done, static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fileErrorNumber(errno);
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

int64_t RecordFile::size() const
{
    std::shared_lock guard(lock_);
    if (fd_ < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        return -1;
    return st.st_size;
}

std::string dataFilePath(const std::string& relative)
{
    return nativePath(nb_data_loc + relative).string();
}

int openReferenceDatabases()
{
    struct Entry {
        RecordFile& file;
        const char* name;
        RecordFile::Access access;
    };
    const Entry entries[] = {
        {gDb1File, "dat\\db1_struct.db", RecordFile::Access::Read},
        {gDb2File, "dat\\db2_struct.db", RecordFile::Access::ReadWrite},
        {gDb3File, "dat\\db3_struct.db", RecordFile::Access::ReadWrite},
        {gSim1File, "dat\\simpit1.db", RecordFile::Access::ReadWrite},
        {gSim2File, "dat\\simpit2.db", RecordFile::Access::Read},
        {gSim3File, "dat\\simbat1.db", RecordFile::Access::Read},
    };
    int first = 0;
    for (const auto& e : entries) {
        int err = e.file.open(dataFilePath(e.name), e.access);
        if (err == kErrPermissionDenied && e.access == RecordFile::Access::ReadWrite)
            err = e.file.open(dataFilePath(e.name), RecordFile::Access::Read); // a read-only install still reads
        if (err != 0 && first == 0)
            first = err;
    }
    return first;
}

void closeReferenceDatabases()
{
    for (RecordFile* f : {&gDb1File, &gDb2File, &gDb3File, &gSim1File, &gSim2File, &gSim3File})
        f->close();
}
