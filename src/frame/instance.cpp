// The single-instance guard over an advisory file lock.
#include "frame/instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace {

std::mutex gHeldMutex; // guards gHeldFd
int gHeldFd = -1;

} // namespace

std::filesystem::path instanceLockFile(const std::string& name)
{
    std::filesystem::path folder;
    if (const char* rt = std::getenv("XDG_RUNTIME_DIR"); rt && *rt)
        folder = rt;
    else
        folder = std::filesystem::temp_directory_path() / ("hlx-" + std::to_string(::getuid()));
    std::string file;
    for (char c : name)
        file.push_back(c == '/' ? '_' : c);
    return folder / (file + ".lock");
}

int instanceGuard(const std::string& name)
{
    const std::filesystem::path file = instanceLockFile(name);
    std::error_code ec;
    if (std::filesystem::create_directories(file.parent_path(), ec))
        ::chmod(file.parent_path().c_str(), 0700); // a folder of our own: only we may use it
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        return err == EWOULDBLOCK ? 0 : -1;
    }
    std::lock_guard lock(gHeldMutex);
    if (gHeldFd >= 0)
        ::close(gHeldFd);
    gHeldFd = fd; // kept open, unclosed, for the life of the process
    return 1;
}

void instanceRelease()
{
    std::lock_guard lock(gHeldMutex);
    if (gHeldFd >= 0) {
        ::close(gHeldFd);
        gHeldFd = -1;
    }
}
