// The park model lookup from two threads at once (the replay's autoplay
// thread and the windows): the same rows as one thread alone, and nothing
// shared written (this binary also runs under ThreadSanitizer).
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engines/parks/parkmodel.h"
#include "frame/tables.h"

namespace {

struct Ask {
    int league, city, year, noFallback;
    const char* teamCode;
    int mode;
};

const Ask kAsks[] = {
    {0, 4, 1960, 0, "", 0},  {0, 4, 1920, 0, "", 0},   {8, 30, 1947, 0, "NYC", 1}, {10, 51, 1925, 0, "", 0},
    {8, 11, 1934, 0, "", 1}, {7, 45, 1924, 0, "", 0},  {99, 99, 1950, 0, "", 0},   {1, 7, 1878, 0, "", 0},
};

std::vector<std::string> lookAll(int rounds)
{
    std::vector<std::string> out;
    for (int r = 0; r < rounds; ++r)
        for (const Ask& a : kAsks) {
            const ParkModelLookup found = parkModelLookup(a.league, a.city, a.year, a.noFallback, a.teamCode, a.mode);
            out.push_back(found.row + "#" + found.recordText);
        }
    return out;
}

} // namespace

TEST(ParkModelThreads, TwoThreadsGetTheRowsOneThreadGets)
{
    programTablesFill();
    std::vector<std::string> first, second;
    // the table is built by whichever thread asks first
    std::thread a([&] { first = lookAll(50); });
    std::thread b([&] { second = lookAll(50); });
    a.join();
    b.join();
    const std::vector<std::string> alone = lookAll(50);
    EXPECT_EQ(first, alone);
    EXPECT_EQ(second, alone);
}
