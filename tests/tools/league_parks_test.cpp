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
#include "season_model.h"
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

// The ball-park statistics are the season's games: each park's the games
// played in it (both clubs' outs, runs and batting), the road half its
// club's games elsewhere; a park shows trends once its club has played
// games enough at home and away.
TEST(LeagueParks, PacketCarriesBallParkStatisticsThatAgreeWithTheSeason)
{
    for (const int day : {20, 100}) {
        SCOPED_TRACE("day " + std::to_string(day));
        datagen::PacketOptions po;
        po.teams = 6;
        po.seed = 7;
        po.simDay = day;
        const datagen::GeneratedPacket g = datagen::generatePacket(po);
        std::string bytes;
        for (const auto& [name, member] : g.members)
            if (name == "LgParks.db")
                bytes = member;
        ASSERT_EQ(bytes.size(), 6u * kParkStatsRecLen);
        LeagueParkStats parks;
        parks.opened = true;
        const LeagueData& d = g.league;
        for (int t = 1; t <= 6; ++t) {
            const ParkStatsRecord r =
                decodeParkStats(std::string_view(bytes).substr((t - 1) * kParkStatsRecLen, kParkStatsRecLen));
            ParkStatsHalf home, road;
            for (int day2 = 1; day2 <= day; ++day2)
                for (const datagen::ReplayGame& game : g.season->days[static_cast<size_t>(day2)]) {
                    if (game.home != t && game.visitor != t)
                        continue;
                    ParkStatsHalf& h = game.home == t ? home : road;
                    ++h.games;
                    h.runs += game.vRuns() + game.hRuns();
                    for (const auto* lines : {&game.vPitching, &game.hPitching})
                        for (const datagen::ReplayPitchLine& p : *lines) {
                            h.outs += p.outs;
                            h.earnedRuns += p.earnedRuns;
                        }
                    for (const auto* lines : {&game.vBatting, &game.hBatting})
                        for (const datagen::ReplayBoxLine& b : *lines) {
                            h.hits += b.hits;
                            h.homeRuns += b.homeRuns;
                        }
                }
            const int homeGames = d.gTeamRecord.get(1, t, 4) + d.gTeamRecord.get(1, t, 5);
            EXPECT_EQ(r.home.games, homeGames) << t;
            EXPECT_EQ(r.road.games, d.gTeamRecord.get(1, t, 1) + d.gTeamRecord.get(1, t, 2) - homeGames) << t;
            for (const auto& [file, games] : {std::pair{r.home, home}, {r.road, road}}) {
                EXPECT_EQ(file.games, games.games) << t;
                EXPECT_EQ(file.outs, games.outs) << t;
                EXPECT_EQ(file.runs, games.runs) << t;
                EXPECT_EQ(file.earnedRuns, games.earnedRuns) << t;
                EXPECT_EQ(file.hits, games.hits) << t;
                EXPECT_EQ(file.homeRuns, games.homeRuns) << t;
                // both clubs' outs: about 51 to 54 a game of nine innings
                EXPECT_GE(file.outs, 45 * file.games) << t;
                EXPECT_LE(file.outs, 66 * file.games) << t;
            }
            parks.teams.emplace_back(r);
        }
        int qualified = 0;
        for (int t = 1; t <= 6; ++t) {
            const bool enough = parks.teams[static_cast<size_t>(t - 1)]->home.games >= 20 &&
                                parks.teams[static_cast<size_t>(t - 1)]->road.games >= 20;
            const std::string notes = parkTrendNotes(parks, t);
            EXPECT_EQ(notes.find("Seasonal trends") == std::string::npos, enough) << t << ": " << notes;
            EXPECT_NE(notes.find("- "), std::string::npos);
            qualified += enough;
        }
        EXPECT_EQ(qualified, day == 20 ? 0 : 6);
    }
}

// The ball-park statistics list over the packet's file: every per-game column
// divided by the outs reads as about the count over the games played in the park.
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
        // the park's games as both sides' outs over 54: its games give or take
        // a home half not batted, a game called early or extra innings (a
        // 19-inning game among three reads 1.37 games a game); one side's outs
        // alone would read half the games
        const double equivalent = r.home.outs / 54.0;
        EXPECT_GT(equivalent, 0.75 * r.home.games) << "team " << t << " outs " << r.home.outs;
        EXPECT_LT(equivalent, 1.6 * r.home.games) << "team " << t << " outs " << r.home.outs;
        for (const Column& c : columns) {
            // every per-game column is its count over that, to its two places
            EXPECT_NEAR(std::stod(cells[static_cast<size_t>(c.cell)]), r.home.*c.count / equivalent, 0.0051)
                << "team " << t << " column " << c.cell << " count " << r.home.*c.count << " outs " << r.home.outs;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
