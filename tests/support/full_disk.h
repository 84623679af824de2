#pragma once
// The disk filling under a write, for the life of the object: the process's
// file size limit lowered to `bytes` with SIGXFSZ ignored, so that a write
// that would take a file past it fails (EFBIG) as a write on a full disk
// does, where the program's other files and folders stay as they are. With
// `bytes` 0 the limit stays as it was (a case of a table that fills no disk
// runs the same steps). The limit and the signal's handler come back at the
// end, however the scope ends; `ok()` is false when the limit could not be
// read or lowered (the test asserts it).
#include <sys/resource.h>

#include <csignal>

namespace hlxtest {

class FullDiskAt {
public:
    explicit FullDiskAt(rlim_t bytes)
    {
        ok_ = ::getrlimit(RLIMIT_FSIZE, &before_) == 0;
        if (!ok_)
            return;
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        if (bytes) {
            rlimit small = before_;
            small.rlim_cur = bytes;
            ok_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
        }
        held_ = true;
    }
    ~FullDiskAt()
    {
        if (!held_)
            return;
        ::setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDiskAt(const FullDiskAt&) = delete;
    FullDiskAt& operator=(const FullDiskAt&) = delete;

    bool ok() const { return ok_; }

private:
    rlimit before_{};
    void (*handler_)(int) = SIG_DFL;
    bool ok_ = false;
    bool held_ = false;
};

} // namespace hlxtest
