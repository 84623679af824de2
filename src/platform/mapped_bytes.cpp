#include "platform/mapped_bytes.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

namespace {

constexpr size_t kLargePage = size_t{2} << 20;

size_t wholeLargePages(size_t bytes) { return (bytes + kLargePage - 1) / kLargePage * kLargePage; }

// `room` bytes (whole large pages) on a large page's boundary: a mapping of
// one page more, its ends trimmed to the boundary.
char* mapAligned(size_t room)
{
    void* p = ::mmap(nullptr, room + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED)
        throw std::bad_alloc();
    const auto first = reinterpret_cast<std::uintptr_t>(p);
    const std::uintptr_t aligned = (first + kLargePage - 1) & ~(kLargePage - 1);
    if (aligned > first)
        ::munmap(p, aligned - first);
    if (const size_t after = first + room + kLargePage - (aligned + room); after > 0)
        ::munmap(reinterpret_cast<void*>(aligned + room), after);
    char* const at = reinterpret_cast<char*>(aligned);
#ifdef MADV_HUGEPAGE
    ::madvise(at, room, MADV_HUGEPAGE); // a request: without large pages the usual ones serve
#endif
    return at;
}

} // namespace

MappedBytes::~MappedBytes()
{
    if (at_)
        ::munmap(at_, room_);
}

void MappedBytes::resizeForOverwrite(size_t bytes)
{
    if (bytes > room_) {
        const size_t room = wholeLargePages(bytes);
        char* const at = mapAligned(room);
        if (size_ > 0)
            std::memcpy(at, at_, size_);
        if (at_)
            ::munmap(at_, room_);
        at_ = at;
        room_ = room;
    }
    size_ = bytes;
}

void MappedBytes::swap(MappedBytes& o) noexcept
{
    std::swap(at_, o.at_);
    std::swap(size_, o.size_);
    std::swap(room_, o.room_);
}
