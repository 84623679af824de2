#include "platform/heap_top.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{2} << 20;

} // namespace

std::function<void()> prepareHeapTop(std::size_t bytes)
{
#if defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    if (bytes < kLargePage)
        return {};
    // A mapped block given back raises the size from which blocks are mapped
    // on their own to its size (and the heap's trim size to twice that), so the
    // next block comes from the heap and its memory stays there once freed.
    // The pointers are volatile: the compiler leaves out a block that is only
    // taken and given back.
    void* volatile mapped = std::malloc(bytes + kLargePage);
    std::free(mapped);
    void* volatile taken = std::malloc(bytes);
    void* top = taken;
    if (!top)
        return {};
    // the block's address is kept as a number before the block is given back:
    // a pointer is not read once what it points to is freed
    const auto begin = reinterpret_cast<std::uintptr_t>(top);
    const auto end = begin + bytes;
    std::free(top);
    // freed into the heap's top, it lies below the heap's end; a block that was
    // mapped after all (the sizes fixed by the environment) is left alone
    if (end > reinterpret_cast<std::uintptr_t>(::sbrk(0)))
        return {};
    return [begin, end] {
        const std::uintptr_t largeBegin = (begin + kLargePage - 1) & ~(kLargePage - 1);
        const std::uintptr_t largeEnd = end & ~(kLargePage - 1);
        if (largeEnd > largeBegin)
            ::madvise(reinterpret_cast<void*>(largeBegin), largeEnd - largeBegin, MADV_HUGEPAGE);
        // each page is made present and writable as a write would make it,
        // its contents unchanged; an older system without this leaves the
        // pages to their first writes
        const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
        const std::uintptr_t from = (begin + page - 1) & ~(page - 1);
        const std::uintptr_t to = end & ~(page - 1);
        if (to > from)
            ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    };
#else
    (void)bytes;
    return {};
#endif
}
