#include "leaguedata/formats/piecefeed.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/runtime_error.h"

namespace {

// A descriptor closed when the last copy of its source goes.
struct OpenFile {
    int fd;
    explicit OpenFile(int f) : fd(f) {}
    ~OpenFile() { ::close(fd); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};

} // namespace

PieceFeed::PieceFeed(int fd, int (*errorOf)(int errnum))
    : source_([file = std::make_shared<OpenFile>(fd), errorOf](char* to, size_t size) -> size_t {
          for (;;) {
              const ssize_t n = ::read(file->fd, to, size);
              if (n < 0 && errno == EINTR)
                  continue;
              if (n < 0)
                  raiseError(errorOf(errno));
              return static_cast<size_t>(n);
          }
      })
{
}

std::string_view PieceFeed::next()
{
    // the part of a line left over from the last piece goes first
    if (have_ > cut_)
        std::memmove(room_.get(), room_.get() + cut_, have_ - cut_);
    have_ -= cut_;
    cut_ = 0;
    for (;;) {
        if (have_ == size_)
            grow();
        while (!ended_ && have_ < size_) {
            const size_t n = source_(room_.get() + have_, size_ - have_);
            if (n == 0)
                ended_ = true;
            have_ += n;
        }
        if (ended_) {
            cut_ = have_;
            break;
        }
        // the last CR with a byte after it: that byte tells whether the
        // ending is CR LF
        const char* at = room_.get();
        const void* cr = have_ > 1 ? ::memrchr(at, '\r', have_ - 1) : nullptr;
        if (cr) {
            cut_ = static_cast<size_t>(static_cast<const char*>(cr) - at) + 1;
            cut_ += at[cut_] == '\n' ? 1 : 0;
            break;
        }
        // one line longer than the room: the room grows
    }
    return {room_.get(), cut_};
}

void PieceFeed::grow()
{
    const size_t size = size_ ? size_ * 2 : size_t{1} << 18;
    auto room = std::make_unique_for_overwrite<char[]>(size);
    if (have_ > 0)
        std::memcpy(room.get(), room_.get(), have_);
    room_ = std::move(room);
    size_ = size;
}
