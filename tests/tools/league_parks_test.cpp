// The generated league's home parks and contract terms: every field the
// upcoming-games rows and the park pictures read, in ranges a league holds,
// naming park records that every size of generated data folder has.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "datafolder.h"
#include "engines/parks/parktrends.h"
#include "engines/reports/park_report.h"
#include "league_model.h"
#include "leaguedata/leaguearrays.h"
#include "leaguedata/parkstats.h"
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
        if (f[1] < 1901) {
            EXPECT_EQ(f[2], 1) << park; // only the National League played before 1901
        }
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

TEST(LeagueParks, PacketCarriesBallParkStatisticsThatAgreeWithTheSeason)
{
    datagen::PacketOptions po;
    po.teams = 6;
    po.seed = 7;
    // team 2 has played 19 games at home, team 3 20 at home and 20 away
    po.shapeTeam = [](LeagueData& d, int t) {
        if (t == 2 || t == 3) {
            d.gTeamRecord.set(1, t, 4, 10);
            d.gTeamRecord.set(1, t, 5, t == 2 ? 9 : 10);
            d.gTeamRecord.set(1, t, 1, 20);
            d.gTeamRecord.set(1, t, 2, t == 2 ? 19 : 20);
        }
    };
    const datagen::GeneratedPacket g = datagen::generatePacket(po);
    std::string bytes;
    for (const auto& [name, member] : g.members)
        if (name == "LgParks.db")
            bytes = member;
    ASSERT_EQ(bytes.size(), 6u * kParkStatsRecLen);
    LeagueParkStats parks;
    parks.opened = true;
    for (int t = 1; t <= 6; ++t) {
        const ParkStatsRecord r = decodeParkStats(std::string_view(bytes).substr((t - 1) * kParkStatsRecLen, kParkStatsRecLen));
        const LeagueData& d = g.league;
        const int home = d.gTeamRecord.get(1, t, 4) + d.gTeamRecord.get(1, t, 5);
        EXPECT_EQ(r.home.games, std::min(home, 99)) << t;
        EXPECT_EQ(r.road.games, std::clamp(d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2) - home, 0, 99)) << t;
        // both sides' outs: 54 a game of nine innings
        EXPECT_EQ(r.home.outs, 54 * r.home.games) << t;
        EXPECT_EQ(r.road.outs, 54 * r.road.games) << t;
        parks.teams.emplace_back(r);
    }
    EXPECT_EQ(parkTrendNotes(parks, 2), "- Seasonal trends will emerge as additional home and road games are played.");
    const std::string third = parkTrendNotes(parks, 3);
    EXPECT_NE(third.find("- "), std::string::npos);
    EXPECT_EQ(third.find("Seasonal trends"), std::string::npos) << third;
}

// The ball-park statistics list over the packet's file: every per-game column
// divided by the outs reads as the count over the games played in the park.
TEST(LeagueParks, BallParkListRatesPerGameReadAsCountsOverGames)
{
    datagen::PacketOptions po;
    po.teams = 6;
    po.seed = 11;
    const datagen::GeneratedPacket g = datagen::generatePacket(po);
    std::string bytes;
    for (const auto& [name, member] : g.members)
        if (name == "LgParks.db")
            bytes = member;
    ASSERT_EQ(bytes.size(), 6u * kParkStatsRecLen);
    struct Column {
        int cell;
        int ParkStatsHalf::*count;
    };
    const Column columns[] = {{14, &ParkStatsHalf::runs},    {15, &ParkStatsHalf::doubles},
                              {16, &ParkStatsHalf::triples}, {18, &ParkStatsHalf::walks},
                              {19, &ParkStatsHalf::strikeouts}};
    int checked = 0;
    for (int t = 1; t <= 6; ++t) {
        const ParkStatsRecord r = decodeParkStats(std::string_view(bytes).substr((t - 1) * kParkStatsRecLen, kParkStatsRecLen));
        if (r.home.games <= 0)
            continue;
        const std::vector<std::string> cells = parkRowCells(g.league, t, r);
        ASSERT_EQ(cells.size(), static_cast<size_t>(kParkListColumns));
        for (const Column& c : columns) {
            const double perGame = static_cast<double>(r.home.*c.count) / r.home.games;
            EXPECT_NEAR(std::stod(cells[static_cast<size_t>(c.cell)]), perGame, 0.006)
                << "team " << t << " column " << c.cell << " count " << r.home.*c.count << " games " << r.home.games;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
