// Zeroed blocks for the arrays of numbers.
#include "platform/checked_array.h"

#include <sys/mman.h>

namespace {

// From this size on a block is mapped on its own: its pages come zeroed from
// the system and cost nothing until written; a smaller one comes from the
// heap, which clears it.
constexpr size_t kMappedBlock = 16 * 1024;

} // namespace

void* zeroedBlock(size_t bytes)
{
    if (bytes < kMappedBlock)
        return std::calloc(bytes == 0 ? 1 : bytes, 1);
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

void freeZeroedBlock(void* p, size_t bytes) noexcept
{
    if (!p)
        return;
    if (bytes < kMappedBlock)
        std::free(p);
    else
        ::munmap(p, bytes);
}
