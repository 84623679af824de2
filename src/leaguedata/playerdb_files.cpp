#include "leaguedata/playerdb_files.h"

#include <algorithm>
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
#include "frame/session.h"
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
    // no reader is left when the file itself goes
    if (reserved_.at)
        ::munmap(reserved_.at, reserved_.length);
    for (const Span& s : retired_)
        ::munmap(s.at, s.length);
}

int RecordFile::open(const std::string& nativePath, Access access, bool exclusive)
{
    {
        std::lock_guard<std::mutex> scanGuard(scanLock_);
        scan_.reset(); // a scan still running keeps it
    }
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
    if (access == Access::Read && ::fstat(fd, &st) == 0 && st.st_size > 0)
        map(fd, static_cast<size_t>(st.st_size));
    return 0;
}

void RecordFile::map(int fd, size_t length)
{
    const uint64_t g = generation_.load(std::memory_order_relaxed);
    generation_.store(g + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    void* at = MAP_FAILED;
    if (reserved_.at && length <= reserved_.length) {
        at = ::mmap(reserved_.at, length, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0);
    } else {
        at = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
        if (at != MAP_FAILED) {
            if (reserved_.at)
                retired_.push_back(reserved_); // a reader may still be copying from it
            reserved_ = Span{at, length};
        }
    }
    if (at != MAP_FAILED) {
        map_.store(static_cast<const char*>(at), std::memory_order_relaxed);
        mapLength_.store(length, std::memory_order_relaxed);
    }
    generation_.store(g + 2, std::memory_order_release);
}

void RecordFile::unmap()
{
    const char* m = map_.load(std::memory_order_relaxed);
    if (!m)
        return;
    const uint64_t g = generation_.load(std::memory_order_relaxed);
    generation_.store(g + 1, std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_release);
    // blank memory in the file's place: the file is let go, the addresses stay
    const size_t length = mapLength_.load(std::memory_order_relaxed);
    if (::mmap(const_cast<char*>(m), length, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED) {
        // the file stays mapped at them instead; they are given back at the end
        retired_.push_back(reserved_);
        reserved_ = Span{};
    }
    map_.store(nullptr, std::memory_order_relaxed);
    mapLength_.store(0, std::memory_order_relaxed);
    generation_.store(g + 2, std::memory_order_release);
}

void RecordFile::close()
{
    {
        std::lock_guard<std::mutex> scanGuard(scanLock_);
        scan_.reset(); // a scan still running keeps it
    }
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
    if (offset >= 0 && len > 0 && copyMapped(static_cast<uint64_t>(offset), len, 0, len, out))
        return 0;
    std::shared_lock guard(lock_);
    if (fd_ < 0)
        return kErrBadFileNumber;
    if (offset < 0)
        return kErrInputPastEnd;
    const char* m = map_.load(std::memory_order_relaxed);
    const size_t length = mapLength_.load(std::memory_order_relaxed);
    if (m && static_cast<uint64_t>(offset) <= length && len <= length - static_cast<size_t>(offset)) {
        std::memcpy(out, m + offset, len);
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

int RecordFile::readRecordBytesLocked(int64_t rec, int recLen, int at, int len, void* out) const
{
    if (rec < 1)
        return kErrInputPastEnd;
    if (at < 0 || len < 0 || at > recLen - len)
        return kErrPathFileAccess; // a part outside the record is a caller's fault
    const int64_t offset = (rec - 1) * recLen;
    // not mapped, beyond the mapping or met an open or a close: the whole
    // record by the locked way
    std::vector<char> whole(static_cast<size_t>(recLen));
    int err = readAt(offset, whole.data(), whole.size());
    if (err == 0)
        std::memcpy(out, whole.data() + at, static_cast<size_t>(len));
    return err;
}

int RecordFile::readRecordTextLocked(int64_t rec, int recLen, int at, int len, std::string& out) const
{
    out.clear();
    if (len <= 0) {
        char none;
        return readRecordBytesLocked(rec, recLen, at, 0, &none);
    }
    std::string text(static_cast<size_t>(len), ' ');
    const int err = readRecordBytesLocked(rec, recLen, at, len, text.data());
    if (err != 0)
        return err;
    size_t n = text.size();
    while (n > 0 && text[n - 1] == ' ')
        --n;
    text.resize(n);
    out = std::move(text);
    return 0;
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

RecordFile::ScanMapping::~ScanMapping()
{
    if (at)
        ::munmap(const_cast<char*>(at), length);
}

std::shared_ptr<const RecordFile::ScanMapping> RecordFile::scanMapping() const
{
    std::lock_guard<std::mutex> scanGuard(scanLock_);
    if (auto running = scan_.lock())
        return running;
    std::shared_lock guard(lock_);
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || st.st_size <= 0)
        return nullptr;
    void* at = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_SHARED, fd_, 0);
    if (at == MAP_FAILED)
        return nullptr;
    auto mapping = std::make_shared<const ScanMapping>(static_cast<const char*>(at), static_cast<size_t>(st.st_size));
    scan_ = mapping;
    return mapping;
}

void RecordFile::releasePages() const
{
    std::shared_lock guard(lock_);
    const char* m = map_.load(std::memory_order_relaxed);
    const size_t length = mapLength_.load(std::memory_order_relaxed);
    if (m && length > 0)
        ::madvise(const_cast<char*>(m), length, MADV_DONTNEED);
}

namespace {

#ifndef MADV_POPULATE_READ
#define MADV_POPULATE_READ 22
#endif

// The pages asked for at once ahead of a scan.
constexpr uint64_t kScanBlock = uint64_t{16} << 20;

} // namespace

RecordScan::RecordScan(const RecordFile& file, size_t stride, bool askAhead) : mapping_(file.scanMapping())
{
    if (mapping_) {
        map_ = mapping_->at;
        length_ = mapping_->length;
        if (askAhead) {
            std::lock_guard<std::mutex> guard(mapping_->askLock);
            readyFrom_ = mapping_->askedFrom;
            readyTo_ = mapping_->askedTo;
        } else {
            readyTo_ = length_;
        }
    }
    if (stride > 0)
        ahead_ = (16384 / stride + 1) * stride;
}

void RecordScan::ready(uint64_t begin, uint64_t end) const
{
    // the pages from `begin` (its page) up to those asked for, and the next
    // block from where they were asked for (at least to `end`); a system
    // that cannot be asked lets the pages come as they are read
    constexpr uint64_t kPage = 4096; // (a larger page: the request is refused, the pages come as read)
    char* const map = const_cast<char*>(map_);
    const auto ask = [map](uint64_t from, uint64_t to) {
        if (to > from)
            ::madvise(map + from, static_cast<size_t>(to - from), MADV_POPULATE_READ);
    };
    std::lock_guard<std::mutex> guard(mapping_->askLock);
    uint64_t& from = mapping_->askedFrom;
    uint64_t& to = mapping_->askedTo;
    begin = begin / kPage * kPage;
    if (from == to || begin > to) {
        // nothing asked for yet, or only pages before these: asked anew from
        // here
        from = to = begin;
    } else if (begin < from) {
        // a scan from before them reads on to them
        ask(begin, from);
        from = begin;
    }
    if (to < end) {
        const uint64_t want = std::max(to + kScanBlock, end);
        const uint64_t until = std::min<uint64_t>((want + kPage - 1) / kPage * kPage, length_);
        ask(to, until);
        to = until;
    }
    readyFrom_ = from;
    readyTo_ = to;
}

void RecordScan::askRange(uint64_t begin, uint64_t end) const
{
    if (!map_ || (readyFrom_ == 0 && readyTo_ == length_))
        return;
    constexpr uint64_t kPage = 4096;
    char* const map = const_cast<char*>(map_);
    const auto ask = [map](uint64_t from, uint64_t to) {
        if (to > from)
            ::madvise(map + from, static_cast<size_t>(to - from), MADV_POPULATE_READ);
    };
    begin = begin / kPage * kPage;
    end = std::min<uint64_t>((end + kPage - 1) / kPage * kPage, length_);
    if (begin >= end)
        return;
    std::lock_guard<std::mutex> guard(mapping_->askLock);
    uint64_t& from = mapping_->askedFrom;
    uint64_t& to = mapping_->askedTo;
    if (from == to || end < from || begin > to) {
        // apart from the pages asked for: these alone
        ask(begin, end);
        from = begin;
        to = end;
    } else {
        if (begin < from) {
            ask(begin, from);
            from = begin;
        }
        if (end > to) {
            ask(to, end);
            to = end;
        }
    }
    readyFrom_ = from;
    readyTo_ = to;
}

std::string dataFilePath(const std::string& relative)
{
    return nativePath(dataFolderHere() + relative).string();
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
