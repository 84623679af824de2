// The generated league's home parks and contract terms: every field the
// upcoming-games rows and the park pictures read, in ranges a league holds,
// naming park records that every size of generated data folder has.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "datafolder.h"
#include "league_model.h"
#include "leaguedata/leaguearrays.h"
#include "packet.h"
#include "support/datafolder_cache.h"

namespace {

std::vector<int> numbersOf(const std::string& text)
{
    std::vector<int> out;
    std::stringstream s(text);
    std::string f;
    while (std::getline(s, f, ','))
        out.push_back(std::atoi(f.c_str()));
    return out;
}

void expectParksAndTerms(const LeagueData& d, int parkRecords)
{
    for (int t = 1; t <= d.gNumTeams; ++t) {
        const std::string park = d.gTeamPark.get(t);
        const std::vector<int> f = numbersOf(park);
        ASSERT_EQ(f.size(), 10u) << park;
        EXPECT_EQ(park.find(" Park,"), park.find(',') - 5) << park; // field 1 a name
        struct Range {
            int field, lo, hi;
        } ranges[] = {{2, 1880, 2020}, {3, 0, 1},    {4, 1, 67},    {5, 1, parkRecords},
                      {6, 80, 120},    {7, 60, 140}, {8, 80, 120},  {9, 80, 120}, {10, 90, 110}};
        for (const Range& r : ranges) {
            EXPECT_GE(f[static_cast<size_t>(r.field - 1)], r.lo) << park << " field " << r.field;
            EXPECT_LE(f[static_cast<size_t>(r.field - 1)], r.hi) << park << " field " << r.field;
        }
        if (f[1] < 1901)
            EXPECT_EQ(f[2], 1) << park; // only the National League played before 1901
    }
    for (int type = 1; type <= 3; ++type) {
        const int discount = d.gLeagueStructure.get(4, 2 * type - 1), premium = d.gLeagueStructure.get(4, 2 * type);
        EXPECT_GE(discount, 1) << type;
        EXPECT_LE(discount, 10) << type;
        EXPECT_GE(premium, 5) << type;
        EXPECT_LE(premium, 30) << type;
        // six seasons of the longest contract still pay more than half the value
        EXPECT_GT(100 - discount * 5, 50) << type;
    }
    EXPECT_GE(d.gLeagueStructure.get(4, 9), 3);
    EXPECT_LE(d.gLeagueStructure.get(4, 9), 7);
}

} // namespace

TEST(LeagueParks, ModelAndPacketCarryParksAndContractTerms)
{
    datagen::DataFolderOptions o;
    o.size = datagen::DataFolderSize::Small;
    o.photos = false;
    const std::filesystem::path park = std::filesystem::path(hlxtest::cachedDataFolder(o)) / "dat" / "hlxparkconfig.db";
    const int records = static_cast<int>(std::filesystem::file_size(park) / 213);
    ASSERT_GE(records, 40);

    for (uint64_t seed : {1ULL, 7ULL, 12345ULL}) {
        LeagueData d;
        fillLeagueModel(d, LeagueModelOptions{24, 21, 17, seed, 2});
        expectParksAndTerms(d, records);
        datagen::PacketOptions po;
        po.teams = 12;
        po.seed = seed;
        expectParksAndTerms(datagen::generatePacket(po).league, records);
    }
}
