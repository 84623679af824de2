#include "platform/atomic_write.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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
    return ::mkostemp(name.data(), O_CLOEXEC);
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
    errno = saved;
}

bool AtomicWriteBatch::add(const fs::path& file, std::string_view bytes)
{
    const mode_t mode = replacingMode(file);
    std::string tmpl;
    const int fd = openTemporary(file, tmpl);
    if (fd < 0)
        return false;
    pending_.push_back(Pending{file, tmpl, fd});
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes))
        return false;
    // the disk write starts now and goes on while the caller does
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    return true;
}

bool AtomicWriteBatch::commit()
{
    for (Pending& p : pending_) {
        if (::fdatasync(p.fd) != 0)
            return false;
        const int fd = p.fd;
        p.fd = -1;
        if (::close(fd) != 0)
            return false;
    }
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
    // the renames themselves made durable, one flush a folder
    for (const fs::path& folder : folders)
        flushFolder(folder);
    return true;
}
