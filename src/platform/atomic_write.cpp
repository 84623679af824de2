#include "platform/atomic_write.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool writeAll(int fd, std::string_view bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

fs::path folderOf(const fs::path& file)
{
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// The temporary file beside `file`, opened for writing; returns -1 with errno
// set when it cannot be made. `name` receives its path.
int openTemporary(const fs::path& file, std::string& name)
{
    std::string base(1, '.');
    base += file.filename().string();
    base += ".tmp.XXXXXX";
    name = (folderOf(file) / base).string();
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    // held until the descriptor closes (or the process dies), so that the
    // start-up clean-up never takes a file being written for a leftover
    if (fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB);
    return fd;
}

// When this process started, in seconds since the epoch (0 when unknown).
long long processStartSeconds()
{
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // the fields after the command name (which may hold blanks) start at ")"
    const size_t close = all.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::string field;
    size_t at = close + 2;
    // field 3 is the first after ")"; the start time is field 22
    for (int n = 3; n <= 22; ++n) {
        const size_t blank = all.find(' ', at);
        field = all.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
        if (blank == std::string::npos)
            break;
        at = blank + 1;
    }
    const long long ticks = std::atoll(field.c_str());
    long long boot = 0;
    std::ifstream st("/proc/stat");
    for (std::string key; st >> key;) {
        if (key == "btime") {
            st >> boot;
            break;
        }
    }
    const long hz = ::sysconf(_SC_CLK_TCK);
    return boot > 0 && hz > 0 ? boot + ticks / hz : 0;
}

// Makes the renames in a folder durable.
void flushFolder(const fs::path& folder)
{
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool writeReplacing(const fs::path& file, std::string_view bytes, mode_t mode)
{
    std::string tmpl;
    int fd = openTemporary(file, tmpl);
    if (fd < 0)
        return false;
    bool ok = ::fchmod(fd, mode) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(tmpl.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    flushFolder(folderOf(file));
    return true;
}

// The process's umask, read without changing it (umask() would change it for
// every thread for a moment).
mode_t processUmask()
{
    mode_t mask = 022;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "Umask:", 6) == 0) {
                mask = static_cast<mode_t>(std::strtoul(line + 6, nullptr, 8));
                break;
            }
        std::fclose(f);
    }
    return mask;
}

// The permissions of the file being replaced, or those of a new file.
mode_t replacingMode(const fs::path& file)
{
    struct stat st;
    if (::stat(file.c_str(), &st) == 0)
        return st.st_mode & 07777;
    return 0644 & ~processUmask();
}

} // namespace

bool atomicWrite(const fs::path& file, std::string_view bytes)
{
    return writeReplacing(file, bytes, replacingMode(file));
}

bool atomicWrite(const fs::path& file, std::string_view bytes, mode_t mode)
{
    return writeReplacing(file, bytes, mode);
}

int openTemporaryBeside(const fs::path& file, std::string& name)
{
    // named as openTemporary names its files, but made with 0644 (the
    // umask applied by the system) where mkostemp makes 0600 (which a
    // change of mode after it would need the umask read for)
    static std::atomic<std::uint64_t> drawn{0};
    static const std::uint64_t process = static_cast<std::uint64_t>(::getpid()) << 32;
    constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    name = (folderOf(file) / ("." + file.filename().string() + ".tmp.XXXXXX")).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        std::uint64_t v = (static_cast<std::uint64_t>(now.tv_nsec) ^ process) + drawn.fetch_add(0x9E3779B97F4A7C15ULL);
        for (size_t i = name.size() - 6; i < name.size(); ++i, v /= 62)
            name[i] = kLetters[v % 62];
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            // held until the descriptor closes, as openTemporary's
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

bool isAtomicWriteTemporary(const std::string& name)
{
    // "." + at least one character + ".tmp." + six letters or digits
    constexpr size_t kTail = 5 + 6;
    if (name.size() < 2 + kTail || name[0] != '.' || name.compare(name.size() - kTail, 5, ".tmp.") != 0)
        return false;
    for (size_t i = name.size() - 6; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

int removeLeftoverTemporaries(const fs::path& folder)
{
    const long long started = processStartSeconds();
    if (started <= 0)
        return 0;
    int removed = 0;
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (const fs::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
        const fs::path& path = it->path();
        if (!isAtomicWriteTemporary(path.filename().string()))
            continue;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_mtime >= started)
            continue;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // a writer still alive holds its lock
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(path.c_str()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

AtomicWriteBatch::~AtomicWriteBatch() { discard(); }

void AtomicWriteBatch::discard()
{
    const int saved = errno;
    for (Pending& p : pending_) {
        if (p.fd >= 0)
            ::close(p.fd);
        if (!p.temporary.empty())
            ::unlink(p.temporary.c_str());
    }
    pending_.clear();
    // the folders made for the files, the last made first (each only when empty)
    for (auto it = foldersMade_.rbegin(); it != foldersMade_.rend(); ++it)
        ::rmdir(it->c_str());
    foldersMade_.clear();
    errno = saved;
}

void AtomicWriteBatch::adopt(const fs::path& file, std::string temporary, int fd)
{
    pending_.push_back(Pending{file, std::move(temporary), fd});
    finish(file);
}

void AtomicWriteBatch::folderMade(const fs::path& folder) { foldersMade_.push_back(folder); }

bool AtomicWriteBatch::add(const fs::path& file, std::string_view bytes)
{
    return add(file, std::vector<std::string_view>{bytes});
}

bool AtomicWriteBatch::add(const fs::path& file, const std::vector<std::string_view>& chunks)
{
    if (!start(file))
        return false;
    for (std::string_view bytes : chunks)
        if (!append(file, bytes))
            return false;
    finish(file);
    return true;
}

bool AtomicWriteBatch::start(const fs::path& file)
{
    const mode_t mode = replacingMode(file);
    std::string tmpl;
    const int fd = openTemporary(file, tmpl);
    if (fd < 0)
        return false;
    pending_.push_back(Pending{file, tmpl, fd});
    return ::fchmod(fd, mode) == 0;
}

bool AtomicWriteBatch::append(const fs::path& file, std::string_view bytes)
{
    // the disk write of each whole step starts as soon as it is written: the
    // disk works while the rest is made, and the flush has the less to wait for
    constexpr uint64_t kStartStep = uint64_t{4} << 20;
    for (Pending& p : pending_)
        if (p.file == file && p.fd >= 0) {
            if (!writeAll(p.fd, bytes))
                return false;
            p.written += bytes.size();
            if (p.written - p.started >= kStartStep) {
                const uint64_t to = p.written / kStartStep * kStartStep;
                ::sync_file_range(p.fd, static_cast<off_t>(p.started), static_cast<off_t>(to - p.started),
                                  SYNC_FILE_RANGE_WRITE);
                p.started = to;
            }
            return true;
        }
    errno = EBADF;
    return false;
}

void AtomicWriteBatch::finish(const fs::path& file)
{
    // the disk write starts now and goes on while the caller does
    for (Pending& p : pending_)
        if (p.file == file && p.fd >= 0)
            ::sync_file_range(p.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool AtomicWriteBatch::flush()
{
    for (Pending& p : pending_) {
        if (p.fd < 0)
            continue; // flushed before
        if (::fdatasync(p.fd) != 0)
            return false;
        const int fd = p.fd;
        p.fd = -1;
        if (::close(fd) != 0)
            return false;
    }
    return true;
}

bool AtomicWriteBatch::commit()
{
    if (!flush())
        return false;
    std::vector<fs::path> folders;
    for (Pending& p : pending_) {
        if (::rename(p.temporary.c_str(), p.file.c_str()) != 0)
            return false;
        p.temporary.clear();
        fs::path folder = folderOf(p.file);
        bool seen = false;
        for (const fs::path& f : folders)
            seen = seen || f == folder;
        if (!seen)
            folders.push_back(std::move(folder));
    }
    pending_.clear();
    foldersMade_.clear();
    // the renames themselves made durable, one flush a folder
    for (const fs::path& folder : folders)
        flushFolder(folder);
    return true;
}
