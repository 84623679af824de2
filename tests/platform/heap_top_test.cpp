#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/heap_top.h"

namespace {

constexpr std::size_t kMb = std::size_t{1} << 20;

// pages of [p, p + bytes) that are present in memory, and how many there are
std::size_t presentPages(void* p, std::size_t bytes, std::size_t& pages)
{
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(p) + page - 1) & ~(page - 1);
    const std::uintptr_t to = (reinterpret_cast<std::uintptr_t>(p) + bytes) & ~(page - 1);
    pages = (to - from) / page;
    std::vector<unsigned char> present(pages);
    if (::mincore(reinterpret_cast<void*>(from), to - from, present.data()) != 0)
        return 0;
    std::size_t n = 0;
    for (unsigned char c : present)
        n += c & 1;
    return n;
}

// The test body runs on the process's main thread, whose heap this is. A
// large block taken once the work has run is present before anything is
// written to it (a block of that size is otherwise mapped afresh); a block
// written while the work runs keeps what was written.
TEST(HeapTop, LargeBlocksComeFromMemoryWrittenOnceAndKeepTheirContents)
{
    std::function<void()> ready = prepareHeapTop(16 * kMb);
    ASSERT_TRUE(ready) << "the main thread's heap was not prepared";

    auto* early = static_cast<unsigned char*>(std::malloc(3 * kMb));
    ASSERT_NE(early, nullptr);
    for (std::size_t i = 0; i < 3 * kMb; ++i)
        early[i] = static_cast<unsigned char>(i * 7 + 1);
    std::thread helper(ready);
    for (std::size_t i = 0; i < 3 * kMb; i += 4096)
        early[i] ^= 0xFF; // writes beside the work
    helper.join();
    bool kept = true;
    for (std::size_t i = 0; i < 3 * kMb && kept; ++i) {
        const auto want = static_cast<unsigned char>(i * 7 + 1);
        kept = early[i] == (i % 4096 == 0 ? static_cast<unsigned char>(want ^ 0xFF) : want);
    }
    EXPECT_TRUE(kept);

    void* volatile later = std::malloc(6 * kMb);
    ASSERT_NE(later, nullptr);
    std::size_t pages = 0;
    const std::size_t present = presentPages(later, 6 * kMb, pages);
    EXPECT_EQ(present, pages);
    std::free(later);
    std::free(early);
}

TEST(HeapTop, NothingIsPreparedOffTheMainHeapOrForASmallSize)
{
    EXPECT_FALSE(prepareHeapTop(4096));
    bool prepared = true;
    std::thread other([&] { prepared = static_cast<bool>(prepareHeapTop(16 * kMb)); });
    other.join();
    EXPECT_FALSE(prepared);
}

} // namespace
